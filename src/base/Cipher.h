#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// A key or vector of the wrong length, a wrong key or damaged data.
class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Ciphers and digests over strings of bytes. The block ciphers run in CBC mode with PKCS#7 padding.
namespace Cipher {

// The key has 16, 24 or 32 bytes, the vector 16.
std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view iv);
std::string DecryptAes(std::string_view enciphered, std::string_view key, std::string_view iv);

// The key has 24 bytes, the vector 8.
std::string EncryptTripleDes(std::string_view plain, std::string_view key, std::string_view iv);
std::string DecryptTripleDes(std::string_view enciphered, std::string_view key, std::string_view iv);

// PBKDF2 with HMAC-SHA1.
std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, size_t length);

std::string Sha256(std::string_view bytes);

// Unpredictable bytes, for salts and ids.
std::string RandomBytes(size_t count);

}  // namespace Cipher
