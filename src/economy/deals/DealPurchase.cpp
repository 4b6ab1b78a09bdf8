/*
 * Carries out the buy button of an offer and supplies its price, name and shop page. Each public
 * function that takes a store ID looks the product up afresh, and the item in it where needed, so
 * a missing row ends in an empty result or no action. OnBuy chooses by play type between a
 * purchase, which checks the player's funds before anything is requested, and opening the shop.
 */
#include "economy/deals/DealPurchase.h"

#include "base/Format.h"
#include "core/GlobalData.h"
#include "core/ItemIcons.h"
#include "core/account/Player.h"
#include "core/account/Prices.h"
#include "core/account/UserManager.h"
#include "core/tables/ItemRows.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableManager.h"
#include "economy/deals/EventScheduleManager.h"
#include "economy/shop/PanelPopupShop.h"
#include "economy/store/InAppManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "online/account/AccountNetworkFrame.h"
#include "services/analytics/GoogleAnalytics.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"

namespace DealPurchase {
namespace {

using PlayType = EventScheduleManager::EventPlayType;

void OpenPopup(const char* name) { UIPopupPanelManager::PlayPopup(PopupUI::Instance().GetPanel(name)); }

// Needs a product that was found and a local player, as both are dereferenced unchecked.
void Purchase(const RowPtr<TableHeader_Store_New4>& product) {
  const Player& player = *UserManager::LocalPlayer();
  // A price of 0 means the currency is not asked for. With a price of 50 and 30 in hand the cash
  // shop opens, and nothing is stored or requested.
  if (product->Cash > 0 && player.Cash() < product->Cash) return OpenPopup("PanelShopCashIngame");
  if (product->Chip > 0 && player.GetDisplayChipValue() < product->Chip) return OpenPopup("PanelShopChipIngame");

  // Set only once the funds suffice and before either route starts, so a refused purchase leaves
  // the earlier product in place.
  GlobalData::Instance().SetPurchaseStoreData(product);
  if (StaticUtil::IsIAP(product->ID)) {
    // Raised before the store is asked, and not taken down in this function.
    PopupUI::Instance().PlayTouchDefence(PopupUI::INAPP);
    InAppManager::Instance().PurchaseItem(product->ProductID, "", "hotdeal");
    GoogleAnalytics::SendEventPurchase(product->ProductID, product->Amount);
    return;
  }
  AccountNetworkFrame::Instance().RequestPurchaseItem(product->ID, "", 0);
}

}  // namespace

// The mini variants differ in play type only; both are bought alike.
bool IsBuyDirectly(int playType) {
  return playType == static_cast<int>(PlayType::BuyDirectly) || playType == static_cast<int>(PlayType::MiniBuyDirectly);
}

bool IsShopLink(int playType) {
  return playType == static_cast<int>(PlayType::ShopLink) || playType == static_cast<int>(PlayType::MiniShopLink);
}

std::optional<Enum_ShopCategoryType> ShopCategoryOf(int storeTableId) {
  const auto product = TableManager::GetData<TableHeader_Store_New4>(storeTableId);
  // Two lookups in a row, from product to item; a miss in either gives none.
  const auto item = product ? TableManager::GetData<TableHeader_ItemBase>(product->ItemTableID) : nullptr;
  if (!item) return std::nullopt;
  switch (item->ItemType) {
    case Enum_ItemType::Equipment: return Enum_ShopCategoryType::Equipment;
    case Enum_ItemType::ConsumableItem: return Enum_ShopCategoryType::Item;
    case Enum_ItemType::Cash: return Enum_ShopCategoryType::Cash;
    case Enum_ItemType::Chip: return Enum_ShopCategoryType::Chip;
    case Enum_ItemType::Stamina:
      // Stamina items are spread over two pages, so the item type alone does not decide and the
      // product's family is needed.
      return product->ProductFamily == Enum_ProductFamily::Tickets ? Enum_ShopCategoryType::Stamina
                                                                   : Enum_ShopCategoryType::Heart;
    case Enum_ItemType::Package: return Enum_ShopCategoryType::Special;
    default: return std::nullopt;
  }
}

// A play type that is neither kind, an unknown product and an item without a page all do nothing.
void OnBuy(int storeTableId, int playType) {
  if (IsBuyDirectly(playType)) {
    if (const auto product = TableManager::GetData<TableHeader_Store_New4>(storeTableId)) Purchase(product);
  } else if (IsShopLink(playType)) {
    if (const auto category = ShopCategoryOf(storeTableId)) PanelPopupShop::Open(*category, false);
  }
}

void ShowPrice(int storeTableId, Label& labelPrice, Sprite& sprMoneyType) {
  const auto product = TableManager::GetData<TableHeader_Store_New4>(storeTableId);
  // Set before the early returns below, so a reused icon is switched off for a missing product or
  // one with a store price.
  sprMoneyType.Node().SetActive(product && !StaticUtil::IsIAP(storeTableId) &&
                                (product->Cash > 0 || product->Chip > 0));
  if (!product) return labelPrice.SetText({});
  // Tested before the in-game prices, so the store's text wins even if the row also has cash or
  // chips.
  if (StaticUtil::IsIAP(storeTableId)) return labelPrice.SetText(TableManager::GetIAPValue(product));
  // Cash comes first if both are set. A price of 12500 is shown as "12,500".
  if (product->Cash > 0) {
    sprMoneyType.SetSpriteName(CommonDefines::GetDefaultItemIconName(Enum_ProductFamily::Cash));
    return labelPrice.SetText(Format("{0:#,0}", product->Cash));
  }
  if (product->Chip > 0) {
    sprMoneyType.SetSpriteName(CommonDefines::GetDefaultItemIconName(Enum_ProductFamily::Chips));
    labelPrice.SetText(Format("{0:#,0}", product->Chip));
  }
}

std::string DisplayName(int storeTableId) {
  const auto product = TableManager::GetData<TableHeader_Store_New4>(storeTableId);
  const auto item = product ? TableManager::GetData<TableHeader_ItemBase>(product->ItemTableID) : nullptr;
  return item ? Localization::Get(item->ItemDisplayName) : std::string();
}

}  // namespace DealPurchase
