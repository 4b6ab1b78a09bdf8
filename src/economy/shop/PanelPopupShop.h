#pragma once

#include "core/tables/RowsFwd.h"
#include "core/tables/TableEnums.h"
#include "lobby/menus/UIObjectMenu.h"
#include "shell/ui/UIPopupPanelAttach.h"

class PanelPopupShopCommon;
struct Pack_PurchaseItems;
class UIObjectProfile;

// The shop's frame, "PanelShopBack": the top and bottom bars around one page, the category menu or a product list.
class PanelPopupShop final : public UIPopupPanelAttach {
 public:
  // Show on the shell.
  static void Open(Enum_ShopCategoryType category, bool call_from_shortcut);
  // After a purchase that only its card hears of: every shop bar that shows, shows the new balances.
  static void UpdateShownProfile();

  void Show(Enum_ShopCategoryType category, bool call_from_shortcut);
  void ShowMenu(Enum_ShopCategoryType category);
  Enum_ShopCategoryType ShownCategory() const { return m_type; }
  void UpdateProfile();

  void BindMessages(MessageBindings& bind) const override;
  void OnLocalPlayerData();
  void OnGiftsChanged();
  void OnPurchaseItemResult(const Pack_PurchaseItems& result);

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnFocus() override;
  void OnOut() override;
  void OnEventEscape() override;

  bool ClickBottomMenu(UIObjectMenu::ActType type);
  void OnClickMainMenu(const TableHeader_StoreCategory_New& row);
  Sequence Tick();

  Ref<UIObjectProfile> m_profile;
  Ref<UIObjectMenu> m_menu;
  Enum_ShopCategoryType m_type = Enum_ShopCategoryType::MAX;
  Ref<PanelPopupShopCommon> _popup_shop;

  COMPONENT(PanelPopupShop, UIPopupPanelAttach);
};
