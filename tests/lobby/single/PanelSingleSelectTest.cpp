/*
 * Drives the single-player hub through taps and phase changes and checks its tags, its locks, and
 * where the survey link is opened. Each test starts signed in on the hub with a survey address
 * set, and a listener stores any opened link in a member that the tests compare. Tests that change
 * a table or a setting then leave the hub and return, since what it shows is read on entry. Only
 * after that do they look at the screen or tap.
 */
#include "lobby/single/PanelSingleSelect.h"

#include <string>

#include "base/Settings.h"
#include "core/ports/ABTestPort.h"
#include "core/tables/StageRows.h"
#include "engine/input/Device.h"
#include "engine/widgets/Localization.h"
#include "play/phases/PhaseManager.h"
#include "support/core/TestTables.h"
#include "support/game/GameDriver.h"
#include "support/game/TestAccountServer.h"

namespace {

using CommonDefines::Phase;

class PanelSingleSelectTest : public GameDriver {
 protected:
  void SetUp() override {
    server.SetTutorialStep(1);
    StartSignedIn();
    WaitFor("PanelSingleSelect");
    Settings::Set("survey_url", "https://survey.example.com");
    // The handler captures this and writes to a member of the fixture, so a tap can be checked by
    // the address it asked to open.
    Device::Current().openLink += [this](std::string_view url) { opened = url; };
  }

  // The hub reads its tags and locks each time it comes in.
  void ComeBack() {
    // Waiting for the saga panel first makes sure the hub has really been left before the phase
    // turns back to it.
    PhaseManager::Required().ChangePhase(Phase::Saga);
    WaitFor("PanelSagaSelect");
    PhaseManager::Required().ChangePhase(Phase::SingleSelect);
    WaitFor("PanelSingleSelect");
  }

  TestAccountServer server;
  std::string opened;
};

TEST_F(PanelSingleSelectTest, TagsFollowTheConfiguredList) {
  struct Case {
    std::string list;
    bool new0, hot0, new1, hot1;
  };
  // The position in the list picks the button and the number picks the tag: 2 is new and 1 is hot.
  // So "2,1" puts the new tag on button 0 and the hot tag on button 1, while 0 or a word such as
  // "new" gives no tag.
  for (const Case& each : {Case{"2,1", true, false, false, true}, Case{"0,new", false, false, false, false},
                           Case{"1,2", false, true, true, false}, Case{"", false, false, false, false}}) {
    TestTables::SetConfig("ModeNewTagVer2Single", each.list);
    ComeBack();
    EXPECT_EQ(IsShown("objNewTag[0]"), each.new0) << each.list;
    EXPECT_EQ(IsShown("objHotTag[0]"), each.hot0) << each.list;
    EXPECT_EQ(IsShown("objNewTag[1]"), each.new1) << each.list;
    EXPECT_EQ(IsShown("objHotTag[1]"), each.hot1) << each.list;
  }
}

TEST_F(PanelSingleSelectTest, ALockedSagaOpensTheSurveyInstead) {
  PerRun<ABTestPort>().IsChallengeLockTest = [] { return true; };
  // The lock needs both the switch above and this row, which asks for level 50.
  TestTables::Set<TableHeader_ModeUnlockLevel_New2>({{1, Enum_GameMode_Type::Challenge, 50}});
  ComeBack();
  EXPECT_TRUE(IsShown("objChallengeOff"));
  Tap("btnSaga");
  EXPECT_EQ(opened, "https://survey.example.com");
  EXPECT_TRUE(PanelSingleSelect::IsSurveyClicked());
  EXPECT_TRUE(PhaseManager::Required().IsCurrentPhase(Phase::SingleSelect));
}

TEST_F(PanelSingleSelectTest, TheSurveyButtonNeverLeadsIntoTheTimeRace) {
  // Level 0 leaves the time race open, so a tap that strayed into it would change the phase
  // checked at the end.
  TestTables::Set<TableHeader_ModeUnlockLevel_New2>({{1, Enum_GameMode_Type::Timeattack, 0}});
  ComeBack();
  EXPECT_TRUE(IsShown("objTimeraceOn"));
  Tap("btnSurvey");
  EXPECT_EQ(opened, "https://survey.example.com");
  EXPECT_TRUE(PhaseManager::Required().IsCurrentPhase(Phase::SingleSelect));
}

// As shipped there is no form: the card promises no chips, says why it leads nowhere, and coming back pays nothing.
TEST_F(PanelSingleSelectTest, WithoutAFormTheSurveyPromisesAndPaysNothing) {
  // This first visit, with the address from SetUp still in place, proves that the reward can show
  // at all.
  ComeBack();
  EXPECT_TRUE(IsShown("objSurveyReward"));
  Settings::Set("survey_url", "");
  ComeBack();
  EXPECT_FALSE(IsShown("objSurveyReward"));
  Tap("btnSurvey");
  WaitFor("PanelPopupMessage");
  EXPECT_EQ(TextOf("PanelPopupMessage/labelTitleNoneMessage"), Localization::Get("Page_NotAvailable"));
  EXPECT_EQ(opened, "");
  EXPECT_FALSE(PanelSingleSelect::IsSurveyClicked());
}

TEST_F(PanelSingleSelectTest, AnUnknownModeIsAnError) {
  // The expected error is announced before the call that raises it.
  ExpectError("Mode select error");
  PanelSingleSelect::SetModeSelect(CommonDefines::PlayRules::Bingo);
}

}  // namespace
