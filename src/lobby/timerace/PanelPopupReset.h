#pragma once

#include <cstdint>

#include "shell/ui/UINetPopupPanel.h"

class Label;
struct Pack_PurchaseItems;

// Sells a fresh start of the season's run, while enough of the season is left to race it again.
class PanelPopupReset final : public UINetPopupPanel {
 public:
  using ChallengeResetCallback = Delegate<void()>;

  static int GetStoreID();

  void SetData(ChallengeResetCallback callback) { m_callback = std::move(callback); }
  void ExecuteCallback();
  // The account back end's word on a purchase. Only the reset's own, and only a success, completes it.
  void OnPurchaseItemResult(const Pack_PurchaseItems& packet);

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnOut() override;
  void OnEventEscape() override;

  bool EnalbeReset() const;
  void ShowOnly(SceneObject& block);
  void OnClickBtn(SceneObject& button);
  void Buy();
  void SetComplete();
  Sequence Timer();

  Ref<Label> labelOk;
  Ref<SceneObject> btnOk;
  Ref<SceneObject> btnClose;
  Ref<SceneObject> btnCompleteOk;
  Ref<SceneObject> btnLimitOk;
  Ref<SceneObject> objReset;
  Ref<SceneObject> objResetLimit;
  Ref<SceneObject> objResetComplete;
  Ref<Label> labelRankingResetTime;
  Ref<Label> labelMyRecord;

  int m_period = 0;
  std::int64_t m_date = 0;
  int store_id = 0;
  bool m_isComplete = false;
  ChallengeResetCallback m_callback;

  COMPONENT(PanelPopupReset, UINetPopupPanel, labelOk, btnOk, btnClose, btnCompleteOk, btnLimitOk, objReset,
            objResetLimit, objResetComplete, labelRankingResetTime, labelMyRecord);
};
