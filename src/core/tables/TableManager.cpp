/*
 * Loads the tables and answers questions about them. Each load goes through the table names in
 * TableType order, hands every text to StreamComposer and ends in LoadDataFromTables, which
 * gathers the lookups. Relationship comes first because InheritanceOf reads it to classify the
 * tables after it. The getters either search the rows or read the gathered Lookups, so a change of
 * tables has to be followed by a new LoadDataFromTables. Tables and lookups are cleared, swapped
 * and restored together.
 */
#include "core/tables/TableManager.h"

#include <algorithm>
#include <map>
#include <utility>

#include "base/Files.h"
#include "base/Paths.h"
#include "base/PerRun.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "core/CommonDefines.h"
#include "core/Debug.h"
#include "core/ItemIcons.h"
#include "core/ports/SchedulePort.h"
#include "core/ports/StorePort.h"
#include "core/tables/AllRows.h"
#include "core/tables/CellText.h"
#include "core/tables/RandomGenerator.h"
#include "core/tables/RowIdLists.h"
#include "core/tables/StreamComposer.h"
#include "core/tables/pack/Encryption.h"

namespace TableManager {
namespace {

template <class Key, class Value>
using Groups = std::map<Key, std::vector<Value>>;

// What play and the shop ask for many times, gathered once for each load.
struct Lookups {
  Groups<int, int> targetIds;
  Groups<int, int> scores;
  Groups<int, RowPtr<TableHeader_RoundFactorGroup>> roundFactors;
  Groups<Enum_ItemType, StoreItem> storeItems;
  std::map<Enum_Emoticon, RowPtr<TableHeader_EmoticonData>> emoticons;
};

// The span points into the group itself, so it ends when the lookups are rebuilt or cleared.
template <class Key, class Value>
std::span<const Value> GroupOf(const Groups<Key, Value>& groups, Key key) {
  const auto group = groups.find(key);
  return group == groups.end() ? std::span<const Value>() : group->second;
}

template <class Row>
RowPtr<Row> FirstRow(auto matches) {
  for (const RowPtr<Row>& row : GetRows<Row>()) {
    if (matches(*row)) return row;
  }
  return nullptr;
}

std::vector<std::string> TableNames() {
  std::vector<std::string> names;
  for (const TableType type : EnumValues<TableType>()) {
    // Max is only the count and has no table.
    if (type != TableType::Max) names.push_back(EnumName(type));
  }
  return names;
}

// The first matching relation decides, and DetailClass is tested before BaseClass, so a name that
// matches both counts as a child. While Relationship itself is loading there are no relations yet,
// and the answer is NoInheritance.
eClassType InheritanceOf(std::string_view tableName) {
  for (const auto& relation : GetRows<TableHeader_Relationship>()) {
    if (Text::Contains(tableName, relation->DetailClass)) return eClassType::InheritanceChild;
    if (Text::Contains(tableName, relation->BaseClass)) return eClassType::InheritanceMother;
  }
  return eClassType::NoInheritance;
}

void GatherEmoticons(Lookups& lookups) {
  for (const auto& row : GetRows<TableHeader_EmoticonData>()) {
    // One row per type is a rule of the data: GetEmoticonData can return only one, so a second
    // stops the load.
    if (!lookups.emoticons.emplace(row->Type, row).second) {
      throw TableError(Format("EmoticonData has two rows of the type {0}", row->Type));
    }
  }
}

void GatherStoreItems(Lookups& lookups) {
  for (const auto& row : GetRows<TableHeader_Store_New4>()) {
    // A DisplayOption of 0 keeps a row out of the shop lists; GetData still finds it.
    if (row->DisplayOption == 0) continue;
    if (const auto item = GetData<TableHeader_ItemBase>(row->ItemTableID)) {
      lookups.storeItems[item->ItemType].push_back({row, item});
    } else {
      // A listed row without its item is logged and left out, so both pointers of a StoreItem are
      // set.
      Debug::LogError(Format("Not Exist Store item ID!! >> {0}", row->ItemTableID));
    }
  }
}

// Registering the rules and listing the keys both build them here, so the two always agree.
template <class Stage>
std::string ExposureID(const Stage& stage) {
  return Format("TableHeader.TableHeader_{0}_{1}", Stage::kTable, stage.ID);
}

template <class Stage>
std::vector<std::string> ExposureIDs(Enum_PlayHistoryType type) {
  std::vector<std::string> ids;
  for (const auto& stage : GetRows<Stage>()) {
    if (stage->HistoryType == type) ids.push_back(ExposureID(*stage));
  }
  return ids;
}

template <class Stage>
void RegisterExposureRules() {
  for (const auto& stage : GetRows<Stage>()) PerRun<SchedulePort>().LoadData(ExposureID(*stage), stage->ExposureRule);
}

// The callers need no check of their own for an unknown group: they get an empty span and the
// error is logged once per call.
std::span<const int> ScoresOf(int groupId) {
  const std::span<const int> scores = GroupOf(PerRun<Lookups>().scores, groupId);
  if (scores.empty()) Debug::LogError(Format("Not Exist Score Group ID {0}", groupId));
  return scores;
}

constexpr TableType ModelTableOf(Enum_EquipType type) {
  switch (type) {
    case Enum_EquipType::Bow: return TableType::BowResource;
    case Enum_EquipType::Arrow: return TableType::ArrowResource;
    case Enum_EquipType::Crosshair: return TableType::CrosshairResource;
    case Enum_EquipType::Arm: return TableType::ArmResource;
    // No row type has Max as its table, so GetItemShapeData gives null for other kinds.
    default: return TableType::Max;
  }
}

// "5" or "1~10"
bool Covers(std::string_view range, int id) {
  const std::vector<std::string> ends = Text::Split(range, '~');
  return Text::Parse<int>(ends.front()) <= id && id <= Text::Parse<int>(ends.back());
}

}  // namespace

void Clear() {
  // The lookups hold row pointers too, and would keep old rows alive after the tables are gone.
  PerRun<Lookups>() = {};
  TableDataManager::Clear();
}

bool LoadTables(std::string_view pack) {
  const std::optional<Encryption::Tables> texts =
      Encryption::ProcessDecryption(pack, Settings::Get("table_pack_password"));
  // Nothing has been registered yet at this point, so a pack that cannot be opened leaves no
  // partial load.
  if (!texts) {
    Debug::LogError("The table pack cannot be opened: it is damaged, or the setting table_pack_password is wrong");
    return false;
  }

  for (const std::string& name : TableNames()) {
    const auto text = texts->find(name);
    if (text == texts->end()) {
      Debug::LogError("Not Exist TableData >> " + name);
      // A table missing from the pack is logged and skipped; the load still goes on and can
      // succeed.
      continue;
    }
    Debug::Log(name + " ==> try Load ");
    LoadFromStream(name, text->second);
    Debug::Log(name + " Loaded");
  }
  LoadDataFromTables();
  return true;
}

bool ReplaceTables(std::string_view pack) {
  // The places must be empty before loading, because AddData throws for a table that is already
  // there.
  TableDataManager::TableSet loaded = TableDataManager::Exchange({});
  Lookups lookups = std::exchange(PerRun<Lookups>(), {});
  try {
    if (LoadTables(pack)) return true;
  } catch (const std::exception& error) {
    Debug::LogError(error.what());
  }
  // This also drops whatever the failed load had registered. Only the pointers to the tables move,
  // so spans into the restored rows still hold.
  TableDataManager::Exchange(std::move(loaded));
  PerRun<Lookups>() = std::move(lookups);
  return false;
}

bool LoadTablesFromFile(const std::filesystem::path& packFile) {
  // An unreadable file is passed on as an empty pack.
  return LoadTables(Files::TryRead(packFile).value_or(""));
}

void LoadTablesAll() {
  for (const std::string& name : TableNames()) {
    LoadFromStream(name, Files::Read(Paths::Content() / "resources/ReferencesTable" / (name + ".txt")));
    Debug::Log(name + " Loaded");
  }
  LoadDataFromTables();
}

// Registers one table and leaves the lookups as they are. Relationship must be loaded before any
// table that takes part in inheritance.
void LoadFromStream(std::string_view name, std::string_view text) {
  StreamComposer::Compose(name, text, InheritanceOf(name));
}

void LoadDataFromTables() {
  // Starts from empty lookups, since a second run would otherwise add every row to its group
  // again. Rows are added in table order, which makes a score's position in its group the index
  // that GetScore takes.
  Lookups& lookups = PerRun<Lookups>() = {};
  for (const auto& row : GetRows<TableHeader_TargetGroup>()) lookups.targetIds[row->GroupID].push_back(row->TargetID);
  for (const auto& row : GetRows<TableHeader_TargetScoreAreaGroup>())
    lookups.scores[row->GroupID].push_back(row->Score);
  for (const auto& row : GetRows<TableHeader_RoundFactorGroup>()) lookups.roundFactors[row->GroupID].push_back(row);
  GatherEmoticons(lookups);
  GatherStoreItems(lookups);
  // The rules go out last, after the steps that throw for bad emoticon rows, so such a load hands
  // nothing to the SchedulePort.
  RegisterExposureRules<TableHeader_RandomStageData>();
  RegisterExposureRules<TableHeader_BingoStageData>();
}

template <class T>
T GetConfigValue(std::string_view key) {
  const auto row = GetData<TableHeader_CommonConfig>(key);
  if (!row) return T();
  if constexpr (std::is_same_v<T, std::string>) {
    return row->Value1;
  } else if constexpr (std::is_same_v<T, bool>) {
    // Read as a number: "2" is true, "0" and "-1" are false.
    return Text::Parse<int>(row->Value1) > 0;
  } else {
    return Text::Parse<T>(row->Value1);
  }
}

// The template's body is visible only in this file, so another value type needs its own line here
// to link.
template int GetConfigValue(std::string_view);
template int64_t GetConfigValue(std::string_view);
template float GetConfigValue(std::string_view);
template bool GetConfigValue(std::string_view);
template std::string GetConfigValue(std::string_view);

template <class Row>
RowPtr<Row> GetItemShapeData(int itemId) {
  const auto item = GetData<TableHeader_ItemBase>(itemId);
  // The kind is checked before the lookup because the resource tables have separate IDs: a bow's
  // ResourceID may also exist in ArrowResource, where it means another model.
  return item && ModelTableOf(item->EquipType) == Row::kTable ? GetData<Row>(item->ResourceID) : nullptr;
}

template RowPtr<TableHeader_BowResource> GetItemShapeData(int);
template RowPtr<TableHeader_ArrowResource> GetItemShapeData(int);
template RowPtr<TableHeader_CrosshairResource> GetItemShapeData(int);
template RowPtr<TableHeader_ArmResource> GetItemShapeData(int);

std::string GetItemSprIcon(Enum_ItemType type, int itemId, bool isBig) {
  // Takes either an item type with an equip type, or an effect type alone, and passes them to the
  // matching overload.
  const auto iconOf = [isBig](auto... kind) {
    return isBig ? CommonDefines::GetDefaultItemIconName(kind...) : CommonDefines::GetDefaultItemSmallIconName(kind...);
  };
  // Without an item, the caller's type picks the icon. From here on type is ignored and the item's
  // own types count.
  if (itemId <= 0) return iconOf(type, Enum_EquipType::none);

  const auto item = GetData<TableHeader_ItemBase>(itemId);
  if (!item) return {};
  if (std::string icon = iconOf(item->ItemType, item->EquipType); !icon.empty()) return icon;

  // No icon for the item's kind, so the first of its effects that has one supplies it.
  std::vector<RowPtr<TableHeader_ItemEffect>> effects;
  StaticUtil::StringToItemEffect(item->EffectID, effects);
  for (const auto& effect : effects) {
    if (std::string icon = iconOf(effect->EffectType); !icon.empty()) return icon;
  }
  return {};
}

RowPtr<TableHeader_ItemBase> GetItemData(int storeId) {
  const auto store = GetData<TableHeader_Store_New4>(storeId);
  return store ? GetData<TableHeader_ItemBase>(store->ItemTableID) : nullptr;
}

std::span<const StoreItem> GetStoreItems(Enum_ItemType type) { return GroupOf(PerRun<Lookups>().storeItems, type); }

int GetInAppItemID(std::string_view productId) {
  const auto store = FirstRow<TableHeader_Store_New4>([&](const auto& row) { return row.ProductID == productId; });
  // 0 stands for a product that no store row has.
  return store ? store->ID : 0;
}

std::vector<RowPtr<TableHeader_Store_New4>> GetInAppItems() {
  std::vector<RowPtr<TableHeader_Store_New4>> products;
  for (const auto& row : GetRows<TableHeader_Store_New4>()) {
    if (!CommonDefines::IsEmptyString(row->ProductID)) products.push_back(row);
  }
  return products;
}

std::string GetIAPValue(const RowPtr<TableHeader_Store_New4>& row) {
  if (!row) return "-";
  const std::string price = PerRun<StorePort>().GetStoreProductFormatedPrice(row->ProductID);
  // The row's own price stands in while the store gives none: 4.5 is shown as $4.50.
  return price.empty() ? Format("${0:0.00}", row->IAPforGoogle) : price;
}

RowPtr<TableHeader_Hotdeal_New3> GetHotdealData() {
  const auto deals = GetRows<TableHeader_Hotdeal_New3>();
  // min_element gives the end of an empty list, which must not be dereferenced. On equal Order the
  // earlier row wins.
  return deals.empty() ? nullptr : *std::ranges::min_element(deals, {}, &TableHeader_Hotdeal_New3::Order);
}

RowPtr<TableHeader_FieldShapeData> GetFieldShapeData(int fieldId) {
  const auto field = GetData<TableHeader_FieldData>(fieldId);
  return field ? GetData<TableHeader_FieldShapeData>(field->FieldShapeID) : nullptr;
}

std::span<const RowPtr<TableHeader_RoundFactorGroup>> GetRoundsFactors(int groupId) {
  return GroupOf(PerRun<Lookups>().roundFactors, groupId);
}

std::span<const int> GetTargetIDs(std::string_view groupIds, const RandomGenerator& random, int index) {
  const std::vector<std::string> choices = Text::Split(groupIds, ',');
  // GetRange gets the number of choices as its upper bound, and its result is used as an index
  // directly, so it has to stay below that bound. With "3,7" it picks 0 or 1, hence group 3 or 7.
  const std::optional<int> groupId = Text::TryParse<int>(choices[random.GetRange(index, 0, std::ssize(choices))]);
  return groupId ? GroupOf(PerRun<Lookups>().targetIds, *groupId) : std::span<const int>();
}

int GetScore(int groupId, int index) {
  const std::span<const int> scores = ScoresOf(groupId);
  // With 3 scores the valid indexes are 0 to 2; others give 0, as an unknown group does.
  return index >= 0 && index < std::ssize(scores) ? scores[index] : 0;
}

// min and max are read as well as written, so the caller sets them first: 0 and 0 with scores 6
// and 10 become 0 and 10. An unknown group leaves them unchanged.
void GetScoreRange(int groupId, int& min, int& max) {
  for (const int score : ScoresOf(groupId)) {
    min = std::min(min, score);
    max = std::max(max, score);
  }
}

// result is not emptied first. Scores 10, 9, 10 with a target of 10 append 0 and 2.
void GetScoreIndex(std::vector<int>& result, int groupId, int targetScore) {
  const std::span<const int> scores = ScoresOf(groupId);
  for (int i = 0; i < std::ssize(scores); ++i) {
    if (scores[i] == targetScore) result.push_back(i);
  }
}

std::string GetRandomStageExposureID(const TableHeader_RandomStageData& stage) { return ExposureID(stage); }

std::string GetBingoStageExposureID(const TableHeader_BingoStageData& stage) { return ExposureID(stage); }

std::vector<std::string> GetRandomStagesExposureIDList(Enum_PlayHistoryType type) {
  return ExposureIDs<TableHeader_RandomStageData>(type);
}

std::vector<std::string> GetBingoStagesExposureIDList(Enum_PlayHistoryType type) {
  return ExposureIDs<TableHeader_BingoStageData>(type);
}

int GetAvailableLevel(Enum_GameMode_Type type) {
  const auto unlock = FirstRow<TableHeader_ModeUnlockLevel_New2>([&](const auto& row) { return row.GameMode == type; });
  // 0 means that no row names the mode.
  return unlock ? unlock->LV : 0;
}

// Rows are tried in table order and the first range that covers the league wins, so overlapping
// ranges depend on their order.
Enum_RankingType GetRankingType(int leagueId) {
  const auto ranking = FirstRow<TableHeader_RankingProperty>(
      [&](const auto& row) { return Covers(row.DetailInfoAndRewardIDs, leagueId); });
  return ranking ? ranking->RankingType : Enum_RankingType::Max;
}

RowPtr<TableHeader_EmoticonData> GetEmoticonData(Enum_Emoticon type) {
  const auto& emoticons = PerRun<Lookups>().emoticons;
  // find, unlike operator[], adds no null entry for a type without a row.
  const auto found = emoticons.find(type);
  return found == emoticons.end() ? nullptr : found->second;
}

std::string GetAIProfileImgName(std::string_view name) {
  const auto opponent = FirstRow<TableHeader_DummyAIData>([&](const auto& row) { return row.Name == name; });
  return opponent ? opponent->ProfileURL : "";
}

}  // namespace TableManager
