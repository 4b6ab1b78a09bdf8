/*
 * Plays the reward centre's ladder of videos through the real popup and checks the purse on the
 * server and on the device. OpenAt signs in and opens the centre, and Watch then plays a step that
 * is ready and closes its reward popup. SequenceID counts the steps already paid, so it is 0 on a
 * fresh day while the steps on screen are numbered from 1. Waiting times and the daily reset are
 * reached by moving the clock.
 */
#include "base/Clock.h"
#include "base/Enum.h"
#include "core/GlobalData.h"
#include "core/messages/ItemRecords.h"
#include "economy/ShopDriver.h"
#include "economy/rewards/PanelPopupRewardCenterOfferwall2.h"
#include "platform/outside/AdPlaceholder.h"
#include "shell/ui/UIPopupPanel.h"
#include "shell/ui/UIPopupPanelManager.h"

namespace {

// The shipped ladder: 200 chips at once, 2 cash after 30 s, 400 chips after 1 min, 4 cash after 3 min,
// 800 chips after 5 min and 10 cash after 10 min.
class RewardCentreTest : public ShopDriver {
 protected:
  // The offset is set before signing in, so that the day's reset time is worked out in that zone.
  // Consent is marked as accepted because a video would otherwise stop at the consent popup.
  void OpenAt(TimeSpan utcOffset) {
    Clock::SetUtcOffset(utcOffset);
    server.SetPurse(1000, 10);
    SignInToShop();
    GlobalData::Instance().privacy_policy = GlobalData::kConsentAccepted;
    UIPopupPanelManager::PlayPopup(&Panel("PanelPopupRewardCenter2"));
    Run(1);
  }

  std::string Step(int step, const char* part) { return Format("PanelPopupRewardCenter2/step{0}/{1}", step, part); }

  // The step must be ready, or no reward popup comes and the wait fails. The extra half second
  // lets the placeholder video finish before the popup is looked for.
  void Watch(int step) {
    Tap(Step(step, "watch"));
    Run(AdPlaceholder::kSeconds + 0.5f);
    WaitFor("PanelPopupRewardComplete");
    Tap("PanelPopupRewardComplete/btnOk");
    WaitUntilGone("PanelPopupRewardComplete");
  }

  // A reward that reached only one side, or was added twice on the device, shows up as a
  // difference here.
  void ExpectPurse(std::int64_t chips, std::int64_t cash) {
    const auto stored = server.Account();
    EXPECT_EQ(std::pair(stored.Chip, stored.Cash), std::pair(chips, cash)) << "on the server";
    EXPECT_EQ(std::pair(Local().Chip(), Local().Cash()), std::pair(chips, cash)) << "on the device";
  }
};

TEST_F(RewardCentreTest, TheLadderOpensStepByStepAndPaysEachOnce) {
  OpenAt(TimeSpan());
  EXPECT_TRUE(IsShown(Step(1, "icon")));
  EXPECT_EQ(TextOf(Step(1, "reward")), "200 Chips!");
  EXPECT_EQ(TextOf(Step(2, "reward")), "2 Cash");
  // Locked steps show their full waiting time, which does not run yet. It starts for a step once
  // the one before it has been paid.
  const std::pair<int, const char*> locked[] = {{2, "00:30"}, {3, "01:00"}, {4, "03:00"}, {5, "05:00"}, {6, "10:00"}};
  for (const auto& [step, time] : locked) {
    EXPECT_TRUE(IsShown(Step(step, "lock"))) << step;
    EXPECT_EQ(TextOf(Step(step, "time")), time) << step;
  }
  TakePicture("RewardCentre");

  Tap(Step(1, "watch"));
  Run(AdPlaceholder::kSeconds + 0.5f);
  WaitFor("PanelPopupRewardComplete");
  EXPECT_EQ(TextOf("PanelPopupRewardComplete/labelCoin"), "200");
  Tap("PanelPopupRewardComplete/btnOk");
  WaitUntilGone("PanelPopupRewardComplete");
  ExpectPurse(1200, 10);
  EXPECT_TRUE(IsShown(Step(1, "done")));
  EXPECT_TRUE(IsShown(Step(2, "timer")));
  const std::string before = TextOf(Step(2, "time"));
  Run(2);
  EXPECT_NE(TextOf(Step(2, "time")), before) << "the countdown runs";

  // Step 2 is still cooling down and step 3 is not open yet. The run lasts as long as a whole
  // video, so one started by mistake would have ended and shown its popup.
  Tap(Step(2, "watch"));
  Tap(Step(3, "watch"));
  Run(AdPlaceholder::kSeconds + 0.5f);
  EXPECT_FALSE(IsShown("PanelPopupRewardComplete")) << "a step that cools down or lies ahead plays nothing";

  // Two seconds and more have already gone by, so another 30 surely complete the wait of step 2.
  Clock::Advance(TimeSpan(0, 0, 30));
  Run(1);
  EXPECT_TRUE(IsShown(Step(2, "icon")));
  Watch(2);
  // Step 2 pays cash, so the chips stay at 1,200 and the cash goes from 10 to 12.
  ExpectPurse(1200, 12);
  EXPECT_EQ(GlobalData::Instance().SequenceID(), 2);
}

// The centre's own bar shows the purse as it is after each reward, and no league record that was never played.
TEST_F(RewardCentreTest, ItsBarKeepsUpWithEachReward) {
  OpenAt(TimeSpan());
  const auto chipsShown = [this] { return TextOf("PanelPopupRewardCenter2/objChipRoot"); };
  EXPECT_EQ(chipsShown(), "1,000");
  EXPECT_FALSE(IsShown("PanelPopupRewardCenter2/labelRecord"));
  Tap(Step(1, "watch"));
  Run(AdPlaceholder::kSeconds + 0.5f);
  WaitFor("PanelPopupRewardComplete");
  // The complete popup has a bar of its own, which must already include the 200 chips while it is
  // open.
  EXPECT_EQ(TextOf("PanelPopupRewardComplete/objChipRoot"), "1,200");
  EXPECT_FALSE(IsShown("PanelPopupRewardComplete/labelRecord"));
  Tap("PanelPopupRewardComplete/btnOk");
  WaitUntilGone("PanelPopupRewardComplete");
  EXPECT_EQ(chipsShown(), "1,200");
  Clock::Advance(TimeSpan(0, 0, 30));
  Run(1);
  Watch(2);
  Clock::Advance(TimeSpan(0, 1, 0));
  Run(1);
  Watch(3);
  // 1,000 + 200 + 400 = 1,600 chips from steps 1 and 3, and 10 + 2 = 12 cash from step 2.
  ExpectPurse(1600, 12);
  EXPECT_EQ(chipsShown(), "1,600");
}

TEST_F(RewardCentreTest, TheDayStartsAgainAtItsHourOnEitherSideOfUtc) {
  // One zone lies behind UTC and one ahead, so a reset worked out from the UTC date instead of the
  // local one would miss in one of them.
  for (const TimeSpan offset : {TimeSpan(-5, 0, 0), TimeSpan(9, 0, 0)}) {
    OpenAt(offset);
    Watch(1);
    Run(3);
    EXPECT_EQ(GlobalData::Instance().SequenceID(), 1) << "the ladder keeps its step, " << offset.Hours() << " h";
    EXPECT_TRUE(IsShown("PanelPopupRewardCenter2/objVideoTimer"));

    // Moves to one second past the reset, however far off it is: reset − now + 1 s. The run after
    // it lets the open centre notice the new day.
    Clock::Advance(GlobalData::Instance().SequenceResetTime() - Clock::Now() + TimeSpan(0, 0, 1));
    Run(2);
    EXPECT_EQ(GlobalData::Instance().SequenceID(), 0) << "a new day, " << offset.Hours() << " h";
    EXPECT_TRUE(IsShown(Step(1, "icon")));
    // The next reset must already lie ahead, or the ladder would start over again and again.
    EXPECT_GT(GlobalData::Instance().SequenceResetTime(), Clock::Now());
    // Closes the centre so that the next zone can sign in and open it afresh.
    PressBack();
    Run(1);
  }
}

TEST_F(RewardCentreTest, ACountBeyondTheLadderFromTheServerShowsEveryStepDone) {
  OpenAt(TimeSpan());
  Watch(1);
  // The ladder has six steps and the server stores 9. The device takes this count over when it
  // signs in again, so the popup must cope with a number above its last step.
  EXPECT_TRUE(Succeeds(&NetworkManager::TrySendAdSeqCount, 9, Clock::UtcNow()));
  SignInAgain();
  EXPECT_EQ(GlobalData::Instance().SequenceID(), 9);
  UIPopupPanelManager::PlayPopup(&Panel("PanelPopupRewardCenter2"));
  Run(1);
  for (int step = 1; step <= GlobalData::Instance().RewardCenterItemMaxCount; ++step) {
    EXPECT_TRUE(IsShown(Step(step, "done"))) << step;
    EXPECT_FALSE(IsShown(Step(step, "watch"))) << step;
  }
}

TEST_F(RewardCentreTest, ALadderRefusalIsExplainedInWords) {
  OpenAt(TimeSpan());
  auto& centre = Panel<PanelPopupRewardCenterOfferwall2>("PanelPopupRewardCenter2");
  const std::pair<ErrCode, const char*> refusals[] = {
      {ErrCode::ProgressiveVideoAD_Error_Invalid_SequenceID, "That video is not ready yet. Please try again."},
      {ErrCode::ProgressiveVideoAD_Error_Reset_SequenceID, "A new day has begun: the ladder starts again."},
      {ErrCode::ProgressiveVideoAD_Error_Aleady_Play_All_VideoAD,
       "You have watched every video for today. Come back tomorrow!"},
      {ErrCode::Error, "That video is not ready yet. Please try again."},
  };
  for (const auto& [code, text] : refusals) {
    // The answer is handed straight to the popup, so no video or server is involved. The plain
    // Error has no text of its own and shares that of a wrong step.
    centre.OnRewardProgressiveVideoADResult({code, 3});
    WaitFor("PanelPopupMessage");
    EXPECT_EQ(TextOf("PanelPopupMessage/labelTitleNoneMessage"), text) << EnumName(code);
    Tap("PanelPopupMessage/btnTitleNoneOk");
    WaitUntilGone("PanelPopupMessage");
  }
  EXPECT_EQ(GlobalData::Instance().SequenceID(), 0) << "a refusal leaves the ladder as it was";
}

}  // namespace
