/*
 * Checks the popup that offers hearts or tickets when the player has run out: its cards, its video
 * button and the music around a video. The constructor signs in, empties the hearts and starts the
 * music at full volume, so each test begins with something to refill and a volume whose fall and
 * return can be seen. Music at 0 means that a video holds the sound, and every way out of the
 * video has to bring it back to 1.
 */
#include "base/Clock.h"
#include "core/GlobalData.h"
#include "core/messages/LoginRecords.h"
#include "economy/ShopDriver.h"
#include "economy/rewards/PeriodRewardManager.h"
#include "economy/shop/PanelPopupMultiRecharge.h"
#include "engine/audio/AudioSource.h"
#include "platform/outside/AdPlaceholder.h"
#include "shell/sound/SoundManager.h"

namespace {

using enum Enum_ProductFamily;

class RechargeTest : public ShopDriver {
 protected:
  RechargeTest() {
    SignInToShop();
    PeriodRewardManager::Instance().Initialize();
    GlobalData& global = GlobalData::Instance();
    // With consent given beforehand, the video button starts the video without a question first.
    global.privacy_policy = GlobalData::kConsentAccepted;
    global.selected_stage_index = 3;
    // Reading value() throws when there is no local record, so the sign-in has to come before
    // this.
    JSONSaga saga = global.GetSagaDataInLocal().value();
    saga.stamina = 0;
    global.SaveSagaDataInLocal(saga);
    SoundManager::Instance().PlayBGM(AttachedSoundData::BGM_LOBBY, 1);
  }

  static int HeartCount() { return GlobalData::Instance().GetSagaDataInLocal()->stamina; }
  static float Music() { return SoundManager::Instance().GetSourceBGM()->Volume(); }

  void Open(Enum_ProductFamily family) {
    PanelPopupMultiRecharge::ShowFor(family, {});
    Run(1);
  }
};

TEST_F(RechargeTest, OutOfHeartsTheCardsAndAVideoRefill) {
  Open(Hearts);
  EXPECT_EQ(TextOf("PanelPopupMultiRecharge/labelTitle"), "Hearts");
  EXPECT_EQ(TextOf("PanelPopupMultiRecharge/card1/name"), "Full Hearts");
  EXPECT_FALSE(IsShown("PanelPopupMultiRecharge/card2")) << "a card without a pack hides";
  TakePicture("RechargeHearts");

  Tap("btnVideo");
  EXPECT_EQ(Music(), 0) << "the video has the sound";
  Run(0.5f);
  Tap("btnSkip");
  Run(1);
  // Skipping gives back the sound but no hearts, and the popup stays open for another try.
  EXPECT_EQ(Music(), 1) << "a skipped video gives the music back";
  EXPECT_EQ(HeartCount(), 0);
  EXPECT_TRUE(IsShown("PanelPopupMultiRecharge"));

  Tap("btnVideo");
  // The half second beyond the video's length leaves time for the reward to arrive and the popup
  // to start closing.
  Run(AdPlaceholder::kSeconds + 0.5f);
  WaitUntilGone("PanelPopupMultiRecharge");
  EXPECT_GT(HeartCount(), 0);
  EXPECT_EQ(Music(), 1);
}

TEST_F(RechargeTest, BuyingThePackRefillsTheHeartsOnTheServerToo) {
  server.SetPurse(1000, 0);
  // The purse was changed on the server after the constructor's sign-in, so a second one brings
  // the device up to date.
  SignInToShop();
  Open(Hearts);
  Tap("PanelPopupMultiRecharge/card1/btnBuy");
  Run(0.5f);
  // The pack costs 900 of the 1,000 chips, and both sides must agree on the 100 left.
  EXPECT_EQ(server.Account().Chip, 100);
  EXPECT_EQ(Local().Chip(), 100);
  EXPECT_EQ(HeartCount(), 5);
}

TEST_F(RechargeTest, ACoolingVideoShowsItsWaitAndWithoutVideosThereIsNoButton) {
  TestTables::Edit<TableHeader_Reward_NotCurrency>(3, [](auto& row) { row.PeriodTime = "2h"; });
  // The constructor initialized the manager before the row was edited, so it has to read the
  // period again.
  PeriodRewardManager::Instance().Initialize();
  // The last reward lies 39 minutes 30 seconds back, which leaves 1 hour 20 minutes 30 seconds of
  // the two hours. The spare 30 seconds keep the label at 20 minutes while the popup opens.
  PeriodRewardManager::Instance().UpdateRewardTick({3, Clock::UtcNow() - TimeSpan(0, 40, 0) + TimeSpan(0, 0, 30)});
  TestTables::SetConfig("TimeRaceVideoStaminaOnOff", 1);
  Open(Tickets);
  EXPECT_EQ(TextOf("PanelPopupMultiRecharge/labelTitle"), "Tickets");
  EXPECT_FALSE(IsShown("PanelPopupMultiRecharge/btnVideo"));
  EXPECT_EQ(TextOf("PanelPopupMultiRecharge/objVideoOff/time"), "1h 20min");
  EXPECT_FALSE(IsShown("PanelPopupMultiRecharge/card1")) << "no ticket pack is sold";
  TakePicture("RechargeTicketsCooling");
  PressBack();
  WaitUntilGone("PanelPopupMultiRecharge");

  TestTables::SetConfig("ChallengeVideoHeartOnOff", 0);
  // The setting picks a different panel rather than hiding the button, so the node paths below
  // start with another name.
  EXPECT_STREQ(PanelPopupMultiRecharge::PanelNameFor(Hearts), "PanelPopupMultiRecharge_NoVideo");
  Open(Hearts);
  EXPECT_TRUE(IsShown("PanelPopupMultiRecharge_NoVideo/card1"));
  EXPECT_FALSE(IsShown("btnVideo"));
}

TEST_F(RechargeTest, TheMusicComesBackWhenConsentIsRefusedOrThePopupCloses) {
  GlobalData& global = GlobalData::Instance();
  TestTables::DueTargetedAdConsent("ConsentTargetedVideoAdOfferWallRemindInterval");
  TestTables::SetConfig("ConsentTargetedVideoAdOfferWallAfterNo", 0);
  Open(Hearts);
  auto& popup = Panel<PanelPopupMultiRecharge>("PanelPopupMultiRecharge");

  Tap("PanelPopupMultiRecharge/btnVideo");
  WaitFor("PanelPopupTargetedAd");
  EXPECT_EQ(Music(), 0);
  // The type is set before the handler is called, so that the answer is taken as one about ads.
  global.show_policy_type = GlobalData::ShowPolicyType::Ad;
  popup.OnPrivacyPolicyUpdateResult({});
  EXPECT_EQ(Music(), 1) << "no consent, no video, and the music plays on";
  EXPECT_FALSE(AdPlaceholder::IsShowing());

  SoundManager::Instance().GetSourceBGM()->SetVolume(0);  // as a video that never answered leaves it
  popup.Out();
  Run(1);
  EXPECT_EQ(Music(), 1) << "closing gives the music back";
}

}  // namespace
