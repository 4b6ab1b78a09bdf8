/*
 * Answers what time it is and how far local time is from UTC, preferring a set value over the
 * system's. The moment and the offset are overridden independently, and one mutex guards both, so
 * each function takes it before touching either.
 */
#include "base/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

#include "base/PerRun.h"

namespace Clock {
namespace {

struct Overrides {
  std::mutex mutex;
  std::optional<DateTime> utcNow;
  std::optional<TimeSpan> utcOffset;
};

DateTime SystemUtcNow() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // Counts from the Unix epoch in DateTime's own ticks.
  return DateTime::UnixEpoch().AddTicks(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

TimeSpan SystemUtcOffset(DateTime utc) {
  // The offset is looked up for the given moment, not for now, so daylight saving time follows the
  // date asked about.
  const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
  std::tm local{};
  localtime_r(&seconds, &local);
  return TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

}  // namespace

DateTime UtcNow() {
  Overrides& overrides = PerRun<Overrides>();
  const std::scoped_lock lock(overrides.mutex);
  return overrides.utcNow ? *overrides.utcNow : SystemUtcNow();
}

// UtcNow has released the mutex before the conversion starts; it is not recursive, so it must not
// be held across calls back into Clock.
DateTime Now() { return UtcNow().ToLocalTime(); }

TimeSpan UtcOffset(DateTime utc) {
  Overrides& overrides = PerRun<Overrides>();
  const std::scoped_lock lock(overrides.mutex);
  return overrides.utcOffset ? *overrides.utcOffset : SystemUtcOffset(utc);
}

void SetVirtual(DateTime utc) {
  Overrides& overrides = PerRun<Overrides>();
  const std::scoped_lock lock(overrides.mutex);
  overrides.utcNow = utc.WithKind(DateTimeKind::Utc);
}

bool IsVirtual() {
  Overrides& overrides = PerRun<Overrides>();
  const std::scoped_lock lock(overrides.mutex);
  return overrides.utcNow.has_value();
}

void Advance(TimeSpan span) {
  Overrides& overrides = PerRun<Overrides>();
  const std::scoped_lock lock(overrides.mutex);
  // Without a virtual moment there is nothing to move.
  if (overrides.utcNow) *overrides.utcNow += span;
}

void SetUtcOffset(TimeSpan offset) {
  Overrides& overrides = PerRun<Overrides>();
  const std::scoped_lock lock(overrides.mutex);
  overrides.utcOffset = offset;
}

}  // namespace Clock
