#pragma once

#include <cstdint>

#include "base/PerRun.h"

// Counters that move whenever any widget changes, so that a frame without changes is told by comparing two numbers.
struct WidgetChanges {
  static WidgetChanges& Current() { return PerRun<WidgetChanges>(); }

  bool operator==(const WidgetChanges&) const = default;

  uint32_t layout = 1;  // sizes or places may differ
  uint32_t look = 1;    // only the picture does
};
