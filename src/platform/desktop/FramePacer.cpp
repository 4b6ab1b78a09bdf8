/*
 * Counts the steps due up to now and moves the deadline of the next one past it.
 */
#include "platform/desktop/FramePacer.h"

#include "engine/scene/Time.h"

namespace {

constexpr auto kStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kStepsPerSecond;
constexpr int kMostSteps = 5;

}  // namespace

int FramePacer::TakeDueSteps(Moment now) {
  if (now < m_nextStep) return 0;
  const auto due = 1 + (now - m_nextStep) / kStep;
  // Whole steps keep the rhythm, so a late call loses no fraction; past five steps the backlog is
  // dropped and counting restarts from now.
  m_nextStep = due > kMostSteps ? now + kStep : m_nextStep + due * kStep;
  return due > kMostSteps ? kMostSteps : static_cast<int>(due);
}
