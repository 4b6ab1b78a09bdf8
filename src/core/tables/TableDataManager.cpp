/*
 * Holds the loaded tables in one registry, where a table's type is its position. Reads and changes
 * of a single table go through Slot, while Clear and Exchange act on the whole set.
 */
#include "core/tables/TableDataManager.h"

#include <utility>

#include "base/Format.h"
#include "base/PerRun.h"
#include "core/tables/StoreRows.h"

namespace TableDataManager {
namespace {

struct Registry {
  TableSet tables;
};

// TableType::Max is the size of the set, so at() throws for it.
std::unique_ptr<TableDataForm>& Slot(TableType type) { return PerRun<Registry>().tables.at(static_cast<size_t>(type)); }

}  // namespace

void AddData(std::unique_ptr<TableDataForm> table) {
  std::unique_ptr<TableDataForm>& slot = Slot(table->Type());
  // A loaded table is not overwritten; Remove, Clear or Exchange must empty its place first.
  if (slot) throw TableError(Format("TableName Duplicated name:{0}", table->Type()));
  slot = std::move(table);
}

void Remove(TableType type) { Slot(type).reset(); }

void Clear() { PerRun<Registry>() = {}; }

TableSet Exchange(TableSet tables) { return std::exchange(PerRun<Registry>().tables, std::move(tables)); }

const TableDataForm* GetForm(TableType type) { return Slot(type).get(); }

RowPtr<TableHeader_Store_New4> GetShopDataForRecover(int tableId) {
  const auto* store = GetForm<TableHeader_Store_New4>();
  if (!store) return nullptr;

  RowPtr<TableHeader_Store_New4> smallest;
  for (const auto& row : store->Rows()) {
    // The strict < keeps the earlier row on a tie: Amounts 10, 5, 5 give the second row.
    if (row->ItemTableID == tableId && (!smallest || row->Amount < smallest->Amount)) smallest = row;
  }
  return smallest;
}

RowPtr<TableHeader_Store_New4> GetShopDataByID(int id) { return Key2Item<TableHeader_Store_New4>(id); }

}  // namespace TableDataManager
