/*
 * Keeps tutorial progress in two places: CompleteTutorial writes a local mark for each lesson,
 * while TryNextTutorialStep raises the step in the account. IsCompleteTutorial looks at the
 * account's step alone, so a local mark does not make it true. The remaining getters read lesson
 * settings from the configuration and fall back to built-in values.
 */
#include "play/phases/TutorialManager.h"

#include <map>

#include "core/ConfigValues.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/LocalData.h"
#include "core/account/AccountManager.h"
#include "core/tables/ItemRows.h"
#include "core/tables/TableManager.h"
#include "online/account/NetworkManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanel.h"

namespace {

using Type = TutorialManager::Type;

// A type without a row, such as None, is silently ignored by CompleteTutorial.
const std::map<Type, LocalData::DataType> kCompletionMarks{
    {Type::Init, LocalData::DataType::TutorialComplete},
    {Type::Equipment, LocalData::DataType::TutorialEquipComplete},
    {Type::IngameEquip, LocalData::DataType::tutorial_ingame_Equip},
    {Type::IngameConsumableItem1, LocalData::DataType::tutorial_ingame_Item1},
    {Type::IngameConsumableItem2, LocalData::DataType::tutorial_ingame_Item2},
    {Type::IngameBingo, LocalData::DataType::tutorial_ingame_Bingo},
};

// A missing key is logged and the fallback used, so a lesson can still run. T is deduced from the
// fallback, which therefore also decides how the value is read: 10.f reads a float, a plain 10
// would read an int.
template <class T>
T Setting(std::string_view key, T fallback, std::string_view errorWhenMissing) {
  if (ConfigValues::Has(key)) return TableManager::GetConfigValue<T>(key);
  Debug::LogError(errorWhenMissing);
  return fallback;
}

}  // namespace

bool TutorialManager::IsCompleteTutorial() const { return AccountManager::Instance().CurrentTutorialStep > 0; }

// Offline mode has no tutorial of any type. Equipment counts as running only while its panel is on
// screen, and the in-game item lessons are never reported here.
bool TutorialManager::IsInTutorial(Type type) const {
  if (GlobalData::Instance().game_mode == CommonDefines::GameMode::Offline) return false;
  if (type != Type::Equipment) return type == Type::Init;
  const UIPopupPanel* lesson = PopupUI::Instance().GetPanel("TutorialEquipment");
  return lesson && lesson->IsIn();
}

void TutorialManager::CompleteTutorial(Type type) {
  if (const auto mark = kCompletionMarks.find(type); mark != kCompletionMarks.end())
    LocalData::SaveBool(mark->second, true);
}

bool TutorialManager::TryNextTutorialStep() {
  // After the offline choice the step cannot be stored, and a replayed lesson must still end.
  if (IsCompleteTutorial() || GlobalData::Instance().game_mode2 == CommonDefines::GameMode::Offline) return true;
  bool isStored = false;  // the account answers before the call returns
  // This is reached only while the step is not above 0, so from 0 it asks for step 1. The lambda
  // refers to a local variable and must not be kept beyond this call; if it is not called, the
  // result stays false.
  NetworkManager::Instance().ChangeTutorialStep(AccountManager::Instance().CurrentTutorialStep + 1,
                                                [&isStored](bool success) { isStored = success; });
  return isStored;
}

int TutorialManager::GetTutorialPvPID() const { return Setting("TutorialPvPID", 2, "Not Exist Tutorial PvP ID "); }

int TutorialManager::GetTutorialFieldID() const {
  return Setting("TutorialFieldID", 0, "Not Exist Tutorial Field ID ");
}

float TutorialManager::GetTutorialWindPower() const {
  return Setting("TutorialWindPower", 10.f, "Not Exist Tutorial Wind Power");
}

float TutorialManager::GetTutorialWindPower2() const {
  return Setting("TutorialWindPower2", 10.f, "Not Exist Tutorial Wind Power2");
}

int TutorialManager::GetEquipTutorialTargetID() const {
  return Setting("EquipTutoBuyEquipID", 2, "Not Exist Equip Tutorial Target Item");
}

int TutorialManager::GetEquipTutorialMinChip() const {
  return Setting("EquipTutoMinChips", 50000, "Not Exist Equip Tutorial Min Chip");
}

int TutorialManager::GetEquipTutorialLevel() const {
  return Setting("EquipTutoMinLevel", 3, "Not Exist Equip Tutorial Level");
}

// An item id without a table row gives an empty name, so callers need no null check.
std::string TutorialManager::GetEquipTutorialItemName() const {
  const auto item = TableManager::GetData<TableHeader_ItemBase>(GetEquipTutorialTargetID());
  return item ? item->ItemDisplayName : std::string();
}
