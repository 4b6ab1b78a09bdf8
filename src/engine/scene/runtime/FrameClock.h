#pragma once

#include <chrono>
#include <cstdint>

#include "base/DateTime.h"

// What Time reads, in double precision so that waits stay exact after hours of play.
class FrameClock {
 public:
  static FrameClock& Get();

  FrameClock();

  void BeginFrame();
  double RealNow() const;

  int64_t frame = 0;
  double now = 0;
  float delta;
  float scale = 1;

 private:
  std::chrono::steady_clock::time_point m_realStart = std::chrono::steady_clock::now();
  DateTime m_virtualStart;
};
