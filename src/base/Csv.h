#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Its text begins with "<source>:<line>: ".
class CsvError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Comma-separated values as in RFC 4180: a quoted cell may hold separators, line breaks and doubled quotes.
namespace Csv {

struct Row {
  int line = 0;  // where the row begins, from 1
  std::vector<std::string> cells;
};

// Skips a byte-order mark and empty lines. `source` names the text in errors.
std::vector<Row> Parse(std::string_view text, std::string_view source = "CSV", char separator = ',');

// One row with its line break, quoted where it has to be.
std::string WriteRow(const std::vector<std::string>& cells, char separator = ',');

}  // namespace Csv
