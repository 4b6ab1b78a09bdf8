#pragma once

#include <vector>

#include "base/DateTime.h"
#include "economy/rewards/PeriodRewardManager.h"
#include "shell/ui/UIPopupPanelAttach.h"

class Label;
struct Pack_NotifyProgressiveVideoADInfo;
struct Pack_PeriodResult;
struct Pack_PrivacyPolicyUpdateResult;
struct Pack_RewardProgressiveVideoADResult;

// The reward centre, "PanelPopupRewardCenter2": a daily ladder of six videos, each paying more and each opening a while
// after the one before.
class PanelPopupRewardCenterOfferwall2 final : public UIPopupPanelAttach {
 public:
  void SetButton();
  void ResetReward();
  void OnVideoComplete(PeriodRewardManager::VideoOutcome outcome);

  void BindMessages(MessageBindings& bind) const override;
  void OnPeriodRewardResult(const Pack_PeriodResult& result);
  void OnPrivacyPolicyUpdateResult(const Pack_PrivacyPolicyUpdateResult& answer);
  void OnNotifyProgressiveVideoADInfo(const Pack_NotifyProgressiveVideoADInfo& info);
  void OnRewardProgressiveVideoADResult(const Pack_RewardProgressiveVideoADResult& result);

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnFocus() override;  // back from a reward: the bar shows the new purse
  void OnOut() override;
  void OnEventEscape() override;

  void OnClickBtn(SceneObject& button);
  void ClickOfferwall(SceneObject& button);
  Sequence CollectTimer();
  void ShowStep(size_t step, int next, DateTime now);

  Ref<SceneObject> btnClose;
  Ref<SceneObject> btnReward;
  Ref<SceneObject> btnWait;
  OptionalRef<SceneObject> btnOfferwall;
  Ref<Label> labelTimer;
  OptionalRef<Label> labelRewardChip;
  Ref<SceneObject> objRewardEffect;
  std::vector<Ref<SceneObject>> btnVideo;
  std::vector<Ref<SceneObject>> btnVideoClear;
  std::vector<Ref<SceneObject>> btnVideoLock;
  std::vector<Ref<Label>> labelVideo;
  std::vector<Ref<SceneObject>> btnIcon;
  std::vector<Ref<SceneObject>> btnTimer;
  std::vector<Ref<Label>> labelBtnTimer;
  Ref<Label> labelVideoTimer;

  std::vector<float> timer;         // each step's cool time, in seconds
  std::vector<DateTime> dateTimes;  // when each step opens, on the UTC clock; the last is a day after the first showing
  bool m_bLoadiing = false;         // a new day was asked for

  COMPONENT(PanelPopupRewardCenterOfferwall2, UIPopupPanelAttach, btnClose, btnReward, btnWait, btnOfferwall,
            labelTimer, labelRewardChip, objRewardEffect, btnVideo, btnVideoClear, btnVideoLock, labelVideo, btnIcon,
            btnTimer, labelBtnTimer, labelVideoTimer);
  MESSAGES(OnVideoComplete);
};
