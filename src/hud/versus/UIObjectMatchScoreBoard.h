#pragma once

#include <vector>

#include "hud/board/UIObjectScoreBoard.h"

// A board with a mark for each round won, for either side. Scene data may use it; no panel does.
class UIObjectMatchScoreBoard final : public UIObjectScoreBoard {
 public:
  void Clear() override;
  // `round` counts from 1.
  void ShowWinMark(int round, bool is_win);

 private:
  std::vector<Ref<SceneObject>> objWins;
  std::vector<Ref<SceneObject>> objRivalWins;

  COMPONENT(UIObjectMatchScoreBoard, UIObjectScoreBoard, objWins, objRivalWins);
};
