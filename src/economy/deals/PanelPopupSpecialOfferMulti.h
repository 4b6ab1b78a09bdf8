/*
 * Declares the popup that lists a deal group; m_listHotdealItem holds the rows in display order,
 * while m_listChilds holds the cards that show some of them.
 */
#pragma once

#include <vector>

#include "core/tables/RowsFwd.h"
#include "shell/ui/UINetPopupPanel.h"

class CustomUIWrapContent;
class UIObjectMultiHotdealItem;
struct Pack_NotifyPurchaseInfo;
struct Pack_PurchaseItems;

// "PanelPopupSpecialOfferMulti": every product of a deal group, as cards; what can still be bought comes first.
class PanelPopupSpecialOfferMulti final : public UINetPopupPanel {
 public:
  void SetData(int HotdealGroupID);
  void SortMultiHotDealItem();
  void UpdateContent();
  void CallBackOk() { UpdateContent(); }

  // Refers to the live list: UpdateContent reorders it and SetData refills it, so don't keep
  // iterators or positions across those calls.
  const std::vector<RowPtr<TableHeader_Hotdeal_New3>>& Rows() const { return m_listHotdealItem; }

  void BindMessages(MessageBindings& bind) const override;
  void OnPurchaseItemResult(const Pack_PurchaseItems& answer);
  void OnNotifyPurchaseInfo(const Pack_NotifyPurchaseInfo& answer);

 private:
  void OnAwake() override;
  void OnOut() override;
  void OnEventEscape() override;

  void OnUpdateItem(SceneObject& go, int wrapIndex, int realIndex);
  void OnClickBtn(SceneObject& button);

  Ref<SceneObject> btnClose;
  Ref<CustomUIWrapContent> wrapContent;
  std::vector<Ref<SceneObject>> btnBuy;  // the cards' buttons
  std::vector<RowPtr<TableHeader_Hotdeal_New3>> m_listHotdealItem;
  std::vector<Ref<UIObjectMultiHotdealItem>> m_listChilds;
  int m_HotdealGroupID = 0;
  // The product whose purchase answer is awaited, or 0 for none.
  int m_SelectedStoreTableID = 0;

  COMPONENT(PanelPopupSpecialOfferMulti, UINetPopupPanel, btnClose, wrapContent);
};
