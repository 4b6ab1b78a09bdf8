/*
 * Checks encryption, hashing and key derivation against known results, then the errors for bad
 * input, and finally Base64 in both directions. Each cipher is also run backwards to show that
 * decryption restores the text.
 */
#include "base/Cipher.h"

#include <gtest/gtest.h>

#include "base/Base64.h"
#include "base/Hex.h"

TEST(Cipher, MatchesThePublishedVectors) {
  const std::string block = Hex::Decode("6bc1bee22e409f96e93d7e117393172a");
  const std::string aesKey = Hex::Decode("2b3f4c92420bce57e3989dce43c2c7c5");
  const std::string aesIv = Hex::Decode("000102030405060708090A0B0C0D0E0F");
  const std::string aes = Cipher::EncryptAes(block, aesKey, aesIv);
  // The known result covers the 16 bytes of input only. The output is cut to that length, and the
  // round trip below checks the rest.
  EXPECT_EQ(Hex::Encode(aes.substr(0, 16)), "7649abac8119b246cee98e9b12e9197d");
  EXPECT_EQ(Cipher::DecryptAes(aes, aesKey, aesIv), block);

  // 24 bytes, that is three DES keys of 8 bytes each.
  const std::string desKey = Hex::Decode("0123456789abcdef23456789abcdef01456789abcdef0123");
  const std::string desIv = Hex::Decode("f69f2445df4f9b17");
  const std::string des = Cipher::EncryptTripleDes(block, desKey, desIv);
  EXPECT_EQ(Hex::Encode(des.substr(0, 16)), "2079c3d53aa763e193b79e2569ab5262");
  EXPECT_EQ(Cipher::DecryptTripleDes(des, desKey, desIv), block);

  // Two rounds and 20 bytes of output, hence 40 hex digits.
  EXPECT_EQ(Hex::Encode(Cipher::DeriveKey("password", "salt", 2, 20)), "ea600e44311f192490414fa62d3027f05da0c066");
  EXPECT_TRUE(Hex::Encode(Cipher::Sha256("abc")).starts_with("ba7816bf8f01cfea"));
}

TEST(Cipher, RefusesWrongKeysAndDamagedData) {
  const std::string key(16, 'k'), iv(16, 'v');
  const std::string enciphered = Cipher::EncryptAes("", key, iv);
  EXPECT_EQ(Cipher::DecryptAes(enciphered, key, iv), "");
  // The key has a valid length but is the wrong one, so the fault shows only in the deciphered
  // bytes. Fixed inputs make the outcome the same on each run.
  EXPECT_THROW(Cipher::DecryptAes(enciphered, iv, iv), CipherError);
  // One byte short, so the data is no longer a whole number of blocks.
  EXPECT_THROW(Cipher::DecryptAes(enciphered.substr(1), key, iv), CipherError);
  EXPECT_THROW(Cipher::EncryptAes("text", "short", iv), CipherError);
  EXPECT_THROW(Cipher::EncryptAes("text", key, ""), CipherError);
}

TEST(Base64, GoesBothWaysAndRefusesOtherText) {
  // The last case needs an explicit length because it contains a zero byte; its text covers both
  // "+" and "/".
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {std::string("\xFB\xFF\0", 3), "+/8A"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Base64::Encode(bytes), text);
    // A line break after the text must be tolerated.
    EXPECT_EQ(Base64::Decode(text + "\r\n"), bytes);
  }
  // In turn: padding missing, too much padding, text after the padding, and a character outside
  // the alphabet.
  for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9*"}) {
    EXPECT_THROW(Base64::Decode(text), std::invalid_argument) << text;
  }
}
