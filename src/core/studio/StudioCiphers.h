#pragma once

#include <filesystem>
#include <string>
#include <string_view>

struct DataNode;

// The ciphers that the studio's services expect. Their keys are settings. Bad input throws.
namespace ZelmoCommon {

// Scrambles the bodies of the saga and push web APIs: XOR with a repeated key, then Base64.
namespace TS_APIEncryptor {
std::string Encrypt(std::string_view text);
std::string Decrypt(std::string_view text);
}  // namespace TS_APIEncryptor

// XML files under the same XOR, which is its own inverse.
namespace Zelmo_Xts {
std::string Decrypt(std::string bytes);
void EncryptFile(const std::filesystem::path& in, const std::filesystem::path& out);
void DecryptFile(const std::filesystem::path& in, const std::filesystem::path& out);
DataNode XtsToXml(const std::filesystem::path& path);
}  // namespace Zelmo_Xts

// AES-128-CBC, then Base64.
namespace PushEncryptor {
std::string Encrypt(std::string_view text);
std::string Decrypt(std::string_view text);
}  // namespace PushEncryptor

namespace VersionEncryptor = PushEncryptor;

}  // namespace ZelmoCommon
