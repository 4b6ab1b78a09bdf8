/*
 * Declares the random field's board: a score profile for each of two players, a shot counter with
 * its maximum, and a timer sprite. SetData makes the binding between players and profiles that the
 * score calls depend on, and Clear undoes it.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "hud/versus/VersusScoreFlight.h"

class Animation;
class Label;
class Sprite;
class UIObjectRushScoreProfile;

// The random field's board: both totals, the shot of the match and how many there are, and the turn clock.
class UIObjectRandomScoreBoard final : public Component {
 public:
  using PlayerPtr = std::shared_ptr<Player>;
  static constexpr const char* ANI_NAMES[] = {"RushGetScoreMe", "RushGetScoreRival"};

  void SetData(const PlayerPtr& player1, const PlayerPtr& player2, int max_round);
  void UpdateScore(uint8_t set_count, const PlayerPtr& player, const ScoreUpdateData* data);
  void SetScore(const PlayerPtr& target_player, int score);
  void UpdateTimer(float rate);
  void ResetTurnData();
  void UpdateTurnData(int shot_count);
  void OnScoreEffEnd();
  void Clear();

  Vec3 DestinationOf(const Player& player) const;

 private:
  UIObjectRushScoreProfile* ProfileOf(const PlayerPtr& player) const;

  // Indexed in SetData's order, player1 then player2.
  std::vector<Ref<UIObjectRushScoreProfile>> scores;
  Ref<Label> labelRound;
  Ref<Label> labelMaxRound;
  OptionalRef<Animation> aniUpdateRound;
  Ref<UIObjectScoreMoveEff> scriptScoreEff;
  Ref<Sprite> sprTimer;

  // Holds the players by shared pointer but only borrows the profiles, which are entries of
  // scores.
  std::map<PlayerPtr, UIObjectRushScoreProfile*> m_dicScores;
  // The score handed to VersusScoreFlight, reset by Clear.
  VersusScoreFlight::Reserved m_reservedData;

  COMPONENT(UIObjectRandomScoreBoard, Component, scores, labelRound, labelMaxRound, aniUpdateRound, scriptScoreEff,
            sprTimer);
};
