/*
 * Declares the board that shows both players' set points, the clock and the shoot-off state. The
 * profiles in scores belong to the scene, and SetData maps a player to one of them for the score
 * and turn calls that follow. A score on its way is kept in m_reservedData until OnScoreEffEnd.
 */
#pragma once

#include <map>
#include <memory>

#include "engine/scene/Component.h"
#include "hud/versus/VersusScoreFlight.h"

class Label;
class Sprite;
class UIObjectRoundScoreProfile;

// The classic match's board: both players' points of the set, their trophies, the turn clock and the shoot-off.
class UIObjectMatchRoundScoreBoard final : public Component {
 public:
  using PlayerPtr = std::shared_ptr<Player>;
  // By profile, then: its turn, not its turn.
  static constexpr const char* ANI_NAMES[2][2] = {{"PvPBoardScoreActive", "PvPBoardScoreInactive"},
                                                  {"PvPBoardScoreActiveRival", "PvPBoardScoreInactiveRival"}};

  void SetData(const PlayerPtr& player1, const PlayerPtr& player2);
  void UpdateScore(uint8_t set_count, const PlayerPtr& player, const ScoreUpdateData* data);
  void SetScore(const PlayerPtr& target_player, int score);
  void UpdateRound(uint8_t set_index, bool is_extra);
  void UpdateTimer(float rate);
  void UpdateTurn(const PlayerPtr& player);
  void SetShootoffState(bool is_shootoff);
  void PlayShootoffStartEff();
  void OnScoreEffEnd();
  void Clear();

  UIObjectRoundScoreProfile* ProfileOf(const PlayerPtr& player) const;
  Vec3 DestinationOf(const Player& player) const;

 private:
  // The first belongs to SetData's player1, the second to player2.
  std::vector<Ref<UIObjectRoundScoreProfile>> scores;
  Ref<Label> labelRound;
  Ref<SceneObject> objNormalState;
  Ref<SceneObject> objShootoffState;
  Ref<UIObjectScoreMoveEff> scriptScoreEff;
  Ref<Sprite> sprTimer;

  // Points into scores without owning the profiles, but the shared keys keep the players alive
  // until Clear. Ordered by pointer, so iteration order says nothing about sides.
  std::map<PlayerPtr, UIObjectRoundScoreProfile*> m_dicScores;
  VersusScoreFlight::Reserved m_reservedData;

  COMPONENT(UIObjectMatchRoundScoreBoard, Component, scores, labelRound, objNormalState, objShootoffState,
            scriptScoreEff, sprTimer);
};
