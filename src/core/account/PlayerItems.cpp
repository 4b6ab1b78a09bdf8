// Player's owned items and equipment.
#include <algorithm>
#include <optional>

#include "base/PerRun.h"
#include "base/Text.h"
#include "core/Debug.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/analytics/LogManager.h"
#include "core/ports/AccountPort.h"
#include "core/tables/AllRows.h"
#include "core/tables/TableManager.h"

namespace {

// ValidateItems fills these slots in this order and takes their number as the size of a full set.
constexpr std::array kSlots{Enum_EquipType::Bow, Enum_EquipType::Arrow, Enum_EquipType::Crosshair, Enum_EquipType::Arm};
constexpr int kFewArrows = 3;

// A reference to the live inventory, so what is added or changed through it lasts.
GameItemList& OwnedItems() { return UserManager::Instance().LocalUser()->Items; }

// Not by session id: without a server both players have the id 0.
bool IsLocal(const Player& player) { return &player == UserManager::LocalPlayer().get(); }

std::shared_ptr<GameItem> FindOfKind(const GameItemList& items, Enum_EquipType type) {
  // An item without a table row has the kind `none` and therefore never fills one of the slots.
  // The first match wins.
  const auto found = std::ranges::find(items, type, &GameItem::EquipType);
  return found == items.end() ? nullptr : *found;
}

// Walks the item table rather than the inventory, so with several fitting items the earliest row
// that is owned wins. An owned entry whose amount is 0 is returned too.
std::shared_ptr<GameItem> FindOwnedConsumable(Enum_EffectType type) {
  for (const auto& row : TableManager::GetRows<TableHeader_ItemBase>()) {
    if (row->ItemType != Enum_ItemType::ConsumableItem) continue;
    const auto effect = TableManager::GetData<TableHeader_ItemEffect>(row->EffectID);
    if (!effect || effect->EffectType != type) continue;
    if (auto item = FindItem(OwnedItems(), row->ID)) return item;
  }
  return nullptr;
}

// Decides whether AddItem may overwrite the amount of an entry that is already there.
bool HasAmount(const TableHeader_ItemBase& row) {
  return row.EquipType == Enum_EquipType::Arrow || row.ItemType == Enum_ItemType::Equipment ||
         row.ItemType == Enum_ItemType::ConsumableItem;
}

std::optional<LogManager::eEventType> EquipEvent(Enum_EquipType type) {
  switch (type) {
    case Enum_EquipType::Bow: return LogManager::eEventType::Equip_1;
    case Enum_EquipType::Arrow: return LogManager::eEventType::Equip_2;
    case Enum_EquipType::Crosshair: return LogManager::eEventType::Equip_3;
    case Enum_EquipType::Arm: return LogManager::eEventType::Equip_4;
    default: return std::nullopt;
  }
}

// An item without a shape row adds no model, so the list can be shorter than the set of slots.
template <class ShapeRow>
void AppendModel(std::vector<std::pair<ObjType, std::string>>& models, ObjType kind, int itemId) {
  if (const auto shape = TableManager::GetItemShapeData<ShapeRow>(itemId))
    models.emplace_back(kind, shape->ResourceName);
}

}  // namespace

void Player::AddItem(int tableId, int amount) {
  const auto item = FindItem(OwnedItems(), tableId);
  if (!item) {
    // A new entry takes the amount whatever its type, and its ID stays 0 because no server gave it
    // one.
    OwnedItems().push_back(GameItem::MakeCompetitorNew(tableId, amount));
    return;
  }
  // With 20 arrows owned, an amount of 30 leaves 30, not 50. An entry without a table row keeps
  // what it had.
  if (const auto row = item->TableInfo(); row && HasAmount(*row)) item->DurablePoint = amount;
  if (item->EquipType() == Enum_EquipType::Arrow) LogManager::SendLog(LogManager::eEventType::Refill_arrows, tableId);
}

int Player::GetCount(int tableId) const {
  const auto item = FindItem(OwnedItems(), tableId);
  // An item that is used up and one that was never owned both give 0.
  return item ? item->DurablePoint : 0;
}

std::string Player::GetEquipmentItems() const {
  std::vector<std::string> entries;
  for (const auto& item : OwnedItems()) {
    const auto row = item->TableInfo();
    if (row && row->ItemType == Enum_ItemType::Equipment) {
      entries.push_back(Format("{0},{1}", item->TableID, item->DurablePoint));
    }
  }
  return Text::Join(entries, ",");
}

int Player::GetConsumeItemDurablePoint(Enum_EffectType type) const {
  const auto item = FindOwnedConsumable(type);
  return item ? item->DurablePoint : 0;
}

int Player::SetConsumeItemDurablePoint(Enum_EffectType type, int count) {
  const auto item = FindOwnedConsumable(type);
  if (!item) return 0;
  // Set before the request, whose result is ignored, so a refusal does not take the new amount
  // back here.
  item->DurablePoint = count;
  const auto ignoreResult = [](bool) {};
  PerRun<AccountPort>().TrySendBuyItem(item->TableID, count, ignoreResult, /*isDelay=*/false);
  return item->DurablePoint;
}

void Player::MakeEquipNew(GameItemList items) {
  m_equipped = std::move(items);
  // The searches by kind call EquipType through each pointer, so a null entry must not stay in the
  // list.
  std::erase(m_equipped, nullptr);
}

void Player::MakeEquipGameList(const GameItemList& owned) {
  // The old set is gone even if the new one cannot be completed. With ids 5, 7 and 9 and no item
  // 7, only item 5 ends up equipped. The entries are shared with `owned`, not copied.
  m_equipped.clear();
  for (const int id : EquipIdList) {
    auto item = FindItem(owned, id);
    if (!item) {
      Debug::LogError(Format("Equipped item {0} is not owned", id));
      return;
    }
    m_equipped.push_back(std::move(item));
  }
}

void Player::MakeEquipGameList(const std::vector<std::pair<int, std::shared_ptr<GameItem>>>& owned) {
  GameItemList recorded;
  for (const auto& [id, item] : owned) {
    // Items made on the device have ID 0 and are left out. If EquipIdList names one of them,
    // equipping stops there.
    if (item && item->ID != 0) recorded.push_back(item);
  }
  MakeEquipGameList(recorded);
}

void Player::SetDefaultGameItem() {
  for (const auto& row : TableManager::GetRows<TableHeader_AccountCreateReward>()) {
    for (const int id : {row->BowItemID, row->ArrowItemID, row->CrosshairItemID, row->ArmItemID}) {
      // Appends to the present set without clearing it. The amount is 0, which
      // CalcEquipGameItemEffects accepts as long as the item does not wear.
      m_equipped.push_back(GameItem::MakeCompetitorDummy(id));
    }
  }
}

void Player::ValidateItems() {
  if (m_equipped.size() >= kSlots.size()) return;
  for (const Enum_EquipType slot : kSlots) {
    if (FindOfKind(m_equipped, slot)) continue;
    // Takes the first owned item of the kind, even one with no amount left. A slot for which
    // nothing is owned stays empty.
    if (auto item = FindOfKind(OwnedItems(), slot)) m_equipped.push_back(std::move(item));
  }
}

void Player::ChangeEquipItem(const TableHeader_ItemBase& row) {
  // Looked up before the old item is removed, so an item that is not owned leaves the slot as it
  // was.
  auto item = FindItem(OwnedItems(), row.ID);
  if (!item) return;

  const auto replaced = std::ranges::find(m_equipped, row.EquipType, &GameItem::EquipType);
  // Taking out the old item first keeps one item to a kind. Neither the applied effects nor
  // EquipIdList change here; CalcEquipGameItemEffects brings the effects up to date.
  if (replaced != m_equipped.end()) m_equipped.erase(replaced);
  m_equipped.push_back(std::move(item));
  m_isItemChanged = true;
  if (const auto event = EquipEvent(row.EquipType)) LogManager::SendLog(*event, row.ID);
}

std::shared_ptr<GameItem> Player::GetEquipGameItem(Enum_EquipType type) const {
  const auto equipped = FindOfKind(m_equipped, type);
  // The equipped entry may be a copy with an old amount, so the local player's is looked up again
  // by table id. That gives none if the inventory lacks the item, although GetEquipId still names
  // it.
  return equipped && IsLocal(*this) ? FindItem(OwnedItems(), equipped->TableID) : equipped;
}

int Player::GetEquipId(Enum_EquipType type) const {
  const auto item = FindOfKind(m_equipped, type);
  return item ? item->TableID : 0;
}

std::vector<int> Player::GetEquipGameItemIds() const {
  std::vector<int> ids;
  for (const auto& item : m_equipped) ids.push_back(item->TableID);
  return ids;
}

std::vector<std::pair<ObjType, std::string>> Player::GetEquipResources() const {
  std::vector<std::pair<ObjType, std::string>> models;
  AppendModel<TableHeader_BowResource>(models, ObjType::Bow, GetEquipId(Enum_EquipType::Bow));
  AppendModel<TableHeader_ArrowResource>(models, ObjType::Arrow, GetEquipId(Enum_EquipType::Arrow));
  AppendModel<TableHeader_CrosshairResource>(models, ObjType::Crosshair, GetEquipId(Enum_EquipType::Crosshair));
  AppendModel<TableHeader_ArmResource>(models, ObjType::Arm, GetEquipId(Enum_EquipType::Arm));
  return models;
}

bool Player::GetDurableEquipItem(Enum_EquipType type) const {
  const auto item = GetEquipGameItem(type);
  // Wears implies a table row, which makes the dereference after it valid. It also accepts a
  // negative default durability, which the last test rules out.
  if (!item || !item->Wears() || item->TableInfo()->DefaultDurability < 1) return false;
  // Arrows count as running out from 3 downwards, other kinds only once nothing is left.
  return item->DurablePoint <= (type == Enum_EquipType::Arrow ? kFewArrows : 0);
}

int Player::GetDefaultGameItem(Enum_EquipType type, Enum_EquipClass shelf) const {
  RowPtr<TableHeader_Store_New4> first;
  for (const auto& product : TableManager::GetRows<TableHeader_Store_New4>()) {
    const auto item = TableManager::GetData<TableHeader_ItemBase>(product->ItemTableID);
    // A DisplayOption of 0 keeps a product out of the choice.
    if (product->DisplayOption == 0 || !item || item->EquipType != type || item->EquipClass != shelf) continue;
    // The lowest DisplayOption wins, and the earlier row on a tie: of 4, 2 and 2 the first 2 is
    // taken.
    if (!first || product->DisplayOption < first->DisplayOption) first = product;
  }
  return first ? first->ItemTableID : 0;
}

void Player::ReduceDurability() {
  // By ids, since wearing an item re-enters this player through the back end.
  for (const int id : GetEquipGameItemIds()) {
    // The inventory entry is the one to wear, since it carries the live amount.
    const auto item = FindItem(OwnedItems(), id);
    // An item that has just run out loses its effects at once but stays in its slot.
    if (item && item->ReduceDurablility()) SetItemEffect(*item, false);
  }
}

void Player::CalcEquipGameItemEffects() {
  // Without this a repeated call would add the equipment's effects a second time. Those of
  // consumables stay.
  ClearItemEffects(ItemEffectClearType::EquipItems);
  for (const auto& equipped : m_equipped) {
    // Login equips copies, whose amounts do not follow wear and repairs.
    const auto owned = IsLocal(*this) ? FindItem(OwnedItems(), equipped->TableID) : nullptr;
    // Opponents have no entry in this inventory and use the equipped item itself, as does a local
    // item that is not found there.
    const auto& item = owned ? owned : equipped;
    // A bow worn down to 0 gives no effects, while an item that does not wear gives them even with
    // an amount of 0.
    if (item->DurablePoint > 0 || !item->Wears()) SetItemEffect(*item, true);
  }
}
