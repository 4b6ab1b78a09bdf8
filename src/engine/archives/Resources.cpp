/*
 * Serves the resources folder through one shelf that is filled on first use. Building it lists the
 * files and leaves out the damaged ones, but reads contents only when an asset is loaded, apart
 * from the origins list. Files added from memory go onto the same shelf and replace those of the
 * same path and extension.
 */
#include "engine/archives/Resources.h"

#include <filesystem>
#include <set>

#include "base/Files.h"
#include "base/Paths.h"
#include "base/PerRun.h"
#include "engine/archives/AssetShelf.h"
#include "engine/archives/ShippedFiles.h"
#include "engine/archives/TextAsset.h"

namespace {

struct ResourcesFolder : AssetShelf {
  ResourcesFolder() {
    // The slash at the end counts in the size, so cutting that many characters off a file's path
    // leaves "UI/Probe.xml" without a leading slash.
    const std::string folder = Paths::Content() / "resources/";
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
      if (!entry.is_regular_file()) continue;
      const std::string& file = entry.path().native();
      // A damaged file is as good as missing: the loaders fall back, and the start tells whether the game can go on.
      const std::string shipped = "resources/" + file.substr(folder.size());
      if (ShippedFiles::IsDamaged(shipped)) {
        // Noted without extension, since callers ask by such paths. Other damaged files are
        // skipped without a note.
        if (ShippedFiles::CanDoWithout(shipped)) doneWithout.insert(std::filesystem::path(shipped).replace_extension());
        continue;
      }
      const auto read = [file] { return Files::Read(file); };
      Add(file.substr(folder.size()), read, file);
    }
  }

  std::set<std::string, std::less<>> doneWithout;  // as "resources/Sounds/SE_READY"
};

ResourcesFolder& Shelf() { return PerRun<ResourcesFolder>(); }

}  // namespace

namespace Resources {

std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view path) { return Shelf().LoadAll(path); }

std::optional<std::string> LoadText(std::string_view path) {
  // If several text files share the path, the first extension in sorted order wins: ".json" before
  // ".txt".
  const auto asset = Load<TextAsset>(path);
  return asset ? std::optional(asset->text) : std::nullopt;
}

std::vector<std::string> List(std::string_view extension) { return Shelf().List(extension); }

void Add(const std::string& file, std::string bytes) {
  Shelf().Add(file, [bytes = std::move(bytes)] { return bytes; });
}

bool IsDoneWithout(std::string_view path) { return Shelf().doneWithout.contains("resources/" + std::string(path)); }

void UnloadUnused() { Shelf().UnloadUnused(); }

}  // namespace Resources
