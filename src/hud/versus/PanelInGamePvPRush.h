/*
 * Declares the panel for the simultaneous match, derived straight from the general versus panel
 * because there are no turns to mark. It adds a round score board, a distance display, start and
 * round-end effects and a result view, and the base class's virtual calls drive them.
 */
#pragma once

#include "hud/versus/PanelInGamePvP.h"

class UIObjectRushGameResult;
class UIObjectRushRoundScoreBoard;
class UIObjectTargetDistance;

// The rush: both players shoot at once against the round's clock.
class PanelInGamePvPRush final : public PanelInGamePvP {
 public:
  void UpdateTime(float time, float rate, bool isTurn) override;
  void Clear() override;

 private:
  void OnOut() override { PanelInGamePvP::OnOut(); }
  void OnTimeoutWarning(CommonDefines::TimeoutWarningLevel level) override;
  void OnTargetUpdated() override;
  void OnUpdateScore(const RoundInfo& info, const PlayerPtr& player, const ScoreUpdateData* data) override;
  void OnRoundStart(const RoundInfo& info) override;
  void ShowRoundEndEff(RoundResult type, uint8_t setIndex, bool readyToExtend) override;
  void Init(int maxRound) override;
  // A shot by itself changes nothing on this panel. Its result arrives later through
  // OnUpdateScore.
  void Shoot(bool /*isMine*/) override {}
  void ResetTeamData(const RoundInfo& roundInfo, const PlayerPtr& nextPlayer, int maxFire) override;
  void ShowPlayResult(MatchEndType endType, const PlayerPtr& winner, const PlayerPtr& loser) override;

  Ref<UIObjectRushRoundScoreBoard> scriptBoard;
  Ref<UIObjectRushGameResult> scriptResult;
  Ref<SceneObject> objStartEff;
  Ref<SceneObject> objRoundEndEff;
  Ref<UIObjectTargetDistance> scriptDistance;

  COMPONENT(PanelInGamePvPRush, PanelInGamePvP, scriptBoard, scriptResult, objStartEff, objRoundEndEff, scriptDistance);
};
