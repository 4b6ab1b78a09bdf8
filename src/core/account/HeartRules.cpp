/*
 * Reads the heart rules for the player's test group and times the next heart from the saga record,
 * whose recovertime is the UTC tick at which the running cycle began.
 */
#include "core/account/HeartRules.h"

#include "base/Clock.h"
#include "base/PerRun.h"
#include "core/ConfigValues.h"
#include "core/JSONSaga.h"
#include "core/ports/ABTestPort.h"

namespace {

bool IsInGroup(int one, int other) {
  const int group = PerRun<ABTestPort>().GetChallengeHeartTestGroup();
  return group == one || group == other;
}

}  // namespace

std::optional<HeartRules> HeartRules::Find() {
  const auto cycle = ConfigValues::FindSpan(IsInGroup(1, 3) ? "ChallengeSaga_Stamina_Cycle_Time_b"
                                                            : "ChallengeSaga_Stamina_Cycle_Time");
  const auto maximum = ConfigValues::FindInt("ChallengeSaga_Stamina_Max");
  if (!cycle || !maximum) return std::nullopt;
  return HeartRules{*maximum, *cycle};
}

// Group 3, for instance, pays for failures only and has the `_b` cycle, while group 2 pays for
// every play and has the plain one.
bool HeartRules::ChargesEveryPlay() { return IsInGroup(1, 2); }
bool HeartRules::ChargesFailuresOnly() { return IsInGroup(0, 3); }

std::optional<TimeSpan> HeartRules::Wait(const JSONSaga& saga) const {
  if (saga.recovertime <= 0 || saga.stamina >= maximum) return std::nullopt;
  // With a cycle of 30 minutes that began 40 minutes ago, this gives -10 minutes, so IsHeartDue
  // holds.
  return cycle - TimeSpan(Clock::UtcNow().Ticks() - saga.recovertime);
}

bool HeartRules::IsHeartDue(const JSONSaga& saga) const {
  const std::optional<TimeSpan> wait = Wait(saga);
  return wait && *wait <= TimeSpan();
}
