#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class Player;
class Sprite;
class UIObjectBingoScoreProfile;

// Both players' bingo cards: the player's first.
class UIObjectBingoScoreBoard final : public Component {
 public:
  using PlayerPtr = std::shared_ptr<Player>;

  void SetData(const PlayerPtr& player1, const PlayerPtr& player2);
  void Activate();
  void SetRecommandScore(const PlayerPtr& player, int score);
  // True when a card drew a new line.
  bool UpdateScore();
  void Clear();

 private:
  std::vector<Ref<UIObjectBingoScoreProfile>> scores;
  OptionalRef<Sprite> sprTimer;

  std::map<PlayerPtr, UIObjectBingoScoreProfile*> m_dicScores;

  COMPONENT(UIObjectBingoScoreBoard, Component, scores, sprTimer);
};
