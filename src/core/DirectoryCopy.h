/*
 * Declares a folder copy that enters subfolders only on request.
 */
#pragma once

#include <filesystem>

namespace Utility {

void DirectoryCopy(const std::filesystem::path& source, const std::filesystem::path& destination, bool copySubDirs);

}  // namespace Utility
