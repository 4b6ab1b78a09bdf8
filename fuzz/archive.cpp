// A downloaded archive: a ZIP of scenes, pictures, sounds, clips, fonts and atlases, each read by its own reader.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/archives/Archive.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Atlas.h"

namespace {

// A picture is decoded when it is first drawn.
void Draw(const std::shared_ptr<Asset>& asset) {
  if (const auto texture = std::dynamic_pointer_cast<Texture>(asset)) texture->Pixels();
  if (const auto atlas = std::dynamic_pointer_cast<Atlas>(asset)) atlas->GetTexture()->Pixels();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    Archive archive(bytes);
    for (const std::string& name : archive.Names()) {
      try {
        Draw(archive.Load(name));
      } catch (const std::runtime_error&) {
      }
    }
    archive.Scene();
  } catch (const std::runtime_error&) {
  }
  return 0;
}
