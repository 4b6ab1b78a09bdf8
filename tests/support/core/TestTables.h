#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/Format.h"
#include "core/tables/TableManager.h"

// Loads and changes the data tables of the current run. A change lasts until the tables are loaded again, as the game's
// start-up does.
//
//   TestTables::LoadShipped();
//   TestTables::SetConfig("ChallengeSaga_Stamina_Max", 3);
//   TestTables::Edit<TableHeader_ItemBase>(1, [](auto& bow) { bow.DefaultDurability = 10; });
//   TestTables::Put(TableHeader_Reward{.ID = 900, .Chip = 50});
namespace TestTables {

// Straight from data/tables, so no content build is needed.
void LoadShipped();

void SetConfig(const std::string& key, const FormatArg& value);
void RemoveConfig(std::string_view key);
// Consent to targeted ads is due: the player has declined it, every country asks for it, and the reminder that
// `remindIntervalKey` names comes after each showing, up to five times.
void DueTargetedAdConsent(const std::string& remindIntervalKey);

// Replaces a whole table, loaded or not.
template <class Row>
void Set(const std::vector<RowPtr<Row>>& rows) {
  auto table = std::make_unique<Table<Row>>();
  for (const RowPtr<Row>& row : rows) table->Add(row);
  TableDataManager::Remove(Row::kTable);
  TableDataManager::AddData(std::move(table));
  TableManager::LoadDataFromTables();
}

template <class Row>
void Set(std::initializer_list<Row> rows) {
  std::vector<RowPtr<Row>> shared;
  for (const Row& row : rows) shared.push_back(std::make_shared<Row>(row));
  Set(shared);
}

// Changes a row in place, so that whoever holds it sees the change. Leave its ID alone.
template <class Row>
void Edit(RowKey<Row> id, auto change) {
  const RowPtr<Row> row = TableManager::GetData<Row>(id);
  ASSERT_TRUE(row) << EnumName(Row::kTable) << " has no row " << id;
  change(const_cast<Row&>(*row));
  TableManager::LoadDataFromTables();
}

// Overwrites the row with this ID, or appends one.
template <class Row>
void Put(const Row& row) {
  if (TableManager::GetData<Row>(row.ID)) return Edit<Row>(row.ID, [&](Row& old) { old = row; });
  const auto loaded = TableManager::GetRows<Row>();
  std::vector<RowPtr<Row>> rows(loaded.begin(), loaded.end());
  rows.push_back(std::make_shared<Row>(row));
  Set(rows);
}

template <class Row>
void Remove(RowKey<Row> id) {
  const auto loaded = TableManager::GetRows<Row>();
  std::vector<RowPtr<Row>> rows(loaded.begin(), loaded.end());
  std::erase_if(rows, [&](const RowPtr<Row>& row) { return row->ID == id; });
  Set(rows);
}

}  // namespace TestTables
