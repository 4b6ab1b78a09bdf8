#pragma once

#include <benchmark/benchmark.h>

#include <string>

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

// A run of the game on its own clock: the game seconds that one iteration played, against the least number of them
// that each real second must bring.
inline constexpr const char* kGameSeconds = "game seconds";
inline constexpr const char* kRealTime = "times real time";

inline void RealTime(benchmark::State& state, double gameSeconds, double atLeast) {
  state.counters[kGameSeconds] = gameSeconds;
  state.counters[kRealTime] = atLeast;
}

// What a frame draws: its triangles and draw calls, each against its own limit.
inline constexpr const char* kTriangles = "triangles";
inline constexpr const char* kDrawCalls = "draw calls";
inline constexpr const char* kMostTriangles = "most triangles";
inline constexpr const char* kMostDrawCalls = "most draw calls";

inline void Drawn(benchmark::State& state, int triangles, int drawCalls, int mostTriangles, int mostDrawCalls) {
  state.counters[kTriangles] = triangles;
  state.counters[kDrawCalls] = drawCalls;
  state.counters[kMostTriangles] = mostTriangles;
  state.counters[kMostDrawCalls] = mostDrawCalls;
}

// Memory: the most that the process held (VmHWM) and what it holds at the end (VmRSS), against one limit for both.
inline constexpr const char* kMegabytes = "megabytes";
inline constexpr const char* kPeak = "peak MB";
inline constexpr const char* kResident = "resident MB";

inline void Megabytes(benchmark::State& state, double peak, double resident, double limit) {
  state.counters[kPeak] = peak;
  state.counters[kResident] = resident;
  state.counters[kMegabytes] = limit;
}

// The least that a frame can cost on this machine. The machine's load drifts, so it is measured again before each
// group of frames, and a figure is held against the floor measured nearest to it.
void Floor(benchmark::State& state);

}  // namespace Budget
