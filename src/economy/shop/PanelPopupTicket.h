/*
 * Declares a networked popup whose product cards are drawn from a list of store rows through a
 * wrapping list.
 */
#pragma once

#include <vector>

#include "core/tables/RowsFwd.h"
#include "shell/ui/UINetPopupPanel.h"

class CustomUIWrapContent;
struct Pack_PurchaseItems;

// "PanelPopupTicket": every ticket pack, in the order of the table.
class PanelPopupTicket final : public UINetPopupPanel {
 public:
  void BindMessages(MessageBindings& bind) const override;
  void OnPurchaseItemResult(const Pack_PurchaseItems& result);

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnOut() override;
  void OnEventEscape() override;

  void LoadData();
  void OnInitializeItem(SceneObject& slot, int wrapIndex, int realIndex);
  void OnClickClose(SceneObject& button);

  Ref<SceneObject> btnClose;
  Ref<CustomUIWrapContent> wrapContent;
  // Sorted by ID. LoadData rebuilds it and OnOut empties it, so slot handlers must cope with an
  // empty list.
  std::vector<RowPtr<TableHeader_Store_New4>> m_listData;

  COMPONENT(PanelPopupTicket, UINetPopupPanel, btnClose, wrapContent);
};
