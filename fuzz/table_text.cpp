// The text of one table, as it lies in the table pack: cells cut by ";".
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "core/tables/TableManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  const TableType type = EnumValues<TableType>()[input.Pick(EnumValues<TableType>().size() - 1)];  // not Max
  TableManager::Clear();
  try {
    TableManager::LoadFromStream(EnumName(type), input.Rest());
    TableManager::LoadDataFromTables();
  } catch (const TableError&) {
  }
  return 0;
}
