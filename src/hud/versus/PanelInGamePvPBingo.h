/*
 * Declares the in-game panel of a bingo match on top of the turn-based panel, whose two turn marks
 * it inherits. Match events reach it through the overridden hooks, while the opponent's block info
 * comes in as a message of its own. The score board, effects, intro and result view are separate
 * components that the panel holds by reference.
 */
#pragma once

#include "hud/versus/PanelInGamePvPTurn.h"

class Label;
class Sprite;
class UIObjectBingoGainScore;
class UIObjectBingoGameResult;
class UIObjectBingoIntroEff;
class UIObjectBingoScoreBoard;
class UIObjectBingoScoreEff;
struct Pack_NotifyOpponentBingoBlockInfo;

// The bingo match: both cards, the numbers called, the lines, and the hints on the player's turns.
class PanelInGamePvPBingo final : public PanelInGamePvPTurn {
 public:
  static constexpr float kGuideSeconds = 10;

  void UpdateTime(float time, float rate, bool isTurn) override;
  void Clear() override;
  void PlayEmoticon(int64_t srl, Enum_Emoticon type) override;

  void BindMessages(MessageBindings& bind) const override;
  void OnNotifyOpponentBingoBlockInfo(const Pack_NotifyOpponentBingoBlockInfo& packet);

 private:
  void OnOut() override { PanelInGamePvPTurn::OnOut(); }
  void OnUpdateScore(const RoundInfo& info, const PlayerPtr& player, const ScoreUpdateData* data) override;
  void OnRoundStart(const RoundInfo& info) override;
  void Init(int maxRound) override;
  void Shoot(bool isMine) override;
  void ResetTeamData(const RoundInfo& roundInfo, const PlayerPtr& nextPlayer, int maxFire) override;
  void ShowPlayResult(MatchEndType endType, const PlayerPtr& winner, const PlayerPtr& loser) override;
  // The turn panel's ResetTeamData calls this with maxFire as the argument. An override of
  // ResetTeamData that goes past that version has to make the call itself.
  void ActivateTurnEff(const RoundInfo& roundInfo, const PlayerPtr& nextPlayer, int argument) override;

  void PlayScoreEff(const ScoreUpdateData* data, bool bingo);
  void PlaySpecial(bool enable);
  void StartGame();
  Sequence DelayedPlay(float value);

  Ref<UIObjectBingoScoreBoard> scriptScoreBoard;
  // The one optional part here, so test it before use.
  OptionalRef<UIObjectBingoGainScore> scriptGainScore;
  Ref<UIObjectBingoScoreEff> scriptScoreEff;
  Ref<UIObjectBingoIntroEff> scriptIntroEff;
  Ref<UIObjectBingoGameResult> scriptBingoResult;
  Ref<Sprite> sprTimer;
  Ref<Label> labelFireCount;
  Ref<SceneObject> objBingoTuto;

  int m_tutoCnt = 0;
  bool m_isStarted = false;
  SequenceHandle m_guide;

  // Lists the eight referenced parts. The tutorial count, the started flag and the guide handle
  // are plain state and stay out of it.
  COMPONENT(PanelInGamePvPBingo, PanelInGamePvPTurn, scriptScoreBoard, scriptGainScore, scriptScoreEff, scriptIntroEff,
            scriptBingoResult, sprTimer, labelFireCount, objBingoTuto);
};
