// One home under strain: a disk that is full or read-only, and two copies of the game started at once. The failing
// disk is a file layer preloaded into the game (disk/FaultyDisk.cpp), since the tests may run as root.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <tuple>

#include "CrashRig.h"
#include "base/Format.h"
#include "base/Text.h"

namespace {

using namespace std::chrono_literals;

class HomeTest : public testing::TestWithParam<std::tuple<const char*, bool>> {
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

  // Plays to the end; the ledger holds what it confirmed and showed. Each line is also handed to `onLine`.
  static Ledger Finish(Child& game, const std::function<void(const Ledger&)>& onLine = {}) {
    Ledger ledger;
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    for (bool isLast = false; !isLast;) {
      isLast = game.Ended() || std::chrono::steady_clock::now() > deadline;
      for (const std::string& line : game.Lines(100ms)) {
        if (ledger.Take(line)) ledger.Adopt(ledger.shown);
        if (onLine) onLine(ledger);
      }
    }
    EXPECT_EQ(game.Ended(), 0) << "the game did not end well: " << Text::Join(ledger.troubles, "; ");
    return ledger;
  }

  Ledger Play(int seed, int actions, Environment extra = {}, const std::function<void(const Ledger&)>& onLine = {}) {
    Child game = Start(seed, actions, std::move(extra));
    return Finish(game, onLine);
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

// The disk fails from the start, or in the middle of play, after something new was confirmed.
TEST_P(HomeTest, AFailingDiskGivesAnErrorAndDamagesNothingSaved) {
  if (CrashRig::IsSanitized()) GTEST_SKIP() << "the sanitizers' runtime must come before any preloaded library";
  const auto [kind, failsInPlay] = GetParam();
  Ledger saved = Play(1, 3);
  ASSERT_FALSE(saved.confirmed.medals.empty());

  const std::filesystem::path fault = m_folder / "fault";
  const auto fail = [&] { std::ofstream(fault).put('\n'); };
  const Environment faulty{{"LD_PRELOAD", CrashRig::Program("libfaulty_disk.so").string()},
                           {"FAULTY_DISK_ROOT", (m_folder / "home").string()},
                           {"FAULTY_DISK_SWITCH", fault.string()},
                           {"FAULTY_DISK_KIND", kind}};
  if (!failsInPlay) fail();
  const size_t logged = Log().size();
  Play(2, 4, faulty, [&](const Ledger& ledger) {
    if (!failsInPlay || std::filesystem::exists(fault) || ledger.confirmations == 0) return;
    saved.confirmed = ledger.confirmed;
    fail();
  });
  ASSERT_TRUE(std::filesystem::exists(fault)) << "the disk failed";
  const std::string said = Log().substr(logged);
  EXPECT_TRUE(Text::Contains(said, "cannot be saved")) << "an error line names the failure:\n" << said;

  std::filesystem::remove(fault);
  for (const std::string& loss : saved.LossesIn(Shown())) ADD_FAILURE() << loss;
}

std::string NameOf(const testing::TestParamInfo<HomeTest::ParamType>& info) {
  const bool isFull = std::string_view(std::get<0>(info.param)) == "full";
  return Format("{0}{1}", isFull ? "Full" : "ReadOnly", std::get<1>(info.param) ? "InPlay" : "FromTheStart");
}

INSTANTIATE_TEST_SUITE_P(FullOrReadOnly, HomeTest,
                         testing::Combine(testing::Values("full", "read-only"), testing::Bool()), NameOf);

TEST_F(HomeTest, TwoCopiesStartedAtOnceCorruptNothing) {
  if (CrashRig::IsSanitized()) GTEST_SKIP() << "the plain build is enough to race two copies";
  int overwritten = 0;
  for (int round = 0; round < 3; ++round) {
    Child first = Start(10 + round, 2);
    Child second = Start(20 + round, 2);
    const Ledger one = Finish(first);
    const Ledger other = Finish(second);
    const Ledger::State shown = Shown();
    // Each copy keeps its own values in memory, so the later writer of a plain value wins; but the saga record is
    // merged on write, so no medal that either copy confirmed is lost, nor the record itself.
    for (const Ledger* copy : {&one, &other}) {
      EXPECT_GT(copy->confirmations, 0) << "round " << round << ": each copy plays, or nothing is raced";
      for (const std::string& loss : copy->LossesIn(shown)) {
        if (loss.starts_with("medal")) ADD_FAILURE() << "round " << round << ": " << loss;
        ++overwritten;
      }
    }
    EXPECT_FALSE(Text::Contains(Log(), "damaged")) << "round " << round;
  }
  std::printf("Two copies: %d values of one copy were written over by the other's older ones\n", overwritten);
}

}  // namespace
