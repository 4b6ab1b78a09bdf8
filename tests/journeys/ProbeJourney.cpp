/*
 * Plays offline from the saga map into a stage or a popup and takes pictures on the way, while its
 * assertions check only that turns and popups come in time. Each test waits for the map first,
 * then changes the global or player state, and only then taps on, so the change is in place before
 * the next screen opens.
 */
#include "base/Format.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "support/game/ArcheryDriver.h"

namespace {

class ProbeJourney : public ArcheryDriver {
 protected:
  void Frames(const std::string& name, float seconds, float every = 0.25f) {
    // The end itself is left out: Frames("LU_", 1.5f, 0.5f) takes pictures at 0, 0.5 and 1 second,
    // three in all, and the 4 seconds after the offer give sixteen.
    for (int i = 0; i * every < seconds; ++i) {
      TakePicture(Format("{0}{1:00}", name, i));
      Run(every);
    }
  }
};

TEST_F(ProbeJourney, LastChance) {
  StartOffline();
  WaitFor("PanelSagaSelect/trail");
  GlobalData::Instance().game_mode2 = CommonDefines::GameMode::None;
  UserManager::LocalPlayer()->SetCash(1000);
  UserManager::LocalPlayer()->SetChip(100000);
  Tap("PanelSagaSelect/trail/1/btnChallenge");
  WaitFor("PanelPopupStageInfo/btnStart");
  Tap("PanelPopupStageInfo/btnStart");
  ASSERT_TRUE(WaitForOwnTurn(60));
  ASSERT_TRUE(RunUntil([&] {
    if (IsOwnTurn() && NearestTarget()) ShootAtCentre({4, 0});
    return IsShown("PanelPopupLastItem/btnClose") || IsShown("PanelPopupChallengeResult/btnMenu");
  }, 180));
  Run(1);
  TakePicture("LC_offer");
  // The match may end in the result without the offer, so the tap depends on what is shown.
  if (IsShown("PanelPopupLastItem/btnClose")) Tap("PanelPopupLastItem/btnClose");
  Frames("LC_after", 4);
}

TEST_F(ProbeJourney, LevelUp) {
  StartOffline();
  WaitFor("PanelSagaSelect/trail");
  UserManager::LocalPlayer()->Level = 3;
  GlobalData::Instance().pre_level = 2;
  Tap("PanelSagaSelect/trail/1/btnChallenge");
  WaitFor("PanelPopupStageInfo/btnStart");
  Tap("PanelPopupStageInfo/btnStart");
  ASSERT_TRUE(WaitForOwnTurn(60));
  ASSERT_TRUE(RunUntil([&] {
    if (IsOwnTurn() && NearestTarget()) ShootAtCentre();
    return IsShown("PanelPopupChallengeResult/btnMenu") ;
  }, 180));
  Frames("LU_", 1.5f, 0.5f);
  ASSERT_TRUE(RunUntil([&] { return IsShown("PanelPopupLevelup/btnOk") || IsShown("PanelPopupLevelupUnlock/btnOk"); }, 20));
  Run(1);
  TakePicture("LU_popup");
}

TEST_F(ProbeJourney, HeartsAfterShop) {
  StartOffline();
  WaitFor("PanelSagaSelect/trail");
  GlobalData::Instance().game_mode2 = CommonDefines::GameMode::None;
  Tap("PanelSagaSelect/objStaminaRoot");
  Run(1);
  TakePicture("HS_hearts");
}

}  // namespace
