#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class Player;
class UIObjectScoreProfile;

// The scores of two players, round by round.
class UIObjectScoreBoard : public Component {
 public:
  using PlayerPtr = std::shared_ptr<Player>;

  void SetData(int maxRound, const PlayerPtr& player1, const PlayerPtr& player2);
  // These two ignore a player who is not on the board.
  void UpdateCursor(uint8_t setCount, const PlayerPtr& player);
  void UpdateScore(uint8_t setNum, const PlayerPtr& player);
  virtual void Clear();

 private:
  UIObjectScoreProfile* ProfileOf(const PlayerPtr& player) const;

  std::vector<Ref<UIObjectScoreProfile>> scores;

  std::map<PlayerPtr, Ref<UIObjectScoreProfile>> m_dicScores;
  Ref<UIObjectScoreProfile> m_activatedProfile;
  bool m_isSetUp = false;

  COMPONENT(UIObjectScoreBoard, Component, scores);
};
