#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Fields.h"
#include "core/messages/PackableLayer.h"
#include "core/tables/RowsFwd.h"
#include "core/tables/TableEnums.h"

// One entry of an inventory, or one piece of a player's equipment. Always held by shared_ptr.
class GameItem {
 public:
  using EffectRows = std::vector<RowPtr<TableHeader_ItemEffect>>;

  // A new item without an amount: an opponent's or the default equipment.
  static std::shared_ptr<GameItem> MakeCompetitorDummy(int tableId) { return MakeCompetitorNew(tableId, 0); }
  static std::shared_ptr<GameItem> MakeCompetitorNew(int tableId, int amount);

  // None when the item table has no such row.
  RowPtr<TableHeader_ItemBase> TableInfo() const;
  const EffectRows& Effects() const;
  Enum_EquipType EquipType() const;
  // Whether the item has an amount that runs out; the default equipment has none.
  bool Wears() const;

  // Takes off the point that a shot costs. True when nothing is left.
  bool ReduceDurablility();

  std::int64_t ID = 0;  // given by a server; 0 for an item made on the device
  int TableID = 0;
  int DurablePoint = 0;  // durability of a bow, arrows in a quiver, uses of a consumable
  bool IsAutoRecover = false;

  FIELDS(ID, TableID, DurablePoint, IsAutoRecover);
  static constexpr std::array kLayers{ePackableLayer::Default, ePackableLayer::Simple, ePackableLayer::Detail,
                                      ePackableLayer::Detail};

 private:
  mutable RowPtr<TableHeader_ItemBase> m_tableInfo;
  mutable EffectRows m_effects;
};

using GameItemList = std::vector<std::shared_ptr<GameItem>>;

// The first item with that table id, or none.
std::shared_ptr<GameItem> FindItem(const GameItemList& items, int tableId);
