/*
 * Turns text and files into the forms the studio's services exchange, and back. One path runs
 * through Scramble, with Base64 around it for web text and without it for files. The other runs
 * through AES with a key and vector from the settings. Both text decoders first repair what a
 * query string does to Base64.
 */
#include "core/studio/StudioCiphers.h"

#include "base/Base64.h"
#include "base/Cipher.h"
#include "base/Files.h"
#include "base/Hex.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "engine/scene/DataNode.h"

namespace ZelmoCommon {
namespace {

std::string Scramble(std::string bytes) {
  const std::string key = Settings::Get("studio_scrambler_key");
  // Stops before the modulo below, which would otherwise divide by zero. Even empty input needs a
  // key.
  if (key.empty()) throw CipherError("The setting studio_scrambler_key is empty");
  // The key repeats over the input: with a key of 3 bytes, byte 4 is combined with key byte 1.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
  return bytes;
}

// A URL query turns "+" into a space.
std::string DecodeFromQuery(std::string_view text) { return Base64::Decode(Text::Replace(text, " ", "+")); }

// AES-128 takes 16 bytes for the key and 16 for the vector. The key setting is used as it stands,
// while the vector is written as 32 hex digits.
std::string AesKey() { return Settings::Get("studio_aes_key"); }
std::string AesVector() { return Hex::Decode(Settings::Get("studio_aes_iv")); }

}  // namespace

std::string TS_APIEncryptor::Encrypt(std::string_view text) { return Base64::Encode(Scramble(std::string(text))); }

std::string TS_APIEncryptor::Decrypt(std::string_view text) { return Scramble(DecodeFromQuery(text)); }

std::string Zelmo_Xts::Decrypt(std::string bytes) { return Scramble(std::move(bytes)); }

void Zelmo_Xts::EncryptFile(const std::filesystem::path& in, const std::filesystem::path& out) {
  // The input is read in full before the output is written, so both paths may name the same file.
  Files::Write(out, Scramble(Files::Read(in)));
}

void Zelmo_Xts::DecryptFile(const std::filesystem::path& in, const std::filesystem::path& out) { EncryptFile(in, out); }

DataNode Zelmo_Xts::XtsToXml(const std::filesystem::path& path) {
  return DataNode::Parse(Scramble(Files::Read(path)), path.string());
}

std::string PushEncryptor::Encrypt(std::string_view text) {
  return Base64::Encode(Cipher::EncryptAes(text, AesKey(), AesVector()));
}

std::string PushEncryptor::Decrypt(std::string_view text) {
  return Cipher::DecryptAes(DecodeFromQuery(text), AesKey(), AesVector());
}

}  // namespace ZelmoCommon
