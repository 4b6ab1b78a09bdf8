/*
 * Turns a product family, an item type with its equipment type, or an effect type into a pair of
 * default sprite names. Overloads of one private lookup switch over the enum and return both sizes
 * together, and the public functions take the big or the small half of that pair. A new kind
 * therefore needs one case here, not one for each size.
 */
#include "core/ItemIcons.h"

namespace CommonDefines {
namespace {

// The defaults are empty texts, not null, because the public functions build a std::string
// straight from these pointers even for a value without a case.
struct Icon {
  const char* big = "";
  const char* small = "";
};

constexpr Icon kCashIcon{DEFAULT_CASH_ICON, DEFAULT_CASH_ICON_SMALL};
constexpr Icon kChipIcon{DEFAULT_CHIP_ICON, DEFAULT_CHIP_ICON_SMALL};
constexpr Icon kTicketIcon{DEFAULT_TICKET_ICON, DEFAULT_TICKET_ICON_SMALL};

Icon IconOf(Enum_ProductFamily type) {
  switch (type) {
    case Enum_ProductFamily::Cash: return kCashIcon;
    case Enum_ProductFamily::Chips: return kChipIcon;
    case Enum_ProductFamily::Tickets: return kTicketIcon;
    case Enum_ProductFamily::Hearts: return {DEFAULT_HEART_ICON, DEFAULT_HEART_ICON_SMALL};
    default: return {};
  }
}

Icon IconOf(Enum_EquipType type) {
  switch (type) {
    case Enum_EquipType::Bow: return {DEFAULT_BOW_ICON, DEFAULT_BOW_ICON_SMALL};
    case Enum_EquipType::Arrow: return {DEFAULT_ARROW_ICON, DEFAULT_ARROW_ICON_SMALL};
    case Enum_EquipType::Crosshair: return {DEFAULT_SCOPE_ICON, DEFAULT_SCOPE_ICON_SMALL};
    case Enum_EquipType::Arm: return {DEFAULT_ARM_ICON, DEFAULT_ARM_ICON_SMALL};
    default: return {};
  }
}

// The equipment type counts only for Equipment: with Bow it gives IconBowBig and IconBow. For
// Cash, Chip and Stamina it is ignored.
Icon IconOf(Enum_ItemType type, Enum_EquipType equipType) {
  switch (type) {
    case Enum_ItemType::Equipment: return IconOf(equipType);
    case Enum_ItemType::Cash: return kCashIcon;
    case Enum_ItemType::Chip: return kChipIcon;
    // Stamina shares the pair of the Tickets family, not that of Hearts.
    case Enum_ItemType::Stamina: return kTicketIcon;
    default: return {};
  }
}

Icon IconOf(Enum_EffectType type) {
  switch (type) {
    case Enum_EffectType::WindBreak: return {DEFAULT_WIND_ICON, DEFAULT_WIND_ICON_SMALL};
    case Enum_EffectType::BringTargetClose: return {DEFAULT_TARGET_CLOSE_ICON, DEFAULT_TARGET_CLOSE_ICON_SMALL};
    default: return {};
  }
}

}  // namespace

std::string GetDefaultItemIconName(Enum_ProductFamily type) { return IconOf(type).big; }
std::string GetDefaultItemIconName(Enum_ItemType type, Enum_EquipType equipType) { return IconOf(type, equipType).big; }
std::string GetDefaultItemIconName(Enum_EffectType effectType) { return IconOf(effectType).big; }

std::string GetDefaultItemSmallIconName(Enum_ProductFamily type) { return IconOf(type).small; }
std::string GetDefaultItemSmallIconName(Enum_ItemType type, Enum_EquipType equipType) {
  return IconOf(type, equipType).small;
}
std::string GetDefaultItemSmallIconName(Enum_EffectType effectType) { return IconOf(effectType).small; }

}  // namespace CommonDefines
