#include "engine/archives/ShippedFiles.h"

#include <algorithm>
#include <filesystem>

#include "base/Cipher.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Hex.h"
#include "base/Log.h"
#include "base/Paths.h"
#include "base/Text.h"

namespace {

constexpr char kDigests[] = "SHA256SUMS";
constexpr size_t kDigestLength = 64;  // hexadecimal digits
constexpr std::string_view kBetween = "  ";

// What the loaders treat as missing: silence for a sound, and the lists that a missing text leaves empty.
constexpr std::string_view kOptional[] = {"resources/skipassets.txt", "resources/preloadasset.txt",
                                          "resources/soundlist.json", "resources/.origins"};

constexpr std::string_view kStandIns = "resources/Default/";
constexpr std::string_view kSagaMap = "resources/Default/SagaInfo.json";

std::vector<std::string> Check() {
  const std::filesystem::path folder = Paths::Content();
  const std::optional<std::string> list = Files::TryRead(folder / kDigests);
  if (!list) return {};

  std::vector<std::string> damaged;
  for (const std::string& line : Text::Split(*list, '\n')) {
    if (line.empty()) continue;
    const std::string file = line.size() > kDigestLength + kBetween.size() ? line.substr(kDigestLength + 2) : "";
    if (file.empty() || line.substr(kDigestLength, kBetween.size()) != kBetween || Text::Contains(file, "..")) {
      return {kDigests};  // the list itself is damaged, so nothing can be told of the rest
    }
    const std::optional<std::string> bytes = Files::TryRead(folder / file);
    if (!bytes || Hex::Encode(Cipher::Sha256(*bytes)) != line.substr(0, kDigestLength)) damaged.emplace_back(file);
  }
  return damaged;
}

}  // namespace

namespace ShippedFiles {

const std::vector<std::string>& Damaged() {
  static const std::vector<std::string> damaged = [] {
    std::vector<std::string> found = Check();
    for (const std::string& file : found) {
      Log::Error(Format("A file of the install is damaged: {0}{1}", file,
                        CanDoWithout(file) ? "; the game does without it" : ""));
    }
    return found;
  }();
  return damaged;
}

bool IsDamaged(std::string_view file) { return std::ranges::find(Damaged(), file) != Damaged().end(); }

bool CanDoWithout(std::string_view file) {
  if (file.ends_with(".ogg") || std::ranges::find(kOptional, file) != std::end(kOptional)) return true;
  // The stand-ins shown while an archive is on its way, which the game skips when they are missing; beside them
  // lies the layout of the saga's map, which it cannot do without.
  return file.starts_with(kStandIns) && file != kSagaMap;
}

}  // namespace ShippedFiles
