/*
 * Stores typed values as text through the preference store. The typed functions turn a DataType
 * into a key and pass through SaveString or LoadString, which end in the plain key functions at
 * the bottom. Record lists bypass DataType: they are read whole, changed in memory and written
 * back under the caller's key.
 */
#include "core/LocalData.h"

#include <algorithm>

#include "base/Preferences.h"
#include "base/Text.h"

namespace LocalData {
namespace {

// Text that does not parse as T yields the caller's default instead of an error.
template <class T>
T LoadParsed(DataType type, T defaultValue) {
  return Text::TryParse<T>(LoadString(type)).value_or(defaultValue);
}

// Where a whole entry, with its comma, starts in a record list.
size_t FindEntry(const std::string& list, const std::string& entry) { return ("," + list).find("," + entry); }

}  // namespace

void SaveBool(DataType type, bool value) { SaveString(type, value ? "True" : "False"); }
void SaveInt(DataType type, int value) { SaveString(type, ToText(value)); }
void SaveInt64(DataType type, int64_t value) { SaveString(type, ToText(value)); }
void SaveFloat(DataType type, float value) { SaveString(type, ToText(value)); }
void SaveString(DataType type, std::string_view value) { Save(TypeToKey(type), value); }

bool LoadBool(DataType type, bool defaultValue) { return LoadParsed(type, defaultValue); }
int LoadInt(DataType type, int defaultValue) { return LoadParsed(type, defaultValue); }
int64_t LoadInt64(DataType type, int64_t defaultValue) { return LoadParsed(type, defaultValue); }
float LoadFloat(DataType type, float defaultValue) { return LoadParsed(type, defaultValue); }
std::string LoadString(DataType type, std::string_view defaultValue) { return Load(TypeToKey(type), defaultValue); }

bool HasKey(DataType type) { return Preferences::HasKey(TypeToKey(type)); }
void RemoveKey(DataType type) { RemoveKey(TypeToKey(type)); }

// The key is the prefix plus the member's name, so SoundVoiceEffects is stored as
// LocalData_SoundVoiceEffects. Renaming a member would orphan its stored value, while reordering
// members does no harm. A value that matches no member gives the bare prefix.
std::string TypeToKey(DataType type) {
  const auto members = EnumInfo::Of<DataType>().Members();
  const auto member = std::ranges::find(members, static_cast<int>(type), &EnumInfo::Member::value);
  return std::string("LocalData_").append(member == members.end() ? "" : member->name);
}

void Save(std::string_view key, std::string_view value) { Preferences::SetString(key, value); }
std::string Load(std::string_view key, std::string_view defaultValue) {
  return Preferences::GetString(key, defaultValue);
}
void RemoveKey(std::string_view key) { Preferences::DeleteKey(key); }

void SaveRecord(std::string_view recordKey, const FormatArg& data) {
  const std::string list = Load(recordKey);
  // The comma ends the entry, so the text of `data` must not hold one itself.
  const std::string entry = ToText(data) + ",";
  // A value already listed is not written again. The commas on both sides keep 3 from matching
  // inside "13,", so adding 3 there gives "13,3,".
  if (FindEntry(list, entry) == std::string::npos) Save(recordKey, list + entry);
}

void RemoveRecord(std::string_view recordKey, const FormatArg& data) {
  std::string list = Load(recordKey);
  const std::string entry = ToText(data) + ",";
  const size_t start = FindEntry(list, entry);
  // The offset found in the comma-prefixed copy is also the entry's offset in the list: 3 in
  // "13,3," starts at 3, and erasing two characters leaves "13,".
  if (start != std::string::npos) Save(recordKey, list.erase(start, entry.size()));
}

}  // namespace LocalData
