/*
 * Declares a popup tied to one fixed reward, so unlike its sibling popups it needs no SetData.
 * OnVideoShown is the callback of the video, and the public handlers take the server's answers.
 */
#pragma once

#include "shell/ui/UIPopupPanelAttach.h"

class Label;
struct Pack_PeriodResult;
struct Pack_PrivacyPolicyUpdateResult;

// Offers the free chips boosted by a video.
class PanelPopupRewardType final : public UIPopupPanelAttach {
 public:
  void BindMessages(MessageBindings& bind) const override;
  void OnPeriodRewardResult(const Pack_PeriodResult& result);
  void OnPrivacyPolicyUpdateResult(const Pack_PrivacyPolicyUpdateResult& answer);

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnEventEscape() override;

  void OnClickBtn(SceneObject& button);
  void OnVideoShown(bool isRewarded);

  Ref<SceneObject> btnClose;
  Ref<SceneObject> btnVideo;
  Ref<Label> labelCoin;

  COMPONENT(PanelPopupRewardType, UIPopupPanelAttach, btnClose, btnVideo, labelCoin);
};
