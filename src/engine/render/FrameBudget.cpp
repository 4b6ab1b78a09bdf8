#include "engine/render/FrameBudget.h"

#include <algorithm>

namespace {

// A look whose median frame takes more than this share of the budget steps down: a frame near the budget misses it
// about every other time.
constexpr double kMissing = 0.9;
// A step back is taken when the frame would take at most this share of the budget there, in so many looks in a row
// at first, and twice as many after each step back that missed.
constexpr double kRoomy = 0.75;
constexpr int kRoomyLooks = 3;
// Looks after a step back up that must pass without a miss before a miss there no longer counts against it.
constexpr int kSettledLooks = 10;
constexpr int kMostPatience = 64;  // looks, about 20 s

using Step = FrameBudget::Step;

Step Below(Step step, bool smoothable) {
  if (step == Step::Best && !smoothable) return Step::Reduced;  // without smoothing, the first step saves nothing
  return static_cast<Step>(std::min(static_cast<int>(step) + 1, static_cast<int>(Step::Least)));
}

Step Above(Step step, bool smoothable) {
  if (step == Step::Reduced && !smoothable) return Step::Best;
  return static_cast<Step>(std::max(static_cast<int>(step) - 1, 0));
}

}  // namespace

float FrameBudget::WorldScale() const {
  switch (m_step) {
    case Step::Reduced: return kReducedScale;
    case Step::Least: return kLeastScale;
    default: return 1;
  }
}

double FrameBudget::Median() {
  const auto middle = m_frames.begin() + static_cast<std::ptrdiff_t>(m_frames.size() / 2);
  std::ranges::nth_element(m_frames, middle);
  return *middle;
}

void FrameBudget::Took(Duration frame, bool smoothable) {
  m_frames.push_back(frame.count());
  if (std::ssize(m_frames) < kFramesPerLook) return;
  const double cost = m_lastCost = Median();
  m_frames.clear();
  const int step = static_cast<int>(m_step);

  // What the step just taken saved, now that it is measured. The step that was passed over, if any, saved nothing.
  if (std::exchange(m_isNewStep, false)) m_saving[step - 1] = std::max(m_costBefore[step - 1] / cost, 1.05);

  if (cost > kMissing * kBudget) {
    m_roomyLooks = 0;
    if (m_step == Step::Least) return;
    if (m_hasSteppedUp) m_patience = std::min(2 * m_patience, kMostPatience);
    m_hasSteppedUp = false;
    const Step below = Below(m_step, smoothable);
    m_costBefore[static_cast<int>(below) - 1] = cost;
    m_isNewStep = true;
    m_step = below;
    return;
  }
  if (m_hasSteppedUp && ++m_settledLooks >= kSettledLooks) {
    m_hasSteppedUp = false;
    m_patience = kRoomyLooks;
  }
  if (m_step == Step::Best) return;

  const Step above = Above(m_step, smoothable);
  const bool savesNothing = m_step == Step::Unsmoothed && !smoothable;
  const double there = savesNothing ? cost : cost * m_saving[step - 1];
  m_roomyLooks = there <= kRoomy * kBudget ? m_roomyLooks + 1 : 0;
  if (!savesNothing && m_roomyLooks < m_patience) return;
  m_roomyLooks = 0;
  m_step = above;
  m_hasSteppedUp = true;
  m_settledLooks = 0;
}
