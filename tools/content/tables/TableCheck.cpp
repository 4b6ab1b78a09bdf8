/*
 * Turns broken rules into messages and looks up the keys that cells name, adding to the list of
 * faults instead of stopping at the first.
 */
#include "content/tables/TableCheck.h"

#include "base/Text.h"
#include "content/ContentError.h"

void TableCheck::Expect(TableType table, bool holds, std::string_view rule, int line) {
  // The error is built for its text alone and never thrown.
  if (!holds) m_faults.emplace_back(ContentError(SheetOf(table).Source(), line, std::string(rule)).what());
}

void TableCheck::Refers(TableType table, int line, const std::string& text, const Keys& keys, Cell cell) {
  const auto check = [&](const std::string& key) {
    if (cell != Cell::One && (key.empty() || key == "0" || key == "none")) return;
    Expect(table, keys.values.contains(key), keys.what + " " + key, line);
  };
  if (cell == Cell::One || cell == Cell::Optional || text == "0" || text == "none") return check(text);

  const std::vector<std::string> pieces = Text::Split(text, ',');
  // "12,3,15" checks item 12 with its count 3, then item 15, which is reported for having none.
  for (size_t i = 0; i < pieces.size(); i += cell == Cell::IdsAndCounts ? 2 : 1) {
    check(pieces[i]);
    if (cell == Cell::IdsAndCounts) {
      const bool hasCount = i + 1 < pieces.size() && Text::TryParse<int>(pieces[i + 1]);
      Expect(table, hasCount, "the item " + pieces[i] + " needs a count", line);
    }
  }
}
