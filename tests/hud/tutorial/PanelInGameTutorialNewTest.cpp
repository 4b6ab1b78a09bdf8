/*
 * Leads the in-game tutorial through its shooting, wind, two-finger and aim sensitivity lessons.
 * StartLesson chooses the account and enters the tutorial phase, after which the tests draw,
 * shoot, tap or press fingers and compare the panel's step with the expected one. Several steps
 * depend on whether the player's progress can be stored, so the same shots are played with
 * different accounts. Shots go through ShootAndWait, which returns when the match is ready for
 * another.
 */
#include "hud/tutorial/PanelInGameTutorialNew.h"

#include "base/Preferences.h"
#include "core/GlobalData.h"
#include "core/LocalData.h"
#include "core/account/AccountManager.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "play/match/EventManager.h"
#include "play/match/InGameUI.h"
#include "play/match/WindManager.h"
#include "play/phases/PhaseManager.h"
#include "play/phases/TutorialManager.h"
#include "support/game/MatchDriver.h"

namespace {

using CommonDefines::GameMode;
using CommonDefines::Phase;
using CommonDefines::TutorialType;
using Lesson = PanelInGameTutorialNew::StepType;

class TutorialHudTest : public MatchDriver {
 protected:
  // OfflineChoice plays in offline mode. ServerLost and StepStored both play as an account, but
  // only ServerLost expects storing the step to fail, so StepStored suits lessons that have
  // nothing left to store.
  enum class Account { OfflineChoice, ServerLost, StepStored };

  void SetUp() override { OpenSaga(); }

  // Without a server behind it, an account that is signed in cannot store its step.
  void StartLesson(TutorialType type, Account account = Account::OfflineChoice, int storedStep = 0) {
    // The mode and the stored step are set before the phase changes, as the lesson starts with
    // that change.
    GlobalData::Instance().game_mode2 = account == Account::OfflineChoice ? GameMode::Offline : GameMode::None;
    if (account == Account::ServerLost) AllowError("ChangeTutorialStep");
    AccountManager::Instance().CurrentTutorialStep = storedStep;
    PhaseManager::Required().ChangePhase(Phase::Tutorial, type);
    WaitForState(GameState::WaitForShot);
  }

  static PanelInGameTutorialNew& Hud() {
    // The cast to a reference throws if another mode's panel is up, so a test cannot go on with
    // the wrong one.
    return dynamic_cast<PanelInGameTutorialNew&>(*InGameUI::Required().ModePanel());
  }
  static Lesson StepNow() { return Hud().tutorialStep(); }
  // The popup state is a set of bits; this one is the tutorial's own hold on input.
  static bool IsInputHeld() { return InGameUI::PopupState() & PanelInGameTutorialNew::TOUCH_DEFENSE_VALUE; }
  static float WindNow() { return WindManager::Instance().GetActivatedWind(1).x; }

  // Reports a full draw directly, without a finger pulling the string.
  static void DrawFully() { EventManager::ExecutePullCompleteEvent(); }
  void ShootAndWait(int points) {
    Shoot(points);
    WaitForState(GameState::WaitForShot);
    // One more frame lets the panel take in the result before a test reads its step.
    Step();
  }
  // Needs a Normal lesson at its first step, and leaves it at Step3_2 with the wind blowing and
  // input free.
  void EnterTheWindLesson() {
    DrawFully();
    ShootAndWait(9);
    Tap("IngameTutorialNew/btnWind");
  }
};

TEST_F(TutorialHudTest, AHitAfterDrawingOpensTheWindLesson) {
  StartLesson(TutorialType::Normal);
  EXPECT_TRUE(IsShown("IngameTutorialNew/step1_1"));
  DrawFully();
  EXPECT_EQ(StepNow(), Lesson::Step1_2);
  ShootAndWait(9);
  EXPECT_TRUE(IsShown("IngameTutorialNew/btnWind"));
  EXPECT_TRUE(IsInputHeld()) << "the player reads about the wind first";

  Tap("IngameTutorialNew/btnWind");
  EXPECT_EQ(StepNow(), Lesson::Step3_2);
  EXPECT_FALSE(IsInputHeld());
  // The lesson's wind blows towards negative x.
  EXPECT_FLOAT_EQ(WindNow(), -TutorialManager::Instance().GetTutorialWindPower());

  // Each step went out once as a tutorial event under the lesson's own text.
  for (const char* sent : {"Tutorial_Text_1", "Deploy_1", "Deploy_2", "Deploy_4", "Tutorial_Text_5"}) {
    EXPECT_EQ(Preferences::GetInt(sent), 1) << sent;
  }
  EXPECT_EQ(Preferences::GetInt("Depoly_2"), 0);
}

TEST_F(TutorialHudTest, TwoFailuresRetryAndTheThirdEndsTheLessonOnlyOnceTheStepIsStored) {
  const struct {
    Account account;
    Lesson afterThird;
    int storedStep;
  } cases[] = {
      {Account::OfflineChoice, Lesson::Step3_1, 0},
      {Account::ServerLost, Lesson::Step1_1, 0},
  };
  for (const auto& each : cases) {
    StartLesson(TutorialType::Normal, each.account);
    for (int failure = 1; failure <= 3; ++failure) {
      DrawFully();
      ShootAndWait(kMiss);
      // The first two misses go back to Step1_1. The third opens the wind lesson offline, but
      // starts over when the step cannot be stored.
      EXPECT_EQ(StepNow(), failure < 3 ? Lesson::Step1_1 : each.afterThird) << failure;
    }
    EXPECT_EQ(IsInputHeld(), each.afterThird == Lesson::Step3_1);
    EXPECT_EQ(AccountManager::Instance().CurrentTutorialStep, each.storedStep);
    // Leaving the phase ends this lesson, so the next case starts a new one.
    PhaseManager::Required().ChangePhase(Phase::Saga);
  }
}

TEST_F(TutorialHudTest, TheWindLessonCountsTwoHitsAndAMissOnlyChangesTheWind) {
  StartLesson(TutorialType::Normal);
  EnterTheWindLesson();
  const float firstWind = WindNow();
  ShootAndWait(kMiss);
  EXPECT_FALSE(IsShown("windHit1"));
  // A miss brings the second wind strength in place of the first and marks no hit.
  EXPECT_FLOAT_EQ(WindNow(), -TutorialManager::Instance().GetTutorialWindPower2());
  EXPECT_NE(WindNow(), firstWind);

  ShootAndWait(8);
  EXPECT_TRUE(IsShown("windHit1"));
  EXPECT_FALSE(IsInputHeld());
  ShootAndWait(7);
  EXPECT_TRUE(IsShown("windHit2"));
  // The second hit does not end the lesson at once: the step changes after a short pause, which is
  // over within 1.1 seconds.
  EXPECT_EQ(StepNow(), Lesson::Step3_2);
  Run(1.1f);
  EXPECT_EQ(StepNow(), Lesson::Step4_Complete);
  EXPECT_TRUE(IsShown("IngameTutorialNew/btnPlay"));
}

TEST_F(TutorialHudTest, AWindLessonThatCannotStoreItsStepKeepsOneHitAndLetsThePlayerShootAgain) {
  StartLesson(TutorialType::Normal, Account::ServerLost);
  EnterTheWindLesson();
  ShootAndWait(8);
  ShootAndWait(8);
  Run(1.1f);
  EXPECT_EQ(StepNow(), Lesson::Step3_2);
  EXPECT_FALSE(IsInputHeld());
  // The failed storing takes back the second hit but not the first, so one more hit is enough
  // below.
  EXPECT_TRUE(IsShown("windHit1"));
  EXPECT_FALSE(IsShown("windHit2"));
  EXPECT_NE(WindNow(), 0);

  GlobalData::Instance().game_mode2 = GameMode::Offline;  // the step can be written again
  ShootAndWait(8);
  Run(1.1f);
  EXPECT_EQ(StepNow(), Lesson::Step4_Complete);
}

TEST_F(TutorialHudTest, TheLastButtonLeadsToTheHubOrOnAReplayToTheSaga) {
  const struct {
    Account account;
    int storedStep;
    Phase next;
  } cases[] = {
      {Account::StepStored, 0, Phase::SingleSelect},
      {Account::StepStored, 1, Phase::Saga},
      {Account::OfflineChoice, 0, Phase::Saga},
  };
  // The step stored at the start decides where the button leads: with an account, 0 goes to
  // SingleSelect and 1, a replay, to the saga. Offline it is the saga even from 0.
  for (const auto& each : cases) {
    StartLesson(TutorialType::Normal, each.account, each.storedStep);
    // The step is already stored, so the lesson needs no server to end.
    AccountManager::Instance().CurrentTutorialStep = std::max(each.storedStep, 1);
    EnterTheWindLesson();
    ShootAndWait(9);
    ShootAndWait(9);
    WaitFor("IngameTutorialNew/btnPlay");
    Tap("IngameTutorialNew/btnPlay");
    WaitForPhase(each.next);
    EXPECT_EQ(Match().GetState(), GameState::None);
    // No hold on input may outlive the lesson, or the next screen could not be used.
    EXPECT_EQ(InGameUI::PopupState(), 0);
  }
}

TEST_F(TutorialHudTest, TheMultiTouchLessonFollowsBothFingers) {
  StartLesson(TutorialType::MultiTouch, Account::ServerLost);
  EXPECT_EQ(StepNow(), Lesson::Step4_1);
  const Vec2 first = Screen::Size() * Vec2(0.5f, 0.4f);
  const Vec2 second = Screen::Size() * Vec2(0.3f, 0.6f);
  Input::Press(0, first);
  DrawFully();
  Run(0.1f);
  EXPECT_EQ(StepNow(), Lesson::Step4_2);
  EXPECT_TRUE(IsShown("objHold"));

  Input::Press(1, second);
  Run(0.1f);
  EXPECT_EQ(StepNow(), Lesson::Step4_3);
  // The second finger is lifted while the first still holds the bow, which is the wrong order and
  // costs the step.
  Input::Release(1);
  Run(0.1f);
  EXPECT_EQ(StepNow(), Lesson::Step4_2) << "letting the second finger go starts over";

  Input::Press(1, second);
  Run(0.1f);
  EXPECT_TRUE(IsShown("objRelease"));
  TakePicture("TutorialTwoFingers");
  // Now the first finger goes while the second stays down, which is what the lesson asks for.
  Input::Release(0);
  Run(0.1f);
  EXPECT_EQ(StepNow(), Lesson::Step4_4);
  EXPECT_FALSE(IsShown("objHold"));
  Input::Release(1);

  ShootAndWait(9);
  EXPECT_EQ(StepNow(), Lesson::Step4_1) << "the step could not be stored, so the lesson starts over";
  EXPECT_FALSE(IsInputHeld());
}

TEST_F(TutorialHudTest, TheSensitivityLessonEndsInTheReconnectionBoxWithoutASocket) {
  StartLesson(TutorialType::AimSensitivity);
  EXPECT_EQ(StepNow(), Lesson::Step5_1);
  Run(0.5f);
  TakePicture("TutorialSensitivity");
  Tap("IngameTutorialNew/aimSensitivity/btnOk");
  EXPECT_EQ(StepNow(), Lesson::Step5_Complete);
  Run(0.5f);
  TakePicture("TutorialSensitivityDone");
  Tap("IngameTutorialNew/btnAimDone");
  // The lesson is recorded on the device before the box about the connection appears.
  EXPECT_TRUE(LocalData::LoadBool(LocalData::DataType::TutorialComplete, false));
  WaitFor("PanelPopupNetMsg");
}

}  // namespace
