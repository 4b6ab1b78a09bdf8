#pragma once

#include "core/PeriodRewardType.h"
#include "shell/ui/UIPopupPanelAttach.h"

class Label;
class Sprite;

// Shows what a reward gave. For a medal and the survey it also pays it, on every showing.
class PanelPopupRewardComplete final : public UIPopupPanelAttach {
 public:
  // What the saga pays for the survey.
  static constexpr int kSurveyChips = 5000;

  void SetData(PeriodRewardType type) { m_rewardType = type; }

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnOut() override;
  void OnEventEscape() override;

  void OnClickBtn(SceneObject& button);
  void ShowAmount(std::int64_t amount);
  std::int64_t PayMedal();
  void ShowLadderStep();

  Ref<SceneObject> btnOk;
  Ref<Label> labelCoin;
  Ref<Sprite> sprCoin;
  Ref<SceneObject> labelCoinText;
  Ref<SceneObject> labelCashText;
  Ref<Label> labelTitle;
  PeriodRewardType m_rewardType = PeriodRewardType::None;

  COMPONENT(PanelPopupRewardComplete, UIPopupPanelAttach, btnOk, labelCoin, sprCoin, labelCoinText, labelCashText,
            labelTitle);
};
