#pragma once

#include <string>
#include <vector>

#include "core/tables/RowsFwd.h"
#include "economy/shop/PanelPopupShopCommon.h"

class CustomUIWrapContent;
class Label;
class ScrollView;
class UIObjectProfile;

// A page of product cards of one item type: cash, chips, items, packages or a stamina. During play the cash and chip
// pages open alone, with a bar and a close button of their own.
class PanelPopupShopList final : public PanelPopupShopCommon {
 public:
  void LoadData(bool reflesh) override;
  // Only the rows of that family; none lists them all.
  void SetProductType(Enum_ProductFamily family) override;
  // During play: what runs when the page closes.
  void SetData(Delegate<void()> callback) { m_callback = std::move(callback); }
  void UpdateProfile();
  const std::vector<RowPtr<TableHeader_Store_New4>>& Rows() const { return m_listData; }

  void BindMessages(MessageBindings& bind) const override;

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnFocus() override;
  void OnOut() override;
  void OnEventEscape() override;
  void OnLateUpdate() override;

  // Lays the cards out to the view: as many columns as its width holds, and rows that share its height.
  void FitToView();
  void OnInitializeItem(SceneObject& slot, int wrapIndex, int realIndex);
  void OnClickClose(SceneObject& button);
  std::string EventAction() const;

  Ref<CustomUIWrapContent> wrapContent;
  OptionalRef<ScrollView> scroll;
  OptionalRef<SceneObject> btnClose;
  OptionalRef<UIObjectProfile> scriptProfile;
  OptionalRef<Label> labelTitle;
  Enum_ItemType itemType = Enum_ItemType::Cash;
  std::string eventAction;  // of the analytics event on showing; empty for none

  std::vector<RowPtr<TableHeader_Store_New4>> m_listData;
  Enum_ProductFamily m_productFamily = Enum_ProductFamily::none;
  Delegate<void()> m_callback;
  Vec2 m_fittedView{};

  COMPONENT(PanelPopupShopList, PanelPopupShopCommon, wrapContent, scroll, btnClose, scriptProfile, labelTitle,
            itemType, eventAction);
};
