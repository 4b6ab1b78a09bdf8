/*
 * Checks that preferences reach the disk with each write and survive restarts, kills, damage, a
 * missing folder, a full disk and a second process. The tests write through Preferences and then
 * either restart the home, so that values have to be read back, or look at the database files
 * directly. Where something goes wrong, the number of log entries is part of what is checked.
 */
#include "base/Preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "base/DeviceId.h"
#include "base/Files.h"
#include "base/Paths.h"
#include "base/PreferenceFile.h"
#include "support/base/TemporaryHome.h"
#include "support/base/WatchLog.h"

namespace {

using testing::ElementsAre;

class PreferencesTest : public testing::Test {
 protected:
  TemporaryHome home;
  // Must come after home in the class, because members are initialised in order and the path has
  // to lie in the temporary home.
  const std::filesystem::path file = Paths::Data() / "preferences.db";
};

TEST_F(PreferencesTest, ValuesAndDeletionsSurviveARestart) {
  // A quote, a bracket, a semicolon and a zero byte would break a statement pasted together from
  // text or cut the value short. The length of 6 counts the last letter as two bytes.
  const std::string odd("');\0é", 6);
  Preferences::SetString(odd, odd);
  Preferences::SetString("empty", "");
  Preferences::SetString("digits", "007");
  Preferences::SetInt("number", -5);
  Preferences::SetInt("gone", 1);
  Preferences::DeleteKey("gone");
  home.Restart();

  EXPECT_EQ(Preferences::GetString(odd), odd);
  EXPECT_TRUE(Preferences::HasKey("empty"));
  EXPECT_EQ(Preferences::GetString("digits"), "007");
  // "007" was stored as text, so asking for an integer gives the fallback and not 7.
  EXPECT_EQ(Preferences::GetInt("digits", 9), 9);
  EXPECT_EQ(Preferences::GetInt("number"), -5);
  EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, AWriteSurvivesAKill) {
  const auto writeAndDie = [] {
    Preferences::SetInt("medals", 3);
    std::raise(SIGKILL);
  };
  // The write happens in a child process. SIGKILL cannot be caught, so no destructor or exit
  // handler gets to save anything, and the parent reads what the child left on disk.
  EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(Preferences::GetInt("medals"), 3);
}

TEST_F(PreferencesTest, AnUnchangedValueWritesNothing) {
  Preferences::SetInt("medals", 3);
  // A write to the database would alter this journal, so equal bytes before and after show that
  // nothing was written.
  const std::string journal = Files::Read(file.string() + "-wal");
  Preferences::SetInt("medals", 3);
  Preferences::DeleteKey("missing");
  EXPECT_TRUE(Files::Read(file.string() + "-wal") == journal);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
  const std::string junk(5000, 'x');
  Files::Write(file, junk);
  const auto& log = WatchLog();
  Preferences::SetInt("medals", 1);
  EXPECT_THAT(log, ElementsAre(Log::Level::Warning));
  EXPECT_EQ(Files::Read(file.string() + ".damaged"), junk);
  home.Restart();
  EXPECT_EQ(Preferences::GetInt("medals"), 1);
}

TEST_F(PreferencesTest, WithoutAFolderTheGameGoesOnFromMemory) {
  // With a plain file at its path the data folder cannot be made. Two writes then give one error,
  // not one each.
  Files::Write(Paths::Data(), "a file in the way");
  const auto& log = WatchLog();
  Preferences::SetInt("medals", 1);
  Preferences::SetInt("medals", 2);
  EXPECT_EQ(Preferences::GetInt("medals"), 2);
  EXPECT_THAT(log, ElementsAre(Log::Level::Error));
}

TEST_F(PreferencesTest, WhatAFullDiskRefusedIsSavedLater) {
  Preferences::SetInt("medals", 1);
  const auto& log = WatchLog();

  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  const rlimit full{0, roomy.rlim_max};
  // By default this signal ends the process when a file would exceed the limit. Ignored, it lets
  // the write fail with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit drops to 0. Lowering the hard one could not be undone without privileges.
  setrlimit(RLIMIT_FSIZE, &full);
  Preferences::SetInt("medals", 2);
  Preferences::SetInt("medals", 3);
  setrlimit(RLIMIT_FSIZE, &roomy);
  EXPECT_THAT(log, ElementsAre(Log::Level::Error));

  // Saving another key has to bring along the 3 that was refused before.
  Preferences::SetInt("hearts", 5);
  home.Restart();
  EXPECT_EQ(Preferences::GetInt("medals"), 3);
}

TEST_F(PreferencesTest, AValueThatAnotherProcessChangedIsMergedOnWrite) {
  std::vector<std::string> merges;
  const Preferences::Merge merge = [&](const std::string& theirs, const std::string& ours) {
    merges.push_back(theirs + "+" + ours);
    return merges.back();
  };
  Preferences::SetString("medals", "a", merge);
  Preferences::SetString("medals", "b", merge);
  EXPECT_THAT(merges, testing::IsEmpty()) << "nobody else wrote";

  // Writes past Preferences, as another process would. The file now holds "x" where this process
  // last saw "b", and that difference is what calls for the merge.
  PreferenceFile(file, PreferenceFile::Access::ReadWrite).Save({"medals"}, {{"medals", std::string("x")}});
  Preferences::SetString("medals", "c", merge);
  EXPECT_THAT(merges, ElementsAre("x+c"));
  EXPECT_EQ(Preferences::GetString("medals"), "x+c");
  home.Restart();
  EXPECT_EQ(Preferences::GetString("medals"), "x+c");
}

TEST_F(PreferencesTest, TheDeviceIdsOutliveAWipe) {
  const std::string ids = DeviceId::Unique() + " " + DeviceId::Secure();
  EXPECT_THAT(ids, testing::MatchesRegex("[0-9a-f]{32} [0-9a-f]{16}"));
  Preferences::SetInt("medals", 1);
  home.Restart();
  Preferences::DeleteAll();
  // Restarting once more makes sure that the wipe itself reached the disk and that the ids do not
  // come from memory.
  home.Restart();
  EXPECT_FALSE(Preferences::HasKey("medals"));
  EXPECT_EQ(DeviceId::Unique() + " " + DeviceId::Secure(), ids);
}

}  // namespace
