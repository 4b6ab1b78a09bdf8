#pragma once

#include "shell/ui/UINetPopupPanel.h"

class Label;
struct JSONSaga;
struct Pack_PurchaseItems;

// The hearts, the wait for the next one, and the offer to refill them all.
class PanelPopupStamina final : public UINetPopupPanel {
 public:
  // The store row of the refill.
  static int GetStoreID();

  void OnPurchaseItemResult(const Pack_PurchaseItems& packet);
  void BindMessages(MessageBindings& bind) const override;

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnEventEscape() override;

  void ShowCountdown(const JSONSaga& record);
  void ShowPrice();
  void OnClickBtn(SceneObject& button);
  void Buy();

  Ref<SceneObject> btnClose;
  Ref<SceneObject> btnBuy;
  Ref<SceneObject> btnOk;
  Ref<SceneObject> btnConnect;
  Ref<SceneObject> btnPvpSet;
  Ref<Label> labelPrice;
  Ref<Label> labelStamina;
  Ref<Label> labelTime;
  Ref<SceneObject> objDisable;  // there are hearts left
  Ref<SceneObject> objOnline;
  Ref<SceneObject> objOffline;

  COMPONENT(PanelPopupStamina, UINetPopupPanel, btnClose, btnBuy, btnOk, btnConnect, btnPvpSet, labelPrice,
            labelStamina, labelTime, objDisable, objOnline, objOffline);
};
