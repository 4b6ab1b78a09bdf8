/*
 * Converts cell text to the numeric, text and enumeration types of the table rows. Parser errors
 * are rethrown as TableError, so callers have one type to catch.
 */
#include "core/tables/pack/TableCell.h"

#include "base/Format.h"
#include "base/Text.h"
#include "core/tables/Table.h"

namespace TableCell {
namespace {

// The type name serves the messages only: 40000 read as int16_t is reported as "Int16 : 40000 is
// out of range".
template <class Number>
Number ReadNumber(std::string_view cell, const char* typeName) {
  try {
    return Text::Parse<Number>(cell);
  } catch (const FormatError&) {
    throw TableError(Format("{0} : empty table column", typeName));
  } catch (const std::out_of_range&) {
    throw TableError(Format("{0} : {1} is out of range", typeName, cell));
  }
}

}  // namespace

void Read(std::string_view cell, int16_t& value) { value = ReadNumber<int16_t>(cell, "Int16"); }
void Read(std::string_view cell, int& value) { value = ReadNumber<int>(cell, "Int32"); }
void Read(std::string_view cell, float& value) { value = ReadNumber<float>(cell, "Single"); }
// Text is taken unchanged, spaces included, whereas ReadEnum trims its cell first.
void Read(std::string_view cell, std::string& value) { value = cell; }

int ReadEnum(std::string_view cell, const EnumInfo& info) {
  if (const std::optional<int> value = info.Parse(Text::Trim(cell))) return *value;
  throw TableError(Format("\"{0}\" is not a member of its column's enumeration", cell));
}

}  // namespace TableCell
