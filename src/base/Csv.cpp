/*
 * Reads separated text into rows of cells and writes single rows back. The reader eats its view
 * from the front, one row at a time, and counts lines as it goes, so that rows and errors can name
 * their place. Cells are copied out, but the text and source name must outlive the reader.
 */
#include "base/Csv.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"

namespace Csv {
namespace {

class Reader {
 public:
  Reader(std::string_view text, std::string_view source, char separator)
      : m_rest(text), m_source(source), m_separator(separator) {}

  std::vector<Row> ReadRows() {
    Accept("\xEF\xBB\xBF");
    std::vector<Row> rows;
    while (!m_rest.empty()) {
      // Blank lines yield no row but still count.
      if (!AcceptLineBreak()) rows.push_back(ReadRow());
    }
    return rows;
  }

 private:
  Row ReadRow() {
    Row row{.line = m_line};
    do {
      row.cells.push_back(Accept("\"") ? ReadQuotedCell() : ReadPlainCell());
    } while (Accept({&m_separator, 1}));
    if (!m_rest.empty() && !AcceptLineBreak()) Fail("text follows a closing quote");
    return row;
  }

  std::string ReadPlainCell() {
    // The closing zero ends the set for find_first_of. If none is found, the cell takes the rest.
    const char ends[] = {m_separator, '\r', '\n', '\0'};
    const std::string_view cell = m_rest.substr(0, m_rest.find_first_of(ends));
    m_rest.remove_prefix(cell.size());
    return std::string(cell);
  }

  std::string ReadQuotedCell() {
    std::string cell;
    for (;;) {
      if (!Text::Contains(m_rest, "\"")) Fail("a quote is never closed");
      cell += Text::TakeUntil(m_rest, '"');
      // A second quote right behind the first stands for a quote in the cell: "a""b" reads as a"b.
      if (!Accept("\"")) break;
      cell += '"';
    }
    // Counted only once the cell is closed, so an unclosed quote is reported at the line where its
    // cell began.
    m_line += static_cast<int>(std::ranges::count(cell, '\n'));
    return cell;
  }

  bool Accept(std::string_view text) {
    if (!m_rest.starts_with(text)) return false;
    m_rest.remove_prefix(text.size());
    return true;
  }

  bool AcceptLineBreak() {
    // The pair goes first, or "\r\n" would count as two lines.
    if (!Accept("\r\n") && !Accept("\n") && !Accept("\r")) return false;
    ++m_line;
    return true;
  }

  [[noreturn]] void Fail(const char* reason) const { throw CsvError(Format("{0}:{1}: {2}", m_source, m_line, reason)); }

  std::string_view m_rest;
  std::string_view m_source;
  char m_separator;
  int m_line = 1;
};

}  // namespace

std::vector<Row> Parse(std::string_view text, std::string_view source, char separator) {
  return Reader(text, source, separator).ReadRows();
}

std::string WriteRow(const std::vector<std::string>& cells, char separator) {
  const char special[] = {separator, '"', '\r', '\n', '\0'};
  std::vector<std::string> written;
  for (const std::string& cell : cells) {
    // Quoted, since ReadRows would skip the blank line.
    const bool wouldBeEmptyLine = cell.empty() && cells.size() == 1;
    const bool needsQuotes = wouldBeEmptyLine || cell.find_first_of(special) != std::string::npos;
    written.push_back(needsQuotes ? '"' + Text::Replace(cell, "\"", "\"\"") + '"' : cell);
  }
  return Text::Join(written, {&separator, 1}) + '\n';
}

}  // namespace Csv
