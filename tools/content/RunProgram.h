#pragma once

#include <string>
#include <vector>

// Runs a program from the PATH, without a shell, and gives what it printed to either stream.
// Throws std::runtime_error, with that text, when it cannot start or fails.
std::string RunProgram(const std::vector<std::string>& arguments);
