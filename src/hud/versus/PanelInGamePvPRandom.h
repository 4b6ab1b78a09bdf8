/*
 * Declares the turn-based panel for random fields, which adds a board, a distance display, start
 * and round-end effects and a result view to the turn panel. Apart from UpdateTime and Clear its
 * overrides are private, so outside callers reach them through the base class.
 */
#pragma once

#include "hud/versus/PanelInGamePvPTurn.h"

class UIObjectRushGameResult;
class UIObjectRandomScoreBoard;
class UIObjectTargetDistance;

// The random fields, classic or rush: the players take turns on a field drawn for the match.
class PanelInGamePvPRandom final : public PanelInGamePvPTurn {
 public:
  void UpdateTime(float time, float rate, bool isTurn) override;
  void Clear() override;

 private:
  void OnOut() override { PanelInGamePvPTurn::OnOut(); }
  void OnTimeoutWarning(CommonDefines::TimeoutWarningLevel level) override;
  void OnTargetUpdated() override;
  void OnUpdateScore(const RoundInfo& info, const PlayerPtr& player, const ScoreUpdateData* data) override;
  void OnRoundStart(const RoundInfo& info) override;
  void ShowRoundEndEff(RoundResult type, uint8_t setIndex, bool readyToExtend) override;
  void Init(int maxRound) override;
  void ResetTeamData(const RoundInfo& roundInfo, const PlayerPtr& nextPlayer, int maxFire) override;
  void ShowPlayResult(MatchEndType endType, const PlayerPtr& winner, const PlayerPtr& loser) override;

  Ref<UIObjectRandomScoreBoard> scriptBoard;
  // The rush panel holds the same result type, and both hand it to the shared PlayFieldResult and
  // ClearFieldEffects.
  Ref<UIObjectRushGameResult> scriptResult;
  Ref<SceneObject> objStartEff;
  Ref<SceneObject> objRoundEndEff;
  Ref<UIObjectTargetDistance> scriptDistance;

  COMPONENT(PanelInGamePvPRandom, PanelInGamePvPTurn, scriptBoard, scriptResult, objStartEff, objRoundEndEff,
            scriptDistance);
};
