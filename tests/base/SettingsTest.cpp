/*
 * Checks which source of a setting wins and what is reported for mistakes in the settings file.
 */
#include "base/Settings.h"

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Paths.h"
#include "support/base/TemporaryHome.h"
#include "support/base/WatchLog.h"

TEST(Settings, EachSourceOverridesTheOneBefore) {
  TemporaryHome home;
  EXPECT_EQ(Settings::Get("extra_ca_file"), "");

  // The key ends at the first equals sign, and a # inside a value belongs to it.
  Files::Write(Paths::Config() / "settings.ini", "# mine\r\n extra_ca_file = a=b #c \r\n");
  home.Restart();
  EXPECT_EQ(Settings::Get("extra_ca_file"), "a=b #c");

  // A variable that is set but empty still overrides the file.
  home.SetVariable("RAVELIN_EXTRA_CA_FILE", "");
  home.Restart();
  EXPECT_EQ(Settings::Get("extra_ca_file"), "");

  Settings::Set("extra_ca_file", "set");
  EXPECT_EQ(Settings::Get("extra_ca_file"), "set");
}

TEST(Settings, MisspeltKeysAreReported) {
  const TemporaryHome home;
  Files::Write(Paths::Config() / "settings.ini", "no equals sign\nextra_ca_fil = a\n");
  const auto& log = WatchLog();
  EXPECT_EQ(Settings::Get("extra_ca_fil"), "");
  // One warning for each bad line, then an error for asking after an unknown key.
  EXPECT_THAT(log, testing::ElementsAre(Log::Level::Warning, Log::Level::Warning, Log::Level::Error));
}
