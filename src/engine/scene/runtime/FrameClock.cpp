/*
 * Keeps game time, which advances by one scaled step per frame, apart from real time, which
 * follows the steady clock or, when Clock is virtual, the virtual one.
 */
#include "engine/scene/runtime/FrameClock.h"

#include "base/Clock.h"
#include "base/PerRun.h"
#include "engine/scene/Time.h"

FrameClock& FrameClock::Get() { return PerRun<FrameClock>(); }

FrameClock::FrameClock() : delta(Time::kStep), m_virtualStart(Clock::UtcNow()) {}

void FrameClock::BeginFrame() {
  ++frame;
  delta = Time::kStep * scale;
  now += delta;
}

double FrameClock::RealNow() const {
  if (Clock::IsVirtual()) return (Clock::UtcNow() - m_virtualStart).TotalSeconds();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_realStart).count();
}
