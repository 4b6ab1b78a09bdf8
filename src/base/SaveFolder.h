#pragma once

#include <filesystem>

// Where the player's saves go: Paths::Data(), which only the player may open.
namespace SaveFolder {

// The folder, made when missing. The first call of a run also closes it and every file in it to other users, as
// older builds left them open; a failure there is left to the first write, which reports it.
std::filesystem::path Path();

}  // namespace SaveFolder
