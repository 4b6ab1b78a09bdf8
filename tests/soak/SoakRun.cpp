#include "soak/SoakRun.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Preferences.h"
#include "engine/input/Device.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/UIRoot.h"
#include "shell/startup/InitScene.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanel.h"
#include "shell/ui/UIPopupPanelManager.h"

namespace {

// Longer than this without anything on the screen that takes a touch is a stuck game.
constexpr float kLongestBlock = 15;
constexpr float kCensusEvery = 60;  // seconds of game time
constexpr int kFramesPerHour = Time::kStepsPerSecond * 3600;
// Errors that the game logs by design: each purchase that the store's stand-in refuses, and an arrow of versus play
// that lands before the server's record of its hit, which the match then waits for.
constexpr const char* kLoggedByDesign[] = {"Billing is unavailable", "OnPurchaseItemResult", "Hit Packet not arrived!"};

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

}  // namespace

void SoakRun::Monkey(Mode mode) {
  m_mode = mode;
  m_hours = Setting("SOAK_HOURS", 0.05);
  m_seed = static_cast<std::uint64_t>(Setting("SOAK_SEED", 1));
  m_isVerbose = Setting("SOAK_VERBOSE", 0) != 0;
  m_random.seed(m_seed * 3 + static_cast<std::uint64_t>(mode));
  std::cout << Format("Soak {0}: {1} hours of game time, seed {2}", mode, m_hours, m_seed) << std::endl;
  for (const char* error : kLoggedByDesign) AllowError(error);
  // A server that fails on purpose has the game log many errors, as it should; an exception is still a fault.
  if (mode == Mode::SignedIn) AllowError("");

  const auto began = std::chrono::steady_clock::now();
  Start();
  const auto target = static_cast<int64_t>(m_hours * kFramesPerHour);
  while (m_frames < target && !HasFatalFailure()) {
    try {
      Act();
    } catch (const std::exception& error) {
      ADD_FAILURE() << "The monkey met an exception on " << ScreenName() << ": " << error.what();
      break;
    }
    Look();
    if (Engine::IsQuitRequested()) Relaunch();
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

  Report();
  std::cout << Format("  real time {0:0.0} s, {1:0} times real time", seconds,
                      SecondsOf(m_frames + m_awayFrames) / seconds)
            << std::endl;
  EXPECT_LE(SecondsOf(m_longestBlock), kLongestBlock) << "Nothing took a touch on " << m_blockedOn;
  const std::string rising = m_trend.Rising();
  EXPECT_TRUE(rising.empty()) << rising << m_trend.Table();
  if (m_isVerbose) std::cout << m_trend.Table(100);
  if (HasFailure()) {
    std::cout << Format("Repeat it with: ./check soak {0} {1}", m_hours, m_seed) << std::endl;
  }
}

void SoakRun::Listen() {
  // The log goes on through the driver's shutdown, after this fixture's part of it is gone.
  Log::Written() += {&m_listening, [this](const Log::Entry& entry) {
                       if (m_isVerbose)
                         std::cout << Format("{0} {1}: {2}", Time::FrameCount(), entry.level, entry.text) << std::endl;
                       if (entry.level == Log::Level::Error) ++m_errors;
                       if (entry.level == Log::Level::Exception)
                         ADD_FAILURE() << "An exception on " << ScreenName() << ": " << entry.text;
                     }};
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
  m_awayFrames += Time::FrameCount() - before;
  m_lastFrameCount = Time::FrameCount();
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

std::vector<SoakRun::Button> SoakRun::Buttons() const {
  std::vector<Button> buttons;
  const Rect screen = Rect::Between(Vec2(0), Screen::Size());
  for (SceneObject* top : Scenes::TopObjects()) {
    if (!top->IsActiveInHierarchy()) continue;
    for (const TouchArea* area : top->GetComponentsInChildren<TouchArea>()) {
      if (!area->IsEnabled() || !Reacts(*area)) continue;
      const Vec2 middle = UIRoot::LocalToScreen(area->Node(), area->LocalRect().Center());
      const TouchArea* hit = TouchArea::At(middle);
      if (hit && hit->Node().IsWithin(area->Node()) && screen.Contains(middle)) {
        buttons.push_back({middle, area->Node().Path()});
      }
    }
  }
  return buttons;
}

std::string SoakRun::ScreenName() {
  std::string name = Scenes::ActiveName().empty() ? "no scene" : Scenes::ActiveName();
  if (const UIPopupPanel* panel = UIPopupPanelManager::CurrentMainPopupPanel()) name += "/" + panel->Node().name;
  if (PopupUI::Instance().IsTouchDefended()) name += " under the loading overlay";
  return name;
}

void SoakRun::Account() {
  const int64_t now = Time::FrameCount();
  m_frames += now >= m_lastFrameCount ? now - m_lastFrameCount : now;  // a restart counts the frames anew
  m_lastFrameCount = now;
}

void SoakRun::Look() {
  Account();
  const bool isOpen = !PopupUI::Instance().IsTouchDefended() && !Buttons().empty();
  if (isOpen) {
    m_lastOpenFrame = m_frames;
  } else {
    if (m_frames - m_lastOpenFrame > m_longestBlock) {
      m_longestBlock = m_frames - m_lastOpenFrame;
      m_blockedOn = ScreenName();
    }
  }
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
  if (m_frames >= m_nextCensusFrame) {
    m_trend.Add(HoursOf(m_frames), Census::Take(), ScreenName());
    m_nextCensusFrame = m_frames + static_cast<int64_t>(kCensusEvery * Time::kStepsPerSecond);
  }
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
  std::cout << Format("  longest block {0:0.0} s{1}; longest stay {2:0.0} min on {3}", SecondsOf(m_longestBlock),
                      m_blockedOn.empty() ? std::string() : " on " + m_blockedOn, SecondsOf(m_longestStay) / 60,
                      m_longestStayOn)
            << std::endl;
  std::string screens;
  for (const std::string& screen : m_screens) screens += " " + screen;
  std::cout << Format("  {0} screens:{1}", m_screens.size(), screens) << std::endl;
}
