/*
 * Makes the save folder, limits it and its contents to the owner, and returns its path. This
 * happens in the constructor of the object that PerRun holds, and file system errors go into an
 * error code instead of being thrown.
 */
#include "base/SaveFolder.h"

#include "base/Paths.h"
#include "base/PerRun.h"

namespace SaveFolder {
namespace {

namespace fs = std::filesystem;

// Includes the execute bit, without which a folder cannot be entered.
constexpr fs::perms kFolderPerms = fs::perms::owner_all;
constexpr fs::perms kFilePerms = fs::perms::owner_read | fs::perms::owner_write;

// Links are left as they are: changing one would change what it points to.
void CloseToOthers(const fs::path& path, std::error_code& error) {
  // Does not follow links, so a link is neither a folder nor a regular file here and is skipped.
  const fs::file_status status = fs::symlink_status(path, error);
  if (fs::is_directory(status)) {
    fs::permissions(path, kFolderPerms, error);
  } else if (fs::is_regular_file(status)) {
    fs::permissions(path, kFilePerms, error);
  }
}

struct Closed {
  Closed() {
    std::error_code error;
    fs::create_directories(folder.parent_path(), error);
    fs::create_directory(folder, error);
    if (!fs::is_directory(folder, error)) return;
    fs::permissions(folder, kFolderPerms, error);
    for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
      CloseToOthers(entry->path(), error);
      // The loop ends on an error, so one entry that cannot be changed must not leave its error
      // behind.
      error.clear();
    }
  }

  const fs::path folder = Paths::Data();
};

}  // namespace

fs::path Path() { return PerRun<Closed>().folder; }

}  // namespace SaveFolder
