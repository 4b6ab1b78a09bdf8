/*
 * Checks that enum names, values and parsing follow the declaration.
 */
#include "base/Enum.h"

#include <gtest/gtest.h>

namespace {

// Calm counts on to 0 and Gale to 6. Usual shares 5 with Breeze, and the name declared first wins.
ENUM(Gust, Unknown = -1, Calm, Breeze = 5, Gale, Storm = 0x20, Usual = Breeze, );

TEST(Enum, NamesAndValuesAgreeWithTheDeclaration) {
  EXPECT_EQ(EnumValues<Gust>(),
            std::vector({Gust::Unknown, Gust::Calm, Gust::Breeze, Gust::Gale, Gust::Storm, Gust::Usual}));
  EXPECT_EQ(EnumName(Gust::Usual), "Breeze");
  EXPECT_EQ(EnumName(Gust(9)), "9");
  EXPECT_EQ(ParseEnum<Gust>(" Gale\n"), Gust::Gale);
  EXPECT_EQ(ParseEnum<Gust>("32"), Gust::Storm);
  EXPECT_EQ(ParseEnum<Gust>("gale"), std::nullopt);
}

}  // namespace
