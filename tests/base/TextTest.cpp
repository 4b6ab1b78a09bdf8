/*
 * Checks splitting, strict parsing and UTF-8 handling, mostly at empty, malformed or out-of-range
 * input.
 */
#include "base/Text.h"

#include <gmock/gmock.h>

#include "base/Format.h"

using testing::ElementsAre;

TEST(Text, SplitsAndJoins) {
  // Three commas give four parts, empty ones included, whereas Words drops them.
  EXPECT_THAT(Text::Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(Text::Split("", ','), ElementsAre(""));
  EXPECT_THAT(Text::Words(" a \n\tbc "), ElementsAre("a", "bc"));
  EXPECT_EQ(Text::Join(Text::Split(",a,", ','), "; "), "; a; ");
  // Inserted text is not searched again, or this would not end.
  EXPECT_EQ(Text::Replace("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(Text::Replace("abc", "", "x"), "abc");
}

TEST(Text, ParsesWholeTextsOnly) {
  EXPECT_EQ(Text::Parse<int>("\r\n +12 "), 12);
  EXPECT_EQ(Text::Parse<int64_t>("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(Text::Parse<float>("-.5e1"), -5.f);
  EXPECT_TRUE(Text::Parse<bool>(" tRUE"));
  for (const char* text : {"", "-", "+-1", "1.0", "1 2", "0x10", "12a"}) {
    EXPECT_THROW(Text::Parse<int>(text), FormatError) << text;
  }
  for (const char* text : {"nan", "inf", "1,5", "1e99"}) EXPECT_FALSE(Text::TryParse<float>(text)) << text;
  // A well-formed number that does not fit is told apart from text that is no number.
  for (const char* text : {"256", "-1"}) EXPECT_THROW(Text::Parse<uint8_t>(text), std::out_of_range) << text;
}

TEST(Text, CountsCharactersNotBytes) {
  // Ten bytes, as the four characters take 1, 2, 3 and 4.
  const std::string text = "aé활🏹";
  EXPECT_EQ(Text::Decode(text), U"aé활🏹");
  EXPECT_EQ(Text::Encode(U"aé활🏹"), text);
  EXPECT_EQ(Text::Length(text), 4u);
  EXPECT_EQ(Text::Substring(text, 1, 2), "é활");
  EXPECT_EQ(Text::Substring(text, 9), "");
  // Each byte of a broken sequence gets its own replacement character, and the valid z between
  // them survives.
  EXPECT_EQ(Text::Decode("\xC0\xAFz\xE2\x82"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}
