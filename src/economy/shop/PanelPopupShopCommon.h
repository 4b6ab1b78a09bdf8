#pragma once

#include "core/tables/TableEnums.h"
#include "shell/ui/UINetPopupPanel.h"

struct Pack_PurchaseItems;

// What the shop's pages share: the empty-list notice, and a fresh list once a one-time product has been bought.
class PanelPopupShopCommon : public UINetPopupPanel {
 public:
  virtual void LoadData(bool reflesh);
  virtual void SetProductType(Enum_ProductFamily /*family*/) {}
  static Enum_ItemType GetItemType(int id);

  void BindMessages(MessageBindings& bind) const override;
  void OnNotifyPurchaseInfo();
  void OnPurchaseItemResult(const Pack_PurchaseItems& result);

 protected:
  void OnIn(bool isFirstCall) override;
  void OnOut() override;

  OptionalRef<SceneObject> objEmptyNoti;
  int m_count = 0;  // one-time products bought when the page opened

  COMPONENT(PanelPopupShopCommon, UINetPopupPanel, objEmptyNoti);
};
