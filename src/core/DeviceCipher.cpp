/*
 * Encrypts and decrypts text under a key derived anew from the device id on each call. Both
 * directions run inside TryCipher, which turns a std::runtime_error, also one from making the key,
 * into a log line and an empty optional; other exceptions pass through.
 */
#include "core/DeviceCipher.h"

#include <stdexcept>

#include "base/Cipher.h"
#include "base/Text.h"
#include "core/AppInfo.h"
#include "core/Debug.h"
#include "core/TextConversions.h"

namespace Utility {
namespace {

std::optional<std::string> TryCipher(auto run) {
  try {
    return run();
  } catch (const std::runtime_error& error) {
    Debug::Log(Format("A Cryptographic error occurred: {0}", error.what()));
    return std::nullopt;
  }
}

}  // namespace

std::string GetKey() {
  const std::string id = ToByteArray(CommonDefines::DeviceID());
  // An empty id would make the modulo below divide by zero.
  if (id.empty()) throw CipherError("The device has no id");
  std::string key(c_KEY_SIZE, '\0');
  // Repeats a short id and cuts a long one: with 16 bytes, key[16] is id[0] again and key[23] is
  // id[7].
  for (size_t i = 0; i < key.size(); ++i) key[i] = id[i % id.size()];
  return key;
}

std::optional<std::string> EncryptTextToMemory(std::string_view data, std::string_view iv) {
  return TryCipher([&] { return Cipher::EncryptTripleDes(ToByteArray(data), GetKey(), iv); });
}

std::optional<std::string> DecryptTextFromMemory(std::string_view data, std::string_view iv) {
  return TryCipher([&] {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const std::string bytes = Cipher::DecryptTripleDes(data, GetKey(), iv);
    return ToString(bytes.substr(bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0));
  });
}

}  // namespace Utility
