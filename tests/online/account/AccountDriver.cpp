/*
 * Fills the tables with a small shop and wraps the account operations so that a test gets their
 * outcome as a return value. Start sets up the scene and the shop, SignIn adds the login, and
 * SignInAgain restarts the game and the server before both. Buy and Repair read the answer as soon
 * as the request returns, so they need a server that answers within the call; without an answer,
 * value() throws.
 */
#include "online/account/AccountDriver.h"

#include "base/Settings.h"
#include "core/ports/SocialPort.h"
#include "engine/input/Device.h"

namespace {

// Gives the product the id of its item, overwriting whatever the caller set, and stores both rows.
void Sell(TableHeader_ItemBase item, TableHeader_Store_New4 product) {
  product.ID = product.ItemTableID = item.ID;
  TestTables::Put(item);
  TestTables::Put(product);
}

TableHeader_ItemBase Item(int id, Enum_ItemType type, Enum_EquipType slot = {}, std::string effect = {},
                          int durability = 0) {
  TableHeader_ItemBase item;
  item.ID = id;
  item.ItemType = type;
  item.EquipType = slot;
  item.EffectID = std::move(effect);
  item.DefaultDurability = durability;
  // Grows with the durability: 20 gives 1000, and items that don't wear out get 0.
  item.ChipsPerUnit = 50 * durability;
  return item;
}

TableHeader_Store_New4 Price(int amount, int chips, int cash, Enum_ProductFamily family = {}) {
  TableHeader_Store_New4 product;
  product.Amount = amount;
  product.Chip = chips;
  product.Cash = cash;
  product.ProductFamily = family;
  return product;
}

void AddEffect(const std::string& id, Enum_EffectType type, Enum_EffectDuration duration) {
  TableHeader_ItemEffect effect;
  effect.ID = id;
  effect.EffectType = type;
  effect.Value = 10;
  effect.EffectDuration = duration;
  TestTables::Put(effect);
}

}  // namespace

void AccountDriver::Start() {
  StartEmpty();
  Stock();
}

void AccountDriver::Stock() {
  // The id is looked up at each call, so a changed setting counts without stocking the shop again.
  PerRun<SocialPort>().UserID = [] { return Settings::Get("sign_in_id"); };
  AddEffect("TestPower", Enum_EffectType::Power, Enum_EffectDuration::Play);
  AddEffect("TestCalm", Enum_EffectType::WindBreak, Enum_EffectDuration::Turn);

  using enum Enum_ItemType;
  Sell(Item(kBow, Equipment, Enum_EquipType::Bow, "TestPower", 20), Price(20, 300, 0));
  Sell(Item(kArrows, Equipment, Enum_EquipType::Arrow, "", 30), Price(30, 100, 0));
  Sell(Item(kScope, Equipment, Enum_EquipType::Crosshair), Price(1, 200, 3));
  Sell(Item(kWindBreak, ConsumableItem, {}, "TestCalm"), Price(1, 0, 2));
  Sell(Item(kChipPack, Chip), Price(500, 0, 4));
  Sell(Item(kHearts, Stamina), Price(3, 50, 0, Enum_ProductFamily::Hearts));
  Sell(Item(kPriceless, ConsumableItem), Price(1, 0, 0));
  Sell(Item(kWithoutItem, ConsumableItem), Price(1, 10, 0));
  // Sell stores both rows, so the item is taken out afterwards; what remains is a product that
  // points to no item.
  TestTables::Remove<TableHeader_ItemBase>(kWithoutItem);

  TableHeader_Store_New4 forMoney = Price(50, 0, 0);
  forMoney.IAPforGoogle = forMoney.IAPforIOS = 0.99f;
  forMoney.ProductID = "cash50";
  Sell(Item(kCashPack, Cash), forMoney);

  // Every step of the ad ladder pays 100 chips and 1 cash.
  TableHeader_Reward reward;
  reward.ID = 9000;
  reward.Chip = 100;
  reward.Cash = 1;
  TestTables::Put(reward);
  for (int step = 1; step <= 6; ++step) TestTables::Put(TableHeader_ProgressiveVideoAds{step, reward.ID, 60});
}

void AccountDriver::SignIn() {
  Start();
  // A failed assertion leaves only this function; the calling test goes on unless it checks for
  // the failure itself.
  ASSERT_TRUE(Succeeds(&NetworkManager::Login));
}

void AccountDriver::SignInAgain() {
  Restart();
  server.Restart();
  SignIn();
}

ErrCode AccountDriver::Buy(int product) {
  // Raises the input guard before the request, so that a test can see whether the answer lifts it.
  PopupUI::Instance().PlayTouchDefence(PopupUI::PACKET);
  std::optional<ErrCode> code;
  Network().RequestPurchaseItem([&](const Pack_PurchaseItems& result) { code = result.errCode; }, product);
  return code.value();
}

ErrCode AccountDriver::Repair(int item) {
  std::optional<ErrCode> code;
  Network().RequestRecoverItem([&](const Pack_ErroCodeInt32& result) { code = result.errCode; }, item);
  return code.value();
}

void AccountDriver::Shoot(int times) {
  // Wears the equipment on the device only; nothing is sent to the server here.
  for (int shot = 0; shot < times; ++shot) Local().ReduceDurability();
}

// Without internet an ad counts as watched at once.
void AccountDriver::WatchAd(int step) {
  // The device is offline for this one request and is set reachable again whatever it was before,
  // so that later requests get through.
  Device::Current().isReachable = false;
  Network().RequestRewardProgressiveVideoAD(step);
  Device::Current().isReachable = true;
}
