/*
 * Checks the popups that offer, confirm and repeat a reward, and above all who adds the chips.
 * Some rewards are paid through the server when the complete popup opens, some were paid before
 * and are only displayed, and the survey is added on the device alone. The fixture signs in with
 * 1,000 chips and replaces the reward tables with small ones, so each amount can be followed.
 * Tests either play the placeholder video or hand a server answer directly to a popup.
 */
#include "core/GlobalData.h"
#include "core/messages/ItemRecords.h"
#include "economy/rewards/PanelPopupRewardAgain.h"
#include "economy/rewards/PanelPopupRewardComplete.h"
#include "economy/rewards/PanelPopupRewardType.h"
#include "online/account/AccountDriver.h"
#include "platform/outside/AdPlaceholder.h"
#include "shell/assets/ResourceManager.h"
#include "shell/ui/UIPopupPanelManager.h"

namespace {

using enum PeriodRewardType;
using CommonDefines::ScoreGrade;

constexpr int kFreeChipRow = 40;  // 300 chips
constexpr int kFreeChipRowOfResults = 41;

class RewardPopupsTest : public AccountDriver {
 protected:
  RewardPopupsTest() {
    server.SetPurse(1000, 10);
    SignIn();
    ResourceManager::Instance().LoadDefaultData();  // the stand-in portrait of the bar
    GlobalData::Instance().privacy_policy = GlobalData::kConsentAccepted;
    // An amount is found in three steps: "FreeChipVideo" gives row 40, row 40 gives reward 9040,
    // and that holds 300 chips. The video offered after a match goes through row 41 to reward 9041
    // and its 150 chips.
    TestTables::Set({TableHeader_RewardCenterKey{"FreeChipVideo", kFreeChipRow},
                     {"FreeChipVideo_GameResult", kFreeChipRowOfResults}});
    TestTables::Set({TableHeader_RewardCenter_New{.ID = kFreeChipRow, .PeriodTime = "0s", .RewardID = 9040},
                     {.ID = kFreeChipRowOfResults, .PeriodTime = "0s", .RewardID = 9041}});
    TestTables::Put(TableHeader_Reward{.ID = 9040, .Chip = 300});
    TestTables::Put(TableHeader_Reward{.ID = 9041, .Chip = 150});
    TestTables::Put(TableHeader_Reward{.ID = 9042, .Cash = 20});
    // Ladder step 1 leads to reward 9041, so 150 chips, and step 4 to reward 9042, so 20 cash.
    // This covers both currencies.
    TestTables::Set({TableHeader_ProgressiveVideoAds{1, 9041, 0}, {4, 9042, 60}});
    // The three medals get different amounts, with bronze at 0 to cover a medal that pays nothing.
    TestTables::Edit<TableHeader_ChallengeSagaData>(1, [](auto& stage) {
      stage.BronzeMedalCoinReward = 0;
      stage.SilverMedalCoinReward = 40;
      stage.GoldMedalCoinReward = 120;
    });
  }

  void Open(const std::string& name) {
    UIPopupPanelManager::PlayPopup(&Panel(name));
    Run(1);
  }

  // The type must be set before the popup opens, since opening it is what shows the amount and,
  // for a medal, pays it.
  void OpenComplete(PeriodRewardType type) {
    Panel<PanelPopupRewardComplete>("PanelPopupRewardComplete").SetData(type);
    Open("PanelPopupRewardComplete");
  }

  // Comparing both sides catches chips that were added on the device without being written on the
  // server.
  void ExpectChips(std::int64_t chips) {
    EXPECT_EQ(server.Account().Chip, chips) << "on the server";
    EXPECT_EQ(Local().Chip(), chips) << "on the device";
  }
};

TEST_F(RewardPopupsTest, TheFreeChipVideoPaysOnlyWhenWatchedAndWritten) {
  Open("PanelPopupRewardType");
  EXPECT_EQ(TextOf("labelCoin"), "+300");
  TakePicture("RewardType");
  EXPECT_TRUE(IsShown("PanelPopupRewardType/objChipRoot")) << "the bar shows the purse that the reward fills";
  EXPECT_TRUE(IsShown("PanelPopupRewardType/labelRecord")) << "beside the player's full card, as every bar left unset";

  Tap("btnVideo");
  // Half a second is enough for the video to appear and too short for it to end, so the skip
  // button is still there to tap.
  Run(0.5f);
  Tap("btnSkip");
  Run(1);
  EXPECT_TRUE(IsShown("PanelPopupRewardType")) << "a skipped video pays nothing";
  ExpectChips(1000);

  // The failure is set up before the video, because the claim is sent once the video ends. The
  // chips must stay as they were on both sides.
  server.Fail(0, Fault::DATABASE_ERROR);
  Tap("btnVideo");
  Run(AdPlaceholder::kSeconds + 0.5f);
  EXPECT_FALSE(IsShown("PanelPopupRewardComplete")) << "no congratulation for chips the server refused";
  ExpectChips(1000);

  server.Watch();
  Tap("btnVideo");
  Run(AdPlaceholder::kSeconds + 0.5f);
  WaitFor("PanelPopupRewardComplete");
  EXPECT_FALSE(IsShown("PanelPopupRewardType"));
  EXPECT_EQ(TextOf("PanelPopupRewardComplete/labelCoin"), "300");
  // Of three tries only the last was both watched and written, so 1,000 + 300 = 1,300.
  ExpectChips(1300);
}

TEST_F(RewardPopupsTest, AClaimAnsweredByTheServerAddsNothingHere) {
  Open("PanelPopupRewardType");
  auto& popup = Panel<PanelPopupRewardType>("PanelPopupRewardType");
  // Answers are handed to the popup directly. It reacts only to a success for its own row 40; the
  // error and the success for row 41 leave it open.
  popup.OnPeriodRewardResult({ErrCode::Error, kFreeChipRow});
  popup.OnPeriodRewardResult({ErrCode::ErrorNone, kFreeChipRowOfResults});
  Run(0.5f);
  EXPECT_TRUE(IsShown("PanelPopupRewardType")) << "an error or another row's answer leaves it open";
  EXPECT_EQ(CountLogged("OnPeriodRewardResult Error : Error"), 1);

  popup.OnPeriodRewardResult({ErrCode::ErrorNone, kFreeChipRow});
  WaitFor("PanelPopupRewardComplete");
  // The answer opens the congratulation but adds nothing, so the purse stays at 1,000. Adding
  // chips here as well would pay a claim twice.
  ExpectChips(1000);
}

TEST_F(RewardPopupsTest, TheCompletePopupShowsAndPaysWhatEachRewardGave) {
  GlobalData& global = GlobalData::Instance();
  global.curStageID = 1;
  // The cases share one account, so the last column is a running total: 1,000, then + 120 for
  // gold, then + 40 for silver. The video cases show their amount but leave 1,160 as it is,
  // because the popup does not pay for them.
  const struct {
    PeriodRewardType type;
    ScoreGrade grade;
    int sequence;
    std::string shown;
    std::string sprite;
    std::int64_t chips;  // on the server and the device afterwards
  } cases[] = {
      {SuccessInGame, ScoreGrade::Bronze, 0, "0", "IconRewardCoin", 1000},
      {SuccessInGame, ScoreGrade::Gold, 0, "120", "IconRewardCoin", 1120},
      {SuccessInGame, ScoreGrade::Silver, 0, "40", "IconRewardCoin", 1160},
      {SuccessiveVideo, ScoreGrade::None, 4, "20", "IconRewardCash", 1160},
      {SuccessiveVideo, ScoreGrade::None, 1, "150", "IconRewardCoin", 1160},
      {FreeChipVideo_GameResult, ScoreGrade::None, 0, "150", "IconRewardCoin", 1160},
  };
  for (const auto& [type, grade, sequence, shown, sprite, chips] : cases) {
    // Grade and step are read from the global state, so both must be in place before the popup
    // opens.
    global.curGrade = grade;
    global.SetProgressiveVideoADInfo({.SequenceID = sequence});
    OpenComplete(type);
    EXPECT_EQ(TextOf("PanelPopupRewardComplete/labelCoin"), shown) << EnumName(type) << " " << EnumName(grade);
    EXPECT_EQ(SpriteOf("sprCoin"), sprite) << EnumName(type);
    EXPECT_EQ(IsShown("labelCashText"), sprite == "IconRewardCash");
    ExpectChips(chips);
    if (grade == ScoreGrade::Gold) TakePicture("RewardCompleteGold");
    if (sprite == "IconRewardCash") TakePicture("RewardCompleteCash");
    Tap("PanelPopupRewardComplete/btnOk");
    WaitUntilGone("PanelPopupRewardComplete");
  }
}

TEST_F(RewardPopupsTest, AMedalThatTheServerRefusesShowsNone) {
  GlobalData::Instance().curStageID = 1;
  GlobalData::Instance().curGrade = ScoreGrade::Gold;
  // Opening the popup sends the medal's claim, so the failure has to be waiting before that. Gold
  // would have shown 120.
  server.Fail(0, Fault::Timeout);
  OpenComplete(SuccessInGame);
  EXPECT_EQ(TextOf("PanelPopupRewardComplete/labelCoin"), "0");
  ExpectChips(1000);
}

TEST_F(RewardPopupsTest, AMedalThatAFullPurseCannotHoldIsNotPaidAndShowsNone) {
  // Registered first, because the message is logged while the popup opens.
  ExpectError("Chips with a medal is beyond the numbers it can hold");
  // With the purse at the largest 64-bit number, adding the 120 of a gold medal would overflow, so
  // the payment must be turned down as a whole.
  constexpr std::int64_t kFull = std::numeric_limits<std::int64_t>::max();
  server.SetPurse(kFull, 10);
  // The new purse was set after the fixture had signed in, so a fresh login is needed to bring it
  // to the device.
  ASSERT_TRUE(Succeeds(&NetworkManager::Login));
  GlobalData::Instance().curStageID = 1;
  GlobalData::Instance().curGrade = ScoreGrade::Gold;
  OpenComplete(SuccessInGame);
  EXPECT_EQ(TextOf("PanelPopupRewardComplete/labelCoin"), "0");
  ExpectChips(kFull);
}

TEST_F(RewardPopupsTest, TheSurveyAddsItsChipsToTheDeviceAtOnce) {
  OpenComplete(Survey);
  EXPECT_EQ(TextOf("PanelPopupRewardComplete/labelCoin"), "5,000");
  // 1,000 + 5,000 = 6,000 on the device only. The test server never hears of the survey and keeps
  // its 1,000.
  EXPECT_EQ(Local().Chip(), 6000);
  EXPECT_EQ(server.Account().Chip, 1000) << "the hub has written it already";
}

TEST_F(RewardPopupsTest, WatchingAgainAnswersOnlyItsOwnRow) {
  auto& again = Panel<PanelPopupRewardAgain>("PanelPopupRewardAgain");
  again.SetData(FreeChipVideo_GameResult);
  Open("PanelPopupRewardAgain");
  EXPECT_EQ(TextOf("labelMsg"), "Watch one more video for 150 chips.");
  TakePicture("RewardAgain");
  // Row 40 belongs to the other offer, so its answer is passed over without a log line. The error
  // for row 41 is this popup's own and is logged once.
  again.OnPeriodRewardResult({ErrCode::ErrorNone, kFreeChipRow});
  EXPECT_EQ(CountLogged("PeriodRewardResult Error"), 0);
  again.OnPeriodRewardResult({ErrCode::Error, kFreeChipRowOfResults});
  EXPECT_EQ(CountLogged("PeriodRewardResult Error : Error"), 1);
  PressBack();
  WaitUntilGone("PanelPopupRewardAgain");
}

TEST_F(RewardPopupsTest, AVideoWaitsForTheConsentThatIsDue) {
  // Makes the consent due again although the fixture accepted the privacy policy, so the tap must
  // open the consent popup before any video starts.
  TestTables::DueTargetedAdConsent("ConsentTargetedVideoAdOfferWallRemindInterval");
  Open("PanelPopupRewardType");
  Tap("btnVideo");
  WaitFor("PanelPopupTargetedAd");
  EXPECT_FALSE(AdPlaceholder::IsShowing());
}

}  // namespace
