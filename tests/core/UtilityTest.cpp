/*
 * Checks helpers for enciphering, hexadecimal numbers, Unix time and folder copying. Each test
 * gets its own TemporaryHome, which holds the files it writes. The cipher is compared with the
 * openssl command line tool, so the first test needs that tool installed.
 */
#include "core/DeviceCipher.h"
#include "core/DirectoryCopy.h"
#include "core/TextConversions.h"
#include "core/UnixTime.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "base/Clock.h"
#include "base/DeviceId.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Hex.h"
#include "support/base/TemporaryHome.h"

namespace {

using namespace Utility;

class UtilityTest : public testing::Test {
 protected:
  static constexpr char kVector[] = "8 bytes!";

  TemporaryHome home;
};

TEST_F(UtilityTest, TheDeviceCipherIsPlainTripleDes) {
  const std::string id = DeviceId::Secure();
  const std::string file = home.Path() / "enciphered";
  // Triple DES takes a 24-byte key, made here from the id followed by its own first 8 bytes.
  const std::string command = Format("printf medals | openssl enc -des-ede3-cbc -K {0} -iv {1} -out '{2}'",
                                     Hex::Encode(id + id.substr(0, 8)), Hex::Encode(kVector), file);
  ASSERT_EQ(std::system(command.c_str()), 0);

  EXPECT_EQ(EncryptTextToMemory("medals", kVector), Files::Read(file));
  EXPECT_EQ(DecryptTextFromMemory(Files::Read(file), kVector), "medals");
}

TEST_F(UtilityTest, ACipherFailureGivesNothing) {
  EXPECT_EQ(DecryptTextFromMemory(*EncryptTextToMemory("", kVector), kVector), "");
  // Seven bytes cannot be whole 8-byte cipher blocks, which is a failure, unlike the empty text
  // above.
  EXPECT_FALSE(DecryptTextFromMemory("seven b", kVector));
  EXPECT_FALSE(EncryptTextToMemory("🏹", kVector));
}

TEST_F(UtilityTest, ReadsAndWritesHexadecimal) {
  EXPECT_EQ(ToHexString(-255), "ffffff01");
  EXPECT_EQ(ToInt(" 0xffffff01 "), -255);
  for (const char* bad : {"", "0xg", "123456789"}) EXPECT_THROW(ToUInt(bad), FormatError) << bad;
}

TEST_F(UtilityTest, ATimeWithoutAKindCountsAsLocal) {
  // With the offset of one hour it is already 00:30 on the 4th locally, three days after the 1st;
  // in UTC it would be two.
  Clock::SetVirtual(DateTime(1970, 1, 3, 23, 30, 0, DateTimeKind::Utc));
  Clock::SetUtcOffset(TimeSpan(1, 0, 0));
  EXPECT_EQ(ToUtcTime(10'000), 6400);
  EXPECT_EQ(FromUtcTime(0).Hour(), 1);
  EXPECT_EQ(DayCount(), 3);
  EXPECT_EQ(GetIntervalGetStaCount(CurrentUtcTime() - 150, 60, 1, 5), 3);
  // Over four thousand intervals have passed since 0, but the result stops at 5.
  EXPECT_EQ(GetIntervalGetStaCount(0, 60, 1, 5), 5);
}

TEST_F(UtilityTest, CopiesFolders) {
  const std::filesystem::path from = home.Path() / "from", to = home.Path() / "to";
  EXPECT_THROW(DirectoryCopy(from, to, true), std::runtime_error);
  Files::Write(from / "a", "new");
  Files::Write(from / "inner/b", "");
  Files::Write(to / "a", "old");

  // Files already there are overwritten; the last argument decides whether subfolders are copied.
  DirectoryCopy(from, to, false);
  EXPECT_EQ(Files::Read(to / "a"), "new");
  EXPECT_FALSE(exists(to / "inner"));
  DirectoryCopy(from, to, true);
  EXPECT_TRUE(exists(to / "inner/b"));
}

}  // namespace
