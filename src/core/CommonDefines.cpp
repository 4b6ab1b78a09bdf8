/*
 * Gives the game's shared lookups: server addresses from the settings, default icon names, item
 * lists read from table text, material numbers, and facts about the app and its device. The icon
 * getters all go through the IconOf overloads, which return the big and the small name together,
 * so each getter only picks one of the two. Nothing here keeps state between calls.
 */
#include "core/CommonDefines.h"

#include "Version.h"
#include "base/DeviceId.h"
#include "base/Paths.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "core/Debug.h"

namespace CommonDefines {
namespace {

struct Icon {
  // Empty texts rather than null pointers, because the getters build a std::string from these and
  // a null there would be undefined behaviour.
  const char* big = "";
  const char* small = "";
};

// These three serve both the product and the item overload, so a currency has the same icon in
// each.
constexpr Icon kCashIcon{DEFAULT_CASH_ICON, DEFAULT_CASH_ICON_SMALL};
constexpr Icon kChipIcon{DEFAULT_CHIP_ICON, DEFAULT_CHIP_ICON_SMALL};
constexpr Icon kTicketIcon{DEFAULT_TICKET_ICON, DEFAULT_TICKET_ICON_SMALL};

Icon IconOf(Enum_ProductFamily type) {
  switch (type) {
    case Enum_ProductFamily::Cash: return kCashIcon;
    case Enum_ProductFamily::Chips: return kChipIcon;
    case Enum_ProductFamily::Tickets: return kTicketIcon;
    case Enum_ProductFamily::Hearts: return {DEFAULT_HEART_ICON, DEFAULT_HEART_ICON_SMALL};
    // A type without a default icon ends up as an empty name, not as an error.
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

// The equipType counts only for Equipment and is ignored for the other items. Stamina shares its
// icon with the Tickets product.
Icon IconOf(Enum_ItemType type, Enum_EquipType equipType) {
  switch (type) {
    case Enum_ItemType::Equipment: return IconOf(equipType);
    case Enum_ItemType::Cash: return kCashIcon;
    case Enum_ItemType::Chip: return kChipIcon;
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

std::string ServerURL() { return Settings::Get("account_url"); }
std::string LogServerURL() { return Settings::Get("log_api_url"); }

// Table text has two ways to say "no value": nothing at all, or the NULL_DOC_STRING marker.
bool IsEmptyString(std::string_view data) { return data.empty() || data == NULL_DOC_STRING; }

// Reads a flat list of id and count in turn: "1001,2,1002,5" gives {1001, 2} and {1002, 5}. No
// value and a bare "0" both give nullopt, so a caller can tell "no items" from a list.
std::optional<std::vector<std::pair<int, int>>> GetItemIDandCounts(std::string_view data) {
  if (IsEmptyString(data) || data == "0") return std::nullopt;

  const std::vector<std::string> fields = Text::Split(data, ',');
  if (fields.size() % 2 != 0) Debug::LogError("Not Pair ItemID and Counts");
  std::vector<std::pair<int, int>> pairs;
  // The bound i + 1 keeps the read of the count inside the list. After an odd number of fields,
  // which is only logged, the last one is dropped: "7,1,8" gives just {7, 1}.
  for (size_t i = 0; i + 1 < fields.size(); i += 2) {
    pairs.emplace_back(Text::Parse<int>(fields[i]), Text::Parse<int>(fields[i + 1]));
  }
  return pairs;
}

std::string GetDefaultItemIconName(Enum_ProductFamily type) { return IconOf(type).big; }
std::string GetDefaultItemIconName(Enum_ItemType type, Enum_EquipType equipType) { return IconOf(type, equipType).big; }
std::string GetDefaultItemIconName(Enum_EffectType effectType) { return IconOf(effectType).big; }

std::string GetDefaultItemSmallIconName(Enum_ProductFamily type) { return IconOf(type).small; }
std::string GetDefaultItemSmallIconName(Enum_ItemType type, Enum_EquipType equipType) {
  return IconOf(type, equipType).small;
}
std::string GetDefaultItemSmallIconName(Enum_EffectType effectType) { return IconOf(effectType).small; }

uint8_t GetMatIndex(std::string_view tag) {
  for (const EnvMaterials material : {EnvMaterials::ground, EnvMaterials::rock, EnvMaterials::wood}) {
    if (tag == EnumName(material)) return static_cast<uint8_t>(material);
  }
  return 0;
}

// Converts whole steps to a distance: a length of 3352 gives about 100. The float divisor keeps
// the fraction that an integer division would cut off.
float GetShootoffDistance(uint16_t length) {
  constexpr float kStepsPerUnit = 33.516483f;
  return length / kStepsPerUnit;
}

std::string GetStreamingAssetResourceFolder() { return "file://" + (Paths::Content() / "streaming/aos/").string(); }

std::string MarketType() {
#if defined(__ANDROID__)
  return "Google";
#elif defined(__APPLE__)
  return "Apple";
#else
  return "Linux";
#endif
}

std::string DeviceID() {
  try {
    return DeviceId::Secure();
  } catch (const std::exception&) {
    Debug::LogWarning("device_id_get_fail");
    return {};
  }
}

std::string GetVersionString() { return Format("v1.{0}.{1}", 2, kProgramVersion); }

}  // namespace CommonDefines
