#pragma once

#include <vector>

#include "hud/common/PanelInGameCommon.h"

class Shooter;
class UIObjectAimSensitivity;
class UIObjectOnOffEff;
class UIObjectScoreEff;

// The HUD of the in-game lessons. A step machine: each step shows its instruction, and the player's draw, aim, release,
// fingers and hits move it on. The control lesson teaches drawing and aiming, then shooting in wind; the multi-touch
// lesson holding with one finger and shooting with another; the sensitivity lesson the aim's speed.
class PanelInGameTutorialNew final : public PanelInGameCommon {
 public:
  NESTED_ENUM(StepType, Step1_1, Step1_2, Step1_3, Step1_Complete, Step2_1, Step2_2, Step2_3, Step2_Complete, Step3_1,
              Step3_2, Step3_Complete, Step4_1, Step4_2, Step4_3, Step4_4, Step4_Complete, Step5_1, Step5_Complete,
              Complete, Total);

  static constexpr int TOUCH_DEFENSE_VALUE = 16;  // this panel's bit among the input holds
  static constexpr int IGNORE_MULTI_TOUCH_FAIL_COUNT = 2;
  static constexpr int STEP3_SUB_COUNT = 3;  // marks the wind lesson may show; it asks for two hits
  static constexpr int kWindLessonHits = 2;

  // The lessons; the host calls one before SetData.
  void TutoControl();
  void TutoMultiTouch();
  void TutoAimSensitivity();
  void SetType(StepType toType, StepType retryType, StepType completeType);

  void SetData(int maxRound, int maxFire, float checkRoundTime, bool applyExtraScoreVoice) override;
  void Clear() override;
  void ReadyToShot() override;
  void SetInputed(bool pressed) override;

  void SetAimSensitivity() { ChangeStep(StepType::Step5_Complete); }
  // Records the first-run lesson as done and leaves the match.
  void SetTutoEnd() { Invoke(&PanelInGameTutorialNew::IvkTutoEnd, 0); }

  StepType tutorialStep() const { return m_stepType; }
  bool IsStep1() const { return m_stepType < StepType::Step2_1; }
  static bool IsScoreOk(int score) { return score > 0; }

 private:
  void OnAwake() override;
  void Validate() const override;
  void OnEnable() override;
  void OnDisable() override;
  void OnIn(bool isFirstCall) override;
  void OnOut() override;

  void PlayStart() override;
  void Shoot(bool isMine) override;
  void OnUpdateScore(const RoundInfo& info, const PlayerPtr& player, const ScoreUpdateData* data) override;

  void ChangeStep(StepType type, bool applyCallbackDelay = false);
  void ShowStep(bool isShown);
  void SendStepLogs(StepType type) const;
  void EnterStep(StepType type);
  void ResetLesson(StepType retryType, StepType completeType);

  void OnBowPullComplete();
  void OnPullCancel(float forceRate);
  void OnClickComplete(SceneObject& button);
  void OnClickWindTuto(SceneObject& button);
  void CancelTutorialCheck();
  void MultiTouchTutorialFail();
  void OnWindLessonShot();
  void CalcWind();
  void HoldInput(bool isHeld);

  void IvkDelayEvent();
  void IvkCheckAimScore();
  void IvkTouchCheck();
  void IvkTutoEnd();
  void MultiTouchUI();
  void UiToTouchPos(SceneObject& mark, Vec2 screenPosition);
  void HideFingerMarks();

  Ref<UIObjectScoreEff> scriptEffScore;
  Ref<UIObjectOnOffEff> scriptEffMiss;
  std::vector<Ref<SceneObject>> objSteps;  // by StepType
  std::vector<Ref<SceneObject>> objComplets;
  Ref<SceneObject> objWindTuto;
  std::vector<Ref<SceneObject>> objWindTutoSubSteps;
  Ref<SceneObject> objHold, objRelease;
  Ref<UIObjectAimSensitivity> scriptAimSensitivityTutorial;

  Ref<Shooter> m_activatedShooter;
  StepType m_stepType = StepType::Step1_1;
  StepType m_retryStepType = StepType::Step1_1;
  StepType m_forceCompleteStepType = StepType::Step1_Complete;
  int m_score = 0;
  int m_subStepCount = 0;
  int m_shotCount = 0;
  int m_windTutoCount = 0;
  int m_multiTouchFirstId = -1;
  int m_multiTouchFailCount = 0;
  bool m_isControlTuto = false;
  int m_currentTutorialStep = 0;

  COMPONENT(PanelInGameTutorialNew, PanelInGameCommon, scriptEffScore, scriptEffMiss, objSteps, objComplets,
            objWindTuto, objWindTutoSubSteps, objHold, objRelease, scriptAimSensitivityTutorial);
};
