/*
 * Each step moves the virtual clock by one fixed frame, runs the engine once, draws if asked, and
 * then lets the album look; timed waits are counted in such steps. Log entries reach OnLogged,
 * which keeps their text for CountLogged and fails the test on an error that nothing excuses.
 * Restart and Kill share EndRun, which ends one run and begins the next, while the recorded lines
 * and the excuses stay with the driver.
 */
#include "support/engine/Driver.h"

#include <algorithm>
#include <cstdlib>

#include "base/Clock.h"
#include "base/PerRun.h"
#include "base/Random.h"
#include "base/Text.h"
#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"

Driver::Driver() {
  Log::SetPrintLevel(std::getenv("RAVELIN_VERBOSE") ? Log::Level::Info : Log::Level::Exception);
  Clock::SetVirtual(DateTime(2026, 3, 4, 12, 0, 0));
  Clock::SetUtcOffset({});
  BeginRun();
}

Driver::~Driver() {
  // Comes before the check, so that an error logged during shutdown can still meet an expectation.
  Engine::Shutdown();
  for (const std::string& text : m_expectedErrors) EXPECT_GT(CountLogged(text), 0) << "Never logged: " << text;
}

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    Clock::Advance(TimeSpan::FromSeconds(Time::kStep));
    Engine::Step();
    if (drawsFrames) {
      Graphics::DrawFrame();
      Graphics::WaitUntilDrawn();
    }
    m_album.AfterStep();
  }
}

void Driver::Run(float seconds) { Step(Math::RoundToInt(seconds * Time::kStepsPerSecond)); }

bool Driver::RunUntil(const std::function<bool()>& isDone, float seconds) {
  // The condition is asked before the first step and again after the last: two frames give three
  // checks, zero seconds one check and no step.
  for (int left = Math::RoundToInt(seconds * Time::kStepsPerSecond); !isDone(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

void Driver::Restart() { EndRun(&Engine::Shutdown); }

void Driver::Kill() { EndRun(&RunState::Reset); }

SceneObject& Driver::Spawn(std::string_view xml, SceneObject* parent) {
  // ScreenAlbum skips objects by this very name, so the two must agree.
  return Template::Parse("Spawned", xml)->Instantiate(parent);
}

void Driver::ExpectError(std::string text) {
  m_expectedErrors.push_back(text);
  AllowError(std::move(text));
}

void Driver::AllowError(std::string text) { m_allowedErrors.push_back(std::move(text)); }

int Driver::CountLogged(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(m_lines, [&](const auto& line) { return Text::Contains(line, text); }));
}

void Driver::BeginRun() {
  Random::Seed(1);
  if (const std::optional<glm::ivec2> window = ScreenAlbum::WindowSize()) Screen::Resize(window->x, window->y);
  Log::Written() += [this](const Log::Entry& entry) { OnLogged(entry); };
}

void Driver::EndRun(void (*end)()) {
  // Read before end() and put back after it, so that the new run goes on from the same moment.
  const DateTime now = Clock::UtcNow();
  const TimeSpan offset = Clock::UtcOffset(now);
  end();
  Clock::SetVirtual(now);
  Clock::SetUtcOffset(offset);
  BeginRun();
}

void Driver::OnLogged(const Log::Entry& entry) {
  // Recorded before the excuses are tried, so CountLogged finds allowed errors and lower levels
  // too.
  m_lines.push_back(entry.text);
  const auto excuses = [&](const std::string& text) { return Text::Contains(entry.text, text); };
  if (entry.level < Log::Level::Error || std::ranges::any_of(m_allowedErrors, excuses)) return;
  ADD_FAILURE() << "Logged at frame " << Time::FrameCount() << ": " << entry.text << " " << entry.origin;
}
