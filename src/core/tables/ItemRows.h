#pragma once

#include <string>

#include "base/Fields.h"
#include "core/tables/RowsFwd.h"
#include "core/tables/TableEnums.h"
#include "core/tables/TableType.h"

// Anything that a player can own, equip, use or be paid in.
struct TableHeader_ItemBase {
  static constexpr TableType kTable = TableType::ItemBase;

  int ID = 0;
  Enum_ItemType ItemType{};
  Enum_EquipType EquipType{};
  Enum_EquipClass EquipClass{};
  std::string ItemDisplayName;  // term
  std::string IconID;           // "archive#texture"
  std::string EffectID;         // ItemEffect ids, separated by commas
  std::string ItemDisplayDesc;  // term
  int DefaultDurability = 0;    // 0: never wears
  int ChipsPerUnit = 0;
  int ReplaceItemID = 0;
  int MaxAmount = 0;
  int RequiredLevel = 0;
  int ResourceID = 0;  // row in the model table of its EquipType

  FIELDS(ID, ItemType, EquipType, EquipClass, ItemDisplayName, IconID, EffectID, ItemDisplayDesc, DefaultDurability,
         ChipsPerUnit, ReplaceItemID, MaxAmount, RequiredLevel, ResourceID);
};

// The contents of a package. The inherited columns keep their defaults: read those from ItemBase.
struct TableHeader_ItemDetail_Package : TableHeader_ItemBase {
  static constexpr TableType kTable = TableType::ItemDetail_Package;

  std::string ItemIDAndCounts;  // "id,count,id,count"

  FIELDS(ID, ItemIDAndCounts);
};

// What an item does when it is used or equipped.
struct TableHeader_ItemEffect {
  static constexpr TableType kTable = TableType::ItemEffect;

  std::string ID;
  Enum_EffectType EffectType{};
  std::string EffectDisplayDesc;
  int Value = 0;  // in hundredths
  int Gauge = 0;  // steps of the bar, out of 6
  Enum_EffectDuration EffectDuration{};

  FIELDS(ID, EffectType, EffectDisplayDesc, Value, Gauge, EffectDuration);
};

struct TableHeader_ItemEffectDesc {
  static constexpr TableType kTable = TableType::ItemEffectDesc;

  int ID = 0;
  Enum_EquipType EquipType{};

  FIELDS(ID, EquipType);
};

// A bow's model, and how far it turns with the aim in the third-person (Move) and first-person (Fps) views.
struct TableHeader_BowResource {
  static constexpr TableType kTable = TableType::BowResource;

  int ID = 0;
  std::string ResourceName;
  std::string SkinName;
  std::string CrosshairDummyName;  // the node that carries the scope
  std::string ArrowNodeName;       // the node that holds the arrow
  float MoveMinX = 0;
  float MoveMaxX = 0;
  float MoveMinY = 0;
  float MoveMaxY = 0;
  float FpsMinX = 0;
  float FpsMaxX = 0;
  float FpsMinY = 0;
  float FpsMaxY = 0;

  FIELDS(ID, ResourceName, SkinName, CrosshairDummyName, ArrowNodeName, MoveMinX, MoveMaxX, MoveMinY, MoveMaxY, FpsMinX,
         FpsMaxX, FpsMinY, FpsMaxY);
};

struct TableHeader_ArrowResource {
  static constexpr TableType kTable = TableType::ArrowResource;

  int ID = 0;
  std::string ResourceName;
  std::string SkinName;
  std::string HeadNodeName;
  std::string CenterNodeName;

  FIELDS(ID, ResourceName, SkinName, HeadNodeName, CenterNodeName);
};

struct TableHeader_CrosshairResource {
  static constexpr TableType kTable = TableType::CrosshairResource;

  int ID = 0;
  std::string ResourceName;
  std::string SkinName;
  std::string AimNodeName;

  FIELDS(ID, ResourceName, SkinName, AimNodeName);
};

struct TableHeader_ArmResource {
  static constexpr TableType kTable = TableType::ArmResource;

  int ID = 0;
  std::string ResourceName;
  std::string SkinName;

  FIELDS(ID, ResourceName, SkinName);
};
