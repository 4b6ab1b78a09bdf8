#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <initializer_list>
#include <string>
#include <utility>

// Milliseconds say little on an unknown machine, so a figure is held against another benchmark of the same run.
// Call one of these inside the benchmark; the table then shows the reference and whether the budget is kept.
namespace Budget {

inline constexpr const char* kTimes = "times";
inline constexpr const char* kMilliseconds = "milliseconds";

inline void TimesOf(benchmark::State& state, double times, const std::string& reference) {
  state.counters[kTimes] = times;
  state.SetLabel(reference);
}

inline void Milliseconds(benchmark::State& state, double limit) { state.counters[kMilliseconds] = limit; }

// Several counters of a row at once, each by its name.
inline void Counters(benchmark::State& state, std::initializer_list<std::pair<const char*, double>> counters) {
  for (const auto& [name, value] : counters) state.counters[name] = value;
}

// Frames shown one after the other, whose median interval is the row's time: the slowest twentieth, the sixtieths of
// a second that brought no new picture, of how many frames, and the machine's load meanwhile, shown beside it.
inline constexpr const char* kSlowFrame = "95th percentile ms";
inline constexpr const char* kMissedFrames = "missed frames";
inline constexpr const char* kFrames = "frames";
inline constexpr const char* kLoad = "load average";

inline void Frames(benchmark::State& state, double slowFrame, int missed, int frames, double load) {
  Counters(state, {{kSlowFrame, slowFrame}, {kMissedFrames, missed}, {kFrames, frames}, {kLoad, load}});
}

// A run of the game on its own clock: the game seconds that one iteration played, against the least number of them
// that each real second must bring.
inline constexpr const char* kGameSeconds = "game seconds";
inline constexpr const char* kRealTime = "times real time";

inline void RealTime(benchmark::State& state, double gameSeconds, double atLeast) {
  Counters(state, {{kGameSeconds, gameSeconds}, {kRealTime, atLeast}});
}

// What a frame draws: its triangles and draw calls, each against its own limit.
inline constexpr const char* kTriangles = "triangles";
inline constexpr const char* kDrawCalls = "draw calls";
inline constexpr const char* kMostTriangles = "most triangles";
inline constexpr const char* kMostDrawCalls = "most draw calls";

inline void Drawn(benchmark::State& state, int triangles, int drawCalls, int mostTriangles, int mostDrawCalls) {
  Counters(state, {{kTriangles, triangles},
                   {kDrawCalls, drawCalls},
                   {kMostTriangles, mostTriangles},
                   {kMostDrawCalls, mostDrawCalls}});
}

// Memory: the most that the process held (VmHWM) and what it holds at the end (VmRSS), against one limit for both.
inline constexpr const char* kMegabytes = "megabytes";
inline constexpr const char* kPeak = "peak MB";
inline constexpr const char* kResident = "resident MB";

inline void Megabytes(benchmark::State& state, double peak, double resident, double limit) {
  Counters(state, {{kPeak, peak}, {kResident, resident}, {kMegabytes, limit}});
}

// The processor time that each iteration took, on the calling thread and on all of the process's, for profiling on a
// busy machine, where the wall clock moves with the load: `--benchmark_out=<file>` keeps these counters. Measures from
// its making to Stop().
class CpuTime {
 public:
  CpuTime() : m_thread(Now(CLOCK_THREAD_CPUTIME_ID)), m_process(Now(CLOCK_PROCESS_CPUTIME_ID)) {}

  void Stop(benchmark::State& state) const {
    const double iterations = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["thread CPU ms"] = (Now(CLOCK_THREAD_CPUTIME_ID) - m_thread) / iterations;
    state.counters["process CPU ms"] = (Now(CLOCK_PROCESS_CPUTIME_ID) - m_process) / iterations;
  }

 private:
  static double Now(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
  }

  double m_thread, m_process;
};

// The least that a frame can cost on this machine. The machine's load drifts, so it is measured again before each
// group of frames, and a figure is held against the floor measured nearest to it.
void Floor(benchmark::State& state);

}  // namespace Budget
