/*
 * Copies a folder's files into another folder, replacing those of the same name and leaving the
 * destination's other files alone.
 */
#include "core/DirectoryCopy.h"

#include <stdexcept>

namespace fs = std::filesystem;

namespace Utility {

void DirectoryCopy(const fs::path& source, const fs::path& destination, bool copySubDirs) {
  // Checked before anything is created, so a wrong source leaves no empty destination behind.
  if (!fs::is_directory(source)) {
    throw std::runtime_error("Source directory does not exist or could not be found: " + source.string());
  }
  fs::create_directories(destination);
  for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
    const fs::path copy = destination / entry.path().filename();
    if (!entry.is_directory()) {
      fs::copy_file(entry, copy, fs::copy_options::overwrite_existing);
    } else if (copySubDirs) {
      DirectoryCopy(entry, copy, true);
    }
  }
}

}  // namespace Utility
