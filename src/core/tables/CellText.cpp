/*
 * Reads table cells that hold nothing or a flat list of item ids and counts.
 */
#include "core/tables/CellText.h"

#include "base/Text.h"
#include "core/Debug.h"

namespace CommonDefines {

bool IsEmptyString(std::string_view data) { return data.empty() || data == NULL_DOC_STRING; }

// The cell "101,2,102,5" gives (101, 2) and (102, 5). An empty cell or a lone "0" gives nullopt
// instead of an empty list.
std::optional<std::vector<std::pair<int, int>>> GetItemIDandCounts(std::string_view data) {
  if (IsEmptyString(data) || data == "0") return std::nullopt;

  const std::vector<std::string> fields = Text::Split(data, ',');
  if (fields.size() % 2 != 0) Debug::LogError("Not Pair ItemID and Counts");
  std::vector<std::pair<int, int>> pairs;
  // The bound i + 1 drops an unpaired last field: "101,2,102" is logged and still gives (101, 2).
  for (size_t i = 0; i + 1 < fields.size(); i += 2) {
    pairs.emplace_back(Text::Parse<int>(fields[i]), Text::Parse<int>(fields[i + 1]));
  }
  return pairs;
}

}  // namespace CommonDefines
