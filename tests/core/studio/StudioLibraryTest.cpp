/*
 * Checks the ciphers and the language codes of the studio library against fixed values and by
 * reading back what was written. Each test stands alone, and the temporary home keeps files and
 * settings apart.
 */
#include <gtest/gtest.h>

#include "base/Base64.h"
#include "base/Files.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "core/studio/StudioCiphers.h"
#include "core/studio/ZelmoServerLanguageCode.h"
#include "engine/scene/DataNode.h"
#include "support/base/TemporaryHome.h"

namespace {

using namespace ZelmoCommon;

class StudioLibraryTest : public testing::Test {
 protected:
  TemporaryHome home;
};

TEST_F(StudioLibraryTest, TheScramblerRepeatsItsKeyAndSurvivesAQuery) {
  // The scrambler combines text and key by exclusive or, so zero bytes bring out the key itself.
  // Its first letter returns at the tenth place.
  EXPECT_EQ(Base64::Decode(TS_APIEncryptor::Encrypt(std::string(10, '\0'))), "trabquintt");
  EXPECT_EQ(TS_APIEncryptor::Encrypt(""), "");

  Settings::Set("studio_scrambler_key", "a");
  ASSERT_EQ(TS_APIEncryptor::Encrypt("aa_"), "AAA+");
  // A query string turns a plus sign into a space, so Decrypt has to accept the space in its
  // place.
  EXPECT_EQ(TS_APIEncryptor::Decrypt("AAA "), "aa_");
  EXPECT_ANY_THROW(TS_APIEncryptor::Decrypt("???"));
}

TEST_F(StudioLibraryTest, ScrambledXmlIsReadBack) {
  Files::Write(home.Path() / "plain.xml", "<Bow name='ash'/>");
  Zelmo_Xts::EncryptFile(home.Path() / "plain.xml", home.Path() / "bow.xts");
  EXPECT_FALSE(Text::Contains(Files::Read(home.Path() / "bow.xts"), "ash"));
  EXPECT_EQ(*Zelmo_Xts::XtsToXml(home.Path() / "bow.xts").Find("name"), "ash");
}

// The expected text comes from openssl. One class enciphers and the other deciphers, so both must
// use the same key.
TEST_F(StudioLibraryTest, ThePushCipherIsAesUnderTheShippedKey) {
  constexpr char kFromOpenssl[] = "944C4+BcG+gHkCeGBiWOaw==";
  EXPECT_EQ(PushEncryptor::Encrypt("bull's-eye"), kFromOpenssl);
  EXPECT_EQ(VersionEncryptor::Decrypt(kFromOpenssl), "bull's-eye");
}

// 28 lies between languages that have a code but has none itself, while 40 and -1 lie outside the
// range. All three fall back to English.
TEST_F(StudioLibraryTest, LanguagesWithoutACodeAreEnglish) {
  const std::pair<int, const char*> cases[] = {{0, "Af"}, {23, "Ko"}, {28, "En"}, {39, "Vi"}, {40, "En"}, {-1, "En"}};
  for (const auto& [language, code] : cases) EXPECT_EQ(ZelmoServerLanguageCode::ConvertToLanguageCode(language), code);
  EXPECT_EQ(ZelmoServerLanguageCode::PushLanguageCode().size(), 36u);
}

}  // namespace
