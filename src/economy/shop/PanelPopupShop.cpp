/*
 * Runs the shop's frame and swaps the single page that stands inside it. Show skips a repeated
 * request, then ShowMenu closes the old page, picks the next by category and plays frame and page
 * together. A click in the category menu comes back through OnClickMainMenu, which closes the
 * level and calls Show again. Meanwhile messages, regained focus and the Tick sequence keep the
 * balances and badges in the bars current.
 */
#include "economy/shop/PanelPopupShop.h"

#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/messages/ItemRecords.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableDataManager.h"
#include "economy/shop/PanelPopupShopList.h"
#include "economy/shop/PanelPopupShopMain.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/session/MessageBindings.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "social/profile/UIObjectProfile.h"

using enum Enum_ShopCategoryType;

namespace {

PanelPopupShop* Shell() { return PopupUI::Instance().GetPanel<PanelPopupShop>("PanelShopBack"); }

}  // namespace

void PanelPopupShop::Open(Enum_ShopCategoryType category, bool call_from_shortcut) {
  if (PanelPopupShop* shell = Shell()) shell->Show(category, call_from_shortcut);
}

void PanelPopupShop::UpdateShownProfile() {
  PopupUI& ui = PopupUI::Instance();
  // The frame's UpdateProfile does not check whether it is showing, so that is checked here; the
  // list pages below check it themselves.
  if (auto* shell = ui.GetPanel<PanelPopupShop>("PanelShopBack"); shell && shell->IsIn()) shell->UpdateProfile();
  for (const char* name : {"PanelShopCashIngame", "PanelShopChipIngame"}) {
    if (auto* list = ui.GetPanel<PanelPopupShopList>(name)) list->UpdateProfile();
  }
}

void PanelPopupShop::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  bind.On(GS2CProtocol::PlayerData, eMethodSequence::Third, &PanelPopupShop::OnLocalPlayerData);
  bind.On(GS2CProtocol::GiftInfos, eMethodSequence::Third, &PanelPopupShop::OnGiftsChanged);
  bind.On(GS2CProtocol::NotifyUserSocialGiftInfo, eMethodSequence::Third, &PanelPopupShop::OnGiftsChanged);
  bind.On(GS2CProtocol::PurchaseItemResult, eMethodSequence::Second, &PanelPopupShop::OnPurchaseItemResult);
}

// Both bars are used without a null check from here on, so the frame's layout must contain them.
void PanelPopupShop::OnAwake() {
  Super::OnAwake();
  m_profile = GetAttachedScript<UIObjectProfile>("ItemBarMain");
  m_profile->SetVisualSet(UIObjectProfile::VisualSet::TicketSet);
  m_menu = GetAttachedScript<UIObjectMenu>("ItemBarBottom");
  m_menu->SetActType(UIObjectMenu::ActType::Shop);
  m_menu->SetMenuClickEvent({this, &PanelPopupShop::ClickBottomMenu});
}

void PanelPopupShop::Show(Enum_ShopCategoryType category, bool call_from_shortcut) {
  if (UIPopupPanelManager::CurrentMainPopupPanel() == this && m_type == category) return;
  if (UIObjectMenu::IsMenuActivated() && call_from_shortcut) UIPopupPanelManager::CloseCurrLevel();
  ShowMenu(category);
  // Set last, because closing a level may run OnOut, which puts m_type back to MAX.
  m_type = category;
}

void PanelPopupShop::ShowMenu(Enum_ShopCategoryType category) {
  // The page is taken out while _popup_shop still points to it; below, the pointer moves to the
  // new one.
  if (_popup_shop && _popup_shop->IsIn()) _popup_shop->Out();

  PopupUI& ui = PopupUI::Instance();
  PanelPopupShopCommon* page = nullptr;
  switch (category) {
    case Special: page = ui.GetPanel<PanelPopupShopCommon>("PanelShopSpecial"); break;
    case Cash: page = ui.GetPanel<PanelPopupShopCommon>("PanelShopCash"); break;
    case Chip: page = ui.GetPanel<PanelPopupShopCommon>("PanelShopChip"); break;
    case Item: page = ui.GetPanel<PanelPopupShopCommon>("PanelShopItem"); break;
    case Stamina:
    case Heart:
      page = ui.GetPanel<PanelPopupShopCommon>("PanelShopStamina");
      // Tickets and hearts share one page. The family has to be set before PlayPopup, since a list
      // page filters its rows by it when it loads them in OnIn.
      if (page) page->SetProductType(category == Heart ? Enum_ProductFamily::Hearts : Enum_ProductFamily::Tickets);
      break;
    default: {
      auto* menu = ui.GetPanel<PanelPopupShopMain>("PanelShopMain");
      // PanelPopupShopMain drops its callback in OnOut, so it is handed over again each time the
      // menu is shown.
      if (menu) menu->SetCallback({this, &PanelPopupShop::OnClickMainMenu});
      page = menu;
    }
  }
  _popup_shop = page;
  m_profile->SetVisualSet(category == Heart ? UIObjectProfile::VisualSet::StaminaSet
                                            : UIObjectProfile::VisualSet::TicketSet);
  UIPopupPanelManager::Panels pages;
  // If the panel was not found, the frame is played without a page.
  if (page) pages.emplace_back(page);
  UIPopupPanelManager::PlayPopup(this, pages, true);
}

void PanelPopupShop::UpdateProfile() { m_profile->SetData(UserManager::Instance().LocalUser()); }

void PanelPopupShop::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  UpdateProfile();
  m_menu->SetBadge();
  StartSequence("Tick", Tick());
}

// A popup above may have changed the balances: the reward centre and the recharge popup pay without telling the shop.
void PanelPopupShop::OnFocus() {
  Super::OnFocus();
  m_menu->SetBadge();
  UpdateProfile();
}

void PanelPopupShop::OnOut() {
  Super::OnOut();
  StopSequence("Tick");
  // With no category shown, ShownCategory must not go on reporting the last page.
  m_type = MAX;
}

// Escape is left to the bottom menu's back handling instead of closing the frame directly.
void PanelPopupShop::OnEventEscape() { m_menu->SetBackState(); }

// Runs once a frame from OnIn until OnOut stops it; the loop has no end of its own. It needs a
// local player for all that time.
Sequence PanelPopupShop::Tick() {
  while (true) {
    Player& player = *UserManager::LocalPlayer();
    if (player.NeedStaminaUpdate()) AccountNetworkFrame::Instance().RequestStamina();
    // Hearts are brought up to date locally, so the bar is redrawn at once. Stamina is requested
    // through the network frame above, and nothing here waits for the answer.
    if (player.NeedHeartUpdate()) {
      player.UpdateHeart();
      UpdateProfile();
    }
    m_profile->SetStaminaTimer();
    co_await NextFrame();
  }
}

void PanelPopupShop::OnLocalPlayerData() { UpdateProfile(); }

void PanelPopupShop::OnGiftsChanged() { m_menu->SetGiftboxBadge(); }

// Only a successful purchase of hearts redraws the bar here. Failed results, unknown shop ids and
// other product families are passed over.
void PanelPopupShop::OnPurchaseItemResult(const Pack_PurchaseItems& result) {
  if (result.errCode != ErrCode::ErrorNone) return;
  const auto product = TableDataManager::GetShopDataByID(result.shopID);
  if (product && product->ProductFamily == Enum_ProductFamily::Hearts) UpdateProfile();
}

bool PanelPopupShop::ClickBottomMenu(UIObjectMenu::ActType /*type*/) {
  // Read before the level closes, so that the result tells whether the page just left was the
  // category menu.
  const bool wasMenu = dynamic_cast<PanelPopupShopMain*>(_popup_shop.Get()) != nullptr;
  UIPopupPanelManager::CloseCurrLevel();
  return wasMenu;
}

void PanelPopupShop::OnClickMainMenu(const TableHeader_StoreCategory_New& row) {
  UIPopupPanelManager::CloseCurrLevel();
  // Equipment has no page in ShowMenu and leads to another base state instead. The other
  // categories go back through Show, with false so that the shortcut's extra closing of a level is
  // skipped.
  if (row.ShopCategoryType == Equipment) return UIObjectMenu::ChangeBaseState(UIObjectMenu::ActType::Equipment);
  Show(row.ShopCategoryType, false);
}
