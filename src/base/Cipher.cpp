/*
 * Wraps OpenSSL's ciphers, key derivation, digest and random source so that they take and return
 * strings. The four block cipher functions differ only in the cipher and direction they give Run,
 * which checks the lengths, owns the context and does both steps. Failures that OpenSSL reports
 * pass through Require and leave as CipherError.
 */
#include "base/Cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "base/Format.h"
#include "base/OwnedHandle.h"

namespace Cipher {
namespace {

// The order matters: OpenSSL takes 0 for deciphering and 1 for enciphering.
enum Direction { kDecipher, kEncipher };

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int Size(std::string_view bytes) { return static_cast<int>(bytes.size()); }

// Empties OpenSSL's error queue before throwing, so that a handled failure does not show up in a
// later, unrelated call.
void Require(int result, const char* failure) {
  if (result == 1) return;
  ERR_clear_error();
  throw CipherError(failure);
}

// A key of any other length, even an empty one, gets AES-128 here and is then refused by the
// length check in Run.
const EVP_CIPHER* AesFor(std::string_view key) {
  return key.size() == 32 ? EVP_aes_256_cbc() : key.size() == 24 ? EVP_aes_192_cbc() : EVP_aes_128_cbc();
}

std::string Run(const EVP_CIPHER* cipher, Direction direction, std::string_view input, std::string_view key,
                std::string_view iv) {
  // OpenSSL gets bare pointers without lengths and would read past the end of a short key or
  // vector.
  if (Size(key) != EVP_CIPHER_key_length(cipher) || Size(iv) != EVP_CIPHER_iv_length(cipher)) {
    throw CipherError(Format("A key of {0} bytes and a vector of {1} do not fit the cipher", key.size(), iv.size()));
  }
  const OwnedHandle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
  Require(context && EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), In(iv), direction),
          "The cipher is not available");

  // Padding adds up to one block: 16 bytes enciphered with AES become 32. The surplus is cut off
  // below.
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int length = 0;
  int lastLength = 0;
  // The final step writes behind what the update wrote, and when deciphering it fails on bad
  // padding.
  Require(EVP_CipherUpdate(context.get(), Out(output), &length, In(input), Size(input)) &&
              EVP_CipherFinal_ex(context.get(), Out(output) + length, &lastLength),
          "The key is wrong or the data is damaged");
  output.resize(length + lastLength);
  return output;
}

}  // namespace

std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view iv) {
  return Run(AesFor(key), kEncipher, plain, key, iv);
}

std::string DecryptAes(std::string_view enciphered, std::string_view key, std::string_view iv) {
  return Run(AesFor(key), kDecipher, enciphered, key, iv);
}

std::string EncryptTripleDes(std::string_view plain, std::string_view key, std::string_view iv) {
  return Run(EVP_des_ede3_cbc(), kEncipher, plain, key, iv);
}

std::string DecryptTripleDes(std::string_view enciphered, std::string_view key, std::string_view iv) {
  return Run(EVP_des_ede3_cbc(), kDecipher, enciphered, key, iv);
}

std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, size_t length) {
  // The size set here tells OpenSSL how many bytes to derive.
  std::string key(length, '\0');
  Require(
      PKCS5_PBKDF2_HMAC_SHA1(password.data(), Size(password), In(salt), Size(salt), iterations, Size(key), Out(key)),
      "No key could be derived");
  return key;
}

std::string Sha256(std::string_view bytes) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_sha256(), nullptr),
          "SHA-256 is not available");
  return digest;
}

std::string RandomBytes(size_t count) {
  std::string bytes(count, '\0');
  Require(RAND_bytes(Out(bytes), Size(bytes)), "The system has no random bytes to give");
  return bytes;
}

}  // namespace Cipher
