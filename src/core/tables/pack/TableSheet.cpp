/*
 * Checks authored CSV tables against the program's row types and brings their cells into the form
 * a pack holds. The constructor does all the checking: it derives the expected columns from the
 * row type, compares the header, removes note columns, then normalises each cell and looks for
 * repeated IDs. A sheet that was constructed is therefore ready for PackText, and BuildTablePack
 * only names the texts and passes them on to be encrypted.
 */
#include "core/tables/pack/TableSheet.h"

#include <algorithm>
#include <set>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Text.h"
#include "core/tables/AllRows.h"
#include "core/tables/Table.h"
#include "core/tables/pack/Encryption.h"
#include "core/tables/pack/TableCell.h"

namespace {

struct Column {
  std::string name;
  // Gives the cell as it goes into the pack, or throws TableError saying what it should be.
  std::string (*normalise)(const std::string& cell);
};

template <class Value>
std::string Normalise(const std::string& cell) {
  if constexpr (std::is_same_v<Value, std::string>) {
    // PackText joins cells with ";" and has no escaping, so a separator inside a text would shift
    // every cell after it.
    if (cell.find_first_of(";\r\n") != std::string::npos) throw TableError("a text without \";\" and line breaks");
    return cell.empty() ? "none" : cell;
  } else if constexpr (NamedEnum<Value>) {
    const std::optional<Value> value = ParseEnum<Value>(cell);
    // The parsed value must also be among the listed members. Returning its name gives the pack
    // one spelling.
    if (value && std::ranges::count(EnumValues<Value>(), *value) > 0) return EnumName(*value);
    throw TableError(Format("one of {0}", EnumDeclaration(Value{})));
  } else {
    if (const std::optional<Value> value = Text::TryParse<Value>(cell)) {
      // Whole numbers are written anew from their value; other numbers keep the author's digits,
      // so nothing is lost to rounding.
      return std::is_integral_v<Value> ? ToText(*value) : std::string(Text::Trim(cell));
    }
    throw TableError(std::is_integral_v<Value> ? Format("a whole number of {0} bits", 8 * sizeof(Value)) : "a number");
  }
}

// Visits a default-constructed row just for the names and types of its fields. The visiting order
// is also the one in which TableCell::ReadRow takes cells.
std::vector<Column> ColumnsOf(TableType type) {
  std::vector<Column> columns;
  const auto add = [&]<class Value>(std::string_view name, const Value&) {
    columns.push_back({std::string(name), &Normalise<Value>});
  };
  ForEachRowType([&]<class Row>() {
    if (Row::kTable == type) Row().VisitFields(add);
  });
  return columns;
}

void DropNotes(std::vector<std::string>& cells, const std::vector<std::string>& header) {
  // Runs backwards so that an erase does not move cells still to be looked at: in "ID,#note,Name"
  // index 1 goes and Name slides from 2 to 1.
  for (size_t i = header.size(); i-- > 0;) {
    if (header[i].starts_with('#')) cells.erase(cells.begin() + i);
  }
}

}  // namespace

TableSheet::TableSheet(TableType type, std::string_view csv, std::string source)
    : m_type(type), m_source(std::move(source)), m_rows(Csv::Parse(csv, m_source)) {
  const auto error = [this](int line, const std::string& text) {
    return CsvError(Format("{0}:{1}: {2}", m_source, line, text));
  };
  const std::vector<Column> columns = ColumnsOf(type);
  // Copied before the header row is erased, and with its note columns, since the data rows still
  // contain theirs.
  const std::vector<std::string> header = m_rows.empty() ? std::vector<std::string>() : m_rows.front().cells;

  std::vector<std::string> named = header;
  DropNotes(named, header);
  if (!std::ranges::equal(named, columns, {}, {}, &Column::name)) {
    std::vector<std::string> expected;
    for (const Column& column : columns) expected.push_back(column.name);
    throw error(1, "the header must be " + Text::Join(expected, ","));
  }
  m_rows.erase(m_rows.begin());

  std::set<std::string> keys;
  for (auto& [line, cells] : m_rows) {
    // Must come before DropNotes, which erases by header position and needs a cell under each
    // name.
    if (cells.size() != header.size())
      throw error(line, Format("{0} cells under {1} columns", cells.size(), header.size()));
    DropNotes(cells, header);
    for (size_t i = 0; i < columns.size(); ++i) {
      try {
        cells[i] = columns[i].normalise(cells[i]);
      } catch (const TableError& expected) {
        // The exception's text is the expectation, and the cell still holds what the author typed:
        // "Level must be a whole number of 32 bits, not "x"".
        throw error(line, Format("{0} must be {1}, not \"{2}\"", columns[i].name, expected.what(), cells[i]));
      }
    }
    // The first column left after the notes is the key, compared in its normalised form.
    if (!keys.insert(cells.front()).second) throw error(line, Format("the ID {0} is used twice", cells.front()));
  }
}

std::vector<TableSheet> TableSheet::ReadAll(const std::filesystem::path& folder) {
  std::vector<TableSheet> sheets;
  for (const TableType type : EnumValues<TableType>()) {
    if (type == TableType::Max) continue;
    const std::filesystem::path file = folder / (EnumName(type) + ".csv");
    sheets.emplace_back(type, Files::Read(file), file.string());
  }
  return sheets;
}

std::string TableSheet::PackText() const {
  std::string text;
  // Rows 1,a and 2,b become "1;a;2;b;", so a reader finds the rows only by counting columns.
  for (const Csv::Row& row : m_rows) {
    for (const std::string& cell : row.cells) text.append(cell).push_back(TableCell::kSeparator);
  }
  return text;
}

std::string BuildTablePack(const std::vector<TableSheet>& sheets, std::string_view password) {
  std::vector<Zip::Entry> entries;
  for (const TableSheet& sheet : sheets) {
    entries.push_back({EnumName(sheet.Type()) + Encryption::kTableExtension, sheet.PackText()});
  }
  return Encryption::BuildPack(entries, password);
}
