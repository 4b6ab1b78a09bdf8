#include "base/Clock.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Hex.h"
#include "base/Paths.h"
#include "base/Preferences.h"
#include "base/Text.h"
#include "core/GlobalData.h"
#include "core/account/HeartRules.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "play/phases/PhaseManager.h"
#include "support/engine/Pixels.h"
#include "support/game/ArcheryDriver.h"
#include "support/game/TestAccountServer.h"

namespace {

constexpr int kFirstStage = 1;
constexpr Vec2 kWideOfTheTarget{4, 0};
constexpr Vec2 kOffTheGold{0.6f, 0};

class SagaJourney : public ArcheryDriver {
 protected:
  void OpenTheMap() {
    StartOffline();
    WaitFor("PanelSagaSelect/trail");
  }

  void OpenStage(int stage) {
    Tap(Format("PanelSagaSelect/trail/{0}/btnChallenge", stage));
    WaitFor("PanelPopupStageInfo/btnStart");
  }
  void StartTheStage() {
    Tap("PanelPopupStageInfo/btnStart");
    ASSERT_TRUE(WaitForOwnTurn(60));
  }

  void ShootUntilTheResult(Vec2 offset, std::string_view shows = "PanelPopupChallengeResult/btnMenu") {
    const auto isOver = [this, shows] { return IsShown(shows); };
    ASSERT_TRUE(RunUntil(
        [&] {
          if (IsOwnTurn() && NearestTarget()) ShootAtCentre(offset);
          return isOver();
        },
        180));
  }
  void BackToTheMap() {
    Tap("PanelPopupChallengeResult/btnMenu");
    WaitFor("PanelSagaSelect/trail");
  }

  void FailTheFirstStage() {
    OpenStage(kFirstStage);
    StartTheStage();
    ShootUntilTheResult(kWideOfTheTarget);
    EXPECT_TRUE(IsShown("PanelPopupChallengeResult/objFail"));
    BackToTheMap();
  }

  // Signed in, the reward popup comes before the result's buttons.
  std::string WinTheFirstStage(Vec2 offset = {}) {
    OpenStage(kFirstStage);
    StartTheStage();
    EXPECT_TRUE(RunUntil(
        [&] {
          if (IsOwnTurn() && NearestTarget()) ShootAtCentre(offset);
          if (IsShown("PanelPopupRewardComplete/btnOk")) Tap("PanelPopupRewardComplete/btnOk");
          return IsShown("PanelPopupChallengeResult/btnMenu");
        },
        180));
    WaitFor("PanelPopupChallengeResult/btnNext");
    BackToTheMap();
    return MedalShownOn(kFirstStage);
  }

  // Another device as the account server sees it, since the id changed; the player takes the account along.
  void StartSignedInOnAChangedId() {
    Launch();
    WaitFor("PanelPopupDeviceChange");
    Tap("_btnDeviceChange");
    WaitForMainScene();
    Tap("PanelSingleSelect/btnSagaPlay");
    WaitFor("PanelSagaSelect/trail");
  }

  static std::filesystem::path IdFile() { return Paths::Data() / "device-id"; }

  int HeartsShown() const { return std::stoi(TextOf("PanelSagaSelect/objStaminaRoot")); }
  std::string MedalShownOn(int stage) const {
    const std::string medal = Format("PanelSagaSelect/trail/{0}/sprMedalIcon", stage);
    return IsShown(medal) ? SpriteOf(medal) : "none";
  }
};

TEST_F(SagaJourney, AFailureCostsAHeart) {
  OpenTheMap();
  EXPECT_EQ(HeartsShown(), 5);
  FailTheFirstStage();
  EXPECT_EQ(HeartsShown(), 4);
  EXPECT_EQ(MedalShownOn(kFirstStage), "none");
}

// From the end of the match to its result, no frame shows a bare world: the match's last frame stays on the screen
// until the result, on the dimmed range, covers it.
TEST_F(SagaJourney, TheResultComesOnTheMatchsLastFrame) {
  drawsFrames = true;
  OpenTheMap();
  OpenStage(kFirstStage);
  StartTheStage();
  const auto isPlaying = [] { return PhaseManager::Required().IsCurrentPhase(CommonDefines::Phase::Play); };
  ASSERT_TRUE(RunUntil(
      [&] {
        if (IsOwnTurn() && NearestTarget()) ShootAtCentre(kWideOfTheTarget);
        return !isPlaying();
      },
      180));
  const std::string bare = "000000";
  for (int frame = 0; !IsShown("PanelPopupChallengeResult/btnMenu"); ++frame) {
    ASSERT_LT(frame, 600);
    EXPECT_NE(PixelAt(0.5f, 0.97f), bare) << "frame " << frame;
    if (HasFailure()) break;
    Step();
  }
}

// Offline, the bar's "Sign in" starts the game again from its title: the map stays up until the title is drawn.
TEST_F(SagaJourney, SigningInFromTheMapGoesStraightToTheTitle) {
  drawsFrames = true;
  OpenTheMap();
  Tap("PanelSagaSelect/btnConnect");
  const std::string bare = "000000";
  for (int frame = 0; frame < 90; ++frame) {
    EXPECT_NE(PixelAt(0.5f, 0.5f), bare) << "frame " << frame;
    if (HasFailure()) break;
    Step();
  }
  EXPECT_TRUE(IsShown("Title"));
}

TEST_F(SagaJourney, HeartsComeBackWithTime) {
  OpenTheMap();
  FailTheFirstStage();
  FailTheFirstStage();
  EXPECT_EQ(HeartsShown(), 3);

  const HeartRules rules = *HeartRules::Find();
  const TimeSpan wait = *rules.Wait(*GlobalData::Instance().GetSagaDataInLocal());
  EXPECT_TRUE(IsShown("PanelSagaSelect/objHeartRecoverTime"));
  Clock::Advance(wait - TimeSpan::FromSeconds(5));
  Run(1);
  EXPECT_EQ(HeartsShown(), 3);
  Clock::Advance(TimeSpan::FromSeconds(5));
  Run(1);
  EXPECT_EQ(HeartsShown(), 4);
  Clock::Advance(rules.cycle);
  Run(1);
  EXPECT_EQ(HeartsShown(), 5);
  EXPECT_FALSE(IsShown("PanelSagaSelect/objHeartRecoverTime"));
}

TEST_F(SagaJourney, AMedalSurvivesARestartAndAPowerCut) {
  OpenTheMap();
  OpenStage(kFirstStage);
  StartTheStage();
  ShootUntilTheResult({});
  WaitFor("PanelPopupChallengeResult/btnNext");
  BackToTheMap();
  const std::string shown = MedalShownOn(kFirstStage);
  EXPECT_NE(shown, "none");

  Restart();
  OpenTheMap();
  EXPECT_EQ(MedalShownOn(kFirstStage), shown);

  Kill();
  OpenTheMap();
  EXPECT_EQ(MedalShownOn(kFirstStage), shown);
  EXPECT_EQ(HeartsShown(), 5);
}

// The id file damaged so that its digits still read, then cut short, then put back by the player; then one byte of the
// record damaged. The record that cannot be read is kept, and the medals come back with the id.
TEST_F(SagaJourney, MedalsOutliveADamagedDeviceIdAndRecord) {
  AllowError("The stored saga record cannot be read");
  OpenTheMap();
  const std::string won = WinTheFirstStage();
  ASSERT_NE(won, "none");
  const std::string id = Files::Read(IdFile());

  Files::Write(IdFile(), "\xEF\xBB\xBF" + Text::ToUpper(id) + "\r\n\r\n");
  Restart();
  OpenTheMap();
  EXPECT_EQ(MedalShownOn(kFirstStage), won);

  Files::Write(IdFile(), id.substr(0, 20));
  Restart();
  OpenTheMap();
  EXPECT_EQ(MedalShownOn(kFirstStage), "none");
  EXPECT_NE(WinTheFirstStage(), "none");

  Files::Write(IdFile(), id);
  Restart();
  OpenTheMap();
  EXPECT_EQ(MedalShownOn(kFirstStage), won);

  std::string record = Preferences::GetString("SagaData_Offline");
  record[0] = record[0] == '1' ? '2' : '1';
  Preferences::SetString("SagaData_Offline", record);
  Restart();
  OpenTheMap();
  EXPECT_EQ(MedalShownOn(kFirstStage), "none");
  EXPECT_TRUE(Text::Contains(Preferences::GetString("SagaData_Offline_Unread"), Hex::Encode(record)))
      << "the damaged record is kept byte for byte";
}

}  // namespace

// Signed in, the account's count of stages fills the map while the id is lost, and the medals come back with it.
TEST_F(SagaJourney, SignedInMedalsOutliveADamagedDeviceId) {
  AllowError("The stored saga record cannot be read");
  TestAccountServer server;
  server.SetTutorialStep(1);
  StartSignedIn();
  Tap("PanelSingleSelect/btnSagaPlay");
  WaitFor("PanelSagaSelect/trail");
  const std::string won = WinTheFirstStage(kOffTheGold);
  ASSERT_EQ(won, "IconMedalSilver") << "a medal that the account's count cannot stand in for";
  const std::int64_t chips = server.Account().Chip;
  const std::string id = Files::Read(IdFile());

  Files::Write(IdFile(), "");
  Restart();
  StartSignedInOnAChangedId();
  EXPECT_EQ(MedalShownOn(kFirstStage), "IconMedalGold") << "a cleared stage counts as gold";
  EXPECT_EQ(MedalShownOn(kFirstStage + 1), "none");

  Files::Write(IdFile(), id);
  Restart();
  StartSignedInOnAChangedId();
  EXPECT_EQ(MedalShownOn(kFirstStage), won);
  EXPECT_EQ(server.Account().Chip, chips);
  EXPECT_EQ(server.Account().StageID, 1);
}

// Signed in, a medal pays its chips through the account, and the popup says how many.
TEST_F(SagaJourney, SignedInAMedalPaysItsChips) {
  TestAccountServer server;
  server.SetTutorialStep(1);
  StartSignedIn();
  const std::int64_t before = server.Account().Chip;
  Tap("PanelSingleSelect/btnSagaPlay");
  WaitFor("PanelSagaSelect/trail");
  OpenStage(kFirstStage);
  StartTheStage();
  ShootUntilTheResult({}, "PanelPopupRewardComplete/btnOk");  // the result's buttons wait for it

  const auto stage = TableManager::GetData<TableHeader_ChallengeSagaData>(kFirstStage);
  const CommonDefines::ScoreGrade grade = GlobalData::Instance().curGrade;
  const int paid = grade == CommonDefines::ScoreGrade::Gold     ? stage->GoldMedalCoinReward
                   : grade == CommonDefines::ScoreGrade::Silver ? stage->SilverMedalCoinReward
                                                                : stage->BronzeMedalCoinReward;
  EXPECT_GT(paid, 0);
  EXPECT_EQ(server.Account().Chip, before + paid);
  EXPECT_EQ(TextOf("PanelPopupRewardComplete/labelCoin"), Format("{0:#,0}", paid));
  // The bar over it is still the saga's, with the hearts, not the versus record.
  EXPECT_TRUE(IsShown("PanelPopupRewardComplete/objStaminaRoot"));
  EXPECT_FALSE(IsShown("PanelPopupRewardComplete/labelRecord"));
  Tap("PanelPopupRewardComplete/btnOk");
  WaitFor("PanelPopupChallengeResult/btnNext");
}

// Signed in, hearts bought from the bar's refill popup show on the bar while the popup is still open.
TEST_F(SagaJourney, SignedInBoughtHeartsShowOnTheBarAtOnce) {
  TestAccountServer server;
  server.SetTutorialStep(1);
  StartSignedIn();
  JSONSaga record = *GlobalData::Instance().GetSagaDataInLocal();
  record.stamina = 4;
  GlobalData::Instance().SaveSagaDataInLocal(record);
  Tap("PanelSingleSelect/btnSagaPlay");
  WaitFor("PanelSagaSelect/trail");
  ASSERT_EQ(HeartsShown(), 4);

  Tap("PanelSagaSelect/objStaminaRoot/btnPlus");
  WaitFor("PanelPopupMultiRecharge");
  Tap("PanelPopupMultiRecharge/card1/btnBuy");
  Run(0.5f);
  ASSERT_TRUE(IsShown("PanelPopupMultiRecharge"));
  EXPECT_EQ(HeartsShown(), 9);
}
