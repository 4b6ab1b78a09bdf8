#include "base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>

#include "base/PerRun.h"

namespace Log {
namespace {

constexpr size_t kMaxWaitingLines = 1000;

const std::thread::id kMainThread = std::this_thread::get_id();
std::atomic<Level> printLevel = Level::Warning;

// Held by another thread while it leaves a line in the run's state, and by the end of that state, so that a run that
// ends meanwhile waits for the line rather than freeing what the thread writes into.
std::mutex linesInFlight;

struct State {
  ~State() { const std::scoped_lock waitForLines(linesInFlight); }

  Event<void(const Entry&)> written;
  bool isRaising = false;
  std::mutex mutex;
  std::vector<Entry> waiting;
};

void Raise(State& state, const Entry& entry) {
  if (std::exchange(state.isRaising, true)) return;  // a handler that logs would never end
  try {
    state.written(entry);
  } catch (const std::exception& exception) {
    Exception(exception, "a log handler");
  }
  state.isRaising = false;
}

void Write(Entry entry) {
  if (entry.level >= printLevel) {
    const std::string origin = entry.origin.empty() ? "" : " (in " + entry.origin + ")";
    std::fprintf(stderr, "%s: %s%s\n", EnumName(entry.level).c_str(), entry.text.c_str(), origin.c_str());
  }
  if (std::this_thread::get_id() == kMainThread) {
    if (State* state = FindPerRun<State>()) Raise(*state, entry);
    return;
  }
  // The reset empties the slot before it ends the state, so a state found under this lock lasts until it is let go.
  const std::scoped_lock inFlight(linesInFlight);
  State* state = FindPerRun<State>();
  if (!state) return;
  const std::scoped_lock lock(state->mutex);
  if (state->waiting.size() < kMaxWaitingLines) state->waiting.push_back(std::move(entry));
}

}  // namespace

void Info(std::string_view text) { Write({Level::Info, std::string(text), {}}); }
void Warning(std::string_view text) { Write({Level::Warning, std::string(text), {}}); }
void Error(std::string_view text) { Write({Level::Error, std::string(text), {}}); }

void Exception(const std::exception& exception, std::string_view origin) {
  Write({Level::Exception, exception.what(), std::string(origin)});
}

void SetPrintLevel(Level level) { printLevel = level; }

Event<void(const Entry&)>& Written() { return PerRun<State>().written; }

void Flush() {
  State& state = PerRun<State>();
  std::unique_lock lock(state.mutex);
  const std::vector<Entry> entries = std::exchange(state.waiting, {});
  lock.unlock();
  for (const Entry& entry : entries) Raise(state, entry);
}

}  // namespace Log
