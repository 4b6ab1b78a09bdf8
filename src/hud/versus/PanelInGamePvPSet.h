/*
 * Declares the panel for a match of sets, which extends the turn panel with set-end and shoot-off
 * effects, a board and a result view. The set-end effect calls back into OnSetEndEffCompleted,
 * which schedules IvkEndEff to close the round. One flag links that path to the turns that follow.
 */
#pragma once

#include <array>

#include "core/AttachedSoundData.h"
#include "hud/versus/PanelInGamePvPTurn.h"

class UIObjectMatchGameResult;
class UIObjectMatchRoundScoreBoard;
class UIObjectSetEndEff;
class UIObjectShootOffEff;
class UIObjectTargetDistance;

// The classic match of sets, with its shoot-off.
class PanelInGamePvPSet final : public PanelInGamePvPTurn {
 public:
  void UpdateTime(float time, float rate, bool isTurn) override;
  void SetInputed(bool pressed) override;
  void Clear() override;

 private:
  void OnOut() override { PanelInGamePvPTurn::OnOut(); }
  void OnTimeoutWarning(CommonDefines::TimeoutWarningLevel level) override;
  void OnTargetUpdated() override;
  void OnUpdateScore(const RoundInfo& info, const PlayerPtr& player, const ScoreUpdateData* data) override;
  void OnRoundStart(const RoundInfo& info) override;
  void ShowRoundEndEff(RoundResult type, uint8_t setIndex, bool readyToExtend) override;
  void Init(int maxRound) override;
  // The shot itself needs no display here; the panel reacts when the score arrives.
  void Shoot(bool /*isMine*/) override {}
  void ResetTeamData(const RoundInfo& roundInfo, const PlayerPtr& nextPlayer, int maxFire) override;
  void ShowPlayResult(MatchEndType endType, const PlayerPtr& winner, const PlayerPtr& loser) override;
  // Replaces the turn panel's version without calling it, because the mark here is given an arrow
  // number and a limit in place of the round info.
  void ActivateTurnEff(const RoundInfo& roundInfo, const PlayerPtr& nextPlayer, int argument) override;

  void OnSetEndEffCompleted(bool ready_to_extend);
  void IvkEndEff();
  void AnswerTenWithEmoticon(const Player& shooter);

  Ref<SceneObject> objShootOffDesc;
  Ref<UIObjectMatchRoundScoreBoard> scriptRoundScoreBoard;
  Ref<UIObjectSetEndEff> scriptSetEndEff;
  Ref<UIObjectShootOffEff> scriptShootOffEff;
  Ref<UIObjectMatchGameResult> scriptResult;
  Ref<UIObjectTargetDistance> scriptDistance;

  // Indexed by the set count from 0. The size of this array also decides which sets are announced.
  static constexpr std::array SoundSetNoti{AttachedSoundData::VO_SET1, AttachedSoundData::VO_SET2,
                                           AttachedSoundData::VO_SET3};
  // True from the start of a shoot-off until the next input or Clear. While it is set, each new
  // turn shows the description.
  bool m_bShootOffDescEnable = false;

  COMPONENT(PanelInGamePvPSet, PanelInGamePvPTurn, objShootOffDesc, scriptRoundScoreBoard, scriptSetEndEff,
            scriptShootOffEff, scriptResult, scriptDistance);
};
