/*
 * Names the default sprites in big and small form and declares the lookups that choose among them
 * by product family, item type or effect type. The big and small lookups take the same arguments,
 * so a caller can switch size without changing anything else.
 */
#pragma once

#include <string>

#include "core/tables/TableEnums.h"

// The sprite names of the items that have no picture of their own.
namespace CommonDefines {

inline constexpr char DEFAULT_BOW_ICON[] = "IconBowBig";
inline constexpr char DEFAULT_BOW_ICON_SMALL[] = "IconBow";
inline constexpr char DEFAULT_ARROW_ICON[] = "IconArrowBig";
inline constexpr char DEFAULT_ARROW_ICON_SMALL[] = "IconArrow";
// The scope pair is what the Crosshair equipment type shows.
inline constexpr char DEFAULT_SCOPE_ICON[] = "IconScopeBig";
inline constexpr char DEFAULT_SCOPE_ICON_SMALL[] = "IconScope";
inline constexpr char DEFAULT_ARM_ICON[] = "IconArmBig";
inline constexpr char DEFAULT_ARM_ICON_SMALL[] = "IconArm";
inline constexpr char DEFAULT_WIND_ICON[] = "IconWindBig";
inline constexpr char DEFAULT_WIND_ICON_SMALL[] = "IconWind";
// This pair belongs to the BringTargetClose effect.
inline constexpr char DEFAULT_TARGET_CLOSE_ICON[] = "IconZoomBig";
inline constexpr char DEFAULT_TARGET_CLOSE_ICON_SMALL[] = "IconZoom";
inline constexpr char DEFAULT_CHIP_ICON[] = "IconChipBig";
inline constexpr char DEFAULT_CHIP_ICON_SMALL[] = "IconChip";
inline constexpr char DEFAULT_CASH_ICON[] = "IconCashBig";
inline constexpr char DEFAULT_CASH_ICON_SMALL[] = "IconCash";
inline constexpr char DEFAULT_HEART_ICON[] = "IconHeartBig";
inline constexpr char DEFAULT_HEART_ICON_SMALL[] = "IconHeart";
inline constexpr char DEFAULT_TICKET_ICON[] = "IconTicketBig";
inline constexpr char DEFAULT_TICKET_ICON_SMALL[] = "IconTicket";
// It has no big partner, and none of the lookups below returns it.
inline constexpr char DEFAULT_PACKAGE_SMALL_ICON[] = "PackageSmall";

// Sprite names; empty where there is no icon.
std::string GetDefaultItemIconName(Enum_ProductFamily type);
// `equipType` is read only when `type` is Equipment, so other items may pass any value.
std::string GetDefaultItemIconName(Enum_ItemType type, Enum_EquipType equipType);
std::string GetDefaultItemIconName(Enum_EffectType effectType);
std::string GetDefaultItemSmallIconName(Enum_ProductFamily type);
std::string GetDefaultItemSmallIconName(Enum_ItemType type, Enum_EquipType equipType);
std::string GetDefaultItemSmallIconName(Enum_EffectType effectType);

}  // namespace CommonDefines
