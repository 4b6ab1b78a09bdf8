/*
 * Checks CSV reading, a write-and-read round trip and the position given in error messages.
 */
#include "base/Csv.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::FieldsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Csv, ReadsQuotedCellsAndCountsLines) {
  EXPECT_THAT(Csv::Parse("\xEF\xBB\xBFKey,English\r\n\r\nHi,\"a, \"\"b\"\"\nc\"\n,6\" nail,"),
              ElementsAre(FieldsAre(1, ElementsAre("Key", "English")), FieldsAre(3, ElementsAre("Hi", "a, \"b\"\nc")),
                          FieldsAre(5, ElementsAre("", "6\" nail", ""))));
}

TEST(Csv, ReadsWhatItWrote) {
  // A lone empty cell must not come back as a blank line.
  for (const auto& cells : std::vector<std::vector<std::string>>{{""}, {"a;b", "\"", " \r\n", ""}}) {
    EXPECT_EQ(Csv::Parse(Csv::WriteRow(cells, ';'), "", ';').at(0).cells, cells);
  }
}

TEST(Csv, AFaultNamesFileAndLine) {
  // The unclosed quote is reported where it opens, not where the text ends.
  for (const char* text : {"a\n\"open\nb\n", "a\n\"b\"c\n"}) {
    EXPECT_THAT([&] { Csv::Parse(text, "terms.csv"); }, ThrowsMessage<CsvError>(StartsWith("terms.csv:2: ")));
  }
}
