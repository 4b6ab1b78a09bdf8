#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files as strings of bytes. Failures throw std::system_error, whose text names the file.
namespace Files {

std::string Read(const std::filesystem::path& path);
std::optional<std::string> TryRead(const std::filesystem::path& path);

// Who may read a file that is made here: the player's saves are the player's alone.
enum class Readers { Anyone, Owner };

// Creates missing folders. Even after a power cut the file holds either all the old bytes or all the new ones.
void Write(const std::filesystem::path& path, std::string_view bytes, Readers readers = Readers::Anyone);

// The same for a file that must not be replaced: false, and nothing changed, when the file is there already.
bool Create(const std::filesystem::path& path, std::string_view bytes, Readers readers = Readers::Anyone);

// Creates the file and missing folders.
void Append(const std::filesystem::path& path, std::string_view bytes, Readers readers = Readers::Anyone);

}  // namespace Files
