#pragma once

#include <stdexcept>

#include "core/GlobalData.h"
#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"
#include "play/match/InGameManager.h"
#include "play/phases/PhaseManager.h"
#include "play/phases/PhaseSaga.h"
#include "play/shooting/Shooter.h"
#include "support/game/ArcheryDriver.h"

// The game up to the saga's map, from which a stage is started as the map would, in a frame of the window's first
// size. Its archer shoots as a player does, with a finger on the bow.
class SagaStage final : public ArcheryDriver {
 public:
  static constexpr glm::ivec2 kFrame{720, 1280};

  // The first stage of each landscape's stretch of the saga.
  static constexpr int kMeadow = 1;
  static constexpr int kForest = 21;
  static constexpr int kCanyon = 41;
  static constexpr int kSnow = 61;
  static constexpr int kHarbour = 81;

  SagaStage() {
    Screen::Resize(kFrame.x, kFrame.y);
    StartOffline();
    WaitFor("PanelSagaSelect");
  }

  // Up to the field standing ready, its scenery and targets built, before the intro's flight.
  void Enter(int stage) {
    GlobalData::Instance().selected_stage_index = stage;
    dynamic_cast<PhaseSaga&>(*PhaseManager::Required().GetPhase(CommonDefines::Phase::Saga)).OnSagaStart();
    Expect(RunUntil([] { return InGameManager::Required().GetState() == InGameManager::GameState::WaitForShot; }),
           "The stage does not wait for a shot");
  }
  // Up to the moment when the first arrow may be drawn.
  void WaitForTheFirstArrow(int stage) {
    Enter(stage);
    Expect(RunUntil([] { return InGameManager::Required().is_startGame; }), "The stage's intro does not end");
  }
  // The first arrow: the bow drawn, the finger over the cancel zone and back, the aim on the target's middle, and the
  // hit with its score shown, every frame drawn.
  void ShootFirstArrow() {
    drawsFrames = true;
    Expect(WaitForOwnTurn(), "The archer gets no turn");
    const Vec2 bow = Screen::Size() * Vec2(0.5f, 0.45f);
    Draw();
    Run(0.5f);
    MoveFingerTo(PointOf("scriptCancel/objCollider"));
    Run(0.3f);
    MoveFingerTo(bow);
    AimAt(CentreOf(*NearestTarget()));
    Loose();
    Expect(RunUntil([] { return InGameManager::Required().GetState() == InGameManager::GameState::ShootEnd; }),
           "The arrow does not land");
    Run(2);
    drawsFrames = false;
  }
  Graphics::Cost Frame() {
    Step();
    const Graphics::Cost cost = Graphics::DrawFrame();
    Graphics::WaitUntilDrawn();
    return cost;
  }

 private:
  static void Expect(bool done, const char* otherwise) {
    if (!done) throw std::runtime_error(otherwise);
  }
  void TestBody() override {}
};
