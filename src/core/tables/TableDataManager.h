#pragma once

#include <array>
#include <memory>

#include "core/tables/Table.h"

// Owns the loaded tables. Most code reads them through TableManager.
namespace TableDataManager {

// Every loaded table, one place for each TableType.
using TableSet = std::array<std::unique_ptr<TableDataForm>, static_cast<size_t>(TableType::Max)>;

// Throws TableError when that table is already loaded.
void AddData(std::unique_ptr<TableDataForm> table);
void Remove(TableType type);
void Clear();
// Puts `tables` in place of the loaded ones and gives those back, so that a pack can be read while they wait aside.
TableSet Exchange(TableSet tables);

// Null when the table is not loaded.
const TableDataForm* GetForm(TableType type);

template <class Row>
const Table<Row>* GetForm() {
  return static_cast<const Table<Row>*>(GetForm(Row::kTable));
}

template <class Row>
RowPtr<Row> Key2Item(RowKey<Row> key) {
  const Table<Row>* table = GetForm<Row>();
  return table ? table->Find(key) : nullptr;
}

// The item's first store row with the smallest Amount: it prices repairs and refills.
RowPtr<TableHeader_Store_New4> GetShopDataForRecover(int tableId);
RowPtr<TableHeader_Store_New4> GetShopDataByID(int id);

}  // namespace TableDataManager
