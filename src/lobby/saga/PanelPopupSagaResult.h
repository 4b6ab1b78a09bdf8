#pragma once

#include "core/CommonDefines.h"
#include "platform/outside/SocialNetworkService.h"
#include "shell/ui/UINetPopupPanel.h"

class Label;
class PanelPopupSagaResultMedal;
struct Pack_ErrCode;

// How a saga stage ended, and the ways on from there. Its template is "PanelPopupChallengeResult".
class PanelPopupSagaResult final : public UINetPopupPanel {
 public:
  using ScoreGrade = CommonDefines::ScoreGrade;
  using EndCallback = Delegate<void(CommonDefines::PhasePlayEndType)>;

  // Call it before the grade is saved: a first clear is told from the record as it was.
  void SetData(int stage, ScoreGrade grade, int game_point, EndCallback eventResult);
  // A retry that a video has paid for.
  void FreeRetry();

  void BindMessages(MessageBindings& bind) const override;

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnOut() override;

  bool IsCleared() const { return m_grade != ScoreGrade::None; }
  void OfferShare();
  void PlayResult();
  void Announce() const;
  void ShowFailure();
  void ShowClear();
  Sequence Close();
  Sequence PayMedal();
  Sequence CountUp();

  void OnClickBtn(SceneObject& button);
  void Retry();
  void Next();
  void Share();
  void OnShareLinkCallback(bool success, const SocialNetworkService::Result& result);
  void OnShareFacebookAck(const Pack_ErrCode& packet);

  Ref<PanelPopupSagaResultMedal> scriptMedals;
  Ref<Label> labelTitle;
  Ref<SceneObject> objClear;
  Ref<SceneObject> objClear2;
  Ref<SceneObject> objClearBtn;
  Ref<SceneObject> objFail;
  Ref<SceneObject> objFail2;
  Ref<SceneObject> objFailA;  // where only a failure costs a heart
  Ref<SceneObject> objFailB;  // where every play does
  Ref<SceneObject> objFailBtn;
  Ref<SceneObject> objFailMessage;
  Ref<SceneObject> objGold;
  Ref<SceneObject> objSilver;
  Ref<SceneObject> objBronze;
  Ref<SceneObject> objHeart;
  Ref<Label> labelClearPoint;
  Ref<Label> labelFailPointA;
  Ref<Label> labelFailPointB;
  Ref<Label> labelGoalBronze;
  Ref<Label> labelGoalSilver;
  Ref<Label> labelGoalGold;
  Ref<SceneObject> objClearBronzeMission;  // ticks on the goals of the medals won
  Ref<SceneObject> objClearSilverMission;
  Ref<SceneObject> objClearGoldMission;
  Ref<SceneObject> btnMenu;
  Ref<SceneObject> btnNext;
  Ref<SceneObject> btnRetry;
  Ref<SceneObject> btnFBShare;
  Ref<SceneObject> objFBShareBonus;
  Ref<Label> labelFBShareBonus;

  EndCallback m_eventResult;
  ScoreGrade m_grade = ScoreGrade::None;
  int m_gamepoint = 0;
  int m_stage_index = 0;
  bool m_activeShare = false;
  bool m_isRetrying = false;  // the popup stays up while the field loads

  COMPONENT(PanelPopupSagaResult, UINetPopupPanel, scriptMedals, labelTitle, objClear, objClear2, objClearBtn, objFail,
            objFail2, objFailA, objFailB, objFailBtn, objFailMessage, objGold, objSilver, objBronze, objHeart,
            labelClearPoint, labelFailPointA, labelFailPointB, labelGoalBronze, labelGoalSilver, labelGoalGold,
            objClearBronzeMission, objClearSilverMission, objClearGoldMission, btnMenu, btnNext, btnRetry, btnFBShare,
            objFBShareBonus, labelFBShareBonus);
};
