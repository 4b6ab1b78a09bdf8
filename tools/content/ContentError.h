#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

// A fault in a source file. It reads "file:line: what", which editors can jump to.
class ContentError : public std::runtime_error {
 public:
  ContentError(const std::filesystem::path& file, int line, const std::string& what)
      : runtime_error(file.string() + ":" + std::to_string(line) + ": " + what) {}
};
