#pragma once

#include <chrono>

// Says how many steps the game owes the wall clock. After a stall it catches up a few and drops the rest.
class FramePacer {
 public:
  using Moment = std::chrono::steady_clock::time_point;

  explicit FramePacer(Moment start) : m_nextStep(start) {}

  int TakeDueSteps(Moment now);
  Moment NextStep() const { return m_nextStep; }

 private:
  Moment m_nextStep;
};
