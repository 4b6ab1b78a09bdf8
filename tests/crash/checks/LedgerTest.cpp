/*
 * Feeds a Ledger the lines that a play would journal and counts the faults it finds in a given
 * state, with no game or server started. Lines go through Take in the order they were said, and
 * FaultsIn judges a state against what the ledger holds by then. The values of a shown report
 * gather apart, in shown, and become the confirmed ones through Adopt. Every case starts from a
 * fresh ledger, so nothing carries over from one to the next.
 */
#include <gtest/gtest.h>

#include "CrashRig.h"

namespace {

struct Case {
  const char* what;
  // The order matters: a balance confirmed later can end a change that was pending before it.
  std::vector<std::string> journal;
  // Filled by position: chips, cash, items by id, medals by stage, stages cleared. An empty {}
  // leaves that balance unset. Medals count from 1 for bronze to 3 for gold.
  Ledger::State found;
  // Only the number of faults is compared, so their wording can change without touching the table.
  size_t faults;
};

// The judge of the kill test: what counts as lost, gained or doubled after a kill, and what was only under way.
TEST(Ledger, TellsALossOrAGainFromWhatWasUnderWay) {
  const std::map<int, int> none;
  // An unsettled gain outlives a confirmed balance, a plain pending change does not. With 500
  // chips, +80 unsettled and -60 pending, the line "chips 440" settles the purchase alone, so 440
  // + 80 = 520 is no fault.
  const Case cases[] = {
      {"all there",
       {"chips 500", "cash 20", "item 2001 3", "medal 2 IconMedalSilver"},
       {500, 20, {{2001, 3}}, {{2, 2}}, 1},
       0},
      {"chips gone", {"chips 500"}, {400, {}, none, none}, 1},
      {"chips from nowhere", {"chips 500"}, {600, {}, none, none}, 1},
      {"cash gone", {"cash 20"}, {{}, 10, none, none}, 1},
      {"cash from nowhere", {"cash 20"}, {{}, 30, none, none}, 1},
      {"a purchase under way when killed",
       {"chips 500", "pending spend 60", "item 2001 4"},
       {440, {}, {{2001, 4}}, none},
       0},
      {"more gone than was under way", {"chips 500", "pending spend 60"}, {430, {}, none, none}, 1},
      {"a confirmed balance ends what was under way", {"pending spend 60", "chips 440"}, {380, {}, none, none}, 1},
      {"chips bought with cash, paid and delivered",
       {"chips 500", "cash 20", "pending cash -10", "pending chips +1000"},
       {1500, 10, none, none},
       0},
      {"chips bought once, delivered twice",
       {"chips 500", "cash 20", "pending cash -10", "pending chips +1000"},
       {2500, 10, none, none},
       1},
      {"a reward under way", {"chips 500", "pending stage 1", "pending chips +80"}, {580, {}, none, {{1, 3}}}, 0},
      {"a reward whose answer was lost, then a purchase",
       {"chips 500", "pending chips +80", "unsettled chips", "pending chips -60", "chips 440"},
       {520, {}, none, none},
       0},
      {"chips bought with cash, then the answer lost and the next purchase shown",
       {"chips 500", "cash 20", "pending cash -10", "pending chips +1000", "unsettled chips", "unsettled cash",
        "pending chips -60", "chips 440", "cash 20"},
       {1440, 10, none, none},
       0},
      {"an item gone", {"item 2001 4"}, {{}, {}, {{2001, 3}}, none}, 1},
      {"an item from nowhere", {"item 2001 4"}, {{}, {}, {{2001, 5}}, none}, 1},
      {"goods under way", {"item 2001 4", "pending goods 3"}, {{}, {}, {{2001, 7}}, none}, 0},
      {"goods under way, delivered twice", {"item 2001 4", "pending goods 3"}, {{}, {}, {{2001, 10}}, none}, 1},
      {"a medal worse", {"medal 1 IconMedalGold"}, {{}, {}, none, {{1, 1}}}, 1},
      {"a better medal never won", {"medal 1 IconMedalBronze"}, {{}, {}, none, {{1, 3}}}, 1},
      {"a better medal under way", {"medal 1 IconMedalBronze", "pending stage 1"}, {{}, {}, none, {{1, 3}}}, 0},
      {"the server counts a stage never won", {"medal 1 IconMedalBronze"}, {{}, {}, none, none, 2}, 1},
      {"the server has not heard of a stage yet",
       {"medal 1 IconMedalBronze", "medal 2 IconMedalGold"},
       {{}, {}, none, none, 1},
       0},
  };
  for (const Case& test : cases) {
    Ledger ledger;
    for (const std::string& line : test.journal) ledger.Take(line);
    EXPECT_EQ(ledger.FaultsIn(test.found).size(), test.faults) << test.what;
  }
}

TEST(Ledger, AfterARestartTheServerMustHaveHeardOfTheStagesShown) {
  Ledger ledger;
  // Stages in a shown report are held to more than medals won during play: once adopted, stage 2
  // must be counted by the server, so cleared = 1 is a fault here, though the table above accepts
  // it.
  ledger.Take("shown medal 1 IconMedalGold");
  ledger.Take("shown medal 2 IconMedalBronze");
  ledger.Take("shown end");
  ledger.Adopt(ledger.shown);
  EXPECT_EQ(ledger.FaultsIn({.cleared = 2}).size(), 0u);
  EXPECT_EQ(ledger.FaultsIn({.cleared = 1}).size(), 1u);
}

// The kill test turns each kept trouble into a failure at its end, so one dropped here would go
// unnoticed there.
TEST(Ledger, ATroubleLineIsKept) {
  Ledger ledger;
  ledger.Take("trouble the map shows no stage");
  EXPECT_EQ(ledger.troubles.size(), 1u);
}

TEST(Ledger, AReportOfWhatIsShownEndsWithItsLastLine) {
  Ledger ledger;
  // Only the closing line returns true. The kill test compares and adopts on that signal, and an
  // earlier one would have it judge half a report.
  EXPECT_FALSE(ledger.Take("shown chips 900"));
  EXPECT_FALSE(ledger.Take("shown medal 3 IconMedalGold"));
  EXPECT_TRUE(ledger.Take("shown end"));
  ledger.Adopt(ledger.shown);
  EXPECT_EQ(ledger.confirmed.chips, 900);
  EXPECT_EQ(ledger.confirmed.medals[3], 3);
}

}  // namespace
