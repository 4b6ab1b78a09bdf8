#pragma once

#include "core/tables/RowsFwd.h"
#include "core/tables/TableEnums.h"
#include "shell/ui/UINetPopupPanel.h"

class Label;
struct Pack_PurchaseItems;

// The last chance: when a stage's time or arrows have run out, it offers more of them for a video.
class PanelPopupLastItem final : public UINetPopupPanel {
 public:
  using CallbackLastItem = Delegate<void(bool useItem, Enum_ItemType type, int value)>;

  // The first store row that lifts this constraint; 0 when there is none.
  static int GetStoreID(Enum_ConstraintType type);
  // The row on offer, which is the last of its kind; null when there is none.
  static RowPtr<TableHeader_Store_New4> FindOffer(Enum_ItemType type);

  void SetData(Enum_ConstraintType type, CallbackLastItem callback);
  void BindMessages(MessageBindings& bind) const override;

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnFocus() override;
  void OnEventEscape() override;

  void OnClickBtn(SceneObject& button);
  void OnPurchaseItemResult(const Pack_PurchaseItems& packet);
  void ExecuteCallback(bool enabled);
  void ShowOwnCash();

  Ref<SceneObject> objItemArrow;
  Ref<SceneObject> objItemTime;
  Ref<Label> labelArrowCount;
  Ref<Label> labelTime;
  Ref<Label> labelCash;
  Ref<Label> labelMyCash;
  Ref<SceneObject> btnBuy;
  Ref<SceneObject> btnClose;
  Ref<SceneObject> btnShop;

  Enum_ItemType m_type = Enum_ItemType::SinglePlayArrowCountAdd;
  int m_store_id = 0;
  int m_value = 0;
  CallbackLastItem m_callback;

  COMPONENT(PanelPopupLastItem, UINetPopupPanel, objItemArrow, objItemTime, labelArrowCount, labelTime, labelCash,
            labelMyCash, btnBuy, btnClose, btnShop);
};
