// The asset list, shipped or downloaded: which revision of each archive is wanted, and where it lies.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/assets/AssetVersionManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto list = AssetVersionManager::Load(text);
  if (!list) return 0;

  // What was read is written as a patch's list would be, and must read back the same.
  std::string written;
  for (const auto& [name, entry] : *list) written += entry.Serialize() + "\n";
  const auto again = AssetVersionManager::Load(written);
  if (!again || again->size() != list->size()) __builtin_trap();
  for (const auto& [name, entry] : *list) {
    if (!again->contains(name) || again->at(name).Serialize() != entry.Serialize()) __builtin_trap();
  }
  return 0;
}
