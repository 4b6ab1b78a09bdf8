// What NetworkManager settles in a socket server's place: purchases, equipment, item use, repairs and small rewards.
#include <algorithm>

#include "base/Checked.h"
#include "core/Debug.h"
#include "core/account/Player.h"
#include "core/account/Prices.h"
#include "core/account/UserManager.h"
#include "core/analytics/LogManager.h"
#include "core/tables/AllRows.h"
#include "core/tables/TableManager.h"
#include "engine/widgets/Localization.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/account/AccountScreens.h"
#include "online/account/NetworkManager.h"
#include "play/match/InGameManager.h"
#include "shell/ui/boxes/PanelPopupMessage.h"

namespace {

using LogManager::eEventType;

// Dereferences without a check, so a local player has to exist before any settlement runs.
Player& Local() { return *UserManager::LocalPlayer(); }

ErrCode CodeOf(bool isSuccess) { return isSuccess ? ErrCode::ErrorNone : ErrCode::Error; }

// Gives the total to record for an item, or the bare amount for a currency. A bow gets its full
// durability whatever the product's Amount says, and scopes and gear have no count. With 30 arrows
// owned, a pack of 50 gives 80; a pack of 500 chips gives 500, which Grant later adds to the
// balance.
int CountAfterPurchase(const TableHeader_Store_New4& product, const TableHeader_ItemBase& item) {
  if (item.EquipType == Enum_EquipType::Bow) return item.DefaultDurability;
  if (item.EquipType == Enum_EquipType::Crosshair || item.EquipType == Enum_EquipType::Arm) return 0;
  const bool addsUp = item.EquipType == Enum_EquipType::Arrow || item.ItemType == Enum_ItemType::ConsumableItem;
  return Checked::Add(product.Amount, addsUp ? Local().GetCount(item.ID) : 0, "An item's count after a purchase");
}

eEventType PurchaseEvent(Enum_EquipType type) {
  switch (type) {
    case Enum_EquipType::Bow: return eEventType::Purchase_bow;
    case Enum_EquipType::Arrow: return eEventType::Purchase_arrow;
    case Enum_EquipType::Crosshair: return eEventType::Purchase_scope;
    case Enum_EquipType::Arm: return eEventType::Purchase_gear;
    default: return eEventType::None;
  }
}

// False for an item that has no effect.
bool SpendConsumable(int tableId) {
  if (Local().GetConsumeItemState(tableId) != Enum_ConsumeItemState::None) return true;  // paid for already

  const auto refill = TableDataManager::GetShopDataForRecover(tableId);
  const auto item = refill ? TableManager::GetItemData(refill->ID) : nullptr;
  const auto effect = item ? TableManager::GetData<TableHeader_ItemEffect>(item->EffectID) : nullptr;
  // A gap anywhere in the chain from refill row to item to effect ends here, before anything is
  // deducted.
  if (!effect) return false;

  const int count = Local().GetConsumeItemDurablePoint(effect->EffectType);
  // At zero nothing is deducted, and the result is still true, since false is kept for items
  // without an effect.
  if (count > 0) Local().SetConsumeItemDurablePoint(effect->EffectType, count - 1);
  return true;
}

}  // namespace

NetworkManager::Purse NetworkManager::Purse::OfLocalPlayer() { return {Local().Chip(), Local().Cash()}; }

// Changes the device only; WritePrice has told the server by then. The balances are read at the
// time of the call, so a grant made in between is kept.
void NetworkManager::Purse::TakeFromLocalPlayer() const {
  if (chip > 0) Local().SetChip(Checked::Subtract(Local().Chip(), chip, "Chips less a price"));
  if (cash > 0) Local().SetCash(Checked::Subtract(Local().Cash(), cash, "Cash less a price"));
}

void NetworkManager::RequestPurchaseItem(const Receiver<Pack_PurchaseItems>& callback, int shopTableId,
                                         Payment payment) {
  const std::optional<UpdateOrAddNotify> bought = Purchase(shopTableId, payment);
  Pack_PurchaseItems result{.shopID = shopTableId, .errCode = CodeOf(bought.has_value())};
  if (bought) result.updateInfos.push_back(*bought);

  // The caller hears first, then the network frame, then the panels, all with the same result. A
  // failed purchase goes round as well, with an error code and no updateInfos.
  callback(result);
  AccountNetworkFrame::Instance().OnPurchaseItemResult(result);
  AccountScreens::OnPurchaseItemResult(result);
  if (!bought && IsLastWriteUnanswered()) ReportUnconfirmed("RequestPurchaseItem");
}

void NetworkManager::ReportUnconfirmed(std::string_view what) const {
  Debug::LogWarning(Format("{0} : no answer came, so it may have been recorded", what));
  PanelPopupMessage::ShowOk({}, Localization::Get("MessageBox_PurchaseUnconfirmed"));
}

std::optional<UpdateOrAddNotify> NetworkManager::Purchase(int shopTableId, Payment payment) {
  const auto product = TableDataManager::GetShopDataByID(shopTableId);
  const auto item = product ? TableManager::GetItemData(shopTableId) : nullptr;
  // Cleared before the early returns, so that a purchase which stops without writing is not
  // reported as unconfirmed on account of an older write.
  m_lastWrite = Outcome::Accepted;
  if (!item) return std::nullopt;

  Purse price;
  // Only an in-app product that the store reports skips the balance check and keeps a price of
  // zero. Any other product is charged to the balance, even if ReportedByStore is passed.
  if (payment != Payment::ReportedByStore || !StaticUtil::IsIAP(shopTableId)) {
    price = {std::max(product->Chip, 0), std::max(product->Cash, 0)};
    const bool hasPrice = price.chip > 0 || price.cash > 0;
    // A product without a positive price is refused here, so it is not handed out for nothing. The
    // balance has to cover both currencies before the first write goes out.
    if (!hasPrice || Local().Chip() < price.chip || Local().Cash() < price.cash) return std::nullopt;
  }

  const int count = CountAfterPurchase(*product, *item);
  // Chips and cash are balances, so count is an amount to add to them; for the rest it is the
  // item's new total. The notification below carries the same number with the same two meanings.
  const bool isBought = item->ItemType == Enum_ItemType::Chip   ? BuyCurrency({.chip = count}, price)
                        : item->ItemType == Enum_ItemType::Cash ? BuyCurrency({.cash = count}, price)
                                                                : BuyItem(item->ID, count, price);
  if (!isBought) return std::nullopt;

  LogManager::SendLog(PurchaseEvent(item->EquipType), item->ID);
  return UpdateOrAddNotify{item->ID, CommonDefines::NotifyType::ItemAdded, count};
}

// The goods are written before the price, so a failure between the two never costs the player. Once the goods are
// recorded, a price that got no answer counts as paid on the device: had it not been recorded, the next balance that
// is written records it.
bool NetworkManager::BuyItem(int tableId, int count, Purse price) {
  if (!WriteItem(tableId, count)) return false;
  const bool isPaid = WritePrice(price);
  if (!isPaid && !IsLastWriteUnanswered()) return false;
  Local().AddItem(tableId, count);
  price.TakeFromLocalPlayer();
  // After a price that got no answer, the goods are already the player's, yet this returns false
  // so that RequestPurchaseItem goes on to report the purchase as unconfirmed.
  return isPaid;
}

// After a write that got no answer nothing is taken back: it may have been recorded.
bool NetworkManager::BuyCurrency(Purse amount, Purse price) {
  // Has to be read before Grant, which changes the player's balance, or TakeBack would have
  // nothing to return to.
  const Purse before = Purse::OfLocalPlayer();
  if (!Grant(amount)) {
    if (!IsLastWriteUnanswered()) TakeBack(before);
    return false;
  }
  // WritePrice starts from balances that include the grant. With 100 chips and 50 cash, buying 500
  // chips for 20 cash writes 600 chips, then 30 cash; a refusal of the latter makes TakeBack write
  // 100 chips again.
  const bool isPaid = WritePrice(price);
  if (!isPaid && !IsLastWriteUnanswered()) {
    TakeBack(before);
    return false;
  }
  price.TakeFromLocalPlayer();
  return isPaid;
}

// Writes the reduced balances to the server and leaves the device to TakeFromLocalPlayer. A price
// of zero in both currencies writes nothing and succeeds, as for a store purchase.
bool NetworkManager::WritePrice(Purse price) {
  const Purse balance = Purse::OfLocalPlayer();
  if (price.chip > 0 && !WriteChip(Checked::Subtract(balance.chip, price.chip, "Chips less a price"))) return false;
  if (price.cash > 0 && !WriteCash(Checked::Subtract(balance.cash, price.cash, "Cash less a price"))) {
    const Outcome cash = m_lastWrite;
    // With 100 chips and 50 cash and a price of 30 and 10, 70 chips are accepted first; if 40 cash
    // is then refused, 100 chips are written back. If the cash got no answer, the chips stay at
    // 70, because the whole price may have been paid.
    if (price.chip > 0 && cash == Outcome::Refused) WriteChip(balance.chip);
    // Writing the chips back has replaced the noted outcome. Callers decide by what happened to
    // the cash, so that outcome is restored.
    m_lastWrite = cash;
    return false;
  }
  return true;
}

// An empty grant fails without a write. Chips go first, and a failure there stops the cash from
// being tried, so m_lastWrite is the outcome of the write that failed.
bool NetworkManager::Grant(Purse amount) {
  if (amount.chip <= 0 && amount.cash <= 0) return false;
  return (amount.chip <= 0 || UpdateChip(Checked::Add(Local().Chip(), amount.chip, "Chips with a grant"))) &&
         (amount.cash <= 0 || UpdateCash(Checked::Add(Local().Cash(), amount.cash, "Cash with a grant")));
}

// Writes only the balances that differ, and sets the device even where the server does not accept.
// These writes replace m_lastWrite, so an undo whose last write gets no answer makes the purchase
// count as unconfirmed.
void NetworkManager::TakeBack(Purse earlier) {
  if (Local().Cash() != earlier.cash && !UpdateCash(earlier.cash)) Local().SetCash(earlier.cash);
  if (Local().Chip() != earlier.chip && !UpdateChip(earlier.chip)) Local().SetChip(earlier.chip);
}

void NetworkManager::UpdateArrowCount() { AccountScreens::OnPurchaseItemResult({}); }

void NetworkManager::RequestEquipItemChange(const Receiver<Pack_ErrCode>& callback, const Pack_ListInt32& packet) {
  // Capturing by reference works only because TrySendEquipItem runs its callback before it
  // returns; a deferred call would find the captured callback and packet gone.
  const auto onWritten = [&](bool isSuccess) {
    // Comes before the callback and the match's UpdateEquipment, so both run with the player info
    // already updated.
    if (isSuccess) UserManager::Instance().UpdatePlayerInfo(true, packet.list);
    callback({CodeOf(isSuccess)});
    if (InGameManager* match = InGameManager::Instance_noneCreate(); match && isSuccess) {
      match->UpdateEquipment(true);
      UpdateArrowCount();
    }
  };
  using enum Enum_EquipType;
  const Player& player = Local();
  // The ids sent are those the player wears now, not the packet's list, which only feeds
  // UpdatePlayerInfo.
  TrySendEquipItem(player.GetEquipId(Bow), player.GetEquipId(Arrow), player.GetEquipId(Crosshair),
                   player.GetEquipId(Arm), onWritten);
}

// The use is settled on the device, without a write to the server from this method. The code is
// fixed before the callback runs, and a running match hears of the use before the panels do.
void NetworkManager::RequestUseItem(const Receiver<Pack_UseItem>& callback, int tableId) {
  const Pack_UseItem result{Local().SessionID, tableId, CodeOf(SpendConsumable(tableId))};
  callback(result);
  if (InGameManager* match = InGameManager::Instance_noneCreate()) match->UseGameItem(tableId);
  AccountScreens::OnUseItemResult(result);
}

void NetworkManager::RequestRecoverItem(const Receiver<Pack_ErroCodeInt32>& callback, int tableId) {
  AccountNetworkFrame& frame = AccountNetworkFrame::Instance();
  frame.RequestRecoverItem(tableId);
  // Repair can give up before it writes anything, and an Unanswered from an earlier write would
  // then bring up the unconfirmed message.
  m_lastWrite = Outcome::Accepted;
  const bool isRepaired = Repair(tableId);

  const Pack_ErroCodeInt32 result{CodeOf(isRepaired), tableId};
  // Here the caller's callback comes last, after the frame and the panels, whereas a purchase
  // calls it first.
  frame.OnRecoverItemResult(result);
  if (isRepaired) LogManager::SendLog(eEventType::Repair_bow, tableId);
  AccountScreens::OnRecoverItemResult(result);
  callback(result);
  if (!isRepaired && IsLastWriteUnanswered()) ReportUnconfirmed("RequestRecoverItem");
}

bool NetworkManager::Repair(int tableId) {
  const auto item = GetMyItem(tableId);
  const auto refill = TableDataManager::GetShopDataForRecover(tableId);
  if (!item || !refill) return false;

  const std::int64_t chipsLeft =
      Checked::Subtract(Local().Chip(), std::int64_t{StaticUtil::GetRecoverValue(*item, 0)}, "Chips less a repair");
  // With 100 chips, a repair for 30 leaves 70 and goes on; one for 120 gives -20 and stops before
  // the first write. The repaired count is written before the price, in the same order as BuyItem.
  if (chipsLeft < 0 || !WriteItem(tableId, refill->Amount)) return false;
  const bool isPaid = WriteChip(chipsLeft);
  if (!isPaid && !IsLastWriteUnanswered()) return false;  // as a purchase: the repair is recorded already

  item->DurablePoint = refill->Amount;
  Local().SetChip(chipsLeft);
  Local().AddItem(tableId, refill->Amount);
  UpdateProfile();
  // False after an unanswered price, although the repair has been applied by now;
  // RequestRecoverItem then tells the player that it is unconfirmed.
  return isPaid;
}

void NetworkManager::RequestItemAutoRecoverUpdate(const Receiver<Pack_ErroCodeInt32>& /*callback*/,
                                                  const Pack_ItemUpdate& pack) {
  if (const auto item = GetMyItem(pack.tableId)) item->IsAutoRecover = pack.flag;
}

void NetworkManager::RequestItemAutoRecover(int tableId) {
  const auto item = GetMyItem(tableId);
  const auto refill = TableDataManager::GetShopDataForRecover(tableId);
  if (!item || !refill) return;

  const int cost = StaticUtil::GetRecoverValue(*item, 0);
  // When the chips shown do not cover the cost, the item's automatic repair is switched off. A
  // refused price, in contrast, leaves both the switch and the item's durability as they were.
  if (Local().GetDisplayChipValue() < cost) {
    item->IsAutoRecover = false;
  } else if (const std::int64_t chipsLeft =
                 Checked::Subtract(Local().Chip(), std::int64_t{cost}, "Chips less a repair");
             UpdateChip(chipsLeft) || IsLastWriteUnanswered()) {
    Local().SetChip(chipsLeft);  // a price that got no answer may have been paid, so the repair is the player's
    item->DurablePoint = refill->Amount;
    // The price is written at once and the count only queued, the reverse of Repair. Repeated
    // repairs of one item before the next flush therefore cost a single item write.
    TrySendBuyItem(tableId, refill->Amount, {}, /*isDelay=*/true);
  }
}

std::shared_ptr<GameItem> NetworkManager::GetMyItem(int tableId) const {
  const GameItemList& items = UserManager::Instance().LocalUser()->Items;
  // Searches from the back, so if an id is in the list more than once, the entry added last is
  // returned. The pointer shares the object in the list, which is why the repairs can set
  // DurablePoint through it.
  const auto last = std::ranges::find(items.rbegin(), items.rend(), tableId, &GameItem::TableID);
  return last == items.rend() ? nullptr : *last;
}

void NetworkManager::RequestRecvPeriodReward(const Receiver<Pack_PeriodResult>& callback, int id) {
  const auto offer = TableManager::GetData<TableHeader_RewardCenter_New>(id);
  // Both the offer and its reward have to be in the tables. If either is missing, the callback is
  // not called at all, so a caller gets no failure code.
  if (offer && TableManager::GetData<TableHeader_Reward>(offer->RewardID)) callback({ErrCode::ErrorNone, id});
}

void NetworkManager::SAGAStartWithVideoAd(const Receiver<Pack_ErrCode>& callback) {
  // Runs before the heart is added, so the callback still sees the old count. With hearts at the
  // maximum none is added, but the profile is refreshed and the recharge popup closed all the
  // same.
  callback({ErrCode::ErrorNone});
  if (!Local().IsHeartMax()) Local().AddHeart();
  UpdateProfile();
  AccountScreens::CloseHeartRecharge();
}
