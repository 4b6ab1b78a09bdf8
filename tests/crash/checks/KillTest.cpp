// The game and the account server killed with SIGKILL at random moments while a script plays: buying, winning medals
// and spending chips and cash. Whatever the screen had confirmed must be there after the restart, and on the server
// after every kill: no chip, coin of cash, item or medal lost, and none gained that was not under way. CRASH_KILLS sets
// how many kills (./check crash: 200), CRASH_SEED the moments and the play.
#include <gtest/gtest.h>

#include <fstream>

#include "CrashRig.h"
#include "base/Format.h"
#include "base/SeededRandom.h"
#include "base/Text.h"

namespace {

using namespace std::chrono_literals;

constexpr char kSignInId[] = "crash";
constexpr int kStartChips = 1'000'000;
constexpr int kStartCash = 100'000;

class KillTest : public testing::Test {
 protected:
  KillTest() : m_folder(CrashRig::NewFolder("kills")), m_server(m_folder) {
    // A player past the tutorial with something to spend.
    m_server.Write(kSignInId, 3, "ChangeTutorialStep", {{"TutorialStep", 1}});
    m_server.Write(kSignInId, 5, "UpdateChip", {{"Chip", kStartChips}});
    m_server.Write(kSignInId, 6, "UpdateCash", {{"Cash", kStartCash}});
  }

  ~KillTest() override {
    m_game.reset();
    m_server.Kill();
    if (!HasFailure()) std::filesystem::remove_all(m_folder);
  }

  void StartTheGame() {
    m_game.emplace(CrashRig::Program("ravelin-crash-player"), std::vector<std::string>{"--gtest_brief=1"},
                   Environment{{"CRASH_HOME", (m_folder / "home").string()},
                               {"CRASH_URL", m_server.Url()},
                               {"CRASH_SEED", std::to_string(m_random.Next())},
                               {"CRASH_JOURNAL", "3"}},
                   3, m_folder / "game.log");
    m_isReporting = true;
    m_ledger.shown = {};
    ++m_starts;
  }

  // Takes what the game has said; checks a report of what it shows as it completes.
  void Listen(std::chrono::milliseconds wait) {
    for (const std::string& line : m_game->Lines(wait)) {
      m_journal << line << std::endl;
      if (!m_ledger.Take(line)) continue;
      for (const std::string& fault : m_ledger.FaultsIn(m_ledger.shown)) ADD_FAILURE() << "After a restart, " << fault;
      if (m_serverChipsAtKill && m_ledger.shown.chips) {
        EXPECT_EQ(*m_ledger.shown.chips, *m_serverChipsAtKill) << "the restarted game shows the server's chips";
      }
      m_ledger.Adopt(m_ledger.shown);
      m_serverChipsAtKill.reset();
      m_isReporting = false;
      ++m_checks;
    }
  }

  // What the server holds must be what the game confirmed, give or take what was under way.
  void CheckTheServer(std::string_view after) {
    const Json account = m_server.Account(kSignInId);
    Ledger::State held{
        .chips = account["Chip"].AsInt64(), .cash = account["Cash"].AsInt64(), .cleared = account["StageID"].AsInt()};
    for (const auto& [id, count] : account["Items"].Members()) held.items[std::stoi(id)] = count.AsInt();
    for (const std::string& fault : m_ledger.FaultsIn(held))
      ADD_FAILURE() << "On the server after " << after << ", " << fault;
    ++m_checks;
    if (after == "a kill of the game") m_serverChipsAtKill = held.chips;
  }

  // Plays for a random moment; false when the game ended by itself first.
  bool PlayAWhile() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300 + m_random.Next() % 3700);
    while (std::chrono::steady_clock::now() < until) {
      Listen(50ms);
      if (m_game->Ended()) {
        Listen(0ms);
        return false;
      }
    }
    return true;
  }

  std::filesystem::path m_folder;
  std::ofstream m_journal{m_folder / "journal.txt"};
  AccountServerProcess m_server;
  std::optional<Child> m_game;
  Ledger m_ledger;
  SeededRandom m_random{static_cast<uint64_t>(CrashRig::Variable("CRASH_SEED", 18))};
  std::optional<std::int64_t> m_serverChipsAtKill;
  bool m_isReporting = false;
  int m_starts = 0;
  int m_checks = 0;
};

TEST_F(KillTest, NothingConfirmedIsLostToAKill) {
  if (CrashRig::IsSanitized()) GTEST_SKIP() << "the plain build kills the game; the sanitizers check it elsewhere";
  const int kills = CrashRig::Variable("CRASH_KILLS", 16);
  int gameKills = 0;
  int serverKills = 0;
  int selfEnded = 0;
  while (gameKills + serverKills < kills && !HasFatalFailure()) {
    if (!m_game || m_game->Ended()) StartTheGame();
    if (!PlayAWhile()) {
      ++selfEnded;
      ASSERT_LT(selfEnded, kills + 10) << "the game keeps ending by itself; see " << m_folder / "game.log";
      continue;
    }
    if (m_random.Next() % 2 == 0) {
      m_game->Kill();
      Listen(0ms);
      ++gameKills;
      CheckTheServer("a kill of the game");
    } else {
      m_server.Kill();
      ++serverKills;
      m_server.Start();
      m_game->Pause(true);
      Listen(0ms);
      CheckTheServer("a kill of the server");
      m_game->Pause(false);
    }
  }
  // A last restart shows what the last kill left.
  m_game.reset();
  StartTheGame();
  while (m_isReporting && !m_game->Ended()) Listen(100ms);

  std::printf(
      "Kills: %d of the game, %d of the server; %d starts, %d ended by themselves; %d things confirmed, "
      "%d checks\n",
      gameKills, serverKills, m_starts, selfEnded, m_ledger.confirmations, m_checks);
  for (const std::string& trouble : m_ledger.troubles) ADD_FAILURE() << "The script said: " << trouble;
  EXPECT_GT(m_ledger.confirmations, kills / 4) << "the script must get some play done between the kills";
}

}  // namespace
