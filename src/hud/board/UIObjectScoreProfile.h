/*
 * Declares one line of the score board, which is loaded for a player, updated by round index and
 * cleared for reuse.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class Label;
class Player;

// One player's line on the score board, with a cursor on the round being shot.
class UIObjectScoreProfile final : public Component {
 public:
  void Load(const std::shared_ptr<Player>& player, int maxRound);
  // The index counts from zero; the score is written as the cursor arrives.
  void ActivateRound(uint8_t setCount, int roundScore);
  void InactivateRound();
  void UpdateScore(uint8_t setNum, int roundScore, int totalScore);
  void Clear();

 private:
  void OnCreate() override;
  void EmptyRoundsFrom(int first);

  Ref<Label> labellTotalScore;
  std::vector<Ref<Label>> labelScores;
  Ref<SceneObject> objActive;
  // The cursor's step from one round to the next.
  float CursorWidth = 40;

  // Shares ownership of the player until Clear or the next Load.
  std::shared_ptr<Player> m_activatedPlayer;
  Vec3 m_initCursorPos{0};

  COMPONENT(UIObjectScoreProfile, Component, labellTotalScore, labelScores, objActive, CursorWidth);
};
