#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <string_view>
#include <utility>

// Sums, differences and narrowings of numbers that came from outside: an account answer, a socket record, a table or a
// setting. A result beyond the type's range is held at its end and logged as an error, rather than overflowing.
namespace Checked {

// Logs that `what` left its range.
void LogClamped(std::string_view what);

template <std::integral T>
T Add(T a, T b, std::string_view what) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  LogClamped(what);
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
T Subtract(T a, T b, std::string_view what) {
  T difference{};
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  LogClamped(what);
  return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral To, std::integral From>
To Narrow(From value, std::string_view what) {
  if (std::in_range<To>(value)) return static_cast<To>(value);
  LogClamped(what);
  return std::cmp_less(value, 0) ? std::numeric_limits<To>::min() : std::numeric_limits<To>::max();
}

// Rounded half to even, as std::nearbyint does, then held in the range of `To`. Not a number gives 0.
template <std::integral To>
To Round(double value, std::string_view what) {
  const double rounded = std::nearbyint(value);
  if (rounded >= static_cast<double>(std::numeric_limits<To>::min()) &&
      rounded < 2 * (static_cast<double>(std::numeric_limits<To>::max() / 2 + 1))) {
    return static_cast<To>(rounded);
  }
  LogClamped(what);
  return std::isnan(rounded) ? To{} : rounded < 0 ? std::numeric_limits<To>::min() : std::numeric_limits<To>::max();
}

}  // namespace Checked
