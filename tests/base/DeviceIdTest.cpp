/*
 * Checks that the device ids come back from their file after a restart, that damage to the file
 * costs as little as possible, and that the data folder is closed to other users. The tests write
 * or loosen files on disk, restart the temporary home and then ask for the ids or a preference,
 * which makes the code under test meet those files afresh.
 */
#include "base/DeviceId.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "base/Files.h"
#include "base/Paths.h"
#include "base/Preferences.h"
#include "support/base/TemporaryHome.h"
#include "support/base/WatchLog.h"

namespace {

using testing::ElementsAre;

// 48 digits: the first 32 are the unique id and the last 16 the secure one, which is the order
// Ids() joins them in.
constexpr char kId[] = "0123456789abcdef0123456789abcdef0123456789abcdef";

class DeviceIdTest : public testing::Test {
 protected:
  static std::string Ids() { return DeviceId::Unique() + DeviceId::Secure(); }
  static std::filesystem::path File() { return Paths::Data() / "device-id"; }

  TemporaryHome home;
};

TEST_F(DeviceIdTest, ADamagedFileGivesItsDigitsBackWhereTheyCanBeRead) {
  const std::string upper = "0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF";
  // Still readable are a byte order mark with a Windows line end, capitals, trailing zero bytes,
  // and a label with the same id given twice.
  const std::string readable[] = {std::string(kId), "\xEF\xBB\xBF" + std::string(kId) + "\r\n", upper,
                                  std::string(kId) + "\n" + std::string(100, '\0'),
                                  "id: " + std::string(kId) + "\n" + std::string(kId) + "\n"};
  for (const std::string& stored : readable) {
    SCOPED_TRACE(stored);
    Files::Write(File(), stored);
    home.Restart();
    EXPECT_EQ(Ids(), kId);
    EXPECT_EQ(Files::Read(File()), std::string(kId) + "\n") << "written again whole";
  }
}

TEST_F(DeviceIdTest, AnUnreadableFileIsKeptAndANewIdWrittenWhole) {
  // Nothing, 40 digits, 49 digits and two ids that differ: in none of these is there one id of 48
  // digits to settle on.
  const std::string unreadable[] = {"", std::string(kId).substr(0, 40), std::string(kId) + "0",
                                    std::string(kId) + " " + std::string(48, 'a')};
  int damaged = 0;
  for (const std::string& stored : unreadable) {
    SCOPED_TRACE(stored);
    Files::Write(File(), stored);
    home.Restart();
    const auto& log = WatchLog();
    EXPECT_THAT(Ids(), testing::MatchesRegex("[0-9a-f]{48}"));
    EXPECT_THAT(log, ElementsAre(Log::Level::Warning));
    // The names run ".damaged", ".damaged2", ".damaged3", so each round of the loop must find its
    // own text under the next name.
    const std::string aside = File().string() + (++damaged == 1 ? ".damaged" : ".damaged" + std::to_string(damaged));
    EXPECT_EQ(Files::Read(aside), stored) << "an earlier damaged file is not written over";
    const std::string made = Ids();
    // Without this second restart the ids could come from memory, and a failed save would go
    // unnoticed.
    home.Restart();
    EXPECT_EQ(Ids(), made);
  }
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(Paths::Data())) names.push_back(entry.path().filename());
  EXPECT_THAT(names, testing::Not(testing::Contains(testing::EndsWith(".tmp")))) << "no draft is left";
}

// Only the player may read the saves, also those that an older build made readable by anyone.
TEST_F(DeviceIdTest, TheSavesAreThePlayersAlone) {
  const auto mode = [](const std::filesystem::path& path) {
    struct stat status {};
    // A path that cannot be examined gives 0, as status starts zeroed, and so fails the
    // comparisons below.
    stat(path.c_str(), &status);
    return status.st_mode & 0777;
  };
  const auto saves = [&] {
    std::vector<std::pair<std::string, unsigned>> found;
    for (const auto& entry : std::filesystem::directory_iterator(Paths::Data()))
      found.emplace_back(entry.path().filename(), mode(entry.path()));
    // A directory is listed in no particular order.
    std::ranges::sort(found);
    return found;
  };
  (void)Ids();
  Preferences::SetInt("medals", 3);
  EXPECT_EQ(mode(Paths::Data()), 0700u);
  EXPECT_THAT(saves(), ElementsAre(std::pair("device-id", 0600u), std::pair("preferences.db", 0600u),
                                   std::pair("preferences.db-shm", 0600u), std::pair("preferences.db-wal", 0600u)));

  // The permissions are loosened between two runs, so that opening the preferences has to tighten
  // the folder and what is already in it, even accounts.db, which this test does not open.
  home.Restart();
  std::filesystem::permissions(Paths::Data(), std::filesystem::perms(0755));
  for (const auto& [name, ignored] : saves())
    std::filesystem::permissions(Paths::Data() / name, std::filesystem::perms(0644));
  Files::Write(Paths::Data() / "accounts.db", "an older build's");
  std::filesystem::permissions(Paths::Data() / "accounts.db", std::filesystem::perms(0644));
  EXPECT_EQ(Preferences::GetInt("medals"), 3);
  EXPECT_EQ(mode(Paths::Data()), 0700u);
  for (const auto& [name, found] : saves()) EXPECT_EQ(found, 0600u) << name;
}

}  // namespace
