#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Label;
class Player;

// One player's line in the round-end summary: the points of each set and the set points.
class UIObjectRoundEndScoreProfile final : public Component {
 public:
  void SetData(const Player& player, int set_count);
  void UpdateScore(int set_num, int round_score, int set_point);
  void Clear();

 private:
  void OnCreate() override;

  Ref<Label> labelPlayerName;
  Ref<Label> labelSetPoints;
  std::vector<Ref<Label>> labelScores;  // one for each set

  COMPONENT(UIObjectRoundEndScoreProfile, Component, labelPlayerName, labelSetPoints, labelScores);
};
