/*
 * Declares the board and the state it keeps between shots: the map from player to profile, the one
 * score waiting for its landing, and the current leader. SetData has to come before UpdateScore,
 * which ignores players it cannot find in the map.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "hud/versus/VersusScoreFlight.h"

class Label;
class Sprite;
class UIObjectRushScoreProfile;

// The rush's board: both totals, the round clock, and who is in the lead.
class UIObjectRushRoundScoreBoard final : public Component {
 public:
  using PlayerPtr = std::shared_ptr<Player>;
  // Write takes an index into this: 0 for the local player's landed or directly set score, 1 for
  // the other cases.
  static constexpr const char* ANI_NAMES[] = {"RushGetScoreMe", "RushGetScoreRival"};
  // A lead that changes again within this many seconds is not announced again.
  static constexpr float kLeadSoundPause = 4;

  void SetData(const PlayerPtr& player1, const PlayerPtr& player2);
  void UpdateScore(uint8_t set_count, const PlayerPtr& player, const ScoreUpdateData* data);
  void UpdateRound(uint8_t /*set_index*/) {}
  void UpdateTimer(float time, float rate);
  void OnScoreEffEnd();
  void Clear();

  // Null after Clear, until the first score with shot data arrives.
  const PlayerPtr& Leader() const { return m_winnerPlayer; }

 private:
  UIObjectRushScoreProfile* ProfileOf(const PlayerPtr& player) const;
  void Write(const PlayerPtr& player, int score, int ani);
  void CheckLead(const PlayerPtr& player);

  std::vector<Ref<UIObjectRushScoreProfile>> scores;
  Ref<Label> labelTimer;
  OptionalRef<Label> labelTotalTarget;
  OptionalRef<Label> labelCurrTarget;
  Ref<UIObjectScoreMoveEff> scriptScoreEff;
  Ref<Sprite> sprTimer;

  // The keys compare by pointer and keep the players alive until Clear; the profiles are borrowed
  // from `scores`.
  std::map<PlayerPtr, UIObjectRushScoreProfile*> m_dicScores;
  VersusScoreFlight::Reserved m_reservedData;
  PlayerPtr m_winnerPlayer;
  // Starts one pause in the past, so even a lead change at time 0 is heard: 0 - (-4) is not below
  // 4.
  float m_lastSndTime = -kLeadSoundPause;

  COMPONENT(UIObjectRushRoundScoreBoard, Component, scores, labelTimer, labelTotalTarget, labelCurrTarget,
            scriptScoreEff, sprTimer);
};
