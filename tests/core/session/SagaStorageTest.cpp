/*
 * Exercises the saga record that the session keeps in the preferences: how it is enciphered,
 * merged, set aside when unreadable and matched with the server's count. The record holds one
 * medal grade per stage, where 0 means not cleared, along with hearts and times. Tests save
 * through the session, look at the stored text or the calls made to the ports, and often restart
 * to show that the result is on disk. The openssl command serves as an independent check of the
 * cipher.
 */
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Hex.h"
#include "base/Paths.h"
#include "base/PreferenceFile.h"
#include "base/Preferences.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "core/AppInfo.h"
#include "core/ports/ABTestPort.h"
#include "core/ports/AccountPort.h"
#include "support/core/AccountTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SagaStorageTest : public AccountTest {
 protected:
  // Three stages, at most five hearts, and a heart every five minutes, or ten for the "_b"
  // setting. The numbers expected below rest on these.
  SagaStorageTest() { SetTables(); }

  static void SetTables() {
    SetConfig({{"ChallengeSaga_Stamina_Max", "5"},
               {"ChallengeSaga_Stamina_Cycle_Time", "5m"},
               {"ChallengeSaga_Stamina_Cycle_Time_b", "10m"}});
    TestTables::Set<TableHeader_ChallengeSagaData>({{.ID = 1}, {.ID = 2}, {.ID = 3}});
  }

  // The tables have to be set again after a restart and before the session is used.
  void Restart() {
    AccountTest::Restart();
    SetTables();
  }

  // Throws when there is no record, which fails the test at that point.
  static JSONSaga Stored() { return Session().GetSagaDataInLocal().value(); }

  // Discards the calls that the save made, so a later TakeCalls shows just what came after it.
  void Store(const JSONSaga& record) {
    Session().SaveSagaDataInLocal(record);
    TakeCalls();
  }

  // Pipes the input through a shell command in which $KEY and $IV are the cipher's, in hexadecimal.
  std::string Shell(const std::string& command, const std::string& input) {
    const auto hex = [](std::string_view bytes) {
      std::string digits;
      for (const unsigned char byte : bytes) digits += Format("{0:X2}", byte);
      return digits;
    };
    // The temporary stream closes at the end of this statement, so the input is complete before
    // the command runs.
    std::ofstream(home.Path() / "in", std::ios::binary) << input;
    const std::string deviceId = CommonDefines::DeviceID();
    // Triple DES takes a key of 24 bytes. The device id is written twice and cut there, so an id
    // of twelve characters is already enough.
    const std::string script = Format("cd '{0}' && KEY={1} IV={2} && ({3}) <in >out", home.Path().string(),
                                      hex((deviceId + deviceId).substr(0, 24)), hex("qvbtmelz"), command);
    EXPECT_EQ(std::system(script.c_str()), 0) << script;
    std::ifstream output(home.Path() / "out", std::ios::binary);
    return {std::istreambuf_iterator<char>(output), {}};
  }

  // od prints each byte as a decimal number. Joined by commas, these have the form in which the
  // preferences hold the record.
  std::string EncipherWithOpenssl(const std::string& text) {
    const std::string numbers = Shell("openssl enc -des-ede3-cbc -K $KEY -iv $IV | od -An -v -tu1", text);
    return Text::Join(Text::Words(numbers), ",");
  }
};

}  // namespace

TEST_F(SagaStorageTest, OpensslReadsOurRecordAndWeReadItsOne) {
  // The id does not fit in 32 bits, and the time is too large for a double to hold its last digit,
  // so a detour through either would show.
  Store({9'000'000'000, "3,1,0", 4, 638'000'000'000'000'001, 7, 12, "1.3.246"});
  std::string ciphertext;
  for (const std::string& number : Text::Split(Preferences::GetString("SagaData"), ',')) {
    ciphertext += static_cast<char>(std::stoi(number));
  }
  EXPECT_EQ(Shell("openssl enc -d -des-ede3-cbc -K $KEY -iv $IV", ciphertext),
            R"({"pid":9000000000,"sagadata":"3,1,0","stamina":4,"recovertime":638000000000000001,"time":7,)"
            R"("totalplaycount":12,"version":"1.3.246"})");

  // This record has its members in another order and leaves most of them out, and it must still
  // read.
  Preferences::SetString("SagaData", EncipherWithOpenssl(R"({"stamina":2,"sagadata":"2,0,0"})"));
  EXPECT_EQ(Stored().sagadata, "2,0,0");
  EXPECT_EQ(Stored().stamina, 2);
}

TEST_F(SagaStorageTest, AFreshRecordSurvivesARestartAndOfflinePlayHasItsOwn) {
  Session().CreateSagaDataInLocal();
  TakeCalls();
  // Offline play has a record of its own: none exists yet, and saving one makes no call to the
  // ports. After the restart the first record is read again, untouched by the offline save.
  Session().game_mode2 = CommonDefines::GameMode::Offline;
  EXPECT_FALSE(Session().GetSagaDataInLocal());
  Session().SaveSagaDataInLocal({.sagadata = "3,00,0"});
  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_EQ(Session().GetMaxStage(), 2);
  EXPECT_EQ(Local().GetStage(), 1);

  home.Restart();
  EXPECT_EQ(Stored().sagadata, "0,0,0");
  EXPECT_EQ(Stored().stamina, 5);
}

TEST_F(SagaStorageTest, TheRecordIsStoredBeforeAnyWebCall) {
  std::string seenByServer;
  // Reads the record from inside the web call, which shows that the new grades were stored before
  // the call began.
  PerRun<AccountPort>().TrySendClearStage = [&](int, const auto&) { seenByServer = Stored().sagadata; };
  Store({.sagadata = "0,0,0"});
  Store({.sagadata = "2,0,0"});
  EXPECT_EQ(seenByServer, "2,0,0");
}

// Going from no cleared stage to one is reported. Going from grade 1 to 3 on the same stage leaves
// the count at one, so that save is just flushed.
TEST_F(SagaStorageTest, OnlyAHigherCountIsReported) {
  Session().SaveSagaDataInLocal({.sagadata = "1,0,0"});
  Session().SaveSagaDataInLocal({.sagadata = "3,0,0"});
  EXPECT_THAT(TakeCalls(), ElementsAre("clear 1", "flush", "flush"));
}

TEST_F(SagaStorageTest, LoginFillsWithGoldOrReportsTheLocalLead) {
  Store({.sagadata = "2,0,0,1,0,0"});
  // The server knows of five stages, so the zeros among the first five become 3. Grades already
  // won stay, and so does the zero of the sixth stage.
  Session().ServerData(5);
  EXPECT_EQ(Stored().sagadata, "2,3,3,1,3,0");
  EXPECT_THAT(TakeCalls(), ElementsAre("flush"));

  Store({.sagadata = "2,0,3"});
  // Two stages are cleared here and the server knows of one, so the record stays as it is and the
  // server is told of 2.
  Session().ServerData(1);
  EXPECT_EQ(Stored().sagadata, "2,0,3");
  EXPECT_THAT(TakeCalls(), ElementsAre("clear 2"));
}

// The samples break at different steps: cut JSON, a wrong type, too few bytes for a cipher block,
// a number that no byte can hold, plain text, and proper ciphertext around something that is not a
// record.
TEST_F(SagaStorageTest, ADamagedRecordIsKeptAsideOnceAndLoginBuildsANewOne) {
  const std::string damaged[] = {R"({"sagadata":"1,)",         R"({"stamina":"many"})",    "1,2,3", "1,2,300", "hello",
                                 EncipherWithOpenssl("noise"), EncipherWithOpenssl("null")};
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    errors.clear();
    // The samples share one home, so what the previous one left aside has to go first.
    Preferences::DeleteKey("SagaData_Unread");
    Preferences::SetString("SagaData", text);
    EXPECT_FALSE(Session().GetSagaDataInLocal());
    Session().ServerData(2);
    EXPECT_EQ(Stored().sagadata, "3,3,0");
    EXPECT_EQ(Preferences::GetString("SagaData_Unread"), Hex::Encode(text));
    Restart();
    Session().ServerData(2);
    Store({.sagadata = "3,3,1"});
    EXPECT_EQ(Preferences::GetString("SagaData_Unread"), Hex::Encode(text)) << "it stays, and is told of once";
    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("kept as SagaData_Unread")));
  }
}

// The record of each id comes back with that id, however often the id changes.
TEST_F(SagaStorageTest, ARecordComesBackWithItsDeviceId) {
  const std::filesystem::path idFile = Paths::Data() / "device-id";
  // Asks for the id before reading its file, so the file is read only when there is an id.
  const std::string firstId = CommonDefines::DeviceID().empty() ? "" : Files::Read(idFile);
  const std::string otherId = std::string(48, '7') + "\n";
  // The mode has to be set again after each restart, or the test would look at the online record.
  const auto restartWith = [&](const std::string& id) {
    Files::Write(idFile, id);
    Restart();
    Session().game_mode2 = CommonDefines::GameMode::Offline;
  };
  restartWith(firstId);
  Store({.sagadata = "3,2,0", .stamina = 4});

  restartWith(otherId);
  EXPECT_FALSE(Session().GetSagaDataInLocal());
  Session().CreateSagaDataInLocal();
  Store({.sagadata = "0,3,1", .stamina = 2});

  // The other id's record cannot be read now and is set aside in turn, while the first one comes
  // back from there.
  restartWith(firstId);
  EXPECT_EQ(Stored().sagadata, "3,2,0");
  EXPECT_EQ(Stored().stamina, 4);
  Store({.sagadata = "3,2,2"});

  restartWith(otherId);
  EXPECT_EQ(Stored().sagadata, "0,3,1");
  restartWith(firstId);
  EXPECT_EQ(Stored().sagadata, "3,2,2");
  // The records change places and do not pile up: after four changes of the id, just the other
  // id's record is waiting.
  EXPECT_EQ(Text::Split(Preferences::GetString("SagaData_Offline_Unread"), ',').size(), 1u);
  EXPECT_EQ(errors.size(), 4u) << "one for each record set aside";
}

TEST_F(SagaStorageTest, ARecordComesBackWithTheRightSettingAndJoinsOneThatReads) {
  Store({.sagadata = "2,2,2"});
  Restart();
  // In CBC mode a wrong vector spoils the first eight bytes of the text, which is enough to make
  // the JSON unreadable.
  Settings::Set("saga_record_iv", "wrongkey");
  Session().ServerData(1);
  EXPECT_EQ(Stored().sagadata, "3,0,0");

  Restart();
  Session().ServerData(1);
  EXPECT_EQ(Stored().sagadata, "2,2,2");
  EXPECT_EQ(Text::Split(Preferences::GetString("SagaData_Unread"), ',').size(), 1u)
      << "what was saved with the wrong setting waits for it";

  // Plain text reads with any key, so the record kept aside joins it medal by medal.
  Preferences::SetString("SagaData", R"({"sagadata":"1,3,1","stamina":1})");
  Restart();
  Settings::Set("saga_record_iv", "wrongkey");
  // Takes the better grade of each stage: 1,3,1 and 3,0,0 give 3,3,1. The hearts are those of the
  // record that was readable, and nothing is left waiting.
  EXPECT_EQ(Stored().sagadata, "3,3,1");
  EXPECT_EQ(Stored().stamina, 1);
  EXPECT_EQ(Preferences::GetString("SagaData_Unread"), "");
}

TEST_F(SagaStorageTest, PlainJsonIsReadAndAFailedSaveLeavesIt) {
  Preferences::SetString("SagaData", R"({"sagadata":"1,0,0"})");
  // The cipher needs a vector of eight bytes and gets five, so the save fails and the old text
  // must stay.
  Settings::Set("saga_record_iv", "short");
  Store({.sagadata = "0,0,0"});
  EXPECT_EQ(Stored().sagadata, "1,0,0");
}

// Another copy of the game on the same home saves straight into the file, behind this copy's back.
TEST_F(SagaStorageTest, AMedalThatAnotherCopyWonMeanwhileIsKept) {
  // Goes around the session, so the session finds the change only when it next saves. The doubled
  // braces are literal ones in Format.
  const auto otherCopySaves = [](const std::string& grades) {
    const std::string json = Format(R"({{"pid":7,"sagadata":"{0}","stamina":1,"time":900}})", grades);
    PreferenceFile(Paths::Data() / "preferences.db", PreferenceFile::Access::ReadWrite)
        .Save({"SagaData"}, {{"SagaData", json}});
  };
  Store({.pid = 7, .sagadata = "1,0,0", .stamina = 5, .time = 100});
  otherCopySaves("1,3,0");
  // Joins 2,0,0 with the 1,3,0 that is now in the file. The later of the times 200 and 900 is
  // kept.
  Store({.pid = 7, .sagadata = "2,0,0", .stamina = 4, .time = 200});
  EXPECT_EQ(Stored().sagadata, "2,3,0");
  EXPECT_EQ(Stored().stamina, 4) << "the hearts are the later writer's";
  EXPECT_EQ(Stored().time, 900);
  home.Restart();
  EXPECT_EQ(Stored().sagadata, "2,3,0");

  // The file has not changed since this copy's last save, so grades may go down again.
  Store({.pid = 7, .sagadata = "0,0,0", .stamina = 5});
  EXPECT_EQ(Stored().sagadata, "0,0,0") << "with nobody else writing, a record is replaced whole";

  otherCopySaves("3,3,3");
  Store({.pid = 8, .sagadata = "1,0,0"});
  EXPECT_EQ(Stored().sagadata, "1,0,0") << "another player's medals are not taken over";
}

TEST_F(SagaStorageTest, HeartsComeBackOneACycle) {
  EXPECT_TRUE(Local().IsHeartMax()) << "without a record";
  const DateTime spent = Clock::UtcNow();
  Store({.sagadata = "0", .stamina = 1, .recovertime = spent.Ticks()});

  Clock::Advance(TimeSpan(0, 4, 59));
  EXPECT_FALSE(Local().NeedHeartUpdate());
  // Makes 11:59 since the heart was spent, which is two full cycles: 1 + 2 = 3 hearts. The
  // recovery time moves on by exactly ten minutes, so the remaining 1:59 counts towards the next
  // heart.
  Clock::Advance(TimeSpan(0, 7, 0));
  EXPECT_TRUE(Local().NeedHeartUpdate());
  Local().UpdateHeart();
  EXPECT_THAT(TakeCalls(), ElementsAre("flush", "upload 3 hearts"));
  EXPECT_EQ(Stored().recovertime, spent.AddMinutes(10).Ticks());

  // Now 6:59 have passed since the recovery time, more than five minutes but less than the ten of
  // this group.
  Clock::Advance(TimeSpan(0, 5, 0));
  PerRun<ABTestPort>().GetChallengeHeartTestGroup = [] { return 3; };
  EXPECT_FALSE(Local().NeedHeartUpdate()) << "this group waits twice as long";

  // Far more cycles pass than hearts are missing, so the count stops at 5 and the recovery time is
  // cleared.
  Clock::Advance(TimeSpan(9, 0, 0));
  Local().UpdateHeart();
  EXPECT_EQ(Stored().stamina, 5);
  EXPECT_EQ(Stored().recovertime, 0);
}

TEST_F(SagaStorageTest, AVideoRefillsAllHearts) {
  Store({.sagadata = "0", .recovertime = 1});
  // The flag asks for the refill, and AddHeart resets it so that one video counts once.
  Session().addheart_and_start = true;
  Local().AddHeart();
  EXPECT_TRUE(Local().IsHeartMax());
  EXPECT_EQ(Stored().recovertime, 0);
  EXPECT_FALSE(Session().addheart_and_start);
}
