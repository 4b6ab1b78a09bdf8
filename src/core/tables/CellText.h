#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// How the tables write an empty cell and a list of item counts.
namespace CommonDefines {

inline constexpr char NULL_DOC_STRING[] = "none";  // an empty table cell

// True for "" and for "none".
bool IsEmptyString(std::string_view data);
// Reads "id,count,id,count". None for an empty text and for "0"; throws FormatError for what is no number.
std::optional<std::vector<std::pair<int, int>>> GetItemIDandCounts(std::string_view data);

}  // namespace CommonDefines
