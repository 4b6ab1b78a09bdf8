#pragma once

#include <filesystem>

// Where the game's files are. The user's folders follow the XDG variables and may not exist yet.
namespace Paths {

std::filesystem::path Program();  // the folder of the executable
std::filesystem::path Content();  // the built content, found relative to the executable
std::filesystem::path Data();     // saves: $XDG_DATA_HOME/ravelin
std::filesystem::path Config();   // the user's settings: $XDG_CONFIG_HOME/ravelin
std::filesystem::path Cache();    // downloads: $XDG_CACHE_HOME/ravelin

}  // namespace Paths
