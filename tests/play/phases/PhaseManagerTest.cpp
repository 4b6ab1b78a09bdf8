/*
 * Checks that RestorePhase returns from the stage select to the saga map and uses up that step, so
 * a second restore leaves the map current instead of going back any further.
 */
#include "play/phases/PhaseManager.h"

#include <gmock/gmock.h>

#include "support/game/MatchDriver.h"

namespace {

using CommonDefines::Phase;

class PhaseManagerTest : public MatchDriver {
 protected:
  void SetUp() override { OpenSaga(); }
};

TEST_F(PhaseManagerTest, ARestoreGoesBackOnce) {
  PhaseManager& phases = PhaseManager::Required();
  phases.ChangePhase(Phase::StageSelect);
  WaitUntilGone("PanelSagaSelect");

  phases.RestorePhase({});
  EXPECT_TRUE(phases.IsCurrentPhase(Phase::Saga));
  WaitFor("PanelSagaSelect");
  phases.RestorePhase({});  // the step back has been taken
  EXPECT_TRUE(phases.IsCurrentPhase(Phase::Saga));
}

}  // namespace
