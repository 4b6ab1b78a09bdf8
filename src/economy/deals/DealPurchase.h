#pragma once

#include <optional>
#include <string>

#include "core/tables/TableEnums.h"

class Label;
class Sprite;

// What the offer screens share: how a deal's product is bought or linked, and how its price looks.
namespace DealPurchase {

// The shop's page for what the product holds; none for an item without one.
std::optional<Enum_ShopCategoryType> ShopCategoryOf(int storeTableId);
bool IsBuyDirectly(int playType);
bool IsShopLink(int playType);

// The buy button of a deal: short of funds it opens the chip or cash shop; a link opens the shop's page; otherwise
// the store or the account server is asked.
void OnBuy(int storeTableId, int playType);

// The price of a product bought directly: the store's text, or the cash or chips with their icon.
void ShowPrice(int storeTableId, Label& labelPrice, Sprite& sprMoneyType);
// The translated name of what the product holds.
std::string DisplayName(int storeTableId);

}  // namespace DealPurchase
