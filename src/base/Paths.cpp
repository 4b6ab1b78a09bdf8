/*
 * Works out the game's folders afresh on each call, from the executable's location or the user's
 * environment, and creates none of them.
 */
#include "base/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace Paths {
namespace {

constexpr char kFolderName[] = "ravelin";

std::filesystem::path Home() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  // Without a usable HOME, the user database names the home folder.
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : "/";
}

// The XDG standard has a relative path ignored.
std::filesystem::path UserFolder(const char* variable, const char* fallbackUnderHome) {
  const char* value = std::getenv(variable);
  // The folder name is added to either choice: /data gives /data/ravelin.
  return (value && *value == '/' ? value : Home() / fallbackUnderHome) / kFolderName;
}

}  // namespace

std::filesystem::path Program() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }
// For /opt/bin/ravelin this is /opt/share/ravelin.
std::filesystem::path Content() { return Program().parent_path() / "share" / kFolderName; }
std::filesystem::path Data() { return UserFolder("XDG_DATA_HOME", ".local/share"); }
std::filesystem::path Config() { return UserFolder("XDG_CONFIG_HOME", ".config"); }
std::filesystem::path Cache() { return UserFolder("XDG_CACHE_HOME", ".cache"); }

}  // namespace Paths
