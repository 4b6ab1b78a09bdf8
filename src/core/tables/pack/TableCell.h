#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Enum.h"

// Converts the text of a cell to its column's type. Throws TableError.
namespace TableCell {

inline constexpr char kSeparator = ';';

void Read(std::string_view cell, int16_t& value);
void Read(std::string_view cell, int& value);
void Read(std::string_view cell, float& value);
void Read(std::string_view cell, std::string& value);
int ReadEnum(std::string_view cell, const EnumInfo& info);

template <NamedEnum E>
void Read(std::string_view cell, E& value) {
  value = static_cast<E>(ReadEnum(cell, EnumInfo::Of<E>()));
}

// Fills every column, taking one cell after the other.
template <class Row, class Iterator>
void ReadRow(Iterator cells, Row& row) {
  row.VisitFields([&](std::string_view, auto& column) { Read(*cells++, column); });
}

}  // namespace TableCell
