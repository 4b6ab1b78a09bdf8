#pragma once

#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"
#include "support/game/MatchDriver.h"

// The game up to the saga's map, from which a stage is started as the map would, in a frame of the window's first
// size.
class SagaStage final : public MatchDriver {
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
    OpenSaga();
  }

  // Up to the field standing ready, its scenery and targets built, before the intro's flight.
  void Enter(int stage) {
    RequestStage(stage);
    WaitForState(GameState::WaitForShot);
  }
  void WaitForTheFirstArrow(int stage) { PlayStage(stage); }
  Graphics::Cost Frame() {
    Step();
    const Graphics::Cost cost = Graphics::DrawFrame();
    Graphics::WaitUntilDrawn();
    return cost;
  }

 private:
  void TestBody() override {}
};
