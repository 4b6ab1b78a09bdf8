#pragma once

#include "economy/rewards/PeriodRewardManager.h"
#include "economy/roulette/UIObjectRouletteMode.h"

// The free wheel: a free spin on a cooldown, and meanwhile a spin for watching a video.
class UIObjectRouletteModeFree final : public UIObjectRouletteMode {
 public:
  void Clear() override;
  void View(RouletteRewardCallback callback, RouletteEndCallback end_callback, Enum_RouletteType menu) override;
  void SetFreePinEndEvent(RouletteFreeSpinEndEvent callback) override { m_freespin_end_callback = std::move(callback); }
  void RequestRoulette() override { Super::RequestRoulette(); }
  void Spin(const Pack_ResultRoulette& packet) override { Super::Spin(packet); }
  void OnPurchaseItemResult(const Pack_PurchaseItems& packet) override { Super::OnPurchaseItemResult(packet); }
  void CollectEnd() override;

  void OnClickVideo(SceneObject& btn);
  void OnVideoComplete(PeriodRewardManager::VideoOutcome arg);
  void OnVideoFailed(PeriodRewardManager::VideoOutcome arg);

 protected:
  void OnCreate() override;

 private:
  Sequence EndinTimer();
  void ResumeSound() const;

  Ref<SceneObject> objVideo;
  Ref<SceneObject> btnVideo;
  Ref<SceneObject> objTimer;
  Ref<Label> labelTimer;
  RouletteEndCallback m_free_end_callback;
  RouletteFreeSpinEndEvent m_freespin_end_callback;
  // The countdown turns the popup to another wheel only after a spin was collected here, never on opening.
  bool m_isSpinCollected = false;

  COMPONENT(UIObjectRouletteModeFree, UIObjectRouletteMode, objVideo, btnVideo, objTimer, labelTimer);
  MESSAGES(OnVideoComplete, OnVideoFailed);
};
