#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableDataManager.h"
#include "core/tables/TableEnums.h"

class RandomGenerator;

// The way to the game's data tables. A lookup in a table that is not loaded, or of a row that is not there, gives null,
// 0 or nothing. Rows may be kept; spans and lists last until the tables are cleared.
//
//   const auto item = TableManager::GetData<TableHeader_ItemBase>(id);
//   for (const auto& stage : TableManager::GetRows<TableHeader_ChallengeSagaData>()) ...
namespace TableManager {

// Loading

void Clear();
// Takes the bytes of a table pack, and follows a Clear. Gives false, with an error logged, for a pack that cannot be
// opened; throws TableError at the first table with a bad cell or key.
bool LoadTables(std::string_view pack);
bool LoadTablesFromFile(const std::filesystem::path& packFile);
// Reads a pack beside the loaded tables and puts it in their place only once all of it is read. A pack that cannot
// be read, or that throws, leaves the loaded tables and lookups as they were, and gives false with the error logged.
bool ReplaceTables(std::string_view pack);
// For development: reads each table's plain text from the resource "ReferencesTable/<name>".
void LoadTablesAll();
void LoadFromStream(std::string_view name, std::string_view text);
// Builds the derived lookups anew from the loaded tables.
void LoadDataFromTables();

// Rows

template <class Row>
RowPtr<Row> GetData(RowKey<Row> id) {
  return TableDataManager::Key2Item<Row>(id);
}

// In table order.
template <class Row>
std::span<const RowPtr<Row>> GetRows() {
  const Table<Row>* table = TableDataManager::GetForm<Row>();
  return table ? table->Rows() : std::span<const RowPtr<Row>>();
}

// A CommonConfig value as int, int64_t, float, bool (above 0) or std::string; T's default for a missing key. Throws
// FormatError for a value that is no number.
template <class T>
T GetConfigValue(std::string_view key);

// Items and the store

struct StoreItem {
  RowPtr<TableHeader_Store_New4> store;
  RowPtr<TableHeader_ItemBase> item;
};

template <class Row>
RowPtr<Row> GetItemDetailData(int itemId) {
  return GetData<Row>(itemId);
}

// The model row of a piece of equipment; null unless Row is the Bow-, Arrow-, Crosshair- or ArmResource of its kind.
template <class Row>
RowPtr<Row> GetItemShapeData(int itemId);

std::string GetItemSprIcon(Enum_ItemType type, int itemId, bool isBig);
// The item that a store row sells.
RowPtr<TableHeader_ItemBase> GetItemData(int storeId);
// The listed products of one item type, in table order.
std::span<const StoreItem> GetStoreItems(Enum_ItemType type);
// The store row of an app-store product.
int GetInAppItemID(std::string_view productId);
std::vector<RowPtr<TableHeader_Store_New4>> GetInAppItems();
// A real-money price as it is shown.
std::string GetIAPValue(const RowPtr<TableHeader_Store_New4>& row);
// The deal with the lowest Order.
RowPtr<TableHeader_Hotdeal_New3> GetHotdealData();

// Fields and targets. An unknown score group logs an error.

RowPtr<TableHeader_FieldShapeData> GetFieldShapeData(int fieldId);
// Empty for an unknown group.
std::span<const RowPtr<TableHeader_RoundFactorGroup>> GetRoundsFactors(int groupId);
// The targets of one of the comma-separated groups, picked by the generator's value at `index`. Empty when that names
// no group.
std::span<const int> GetTargetIDs(std::string_view groupIds, const RandomGenerator& random, int index);
int GetScore(int groupId, int index);
// Widens [min, max] to hold every score of the group.
void GetScoreRange(int groupId, int& min, int& max);
// Appends the position of every ring with this score.
void GetScoreIndex(std::vector<int>& result, int groupId, int targetScore);

// Versus stages. `stage` points to a PvPStageInfo_New3, RandomStageData or BingoStageData row.

int GetEntryFee(const auto& stage) { return stage ? stage->EntryFee : 0; }
int GetRentFee(const auto& stage) { return stage ? stage->RentFee : 0; }
int GetTotalFee(const auto& stage) { return GetEntryFee(stage) + GetRentFee(stage); }
// Both players' stakes.
int GetRewardChip(const auto& stage) { return 2 * GetTotalFee(stage); }

// A bingo stage counts as random too, so ask IsBingoStage first.
constexpr bool IsBingoStage(int id) { return id > 200; }
constexpr bool IsRandomStage(int id) { return id > 100; }

// The keys under which the stages' availability rules are registered.
std::string GetRandomStageExposureID(const TableHeader_RandomStageData& stage);
std::string GetBingoStageExposureID(const TableHeader_BingoStageData& stage);
std::vector<std::string> GetRandomStagesExposureIDList(Enum_PlayHistoryType type);
std::vector<std::string> GetBingoStagesExposureIDList(Enum_PlayHistoryType type);

// The level that unlocks a mode.
int GetAvailableLevel(Enum_GameMode_Type type);
// Max for a league that no ranking covers.
Enum_RankingType GetRankingType(int leagueId);
RowPtr<TableHeader_EmoticonData> GetEmoticonData(Enum_Emoticon type);
std::string GetAIProfileImgName(std::string_view name);

}  // namespace TableManager
