#pragma once

#include <optional>

#include "base/TimeSpan.h"

struct JSONSaga;

// What a saga play costs and how hearts come back, in the player's test group.
struct HeartRules {
  // None when the configuration lacks a row.
  static std::optional<HeartRules> Find();

  // Every play takes a heart, which some groups get back for a clear. For an unknown group neither holds.
  static bool ChargesEveryPlay();
  static bool ChargesFailuresOnly();

  // Until the next heart, and negative once that is overdue. None while no heart is on its way.
  std::optional<TimeSpan> Wait(const JSONSaga& saga) const;
  bool IsHeartDue(const JSONSaga& saga) const;

  int maximum;
  TimeSpan cycle;
};
