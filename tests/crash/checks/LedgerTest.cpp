#include <gtest/gtest.h>

#include "CrashRig.h"

namespace {

struct Case {
  const char* what;
  std::vector<std::string> journal;
  Ledger::State found;
  size_t losses;
};

// The judge of the kill test: what counts as lost after a kill, and what was only under way.
TEST(Ledger, TellsALossFromWhatWasUnderWay) {
  const Case cases[] = {
      {"all there", {"chips 500", "item 2001 3", "medal 2 IconMedalSilver"}, {500, {{2001, 3}}, {{2, 2}}}, 0},
      {"chips gone", {"chips 500"}, {400, {}, {}}, 1},
      {"a purchase under way when killed", {"chips 500", "pending spend 60", "item 2001 4"}, {440, {{2001, 4}}, {}}, 0},
      {"more gone than was under way", {"chips 500", "pending spend 60"}, {430, {}, {}}, 1},
      {"a confirmed balance ends what was under way", {"pending spend 60", "chips 440"}, {380, {}, {}}, 1},
      {"an item gone", {"item 2001 4"}, {std::nullopt, {{2001, 3}}, {}}, 1},
      {"a medal worse", {"medal 1 IconMedalGold"}, {std::nullopt, {}, {{1, 1}}}, 1},
      {"a better medal", {"medal 1 IconMedalBronze"}, {std::nullopt, {}, {{1, 3}}}, 0},
  };
  for (const Case& test : cases) {
    Ledger ledger;
    for (const std::string& line : test.journal) ledger.Take(line);
    EXPECT_EQ(ledger.LossesIn(test.found).size(), test.losses) << test.what;
  }
}

TEST(Ledger, AReportOfWhatIsShownEndsWithItsLastLine) {
  Ledger ledger;
  EXPECT_FALSE(ledger.Take("shown chips 900"));
  EXPECT_FALSE(ledger.Take("shown medal 3 IconMedalGold"));
  EXPECT_TRUE(ledger.Take("shown end"));
  ledger.Adopt(ledger.shown);
  EXPECT_EQ(ledger.confirmed.chips, 900);
  EXPECT_EQ(ledger.confirmed.medals[3], 3);
}

}  // namespace
