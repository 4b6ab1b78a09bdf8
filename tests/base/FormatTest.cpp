/*
 * Pins down the text that format patterns produce for integers, floating-point numbers, enums,
 * dates and padded strings, and which patterns are refused. Most cases pair one pattern with the
 * exact text expected.
 */
#include "base/Format.h"

#include <gtest/gtest.h>

#include "base/DateTime.h"

namespace {

ENUM(Medal, None, Bronze, Gold = 3);

TEST(Format, WritesIntegers) {
  EXPECT_EQ(Format("{0:#,0} {1:#,0} {2:#,0} {3:n0}", 0, 999, -1000, 1234567), "0 999 -1,000 1,234,567");
  // The lowest value has no positive counterpart in 64 bits, so negating it first would overflow.
  EXPECT_EQ(Format("{0:#,0}", INT64_MIN), "-9,223,372,036,854,775,808");
  // A width is a minimum and does not cut 123 short. D3 counts digits without the sign, hence
  // "-007".
  EXPECT_EQ(Format("{0,2:D2}:{1,2:D2} {2:D3} {3:d}", 5, 123, -7, 0), "05:123 -007 0");
  EXPECT_EQ(Format("{0:0.00} {0:0.##} {0:x} {0:X4}", 250), "250.00 250 fa 00FA");
}

// As a float 0.35 lies slightly below 0.35, yet gives "0.4": the shortest decimal digits are
// rounded, not the binary value. A result that rounds to zero loses its minus sign.
TEST(Format, RoundsTheWrittenDigitsHalfAwayFromZero) {
  const struct {
    const char* pattern;
    float value;
    const char* text;
  } cases[] = {
      {"{0:F1}", 0.25f, "0.3"},
      {"{0:F1}", 0.35f, "0.4"},
      {"{0:F1}", -0.45f, "-0.5"},
      {"{0:F1}", -0.04f, "0.0"},
      {"{0:F1}", 9.95f, "10.0"},
      {"{0:F2}", 0.005f, "0.01"},
      {"{0:F2}", 0.0005f, "0.00"},
      {"{0:0.00}", 1.005f, "1.01"},
      {"{0:0.##}", 2.5f, "2.5"},
      {"{0:0.##}", 0.999f, "1"},
      {"{0:#,0}", 0.5f, "1"},
      {"{0:#,0}", 999.5f, "1,000"},
      {"{0:#,0.##}", 12345.678f, "12,345.68"},
      {"{0}", 0.f, "0"},
      {"{0}", 0.1f + 0.2f, "0.3"},
      {"{0}", 1.f / 3, "0.3333333"},
      {"{0}", 1500.f, "1500"},
      {"{0}", 0.0001f, "0.0001"},
      {"{0}", 0.00001f, "1E-05"},
      {"{0}", -12345678.f, "-1.234568E+07"},
      {"{0:R}", 1.f / 3, "0.33333334"},
      {"{0:F1}", -INFINITY, "-Infinity"},
  };
  for (const auto& [pattern, value, text] : cases) EXPECT_EQ(Format(pattern, value), text) << pattern;
  EXPECT_EQ(ToText(0.1 + 0.2), "0.3");
}

TEST(Format, WritesOtherKindsAndPadsByCharacter) {
  EXPECT_EQ(Format("{1} {0} {1}", true, false), "False True False");
  EXPECT_EQ(Format("{0} {0:d} {1}", Medal::Gold, static_cast<Medal>(2)), "Gold 3 2");
  EXPECT_EQ(Format("{0:d} {0:HH:mm}", DateTime(2026, 3, 4, 17, 5)), "2026-03-04 17:05");
  // The letter takes two bytes but counts as one character, so two spaces fill the width of three.
  EXPECT_EQ(Format("[{0,3}][{0,-3}]", "é"), "[  é][é  ]");
  // Doubled braces stand for single ones, and inserted text is not searched for placeholders.
  EXPECT_EQ(Format("{{{0}}}", "{1}"), "{{1}}");
}

TEST(Format, RefusesBadPatterns) {
  for (const char* pattern :
       {"{", "}", "{0", "{}", "{1}", "{-1}", "{a}", "{0,}", "{0,99999999}", "{0:Q}", "{0:what}"}) {
    EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
  }
}

}  // namespace
