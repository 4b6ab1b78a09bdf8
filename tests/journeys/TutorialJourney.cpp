/*
 * Plays the first control lesson through the interface against a test account server, and checks
 * both what the player sees and the step the account keeps. The tests enter through
 * MeetTheFirstLesson and shoot until a named widget shows. One finishes the lesson and restarts,
 * the other makes the server fail on the way.
 */
#include "core/account/AccountManager.h"
#include "play/phases/PhaseManager.h"
#include "support/game/ArcheryDriver.h"
#include "support/game/TestAccountServer.h"

namespace {

using CommonDefines::Phase;

class TutorialJourney : public ArcheryDriver {
 protected:
  void MeetTheFirstLesson() {
    StartSignedIn();
    WaitFor("IngameTutorialNew/step1_1");
    Run(1);
  }

  void TapTheWindButton() {
    WaitFor("IngameTutorialNew/btnWind");
    Tap("IngameTutorialNew/btnWind");
    Run(0.5f);  // a player reads the new instruction before drawing
  }

  void WaitForPhase(Phase phase) {
    // A failed ASSERT in this helper ends only the helper; the test that called it goes on.
    ASSERT_TRUE(RunUntil([phase] { return PhaseManager::Required().IsCurrentPhase(phase); })) << EnumName(phase);
  }

  TestAccountServer server;
};

TEST_F(TutorialJourney, ANewPlayerLearnsToShootAndGoesOnToTheHub) {
  // The control lesson, by the finger: a hit, then the wind button and two hits in the wind.
  MeetTheFirstLesson();
  TakePicture("Tutorial1Draw");
  ShootAtCentre();
  WaitFor("IngameTutorialNew/btnWind");
  Run(0.5f);
  TakePicture("Tutorial2Wind");
  TapTheWindButton();
  ASSERT_TRUE(ShootAtCentreUntil([this] { return IsShown("windHit1"); }));
  Run(1);  // the star settles and the new wind comes up
  TakePicture("Tutorial3WindHit");
  ASSERT_TRUE(ShootAtCentreUntil([this] { return IsShown("btnPlay"); }));
  Run(1);
  TakePicture("Tutorial4Done");
  EXPECT_EQ(server.Account().TutorialStep, 1);

  Tap("btnPlay");
  WaitForPhase(Phase::SingleSelect);

  // A second sign-in with the same account must skip the lesson, since the server holds step 1.
  Restart();
  StartSignedIn();
  WaitForPhase(Phase::SingleSelect);
  EXPECT_FALSE(IsShown("IngameTutorialNew"));
}

TEST_F(TutorialJourney, ALessonThatLosesTheServerEndsOnceItIsBack) {
  MeetTheFirstLesson();
  ShootAtCentre();
  TapTheWindButton();
  ShootAtCentre();
  ASSERT_TRUE(RunUntil([this] { return IsShown("windHit1"); }));

  // The fault is set just before the next hit, so the lesson cannot be recorded: the step stays 0
  // and btnPlay stays hidden.
  server.Fail(0, TestAccountServer::Fault::Refused);
  ShootAtCentre();
  ASSERT_TRUE(RunUntil([] { return IsOwnTurn(); }, 5)) << "the player is left holding a drawn bow";
  EXPECT_FALSE(IsShown("btnPlay"));
  EXPECT_EQ(AccountManager::Instance().CurrentTutorialStep, 0);

  ASSERT_TRUE(ShootAtCentreUntil([this] { return IsShown("btnPlay"); }));
  EXPECT_EQ(server.Account().TutorialStep, 1);
}

}  // namespace
