#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files as strings of bytes. Failures throw std::system_error, whose text names the file.
namespace Files {

std::string Read(const std::filesystem::path& path);
std::optional<std::string> TryRead(const std::filesystem::path& path);

// Creates missing folders. Even after a power cut the file holds either all the old bytes or all the new ones.
void Write(const std::filesystem::path& path, std::string_view bytes);

// The same for a file that must not be replaced: false, and nothing changed, when the file is there already.
bool Create(const std::filesystem::path& path, std::string_view bytes);

// Creates the file and missing folders.
void Append(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Files
