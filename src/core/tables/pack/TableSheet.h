#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/Csv.h"
#include "core/tables/TableType.h"

// A table as it is authored: CSV under a header row that names the columns in order. A column whose name starts with
// "#" holds notes and is dropped; an empty text cell becomes "none".
class TableSheet {
 public:
  // Checks columns, cell types and keys. Throws CsvError.
  TableSheet(TableType type, std::string_view csv, std::string source);

  // Every table, in the order of TableType, from "<name>.csv".
  static std::vector<TableSheet> ReadAll(const std::filesystem::path& folder);

  TableType Type() const { return m_type; }
  const std::string& Source() const { return m_source; }
  const std::vector<Csv::Row>& Rows() const { return m_rows; }

  // The table's text in a pack: every cell followed by ";". A line break between rows would become part of a text key.
  std::string PackText() const;

 private:
  TableType m_type;
  std::string m_source;
  std::vector<Csv::Row> m_rows;
};

// The enciphered pack of these tables.
std::string BuildTablePack(const std::vector<TableSheet>& sheets, std::string_view password);
