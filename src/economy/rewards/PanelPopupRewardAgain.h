/*
 * Declares a popup whose content hangs on one stored reward type, handed in through SetData before
 * showing and cleared again in OnOut. The two public result handlers take the server's answers
 * about the claim and the consent.
 */
#pragma once

#include "core/PeriodRewardType.h"
#include "shell/ui/UIPopupPanelAttach.h"

class Label;
struct Pack_PeriodResult;
struct Pack_PrivacyPolicyUpdateResult;

// Offers one more video for more chips.
class PanelPopupRewardAgain final : public UIPopupPanelAttach {
 public:
  void SetData(PeriodRewardType type) { m_rewardType = type; }

  void BindMessages(MessageBindings& bind) const override;
  void OnPeriodRewardResult(const Pack_PeriodResult& result);
  void OnPrivacyPolicyUpdateResult(const Pack_PrivacyPolicyUpdateResult& answer);

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnFocus() override;
  void OnOut() override;
  void OnEventEscape() override;

  void OnClickBtn(SceneObject& button);
  void RestartEffect();

  Ref<SceneObject> btnOk;
  Ref<SceneObject> btnCancel;
  Ref<Label> labelCoin;
  Ref<Label> labelMsg;
  Ref<SceneObject> objEffect;
  // None between showings; the amount, the video and the check of answers all read it.
  PeriodRewardType m_rewardType = PeriodRewardType::None;

  COMPONENT(PanelPopupRewardAgain, UIPopupPanelAttach, btnOk, btnCancel, labelCoin, labelMsg, objEffect);
};
