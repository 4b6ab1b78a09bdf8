#pragma once

#include "base/DateTime.h"

// The wall clock and the time zone: the system's, until a test sets its own. Safe from any thread.
namespace Clock {

DateTime UtcNow();
DateTime Now();  // local time

// How far local time is ahead of UTC at the given moment.
TimeSpan UtcOffset(DateTime utc);

// Makes the clock virtual: it shows this moment and moves only by Advance.
void SetVirtual(DateTime utc);
bool IsVirtual();
// Does nothing to the system's clock.
void Advance(TimeSpan span);
// Replaces the system's time zone with a fixed one.
void SetUtcOffset(TimeSpan offset);

}  // namespace Clock
