#pragma once

#include <array>
#include <vector>

#include "core/tables/TableEnums.h"
#include "hud/common/PanelInGame.h"

class Animation;
class Label;
class Sprite;
class UIObjectOnOffEff;
class UIObjectScoreEff;
class UIObjectStageIntro;
class UIObjectTimer;

// The HUD of a saga or time-race stage: the score on its way to the medals, and the arrows or seconds that are left.
class PanelInGameStage final : public PanelInGame {
 public:
  void SetRule(CommonDefines::PlayRules rule) override { m_rule = rule; }
  void SetData(int maxRound, int maxFire, float checkRoundTime, bool applyExtraScoreVoice) override;
  void PlayStageIntro() override;
  void Clear() override;

  void ReadyToShot() override;
  void UpdateTime(float time, float rate, bool isTurn) override;
  SequenceHandle PlayFinishAnimation(bool isSuccess) override;
  // Tells what the last chance has added.
  void ShowLastItem(Enum_ItemType type) override;

  // The medals' places along the gauge, from bronze to gold, moved apart where their scores lie close together: the
  // gold keeps its place, each one before it comes at least that far before the next, and none falls before the start.
  static std::vector<float> SpreadMedals(std::vector<float> places, float apart);

 private:
  struct Medal {
    SceneObject& icon;
    Animation& animation;
  };

  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnOut() override;
  void OnLateUpdate() override;
  void OnClickBtn(SceneObject& button);
  void OnPause(bool isPause);

  void Init(int maxRound) override;
  void PlayStart() override;
  void ResetTeamData(const RoundInfo& roundInfo, const PlayerPtr& nextPlayer, int maxFire) override;
  void OnUpdateScore(const RoundInfo& info, const PlayerPtr& player, const ScoreUpdateData* data) override;
  void AddHit(bool /*myTeam*/, float /*rateX*/, float /*rateY*/) override {}
  void ShowPlayResult(MatchEndType endType, const PlayerPtr& winner, const PlayerPtr& loser) override;

  std::array<Medal, 3> Medals() const;  // from bronze to gold
  void PlaceMedals();
  void ShowConstraint(Enum_ConstraintType type, int value);
  void ShowStageInfo(bool isShown);
  void PlayScoreEff(const ScoreUpdateData& data);
  void ProcessUpdateScore(const Player& player);
  void FillGauge(float rate);
  Sequence delayTimer();
  Sequence WaitForAnimation();

  // The bar
  Ref<Label> labelStage;
  Ref<Label> labelBasicMission;
  Ref<SceneObject> objScore;
  Ref<Label> labelScore;
  Ref<Animation> aniScore;
  Ref<Label> labelGoal;
  Ref<Sprite> gauge;  // scaled about its left edge, from which the medals count too
  Ref<SceneObject> bronzeIcon, silverIcon, goldIcon;
  Ref<Animation> aniClearBronze, aniClearSilver, aniClearGold;
  Ref<SceneObject> objArrow;
  Ref<SceneObject> objTimer;
  Ref<UIObjectTimer> scriptTimer;

  // The sheet about the stage
  Ref<SceneObject> btnStageInfo;
  Ref<SceneObject> btnStageInfoClose;
  Ref<SceneObject> objStageIntro;
  Ref<UIObjectStageIntro> scriptStageIntro;

  // Effects
  Ref<UIObjectOnOffEff> scriptEffMiss;
  Ref<UIObjectScoreEff> scriptEffScore;
  Ref<UIObjectScoreEff> scriptEffCombo;
  Ref<UIObjectOnOffEff> scriptEffResult;
  Ref<SceneObject> objFinishGame;
  Ref<Animation> aniCtrl;

  // What the last chance has added
  Ref<SceneObject> objLastItem;
  Ref<SceneObject> objLastItemTime, objLastItemArrow;
  Ref<Label> labelLastItemTime, labelLastItemArrow;

  CommonDefines::PlayRules m_rule = CommonDefines::PlayRules::None;
  size_t m_medalsShown = 0;
  float m_medalsGaugeWidth = 0;  // the gauge's width when the medals were last placed

  COMPONENT(PanelInGameStage, PanelInGame, labelStage, labelBasicMission, objScore, labelScore, aniScore, labelGoal,
            gauge, bronzeIcon, silverIcon, goldIcon, aniClearBronze, aniClearSilver, aniClearGold, objArrow, objTimer,
            scriptTimer, btnStageInfo, btnStageInfoClose, objStageIntro, scriptStageIntro, scriptEffMiss,
            scriptEffScore, scriptEffCombo, scriptEffResult, objFinishGame, aniCtrl, objLastItem, objLastItemTime,
            objLastItemArrow, labelLastItemTime, labelLastItemArrow);
};
