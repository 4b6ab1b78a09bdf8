/*
 * Compose converts the text to UTF-8, cuts it into cells and picks the row type whose kTable
 * matches the name. ComposeRows then fills a row from each run of cells and registers the table
 * once all of them are read. A mother's cells are written into child rows that are already
 * registered, so both tables share one object. That needs the children to be loaded before their
 * mother; otherwise the mother gets rows of her own.
 */
#include "core/tables/StreamComposer.h"

#include <span>
#include <vector>

#include "base/Text.h"
#include "core/tables/AllRows.h"
#include "core/tables/TableDataManager.h"
#include "core/tables/pack/TableCell.h"

namespace StreamComposer {
namespace {

using Cells = std::span<const std::string_view>;

std::string FromUtf16(std::string_view bytes, bool isBigEndian) {
  std::u32string characters;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const char32_t unit = uint8_t(bytes[i + !isBigEndian]) << 8 | uint8_t(bytes[i + isBigEndian]);
    // A low surrogate joins the high one stored just before it: D83D, DE00 gives 0x10000 + (0x3D
    // << 10 | 0x200) = 0x1F600. A joined character is at least 0x10000, so it never passes for a
    // high surrogate.
    const bool endsPair = (unit & 0xFC00) == 0xDC00 && !characters.empty() && (characters.back() >> 10) == 0xD800 >> 10;
    if (endsPair) {
      characters.back() = 0x10000 + ((characters.back() & 0x3FF) << 10 | (unit & 0x3FF));
    } else {
      characters += unit;
    }
  }
  return Text::Encode(characters);
}

// Follows the byte-order mark.
std::string ToUtf8(std::string_view text) {
  if (text.starts_with("\xFF\xFE")) return FromUtf16(text.substr(2), false);
  if (text.starts_with("\xFE\xFF")) return FromUtf16(text.substr(2), true);
  return std::string(text.substr(text.starts_with("\xEF\xBB\xBF") ? 3 : 0));
}

// The cells are views into text, which must outlive them. "a;b;" gives "a", "b" and an empty third
// cell.
std::vector<std::string_view> Cut(std::string_view text) {
  std::vector<std::string_view> cells;
  for (size_t end; (end = text.find(TableCell::kSeparator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    cells.push_back(text.substr(0, end));
  }
  cells.push_back(text);
  return cells;
}

// The row of this key in a loaded table whose rows extend Mother's.
template <class Mother>
RowPtr<Mother> FindChildRow(std::string_view keyCell) {
  decltype(Mother::ID) key{};
  TableCell::Read(keyCell, key);
  RowPtr<Mother> child;
  ForEachRowType([&]<class Row>() {
    if constexpr (std::is_base_of_v<Mother, Row> && !std::is_same_v<Mother, Row>) {
      // The first child type that holds the key wins.
      if (!child) child = TableDataManager::Key2Item<Row>(key);
    }
  });
  return child;
}

template <class Mother, class... Rows>
constexpr bool HasChildren(std::tuple<Rows...>*) {
  // A class counts as a base of itself here, so a sum of 1 means no children.
  return (std::is_base_of_v<Mother, Rows> + ...) > 1;
}

template <class Row>
void ComposeRows(Cells cells, eClassType type) {
  size_t columns = 0;
  Row().VisitFields([&](std::string_view, const auto&) { ++columns; });

  auto table = std::make_unique<Table<Row>>();
  // With 2 columns, 5 cells give two rows.
  for (; cells.size() >= columns; cells = cells.subspan(columns)) {
    std::shared_ptr<Row> row;
    if constexpr (HasChildren<Row>(static_cast<AllRows*>(nullptr))) {
      if (type == eClassType::InheritanceMother) row = std::const_pointer_cast<Row>(FindChildRow<Row>(cells.front()));
    }
    if (!row) row = std::make_shared<Row>();
    TableCell::ReadRow(cells.begin(), *row);
    table->Add(std::move(row));
  }
  TableDataManager::AddData(std::move(table));
}

}  // namespace

void Compose(std::string_view name, std::string_view text, eClassType type) {
  const std::optional<TableType> table = ParseEnum<TableType>(name);
  const std::string utf8 = ToUtf8(text);
  const std::vector<std::string_view> cells = Cut(utf8);
  ForEachRowType([&]<class Row>() {
    if (Row::kTable == table) ComposeRows<Row>(cells, type);
  });
}

}  // namespace StreamComposer
