/*
 * Keeps one flat list of the effects that act on a player and computes the shot values from it on
 * demand. SetItemEffect adds or removes an entry for each effect row of an item, and
 * ClearItemEffects drops entries by their duration or origin. The rates all go through
 * GetItemEffectValue, and no result is stored, so a change to the list shows in the next query.
 */
#include "core/account/PlayerEffects.h"

#include <algorithm>

#include "core/CommonDefines.h"
#include "core/Debug.h"
#include "core/account/GameItem.h"
#include "core/tables/ItemRows.h"
#include "core/tables/TableManager.h"

namespace {

using AppliedEffect = PlayerEffects::AppliedEffect;

Enum_EffectType TypeOf(const AppliedEffect& applied) { return applied.effect->EffectType; }

bool LastsOneTurn(const AppliedEffect& applied) { return applied.effect->EffectDuration == Enum_EffectDuration::Turn; }

bool ComesFromEquipment(const AppliedEffect& applied) {
  // An entry holds only the item's id, so its origin comes from the item table. An id without a
  // row does not count as equipment and survives an EquipItems clear.
  const auto item = TableManager::GetData<TableHeader_ItemBase>(applied.itemId);
  return item && item->ItemType == Enum_ItemType::Equipment;
}

}  // namespace

void PlayerEffects::SetItemEffect(const GameItem& item, bool isAdd) {
  for (const auto& effect : item.Effects()) {
    if (effect->EffectType >= Enum_EffectType::Max) {
      // Only this effect is skipped; the item's others are still handled.
      Debug::LogError(Format("Not Exist ItemEffect List : {0}", effect->EffectType));
      continue;
    }

    // An entry is identified by item and effect type together, since one item can bring several
    // effects and several items the same one.
    const auto held = std::ranges::find_if(m_appliedEffects, [&](const AppliedEffect& applied) {
      return applied.itemId == item.TableID && TypeOf(applied) == effect->EffectType;
    });
    const bool isHeld = held != m_appliedEffects.end();
    if (isAdd) {
      if (isHeld) Debug::LogError(Format("Already Contains Effect Item {0}", item.TableID));
      m_appliedEffects.push_back({item.TableID, effect});
    } else if (isHeld) {
      // Removes a single entry, the earliest that matches.
      m_appliedEffects.erase(held);
    } else {
      Debug::LogWarning(Format("Not Contains Effect Item {0}", item.TableID));
    }
  }
}

void PlayerEffects::ClearItemEffects(ItemEffectClearType type) {
  switch (type) {
    case ItemEffectClearType::All: m_appliedEffects.clear(); break;
    case ItemEffectClearType::DurationTurn: std::erase_if(m_appliedEffects, LastsOneTurn); break;
    case ItemEffectClearType::EquipItems: std::erase_if(m_appliedEffects, ComesFromEquipment); break;
  }
}

std::vector<AppliedEffect> PlayerEffects::GetItemsFromEffects(Enum_EffectType type) const {
  std::vector<AppliedEffect> effects = m_appliedEffects;
  std::erase_if(effects, [type](const AppliedEffect& applied) { return TypeOf(applied) != type; });
  return effects;
}

bool PlayerEffects::ExistItemEffect(Enum_EffectType type) const {
  return std::ranges::count(m_appliedEffects, type, TypeOf) > 0;
}

float PlayerEffects::GetItemEffectValue(Enum_EffectType type) const {
  float result = 0;
  for (const AppliedEffect& applied : m_appliedEffects) {
    if (TypeOf(applied) != type) continue;
    const auto value = static_cast<float>(applied.effect->Value);
    // Two Zoom entries of 3000 and 4000 give 4000, while two Power entries of 10 and 15 give 25.
    result = type == Enum_EffectType::Zoom ? std::max(result, value) : result + value;
  }
  return result;
}

float PlayerEffects::ArrowSpeed() const { return ArrowSpeedUpRate() * CommonDefines::ARROW_SPEED; }

// Power entries that add up to 20 give 1.2, and without any the rate is 1, which leaves the base
// speed.
float PlayerEffects::ArrowSpeedUpRate() const { return Rate(Enum_EffectType::Power) + 1; }

// ReduceWind entries that add up to 30 leave 0.7 of the wind. A single WindBreak entry takes it
// all away, whatever the sum.
float PlayerEffects::WindPowerRate() const { return WindBreak() ? 0 : 1 - Rate(Enum_EffectType::ReduceWind); }

float PlayerEffects::ZoomValue() const {
  // The effect replaces the default instead of scaling it: a table value of 2500 gives a field of
  // view of 25.
  return ExistItemEffect(Enum_EffectType::Zoom) ? Rate(Enum_EffectType::Zoom) : CommonDefines::CAM_ZOOM_FOV;
}

float PlayerEffects::AimingSpeed() const {
  return ExistItemEffect(Enum_EffectType::AimingSpeed) ? Rate(Enum_EffectType::AimingSpeed)
                                                       : CommonDefines::AIMING_SPEED;
}
