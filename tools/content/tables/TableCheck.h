/*
 * Gives table rules typed rows to read and sets of keys to look up, and gathers what fails as
 * text. Rows parses its sheet anew on each call, so loops inside loops should fetch rows once.
 * References are compared as text, and failures end in Expect, which lets checking go on. The
 * sheets are held by reference and must outlive the check.
 */
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/Format.h"
#include "core/tables/pack/TableCell.h"
#include "core/tables/pack/TableSheet.h"

// The tables as typed rows that know their line, and the faults found in them so far.
class TableCheck {
 public:
  // Inheriting from Row lets rules read the columns directly and use pointers to members of Row.
  template <class Row>
  struct Located : Row {
    int line = 0;
  };

  // What a column may refer to.
  struct Keys {
    // The start of the message; the missing key is added behind it.
    std::string what;
    std::set<std::string> values;
  };

  // How a cell names keys. In all but `One`, "0" and "none" name nothing.
  enum class Cell { One, Optional, List, IdsAndCounts };

  explicit TableCheck(const std::vector<TableSheet>& sheets) : m_sheets(sheets) {}

  template <class Row>
  std::vector<Located<Row>> Rows() const {
    std::vector<Located<Row>> rows;
    for (const Csv::Row& written : SheetOf(Row::kTable).Rows()) {
      TableCell::ReadRow(written.cells.begin(), rows.emplace_back());
      rows.back().line = written.line;
    }
    return rows;
  }

  template <class Row>
  Keys IdsOf() const {
    Keys keys{Format("{0} has no row", Row::kTable)};
    // The first cell is taken as written, while numbers in Refers are printed by ToText, so an id
    // written "07" would not match a 7. Duplicates merge unnoticed.
    for (const Csv::Row& written : SheetOf(Row::kTable).Rows()) keys.values.insert(written.cells.front());
    return keys;
  }

  template <class Row>
  Keys GroupsOf() const {
    Keys keys{Format("{0} has no group", Row::kTable)};
    for (const Row& row : Rows<Row>()) keys.values.insert(ToText(row.GroupID));
    return keys;
  }

  template <class Row>
  void Expect(const Located<Row>& row, bool holds, std::string_view rule) {
    Expect(Row::kTable, holds, rule, row.line);
  }
  void Expect(TableType table, bool holds, std::string_view rule, int line = 1);

  template <class Row>
  void Refers(const Located<Row>& row, const FormatArg& value, const Keys& keys, Cell cell = Cell::One) {
    Refers(Row::kTable, row.line, ToText(value), keys, cell);
  }

  // The same for a whole column.
  template <class Row, class Value>
  void Refers(Value Row::*column, const Keys& keys, Cell cell = Cell::One) {
    for (const Located<Row>& row : Rows<Row>()) Refers(row, row.*column, keys, cell);
  }

  template <class Row>
  void ExpectIdsFromOne() {
    int id = 0;
    // The count goes on after a fault: ids 1, 3, 4 blame both the second and the third row.
    for (const Located<Row>& row : Rows<Row>()) Expect(row, row.ID == ++id, "the ids must run from 1, in order");
  }

  const std::vector<std::string>& Faults() const { return m_faults; }

 private:
  // The table's enum value is its index, so the sheets must be in the order of TableType; `at`
  // throws if one is missing.
  const TableSheet& SheetOf(TableType table) const { return m_sheets.at(static_cast<size_t>(table)); }
  void Refers(TableType table, int line, const std::string& text, const Keys& keys, Cell cell);

  const std::vector<TableSheet>& m_sheets;
  std::vector<std::string> m_faults;
};
