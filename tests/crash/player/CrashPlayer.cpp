// The game side of the crash tests: the whole game, headless, in a home that outlives the process, played by a seeded
// script. What the screen confirms goes down a pipe to the test, which may kill this process at any moment.
//
// Its environment: CRASH_HOME (the home), CRASH_SEED, CRASH_ACTIONS (how many to play; all day by default),
// CRASH_URL (the account server; offline without one) and CRASH_JOURNAL (the pipe's descriptor; standard output by
// default). The lines it writes:
//   shown chips 1200 | shown cash 90 | shown item 2001 3 | shown medal 4 IconMedalGold | shown end
//                                                                        what the game shows at start
//   pending chips -300 | pending cash -10 | pending chips +5000 | pending goods 3 | pending stage 4
//                                                                        what the next tap may do
//   chips 900 | cash 80 | item 2001 4 | medal 4 IconMedalGold            what the screen has confirmed (a medal as
//                                                                        soon as the result shows it)
//   refused <message>                                                    a purchase that a message turned down
//   unsettled chips | unsettled cash | unsettled goods                   a reward or purchase whose answer never
//                                                                        came: what was under way stays so until
//                                                                        the next start
//   trouble <what>                                                       a step that did not go as planned
#include <sys/prctl.h>
#include <unistd.h>

#include <cctype>
#include <csignal>

#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "base/Format.h"
#include "base/SeededRandom.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "core/GlobalData.h"
#include "core/account/GameItem.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "shell/ui/UIPopupPanel.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "support/game/ArcheryDriver.h"

namespace {

constexpr int kLastStage = 5;  // as far as the map shows without scrolling
constexpr int kHearts = 5;
constexpr float kBelowThePin = 25;  // pixels

std::string Variable(const char* name, std::string fallback = {}) {
  const char* value = std::getenv(name);
  return value ? value : fallback;
}

class CrashPlayer : public ArcheryDriver {
 protected:
  CrashPlayer() : m_journal(std::stoi(Variable("CRASH_JOURNAL", "1"))) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that dies leaves no game playing on
    const std::filesystem::path home = Variable("CRASH_HOME");
    for (const char* folder : {"data", "config", "cache"}) {
      m_home.SetVariable(Format("XDG_{0}_HOME", Text::ToUpper(folder)), home / folder);
    }
    m_url = Variable("CRASH_URL");
    if (!m_url.empty()) {
      m_home.SetVariable("RAVELIN_ACCOUNT_URL", m_url);
      m_home.SetVariable("RAVELIN_SIGN_IN_ID", "crash");
      Settings::Set("account_url", m_url);
      Settings::Set("sign_in_id", "crash");
    }
    // A server that was just killed, or a disk that fails, is part of the plan; the error lines go to the log.
    AllowError("");
    Log::SetPrintLevel(Log::Level::Error);
  }

  void Say(std::string_view line) const {
    const std::string text = std::string(line) + "\n";
    if (write(m_journal, text.data(), text.size()) < 0) std::_Exit(EXIT_FAILURE);  // the test is gone
  }

  bool IsOnline() const { return !m_url.empty(); }
  static Player& Local() { return *UserManager::LocalPlayer(); }

  void Start() {
    if (IsOnline()) {
      Launch();
      // With the server down for a moment, the game offers to play offline; this script waits for it instead.
      (void)RunUntil([this] { return IsShown("PanelPopupTerms") || IsShown("PanelPopupOfflineMode") || IsHome(); }, 30);
      if (IsShown("PanelPopupTerms")) AcceptTerms();
      (void)RunUntil([this] { return IsShown("PanelPopupOfflineMode") || IsHome(); }, 30);
      if (IsShown("PanelPopupOfflineMode")) throw std::runtime_error("the account server did not answer");
    } else {
      StartOffline();
    }
    GoHome();
  }

  // Offline, the game opens on the saga's map.
  const char* HomePath() const { return IsOnline() ? "PanelSingleSelect/btnSagaPlay" : "PanelSagaSelect/trail"; }
  bool IsHome() const { return IsShown(HomePath()); }

  void GoHome() {
    for (int tries = 0; tries < 8 && !IsHome(); ++tries) {
      if (IsOnline() && CanTap("ItemBarBottom/btnHome")) {
        Tap("ItemBarBottom/btnHome");
      } else {
        PressBack();
      }
      (void)RunUntil([this] { return IsHome(); }, 3);
    }
    WaitFor(HomePath());
  }

  std::map<int, int> Counts() const {
    std::map<int, int> counts;
    for (const auto& item : UserManager::Instance().LocalUser()->Items)
      counts[item->TableID] = Local().GetCount(item->TableID);
    return counts;
  }

  std::int64_t ChipsShown(std::string_view bar) const {
    const std::string digits = Text::Replace(TextOf(Format("{0}/objChipRoot", bar)), ",", "");
    return Text::TryParse<std::int64_t>(digits).value_or(-1);
  }

  void ReportWhatIsShown() {
    if (IsOnline()) {
      OpenTheShop();
      Say(Format("shown chips {0}", ChipsShown("ItemBarMain")));
      Say(Format("shown cash {0}", Local().Cash()));  // the bar shows no cash
      for (const auto& [id, count] : Counts()) Say(Format("shown item {0} {1}", id, count));
      GoHome();
    }
    OpenTheMap();
    for (int stage = 1; stage <= kLastStage; ++stage) Say(Format("shown medal {0} {1}", stage, MedalOn(stage)));
    Say("shown end");
    GoHome();
  }

  void OpenTheShop() {
    Tap("ItemBarBottom/btnShop");
    WaitFor("PanelShopMain");
    Run(0.5f);
  }

  void OpenTheMap() {
    if (IsOnline()) Tap("PanelSingleSelect/btnSagaPlay");
    WaitFor("PanelSagaSelect/trail");
    Run(0.5f);
  }

  // The map scrolls to the current stage; for a stage out of sight, the game's own record says.
  std::string MedalOn(int stage) const {
    const std::string medal = Format("PanelSagaSelect/trail/{0}/sprMedalIcon", stage);
    if (IsShown(Format("PanelSagaSelect/trail/{0}/btnChallenge", stage)))
      return IsShown(medal) ? SpriteOf(medal) : "none";
    constexpr const char* kMedals[] = {"none", "IconMedalBronze", "IconMedalSilver", "IconMedalGold"};
    const std::vector<int> grades = GlobalData::Instance().GetSagaDataInLocal()->Grades();
    const int grade = stage <= std::ssize(grades) ? grades[stage - 1] : 0;
    return grade >= 0 && grade < std::ssize(kMedals) ? kMedals[grade] : "none";
  }

  bool CanOpen(int stage) const { return CanTap(Format("PanelSagaSelect/trail/{0}/btnChallenge", stage)); }

  // Buys the first of a category's goods, and says what the screen then shows.
  void Buy(const char* cell, const char* panel) {
    OpenTheShop();
    Tap(Format("PanelShopMain/{0}/button", cell));
    Run(1);
    const std::map<int, int> countsBefore = Counts();
    const std::string price = Text::Replace(TextOf(Format("{0}/0/btnBuy/price", panel)), ",", "");
    const bool isForChips = Text::Contains(SpriteOf(Format("{0}/0/btnBuy/money", panel)), "Chip");
    const std::int64_t cost = Text::TryParse<std::int64_t>(price).value_or(-1);
    Say(Format("pending {0} -{1}", isForChips ? "chips" : "cash", cost));
    // Chips come by the pack; so do goods. An amount that cannot be read allows any.
    const std::string shownAmount = IsShown(Format("{0}/0/plain", panel)) ? TextOf(Format("{0}/0/plain", panel))
                                                                          : TextOf(Format("{0}/0/bonus/amount", panel));
    std::string digits;
    for (const char character : shownAmount) {
      if (std::isdigit(static_cast<unsigned char>(character))) digits += character;
    }
    const std::int64_t amount = Text::TryParse<std::int64_t>(digits).value_or(-1);
    Say(std::string_view(panel) == "PanelShopChip" ? Format("pending chips +{0}", amount < 0 ? 1'000'000'000 : amount)
                                                   : Format("pending goods {0}", amount));
    Tap(Format("{0}/0/btnBuy", panel));
    Run(0.5f);
    // At the most that may be held, or with the server just killed, a message says so and nothing is confirmed.
    if (IsShown("PanelPopupMessage")) {
      const std::string message = Text::Replace(TextOf("PanelPopupMessage"), "\n", " ");
      Say(Format("refused {0}", message));
      // A purchase whose answer never came may have gone through: the next start shows what the server holds.
      if (Text::Contains(Text::ToLower(message), "confirm")) {
        Say("unsettled chips");
        Say("unsettled cash");
        Say("unsettled goods");
      }
      PressBack();
      WaitUntilGone("PanelPopupMessage");
      return GoHome();
    }
    const std::int64_t shown = ChipsShown("ItemBarMain");
    // Nothing changes when the goods are at their most, or the purse is empty; the balance still stands.
    for (const auto& [id, count] : Counts()) {
      if (countsBefore.contains(id) ? countsBefore.at(id) != count : count != 0) Say(Format("item {0} {1}", id, count));
    }
    Say(Format("chips {0}", shown));
    Say(Format("cash {0}", Local().Cash()));
    GoHome();
  }

  // The first stage without a gold medal, or any.
  int ChooseStage() {
    OpenTheMap();
    (void)RunUntil([this] { return CanOpen(1) || CanOpen(kLastStage); }, 5);
    for (int stage = 1; stage <= kLastStage; ++stage) {
      if (MedalOn(stage) != "IconMedalGold" && CanOpen(stage)) return stage;
    }
    std::vector<int> open;
    for (int stage = 1; stage <= kLastStage; ++stage) {
      if (CanOpen(stage)) open.push_back(stage);
    }
    if (open.empty()) throw std::runtime_error("the map shows no stage");
    return open[m_random.Next() % open.size()];
  }

  // From the map, or from the last result's "next"; true when the stage's card opened.
  bool OpenStage(int stage) {
    // The player's pin stands over the top of the current stage, so the finger goes to its lower half.
    for (int tries = 0; tries < 6 && !IsShown("PanelPopupStageInfo/btnStart"); ++tries) {
      Run(0.5f);  // the map may still be settling after a result
      TapAt(PointOf(Format("PanelSagaSelect/trail/{0}/btnChallenge", stage)) - Vec2(0, kBelowThePin));
      (void)RunUntil([this] { return IsShown("PanelPopupStageInfo/btnStart"); }, 2);
    }
    return IsShown("PanelPopupStageInfo/btnStart");
  }

  // Plays on from the chosen stage through the results' "next" for a while, and reads the medals off the map.
  void PlayStages() {
    int stage = ChooseStage();
    if (JSONSaga saga = *GlobalData::Instance().GetSagaDataInLocal(); saga.stamina < kHearts) {  // set-up, not play
      saga.stamina = kHearts;
      GlobalData::Instance().SaveSagaDataInLocal(saga);
      Run(0.5f);
    }
    if (!OpenStage(stage)) throw std::runtime_error(Format("stage {0} does not open from the map", stage));
    std::set<int> played;
    for (bool goesOn = true; goesOn;) {
      Say(Format("pending stage {0}", stage));
      if (const auto row = TableManager::GetData<TableHeader_ChallengeSagaData>(stage)) {
        Say(Format("pending chips +{0}",
                   std::max({row->GoldMedalCoinReward, row->SilverMedalCoinReward, row->BronzeMedalCoinReward})));
      }
      Tap("PanelPopupStageInfo/btnStart");
      PlayToTheResult(stage);
      played.insert(stage);
      goesOn = stage < kLastStage && m_random.Next() % 3 != 0 && CanTap("PanelPopupChallengeResult/btnNext");
      if (goesOn) {
        Tap("PanelPopupChallengeResult/btnNext");
        WaitFor("PanelPopupStageInfo/btnStart");
        ++stage;
      }
    }
    Tap("PanelPopupChallengeResult/btnMenu");
    WaitFor("PanelSagaSelect/trail");
    Run(0.5f);
    for (const int shown : played) Say(Format("medal {0} {1}", shown, MedalOn(shown)));
    GoHome();
  }

  // The medal that the result shows: the game has stored it by the time the popup opens.
  std::string MedalOnTheResult() const {
    for (const char* medal : {"Gold", "Silver", "Bronze"}) {
      if (IsShown(Format("PanelPopupChallengeResult/obj{0}", medal))) return Format("IconMedal{0}", medal);
    }
    return "none";
  }

  void PlayToTheResult(int stage) {
    bool isPaid = false;
    const std::int64_t chipsBefore = Local().Chip();
    bool isMedalSaid = false;
    const bool isDone = RunUntil(
        [&] {
          if (!isMedalSaid && IsShown("PanelPopupChallengeResult/objClear")) {
            Say(Format("medal {0} {1}", stage, MedalOnTheResult()));
            isMedalSaid = true;
          }
          if (IsOwnTurn() && NearestTarget()) ShootAtCentre();
          if (CanTap("PanelPopupLevelupUnlock/btnOk")) Tap("PanelPopupLevelupUnlock/btnOk");
          if (IsShown("PanelPopupRewardComplete/btnOk")) {
            // The popup says what was paid. Nothing paid while the server did not answer is no refusal: the write
            // may have gone through, and the next start shows the server's balance.
            if (!std::exchange(isPaid, true)) {
              Say(Local().Chip() != chipsBefore ? Format("chips {0}", Local().Chip()) : "unsettled chips");
            }
            Tap("PanelPopupRewardComplete/btnOk");
          }
          return IsShown("PanelPopupChallengeResult/btnMenu");
        },
        240);
    if (!isDone) {
      const UIPopupPanel* top = UIPopupPanelManager::CurrentMainPopupPanel();
      throw std::runtime_error(Format("stage {0} did not end, at {1}", stage, top ? top->ClassName() : "no panel"));
    }
  }

  void Play() {
    try {
      Start();
      ReportWhatIsShown();
      const int actions = std::stoi(Variable("CRASH_ACTIONS", "1000000"));
      for (int action = 0; action < actions; ++action) {
        const uint32_t choice = IsOnline() ? m_random.Next() % 4 : 0;
        if (choice == 1) {
          Buy("cell4", "PanelShopItem");
        } else if (choice == 2) {
          Buy("cell2", "PanelShopChip");
        } else {
          PlayStages();
        }
        Say("ok");
      }
    } catch (const std::exception& error) {
      Say(Format("trouble {0}", error.what()));
      TakePicture("Trouble");
      std::_Exit(3);
    }
    Say("done");
  }

  int m_journal;
  std::string m_url;
  SeededRandom m_random{static_cast<uint32_t>(std::stoul(Variable("CRASH_SEED", "1")))};
};

TEST_F(CrashPlayer, Plays) { Play(); }

}  // namespace
