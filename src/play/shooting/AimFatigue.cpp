/*
 * Tracks how tired a held aim is and supplies the random factors for its drag. Begin resets the
 * hold, CheckStep raises the step, and Advance draws factors from that step's range at a fixed
 * interval.
 */
#include "play/shooting/AimFatigue.h"

#include <array>

#include "base/Random.h"

namespace {

struct Stage {
  float from;  // seconds of holding
  float min;
  float max;
};

Stage StageOf(const AimData& tuning, int step) {
  const std::array<Stage, AimFatigue::kLastStep + 1> stages{{
      {0, tuning.fatigueStep0ValueMin, tuning.fatigueStep0ValueMax},
      {tuning.fatigueStepTime1, tuning.fatigueStep1ValueMin, tuning.fatigueStep1ValueMax},
      {tuning.fatigueStepTime2, tuning.fatigueStep2ValueMin, tuning.fatigueStep2ValueMax},
      {tuning.fatigueStepTime3, tuning.fatigueStep3ValueMin, tuning.fatigueStep3ValueMax},
  }};
  return stages[step];
}

}  // namespace

void AimFatigue::Begin(const AimData& tuning) {
  m_tuning = tuning;
  m_step = 0;
  // Zero makes the next Advance draw at once, so factors from an earlier hold are not carried
  // over.
  m_untilNewFactors = 0;
}

void AimFatigue::CheckStep(float heldSeconds) {
  // One call climbs one step at most: 25 seconds at step 0 gives step 1. The first test keeps the
  // index inside the table.
  if (m_step < kLastStep && heldSeconds >= StageOf(m_tuning, m_step + 1).from) ++m_step;
}

void AimFatigue::Advance(float seconds) {
  if (m_untilNewFactors <= 0) {
    const Stage stage = StageOf(m_tuning, m_step);
    m_factors.x = Random::Range(stage.min, stage.max);
    m_factors.y = Random::Range(stage.min, stage.max);
    m_untilNewFactors = m_tuning.fatigueApplyIntervalTime;
  }
  m_untilNewFactors -= seconds;
}
