// A downloaded archive: a ZIP of scenes, pictures, sounds, clips, fonts and atlases, each read by its own reader.
// Since a changed byte inside a ZIP mostly breaks its checksum, most inputs are instead one file of the archive, given
// straight to the reader of its kind.
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "FuzzInput.h"
#include "engine/archives/Archive.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Atlas.h"

namespace {

constexpr std::array kKinds{".zip", ".xml", ".png", ".atlas", ".clip", ".ogg", ".ttf", ".json"};

// A picture is decoded when it is first drawn, and a scene built when it is first placed.
void Use(const std::shared_ptr<Asset>& asset) {
  if (const auto texture = std::dynamic_pointer_cast<Texture>(asset)) texture->Pixels();
  if (const auto atlas = std::dynamic_pointer_cast<Atlas>(asset)) atlas->GetTexture()->Pixels();
  if (const auto scene = std::dynamic_pointer_cast<Template>(asset)) scene->Root();
}

void ReadArchive(std::string_view bytes) {
  Archive archive(bytes);
  for (const std::string& name : archive.Names()) {
    try {
      Use(archive.Load(name));
    } catch (const std::runtime_error&) {
    }
  }
  archive.Scene();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  const std::string_view kind = kKinds[input.Pick(kKinds.size())];
  try {
    if (kind == ".zip") {
      ReadArchive(input.Rest());
    } else {
      Use(AssetReader::Read(kind, {"Fuzzed", std::string("fuzzed") + kind.data(), std::string(input.Rest())}));
    }
  } catch (const std::runtime_error&) {
  }
  return 0;
}
