/*
 * Declares a popup that shows either a reward button or a waiting one, switched by SetButton. The
 * cooldown is read from PeriodRewardManager on demand, so the panel holds widgets and no time of
 * its own.
 */
#pragma once

#include "shell/ui/UIPopupPanelAttach.h"

class Label;
struct Pack_PeriodResult;

// The first reward centre: free chips on a cooldown and one video. The ladder has taken its place.
class PanelPopupRewardCenter final : public UIPopupPanelAttach {
 public:
  void SetButton();

  void BindMessages(MessageBindings& bind) const override;
  // Bound to the list message but leaves the buttons alone; CollectTimer picks up a changed
  // cooldown at its next tick.
  void OnPeriodRewardList() {}
  void OnPeriodRewardResult(const Pack_PeriodResult& result);

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnFocus() override;
  void OnOut() override;
  void OnEventEscape() override;

  void OnClickBtn(SceneObject& button);
  Sequence CollectTimer();

  Ref<SceneObject> btnClose;
  Ref<SceneObject> btnReward;
  Ref<SceneObject> btnWait;
  Ref<SceneObject> btnVideo;
  Ref<SceneObject> objRewardEffect;
  Ref<Label> labelTimer;
  Ref<Label> labelRewardChip;
  Ref<Label> labelRewardVedio;

  COMPONENT(PanelPopupRewardCenter, UIPopupPanelAttach, btnClose, btnReward, btnWait, btnVideo, objRewardEffect,
            labelTimer, labelRewardChip, labelRewardVedio);
};
