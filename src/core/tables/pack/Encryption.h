#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Zip.h"

// The table pack: 16 bytes of salt, 16 of initialisation vector, then a ZIP archive of "<table>.bytes" texts under
// AES-128-CBC. The key is PBKDF2-HMAC-SHA1 of the password, with 1000 iterations.
namespace Encryption {

inline constexpr char FILE_EXTENTION[] = ".res";
inline constexpr char kTableExtension[] = ".bytes";

// By file name, without folder and extension.
using Tables = std::map<std::string, std::string, std::less<>>;

// None for a wrong password and for any damage.
std::optional<Tables> ProcessDecryption(std::string_view pack, std::string_view password);
std::optional<Tables> ProcessDecryptionOfFile(const std::filesystem::path& file, std::string_view password);
// Writes the entries beside the pack. Throws, and writes nothing, when it is damaged or an entry would leave the
// folder.
void ProcessDecryptionToFile(const std::filesystem::path& file, std::string_view password);

// The archive inside a pack. Throws CipherError.
std::string DecryptData(std::string_view pack, std::string_view password);
// Throws ZipError, also for two entries of one name.
Tables UnzipData(std::string_view archive);
// The first entry; none when there is none. Throws ZipError.
std::optional<std::string> UnzipDataOneFile(std::string_view archive);

std::string BuildPack(const std::vector<Zip::Entry>& entries, std::string_view password);
// Packs a folder's files: all of them into a ".res" file when `extension` is empty, else its ".bytes" files into a file
// with that extension. False on any failure.
bool ProcessEncryption(const std::filesystem::path& sourcePath, const std::filesystem::path& outputPath,
                       const std::filesystem::path& resultFile, std::string_view password, std::string_view extension);
bool ProcessEncryption(const std::filesystem::path& sourcePath, const std::filesystem::path& resultFile,
                       std::string_view password, std::string_view extension);

}  // namespace Encryption
