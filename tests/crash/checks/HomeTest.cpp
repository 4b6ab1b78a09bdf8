// One home under strain: a disk that is full or read-only, and two copies of the game started at once. The failing
// disk is a file layer preloaded into the game (disk/FaultyDisk.cpp), since the tests may run as root.
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "CrashRig.h"
#include "base/Format.h"
#include "base/Text.h"

namespace {

using namespace std::chrono_literals;

class HomeTest : public testing::TestWithParam<const char*> {
 protected:
  ~HomeTest() override {
    if (!HasFailure()) std::filesystem::remove_all(m_folder);
  }

  Child Start(int seed, int actions, Environment extra = {}) {
    Environment environment{{"CRASH_HOME", (m_folder / "home").string()},
                            {"CRASH_SEED", std::to_string(seed)},
                            {"CRASH_ACTIONS", std::to_string(actions)},
                            {"CRASH_JOURNAL", "3"}};
    environment.insert(environment.end(), extra.begin(), extra.end());
    return Child(CrashRig::Program("ravelin-crash-player"), {"--gtest_brief=1"}, environment, 3, m_folder / "game.log");
  }

  // Plays to the end; the ledger holds what it confirmed and showed.
  static Ledger Finish(Child& game) {
    Ledger ledger;
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!game.Ended() && std::chrono::steady_clock::now() < deadline) {
      for (const std::string& line : game.Lines(100ms)) {
        if (ledger.Take(line)) ledger.Adopt(ledger.shown);
      }
    }
    for (const std::string& line : game.Lines()) ledger.Take(line);
    EXPECT_EQ(game.Ended(), 0) << "the game did not end well: " << Text::Join(ledger.troubles, "; ");
    return ledger;
  }

  Ledger Play(int seed, int actions, Environment extra = {}) {
    Child game = Start(seed, actions, std::move(extra));
    return Finish(game);
  }

  // What a new start shows.
  Ledger::State Shown() {
    Child game = Start(1, 0);
    Ledger ledger;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < deadline) {
      for (const std::string& line : game.Lines(100ms)) {
        if (ledger.Take(line)) return ledger.shown;
      }
      if (game.Ended()) break;
    }
    ADD_FAILURE() << "the game did not show its medals";
    return {};
  }

  std::string Log() const {
    std::ifstream file(m_folder / "game.log");
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

  std::filesystem::path m_folder = CrashRig::NewFolder("home");
};

TEST_P(HomeTest, AFailingDiskGivesAnErrorAndDamagesNothingSaved) {
  if (CrashRig::IsSanitized()) GTEST_SKIP() << "the sanitizers' runtime must come before any preloaded library";
  const Ledger before = Play(1, 3);
  ASSERT_FALSE(before.confirmed.medals.empty());

  const std::filesystem::path fault = m_folder / "fault";
  std::ofstream(fault).put('\n');
  const Environment faulty{{"LD_PRELOAD", CrashRig::Program("libfaulty_disk.so").string()},
                           {"FAULTY_DISK_ROOT", (m_folder / "home").string()},
                           {"FAULTY_DISK_SWITCH", fault.string()},
                           {"FAULTY_DISK_KIND", GetParam()}};
  const size_t logged = Log().size();
  Play(2, 3, faulty);
  const std::string said = Log().substr(logged);
  EXPECT_TRUE(Text::Contains(said, "cannot be saved")) << "an error line names the failure:\n" << said;

  std::filesystem::remove(fault);
  const Ledger::State after = Shown();
  for (const std::string& loss : before.LossesIn(after)) ADD_FAILURE() << loss;
}

INSTANTIATE_TEST_SUITE_P(FullOrReadOnly, HomeTest, testing::Values("full", "read-only"));

TEST_F(HomeTest, TwoCopiesStartedAtOnceCorruptNothing) {
  if (CrashRig::IsSanitized()) GTEST_SKIP() << "the plain build is enough to race two copies";
  for (int round = 0; round < 3; ++round) {
    Child first = Start(10 + round, 2);
    Child second = Start(20 + round, 2);
    const Ledger one = Finish(first);
    Finish(second);
    const Ledger::State shown = Shown();
    // Each copy keeps its own record in memory, so one may write over the other's newer medal; but what both had
    // saved before they started, and the record itself, must survive.
    Ledger earlier;
    for (const auto& [stage, rank] : one.shown.medals) earlier.confirmed.medals[stage] = rank;
    for (const std::string& loss : earlier.LossesIn(shown)) ADD_FAILURE() << "round " << round << ": " << loss;
    EXPECT_FALSE(Text::Contains(Log(), "damaged")) << "round " << round;
  }
}

}  // namespace
