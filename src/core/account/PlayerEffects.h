#pragma once

#include <memory>
#include <vector>

#include "core/tables/RowsFwd.h"
#include "core/tables/TableEnums.h"

class GameItem;

// The part of a Player that shapes the shots: the effects of equipment and consumables, and what they add up to.
class PlayerEffects {
 public:
  enum class ItemEffectClearType { All, DurationTurn, EquipItems };

  struct AppliedEffect {
    int itemId = 0;
    RowPtr<TableHeader_ItemEffect> effect;
  };

  void SetItemEffect(const GameItem& item, bool isAdd);
  void UseItem(const GameItem& item) { SetItemEffect(item, true); }
  void ClearItemEffects(ItemEffectClearType type);

  // In the order applied.
  std::vector<AppliedEffect> GetItemsFromEffects(Enum_EffectType type) const;
  bool ExistItemEffect(Enum_EffectType type) const;
  // The sum of the values; for Zoom, which is a field of view, the largest.
  float GetItemEffectValue(Enum_EffectType type) const;

  float ArrowSpeed() const;  // world units a second
  float ArrowSpeedUpRate() const;
  float BonusPrizeRate() const { return GetItemEffectValue(Enum_EffectType::WinnerBonus); }     // percent
  float BonusCheerUpRate() const { return GetItemEffectValue(Enum_EffectType::CheerUpBonus); }  // percent
  float WindPowerRate() const;
  bool WindBreak() const { return ExistItemEffect(Enum_EffectType::WindBreak); }
  bool SlowMove() const { return ExistItemEffect(Enum_EffectType::SlowMove); }
  float SlowMoveValue() const { return 1 - Rate(Enum_EffectType::SlowMove); }
  float TargetCloseDistanceRate() const { return Rate(Enum_EffectType::BringTargetClose); }
  float ZoomValue() const;  // field of view while aiming
  float AimingSpeed() const;

 private:
  // The tables give percentages.
  float Rate(Enum_EffectType type) const { return GetItemEffectValue(type) * 0.01f; }

  std::vector<AppliedEffect> m_appliedEffects;
};
