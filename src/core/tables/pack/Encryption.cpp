/*
 * Packs table files into one password-protected blob and takes them out again. Packing zips the
 * entries, encrypts the archive under a key derived from the password and a fresh salt, and puts
 * salt and IV unencrypted in front; unpacking cuts those two off, derives the same key and unzips
 * the rest. Nothing is kept between calls. ProcessDecryption and ProcessEncryption turn a
 * std::runtime_error into an empty or false result, while the lower steps let it through.
 */
#include "core/tables/pack/Encryption.h"

#include "base/Cipher.h"
#include "base/Files.h"

namespace fs = std::filesystem;

namespace Encryption {
namespace {

constexpr size_t kSaltSize = 16;
constexpr size_t IV_SIZE = 16;
constexpr size_t kKeySize = 16;
constexpr int kKeyIterations = 1000;

std::string Key(std::string_view password, std::string_view salt) {
  return Cipher::DeriveKey(password, salt, kKeyIterations, kKeySize);
}

// Resolves links too, since one inside the folder may lead out of it.
bool StaysInside(const fs::path& folder, const fs::path& entry) {
  // The folder must already be canonical, because lexically_relative compares only the text of the
  // paths. Under /a/b the entry "../c" resolves to /a/c and yields "../c", which is refused, while
  // "x/../y" yields "y" and passes.
  const fs::path relative = fs::weakly_canonical(folder / entry).lexically_relative(folder);
  // An absolute entry would replace the folder in the join above, so it is refused even if it
  // points inside. The result "." would be the folder itself.
  return entry.is_relative() && !relative.empty() && *relative.begin() != ".." && relative != ".";
}

}  // namespace

std::optional<Tables> ProcessDecryption(std::string_view pack, std::string_view password) {
  try {
    return UnzipData(DecryptData(pack, password));
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

std::optional<Tables> ProcessDecryptionOfFile(const fs::path& file, std::string_view password) {
  const std::optional<std::string> pack = Files::TryRead(file);
  return pack ? ProcessDecryption(*pack, password) : std::nullopt;
}

void ProcessDecryptionToFile(const fs::path& file, std::string_view password) {
  const std::vector<Zip::Entry> entries = Zip::Unpack(DecryptData(Files::Read(file), password));
  // A bare file name has an empty parent path, hence the step through the absolute path.
  const fs::path folder = fs::canonical(fs::absolute(file).parent_path());
  // All names are checked before the first write; merging the two loops would leave earlier
  // entries on disk when a later one is refused.
  for (const Zip::Entry& entry : entries) {
    if (!StaysInside(folder, entry.name)) throw ZipError("The entry \"" + entry.name + "\" leaves the pack's folder");
  }
  for (const Zip::Entry& entry : entries) Files::Write(folder / entry.name, entry.bytes);
}

std::string DecryptData(std::string_view pack, std::string_view password) {
  // Without this test substr would throw std::out_of_range, which is no std::runtime_error and
  // would slip past ProcessDecryption.
  if (pack.size() < kSaltSize + IV_SIZE) throw CipherError("The pack is cut short");
  return Cipher::DecryptAes(pack.substr(kSaltSize + IV_SIZE), Key(password, pack.substr(0, kSaltSize)),
                            pack.substr(kSaltSize, IV_SIZE));
}

Tables UnzipData(std::string_view archive) {
  Tables tables;
  for (Zip::Entry& entry : Zip::Unpack(archive)) {
    // Folder and extension are cut off, so "a/Item.bytes" and "b/Item.txt" both become "Item" and
    // clash.
    const std::string name = fs::path(entry.name).stem().string();
    if (!tables.emplace(name, std::move(entry.bytes)).second) throw ZipError("Two entries are named " + name);
  }
  return tables;
}

std::optional<std::string> UnzipDataOneFile(std::string_view archive) {
  if (archive.empty()) return std::nullopt;
  std::vector<Zip::Entry> entries = Zip::Unpack(archive);
  return entries.empty() ? std::nullopt : std::optional(std::move(entries.front().bytes));
}

std::string BuildPack(const std::vector<Zip::Entry>& entries, std::string_view password) {
  // Salt and IV are drawn anew for each pack, so equal input gives different bytes every time.
  const std::string salt = Cipher::RandomBytes(kSaltSize);
  const std::string iv = Cipher::RandomBytes(IV_SIZE);
  return salt + iv + Cipher::EncryptAes(Zip::Pack(entries), Key(password, salt), iv);
}

bool ProcessEncryption(const fs::path& sourcePath, const fs::path& outputPath, const fs::path& resultFile,
                       std::string_view password, std::string_view extension) {
  try {
    std::vector<Zip::Entry> entries;
    for (const fs::directory_entry& file : fs::directory_iterator(sourcePath)) {
      if (file.is_regular_file() && (extension.empty() || file.path().extension() == kTableExtension)) {
        entries.push_back({file.path().filename().string(), Files::Read(file.path())});
      }
    }
    // With outputPath "out" and resultFile "x/tables.zip", an empty extension gives
    // "out/tables.res". The extension is added with += because / would start a new path level.
    fs::path output = outputPath / resultFile.stem();
    output += extension.empty() ? FILE_EXTENTION : extension;
    Files::Write(output, BuildPack(entries, password));
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

bool ProcessEncryption(const fs::path& sourcePath, const fs::path& resultFile, std::string_view password,
                       std::string_view extension) {
  return ProcessEncryption(sourcePath, sourcePath, resultFile, password, extension);
}

}  // namespace Encryption
