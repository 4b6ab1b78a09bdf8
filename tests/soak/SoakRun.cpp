#include "soak/SoakRun.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <utility>

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Preferences.h"
#include "base/Text.h"
#include "core/GlobalData.h"
#include "core/account/AccountManager.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "engine/input/Device.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/UIRoot.h"
#include "play/match/InGameManager.h"
#include "shell/startup/InitScene.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanel.h"
#include "shell/ui/UIPopupPanelManager.h"

namespace {

// Longer than this without anything on the screen that takes a touch, in real time, is a stuck game; so is a single
// frame that long, in which the main thread waited on something.
constexpr double kLongestBlock = 15;
constexpr float kCensusEvery = 60;  // seconds of game time
constexpr int kFramesPerHour = Time::kStepsPerSecond * 3600;

// The errors that a mode logs by design, each with its reason. Any other error fails the soak.
struct ExpectedError {
  const char* text;
  int modes;  // a bit for each mode
  const char* why;
};
constexpr int kOffline = 1 << static_cast<int>(SoakRun::Mode::Offline);
constexpr int kSignedIn = 1 << static_cast<int>(SoakRun::Mode::SignedIn);
constexpr int kVersus = 1 << static_cast<int>(SoakRun::Mode::Versus);
constexpr int kEveryMode = kOffline | kSignedIn | kVersus;
constexpr ExpectedError kExpectedErrors[] = {
    {"Billing is unavailable", kEveryMode, "the store's stand-in refuses every purchase for money"},
    {"OnPurchaseItemResult", kEveryMode, "the purchase screen's report of that refusal"},
    {"Hit Packet not arrived!", kVersus, "an arrow lands before the server's record of its hit; the match waits"},
};

double Setting(const char* name, double fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtod(text, nullptr) : fallback;
}

double HoursOf(int64_t frames) { return static_cast<double>(frames) / kFramesPerHour; }
double SecondsOf(int64_t frames) { return static_cast<double>(frames) / Time::kStepsPerSecond; }

// Whether a finger on the area does something: a dimmer or the loading overlay swallows touches and nothing more.
bool Reacts(const TouchArea& area) {
  if (area.onClick || area.onPress || area.onDrag || !area.click.empty()) return true;
  for (const auto& component : area.Node().Components()) {
    if (component.get() != &area && dynamic_cast<const TouchListener*>(component.get())) return true;
  }
  return false;
}

// The real time of each frame. A player waits a sixtieth of a second for it, and besides for whatever it takes past a
// second: so a wait on the network counts, and the sanitizers' slowness, which stays well below, does not. What the
// monkey does between its actions is left out: the watch runs from Resume to Take. Each frame's wait goes to the
// soak, which judges the screen as the frames pass.
constexpr double kSlowFrame = 1;
struct FrameSpan {
  double longestFrame = 0;
};

class FrameWatch {
 public:
  static void Resume() { s_frameBegan = SteadyClock::now(); }

  // At the end of each frame's work.
  static void OnFrame() {
    const auto now = SteadyClock::now();
    if (s_frameBegan) {
      const double seconds = std::chrono::duration<double>(now - *s_frameBegan).count();
      s_span.longestFrame = std::max(s_span.longestFrame, seconds);
      if (onWait) onWait(Time::kStep + std::max(0.0, seconds - kSlowFrame));
    }
    s_frameBegan = now;
  }

  static inline std::function<void(double)> onWait;

  // What was waited for since the last call.
  static FrameSpan Take() {
    s_frameBegan.reset();
    return std::exchange(s_span, {});
  }

 private:
  using SteadyClock = std::chrono::steady_clock;

  static inline std::optional<SteadyClock::time_point> s_frameBegan;
  static inline FrameSpan s_span;
};

const FrameTask kFrameWatch(FrameTask::Layout, &FrameWatch::OnFrame);

std::string Purse() {
  const Player& player = *UserManager::LocalPlayer();
  return Format("{0} chips, {1} cash, equipment {2}", player.Chip(), player.Cash(), player.GetEquipmentItems());
}

bool IsOfflineChoice() { return GlobalData::Instance().game_mode2 == CommonDefines::GameMode::Offline; }

// The saga record that the device keeps for the offline choice or for the account.
std::optional<JSONSaga> SavedRecord(bool isOffline) {
  GlobalData& global = GlobalData::Instance();
  const CommonDefines::GameMode choice =
      std::exchange(global.game_mode2, isOffline ? CommonDefines::GameMode::Offline : CommonDefines::GameMode::None);
  std::optional<JSONSaga> record = global.GetSagaDataInLocal();
  global.game_mode2 = choice;
  return record;
}

// The soak's own key in the player's store. The game never touches it, so it goes only when the whole store is wiped,
// as logging out does.
constexpr std::string_view kWipeMark = "soak_wipe_mark";

bool IsSagaMatch() {
  return GlobalData::Instance().game_mode == CommonDefines::GameMode::Saga &&
         InGameManager::Instance_noneCreate() != nullptr;
}

}  // namespace

void SoakRun::Monkey(Mode mode) {
  for (const std::string& fault : Play(mode, Setting("SOAK_HOURS", 0.05))) ADD_FAILURE() << fault;
  if (HasFailure()) std::cout << Format("Repeat it with: ./check soak {0} {1}", m_hours, m_seed) << std::endl;
}

std::vector<std::string> SoakRun::Play(Mode mode, double hours) {
  m_mode = mode;
  m_hours = hours;
  m_seed = static_cast<std::uint64_t>(Setting("SOAK_SEED", 1));
  m_isVerbose = Setting("SOAK_VERBOSE", 0) != 0;
  m_random.seed(m_seed * 3 + static_cast<std::uint64_t>(mode));
  std::cout << Format("Soak {0}: {1} hours of game time, seed {2}", mode, m_hours, m_seed) << std::endl;
  AllowError("");  // the soak sorts the errors by mode itself

  const auto began = std::chrono::steady_clock::now();
  FrameWatch::Take();
  FrameWatch::onWait = [this](double seconds) { Watch(seconds); };
  struct StopWatching {
    ~StopWatching() { FrameWatch::onWait = nullptr; }
  } stopWatching;
  FrameWatch::Resume();
  Start();
  Preferences::SetString(kWipeMark, "1");
  const auto target = static_cast<int64_t>(m_hours * kFramesPerHour);
  while (m_frames < target && !HasFatalFailure()) {
    FrameWatch::Resume();
    try {
      Act();
    } catch (const std::exception& error) {
      Find(Format("The monkey met an exception on {0}: {1}", ScreenName(), error.what()));
      break;
    }
    Look();
    if (meddle) meddle(SecondsOf(m_frames));
    if (Engine::IsQuitRequested()) {
      FrameWatch::Resume();
      Relaunch();
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  HoldTheAccount();

  Report();
  std::cout << Format("  real time {0:0.0} s, {1:0} times real time", seconds,
                      SecondsOf(m_frames + m_awayFrames) / seconds)
            << std::endl;
  if (m_blocks.Longest() > kLongestBlock) {
    Find(Format("Nothing took a touch for {0:0.0} s on {1}", m_blocks.Longest(), m_blocks.LongestOn()));
  }
  if (m_longestFrame > kLongestBlock) {
    Find(Format("The game froze for {0:0.0} s in one frame on {1}", m_longestFrame, m_longestFrameOn));
  }
  if (const std::string rising = m_trend.Rising(); !rising.empty()) Find(rising + m_trend.Table());
  if (m_isVerbose) std::cout << m_trend.Table(100);
  return m_faults;
}

// One line for each fault is enough to follow one that repeats.
void SoakRun::Find(std::string fault) {
  if (std::ranges::find(m_faults, fault) == m_faults.end()) m_faults.push_back(std::move(fault));
}

void SoakRun::Listen() {
  // The log goes on through the driver's shutdown, after this fixture's part of it is gone.
  Log::Written() += {&m_listening, [this](const Log::Entry& entry) {
                       if (m_isVerbose)
                         std::cout << Format("{0} {1}: {2}", Time::FrameCount(), entry.level, entry.text) << std::endl;
                       if (entry.level == Log::Level::Exception) {
                         Find(Format("An exception on {0}: {1}", ScreenName(), entry.text));
                       } else if (entry.level == Log::Level::Error) {
                         OnError(entry.text);
                       }
                     }};
}

void SoakRun::OnError(const std::string& text) {
  ++m_errors;
  const auto isExpected = [&](const ExpectedError& expected) {
    return (expected.modes & (1 << static_cast<int>(m_mode))) != 0 && Text::Contains(text, expected.text);
  };
  if (const auto* expected = std::ranges::find_if(kExpectedErrors, isExpected); expected != std::end(kExpectedErrors)) {
    ++m_expectedErrors[expected->text];
  } else {
    Find(Format("An error that the mode does not expect, on {0}: {1}", ScreenName(), text));
  }
}

void SoakRun::Start() {
  Listen();
  switch (m_mode) {
    case Mode::Offline: Launch(); break;
    case Mode::SignedIn:
      accounts.emplace().FailAtRandom(0.2, m_seed);
      Launch();
      break;
    case Mode::Versus: SignInAndReachLobby(); break;
  }
  m_lastFrameCount = Time::FrameCount();
}

// A player who quit opens the game again.
void SoakRun::Relaunch() {
  ++m_restarts;
  Restart();
  Listen();
  // The scripted game server takes the transport's place for one run of the game only.
  if (m_mode == Mode::Versus) server.emplace();
  Launch();
  if (m_mode == Mode::Versus) ConnectToVersus();
  m_lastFrameCount = Time::FrameCount();
}

// The game server's address is chosen on the title, where no touch of the shipped game leads.
void SoakRun::ConnectToVersus() {
  if (!RunUntil([] { return Scenes::FindComponent<InitScene>() != nullptr; })) return;
  Scenes::FindComponent<InitScene>()->SetState(InitScene::State::Connect, 0);
  if (!RunUntil([this] { return IsShown("PopupServerSelect"); })) return;
  InitScene::OnServerSelected(Format("{0},5000", VersusServer::kVersionServer));
}

void SoakRun::Act() {
  // Once at the first turn of each saga stage: two in three are played with a steady hand.
  if (const InGameManager* match = InGameManager::Instance_noneCreate();
      match && match != m_matchSeen && IsSagaMatch() && IsOwnTurn()) {
    m_matchSeen = match;
    if (Below(3) != 0) return AimAStage();
  }
  // A child who wants a medal: now and then it picks on the map a stage that is open to it, and presses the start of
  // the stage's card three times in four.
  if (constexpr std::string_view kStart = "PanelPopupStageInfo/btnStart"; CanTap(kStart) && Below(4) != 0) {
    ++m_taps;
    TapAt(PointOf(kStart));  // where it is now: a card on its way out is not waited for
    return Run(Between(0.1f, 1.5f));
  }
  if (IsShown("PanelSagaSelect") && Below(4) == 0) {
    const std::optional<JSONSaga> record = SavedRecord(IsOfflineChoice());
    const std::vector<int> grades = record ? record->Grades() : std::vector<int>();
    const int open = static_cast<int>(std::ranges::find(grades, 0) - grades.begin()) + 1;
    if (const std::string stage = Format("PanelSagaSelect/trail/{0}/btnChallenge", 1 + Below(open)); CanTap(stage)) {
      ++m_taps;
      TapAt(PointOf(stage));
      return Run(Between(0.1f, 1.5f));
    }
  }
  const int roll = Below(100);
  if (roll < 50) return TapAButton();
  if (roll < 60) return TapAnywhere();
  if (roll < 78) return DragAnywhere();
  if (roll < 85) return PressBackKey();
  if (roll < 88) return PutAway();
  if (roll < 90) return MoveTheClock();
  if (roll < 92) return TypeSomething();
  if (roll < 93) return LoseTheNetwork();
  Run(Between(0.2f, 4));
}

// A curious child: the less often a button has been pressed, the likelier it is to be pressed next.
void SoakRun::TapAButton() {
  const std::vector<Button> buttons = Buttons();
  if (buttons.empty()) return TapAnywhere();
  std::vector<double> weights;
  for (const Button& button : buttons) weights.push_back(1.0 / (1 + m_pressed[button.path]));
  std::discrete_distribution<size_t> choose(weights.begin(), weights.end());
  const Button& chosen = buttons[choose(m_random)];
  ++m_pressed[chosen.path];
  if (m_isVerbose) std::cout << Format("{0} tap {1}", Time::FrameCount(), chosen.path) << std::endl;
  ++m_taps;
  TapAt(chosen.point);
  Run(Between(0.1f, 1.5f));
}

void SoakRun::TapAnywhere() {
  ++m_taps;
  const Vec2 point = AnyPoint();
  if (Below(4) == 0) {
    PressAt(point);
    Run(Between(0.3f, 3));
    Release();
  } else {
    TapAt(point);
  }
  Run(Between(0.1f, 1));
}

// Also how the bow is drawn: down from where the finger lands, held a moment, and let go.
void SoakRun::DragAnywhere() {
  ++m_drags;
  const Vec2 start = AnyPoint();
  PressAt(start);
  MoveTo(start + Vec2(Between(-300, 300), Between(-600, 200)), Between(0.05f, 1));
  if (Below(3) == 0) MoveTo(AnyPoint(), Between(0.1f, 2));
  Run(Between(0, 2));
  Release();
  if (Below(10) == 0) {
    // A second finger while the first still presses.
    PressAt(AnyPoint(), 0);
    PressAt(AnyPoint(), 1);
    Release(0);
    Release(1);
  }
  Run(Between(0.1f, 1));
}

void SoakRun::PressBackKey() {
  ++m_backs;
  PressBack();
  if (Below(5) == 0) PressBack();
  Run(Between(0.1f, 1));
}

// Another window takes the focus for a while; sometimes the game is minimised, and sleeps while the clock goes on.
void SoakRun::PutAway() {
  ++m_awayTimes;
  Account();
  Input::CancelTouches();
  Engine::SetFocused(false);
  m_isAway = true;
  const int64_t before = Time::FrameCount();
  Run(Between(0.2f, 10));
  if (Below(2) == 0) {
    Engine::SetPaused(true);
    const float hours = Between(0, 3);
    Clock::Advance(TimeSpan::FromSeconds(hours * 3600));
    m_clockMovedHours += hours;
    Engine::SetPaused(false);
  }
  Engine::SetFocused(true);
  m_isAway = false;
  // No one waits for a game that is away, but a frame that froze meanwhile still froze.
  NoteLongestFrame(FrameWatch::Take().longestFrame);
  m_awayFrames += Time::FrameCount() - before;
  m_lastFrameCount = Time::FrameCount();
}

// Every arrow of the stage at the middle of the nearest target, until the result shows or the match ends. A stage that
// gives no turn for a while, such as behind a message, goes back to the monkey's hands.
void SoakRun::AimAStage() {
  ++m_aimedStages;
  if (m_isVerbose) std::cout << Format("{0} aims a whole stage", Time::FrameCount()) << std::endl;
  constexpr int kLongestWait = 20 * Time::kStepsPerSecond;
  for (int waited = 0; waited < kLongestWait && IsSagaMatch() && !IsShown("PanelPopupChallengeResult");) {
    if (IsOwnTurn() && NearestTarget()) {
      // A bow that does not draw, as under a cover that takes the finger, leaves the stage to the monkey.
      const bool isDrawn = TryDraw();
      if (isDrawn && IsOwnTurn()) AimAt(CentreOf(*NearestTarget()));
      ArcheryDriver::Loose();
      if (!isDrawn) break;
      waited = 0;
    } else {
      Step();
      ++waited;
    }
  }
  Run(Between(0.1f, 1));
}

// A tunnel, or a lift: the device says that there is no network for a while.
void SoakRun::LoseTheNetwork() {
  ++m_networkLosses;
  Device::Current().isReachable = false;
  Run(Between(1, 30));
  Device::Current().isReachable = true;
}

// The player changes the device's clock, or a day passes between two looks at the game.
void SoakRun::MoveTheClock() {
  ++m_clockMoves;
  const float hours = Below(4) == 0 ? Between(20, 50) : Between(0, 2);
  Clock::Advance(TimeSpan::FromSeconds(hours * 3600));
  m_clockMovedHours += hours;
  Run(Between(0.5f, 2));
}

void SoakRun::TypeSomething() {
  static constexpr const char* kTexts[] = {"Robin",   "a",        "\b\b\b",
                                           "\n",      "ÅÄÖ 弓",   "'; DROP TABLE x;--",
                                           "%s%n{0}", "\xff\xfe", "0000000000000000000000000000000000000000"};
  Input::Type(kTexts[Below(static_cast<int>(std::size(kTexts)))]);
  Step();
}

Vec2 SoakRun::AnyPoint() {
  return {Between(0, static_cast<float>(Screen::Width())), Between(0, static_cast<float>(Screen::Height()))};
}

std::vector<SoakRun::Button> SoakRun::Buttons(bool isOneEnough) {
  std::vector<Button> buttons;
  const Rect screen = Rect::Between(Vec2(0), Screen::Size());
  for (SceneObject* top : Scenes::TopObjects()) {
    if (!top->IsActiveInHierarchy()) continue;
    for (const TouchArea* area : top->GetComponentsInChildren<TouchArea>()) {
      if (!area->IsEnabled() || !Reacts(*area)) continue;
      const Vec2 middle = UIRoot::LocalToScreen(area->Node(), area->LocalRect().Center());
      const TouchArea* hit = TouchArea::At(middle);
      if (hit && hit->Node().IsWithin(area->Node()) && screen.Contains(middle)) {
        buttons.push_back({middle, isOneEnough ? std::string() : area->Node().Path()});
        if (isOneEnough) return buttons;
      }
    }
  }
  return buttons;
}

std::string SoakRun::ScreenName() {
  std::string name = Scenes::ActiveName().empty() ? "no scene" : Scenes::ActiveName();
  if (const UIPopupPanel* panel = UIPopupPanelManager::CurrentMainPopupPanel()) name += "/" + panel->Node().name;
  if (const PopupUI* popups = PopupUI::Instance_noneCreate(); popups && popups->IsTouchDefended()) {
    name += " under the loading overlay";
  }
  return name;
}

void SoakRun::Account() {
  const int64_t now = Time::FrameCount();
  m_frames += now >= m_lastFrameCount ? now - m_lastFrameCount : now;  // a restart counts the frames anew
  m_lastFrameCount = now;
}

void SoakRun::Look() {
  Account();
  NoteLongestFrame(FrameWatch::Take().longestFrame);
  LookForATouch();
  if (std::string screen = ScreenName(); screen != m_screenNow) {
    m_screenNow = std::move(screen);
    m_screenSince = m_frames;
  } else if (m_frames - m_screenSince > m_longestStay) {
    m_longestStay = m_frames - m_screenSince;
    m_longestStayOn = m_screenNow;
  }
  for (SceneObject* top : Scenes::TopObjects()) {
    for (const UIPopupPanel* panel : top->GetComponentsInChildren<UIPopupPanel>()) {
      if (panel->IsIn()) m_screens.insert(panel->Node().name);
    }
  }
  NoteMedal();
  if (m_mode == Mode::Offline && m_startPurse.empty() && IsOfflineChoice()) m_startPurse = Purse();
  if (m_frames >= m_nextCensusFrame) {
    m_trend.Add(HoursOf(m_frames), Census::Take(), ScreenName());
    m_nextCensusFrame = m_frames + static_cast<int64_t>(kCensusEvery * Time::kStepsPerSecond);
  }
}

// Each frame in hand: its real time, and a look at the screen when one is due.
void SoakRun::Watch(double seconds) {
  if (!m_isAway && m_blocks.Add(seconds)) LookForATouch();
}

void SoakRun::LookForATouch() {
  const PopupUI* popups = PopupUI::Instance_noneCreate();  // none while the game starts anew
  const bool isOpen = !(popups && popups->IsTouchDefended()) && !Buttons(true).empty();
  const double before = m_blocks.SinceOpen();
  m_blocks.Saw(isOpen, isOpen ? std::string() : ScreenName());
  if (isOpen) {
    m_lastBlockTold = 0;
    return;
  }
  // A block, as it grows past each five seconds: what covers the middle of the screen, and where the match stands.
  if (!m_isVerbose || static_cast<int>(before / 5) <= static_cast<int>(m_lastBlockTold / 5)) return;
  m_lastBlockTold = before;
  const TouchArea* middle = TouchArea::At(Screen::Size() / 2.f);
  const InGameManager* match = InGameManager::Instance_noneCreate();
  std::cout << Format("{0} nothing took a touch for {1:0.0} s on {2}, match {3}, the middle takes {4}",
                      Time::FrameCount(), before, ScreenName(),
                      match ? Format("{0}", match->GetState()) : std::string("none"),
                      middle ? middle->Node().Path() : std::string("nothing"))
            << std::endl;
}

void SoakRun::NoteLongestFrame(double seconds) {
  if (seconds <= m_longestFrame) return;
  m_longestFrame = seconds;
  m_longestFrameOn = ScreenName();
}

// The medal that a saga result shows, which the save must keep. The soak forgets the medals shown only where it knows
// that the record was replaced on purpose: the store was wiped, or the record now belongs to another player.
void SoakRun::NoteMedal() {
  if (!Preferences::HasKey(kWipeMark)) {
    ++m_wipes;
    if (m_isVerbose) std::cout << Format("{0} the store was wiped", Time::FrameCount()) << std::endl;
    m_medalsShown.clear();
    Preferences::SetString(kWipeMark, "1");
  }
  const bool isOffline = IsOfflineChoice();
  MedalsShown& current = m_medalsShown[isOffline];
  for (auto& [whose, shown] : m_medalsShown) {
    const std::optional<JSONSaga> record = SavedRecord(whose);
    if (!record || record->pid == shown.pid) continue;
    if (!shown.best.empty()) ++m_replacedRecords;
    shown = {.pid = record->pid};
  }
  // The result is saved as it shows, so the record is already the player's.
  if (!IsShown("PanelPopupChallengeResult")) return;
  using enum CommonDefines::ScoreGrade;
  for (const auto& [medal, grade] :
       {std::pair("objGold", Gold), std::pair("objSilver", Silver), std::pair("objBronze", Bronze)}) {
    if (!IsShown(Format("PanelPopupChallengeResult/{0}", medal))) continue;
    const int stage = GlobalData::Instance().curStageID;
    int& best = current.best[stage];
    if (m_isVerbose && static_cast<int>(grade) > best) {
      std::cout << Format("{0} a {1} medal shown for stage {2}", Time::FrameCount(), grade, stage) << std::endl;
    }
    best = std::max(best, static_cast<int>(grade));
  }
}

void SoakRun::HoldTheAccount() {
  using CommonDefines::ScoreGrade;
  for (const auto& [isOffline, shown] : m_medalsShown) {
    const std::optional<JSONSaga> record = SavedRecord(isOffline);
    const std::vector<int> saved = record ? record->Grades() : std::vector<int>();
    std::cout << Format("  held against the save {0}: the medals of {1} stages",
                        isOffline ? "of the offline choice" : "of the account", shown.best.size())
              << std::endl;
    for (const auto& [stage, grade] : shown.best) {
      const int kept = stage >= 1 && stage <= std::ssize(saved) ? saved[stage - 1] : 0;
      if (kept >= grade) continue;
      Find(Format("Stage {0} showed a {1} medal, but the save {2} holds {3}", stage, static_cast<ScoreGrade>(grade),
                  isOffline ? "of the offline choice" : "of the account", static_cast<ScoreGrade>(kept)));
    }
  }
  if (m_mode == Mode::Offline) {
    if (const std::string purse = Purse(); !m_startPurse.empty() && purse != m_startPurse) {
      Find(Format("Offline, where none of it is saved, the purse went from {0} to {1}", m_startPurse, purse));
    }
    std::cout << Format("  held against the start: {0}", m_startPurse) << std::endl;
    return;
  }
  // On the title, or after a sign-in that failed, the game holds no account to compare.
  if (!accounts || IsOfflineChoice() || AccountManager::Instance().PID() == 0) {
    std::cout << "  the game ended without an account to hold against the server's" << std::endl;
    return;
  }
  const AccountWebAPI::CResponseLogin account = accounts->Account();
  const Player& player = *UserManager::LocalPlayer();
  if (player.Chip() != account.Chip || player.Cash() != account.Cash) {
    Find(Format("The game holds {0} chips and {1} cash, the account server {2} and {3}", player.Chip(), player.Cash(),
                account.Chip, account.Cash));
  }
  for (const auto& [id, count] : account.Items) {
    if (player.GetCount(id) != count) {
      Find(Format("The game holds {0} of the item {1}, the account server {2}", player.GetCount(id), id, count));
    }
  }
  std::cout << Format("  held against the account server: {0}, {1} kinds of item", Purse(), account.Items.size())
            << std::endl;
}

void SoakRun::Report() const {
  const Census peak = m_trend.Peak();
  std::cout << Format("Soak {0}, seed {1}: {2:0.00} game hours in hand and {3:0.00} away, the clock moved {4:0.0} h",
                      m_mode, m_seed, HoursOf(m_frames), HoursOf(m_awayFrames), m_clockMovedHours)
            << std::endl;
  std::cout << Format(
                   "  {0} taps, {1} drags, {2} backs, {3} times away, {4} clock moves, {5} network losses, {6} "
                   "restarts, {7} errors logged",
                   m_taps, m_drags, m_backs, m_awayTimes, m_clockMoves, m_networkLosses, m_restarts, m_errors)
            << std::endl;
  std::cout << Format("  peak {0} objects, {1} components, {2} widgets, {3:0.0} MB of heap", peak.objects,
                      peak.components, peak.widgets, static_cast<double>(peak.heapBytes) / (1 << 20))
            << std::endl;
  std::cout << Format("  longest block {0:0.0} s{1}; longest stay {2:0.0} min on {3}", m_blocks.Longest(),
                      m_blocks.LongestOn().empty() ? std::string() : " on " + m_blocks.LongestOn(),
                      SecondsOf(m_longestStay) / 60, m_longestStayOn)
            << std::endl;
  std::cout << Format("  longest frame {0:0.00} s on {1}", m_longestFrame, m_longestFrameOn) << std::endl;
  std::cout << Format(
                   "  {0} stages aimed with a steady hand; {1} wipes of the store and {2} records of another player "
                   "forgot the medals shown",
                   m_aimedStages, m_wipes, m_replacedRecords)
            << std::endl;
  for (const ExpectedError& expected : kExpectedErrors) {
    if (const auto found = m_expectedErrors.find(expected.text); found != m_expectedErrors.end()) {
      std::cout << Format("  {0} expected errors \"{1}\": {2}", found->second, expected.text, expected.why)
                << std::endl;
    }
  }
  std::string screens;
  for (const std::string& screen : m_screens) screens += " " + screen;
  std::cout << Format("  {0} screens:{1}", m_screens.size(), screens) << std::endl;
}
