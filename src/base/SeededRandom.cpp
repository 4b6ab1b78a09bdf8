/*
 * Advances a 64-bit state by a wrapping multiply and add, and mixes the old state into 32 bits.
 * Value and both Ranges take one draw each.
 */
#include "base/SeededRandom.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace {

constexpr uint64_t kMultiplier = 6364136223846793005;
constexpr uint64_t kIncrement = 1442695040888963407;

}  // namespace

SeededRandom::SeededRandom(uint64_t seed) : m_state((seed + kIncrement) * kMultiplier + kIncrement) {}

uint32_t SeededRandom::Next() {
  const uint64_t state = std::exchange(m_state, m_state * kMultiplier + kIncrement);
  return std::rotr(static_cast<uint32_t>((state >> 18 ^ state) >> 27), static_cast<int>(state >> 59));
}

float SeededRandom::Value() {
  // A float holds 24 bits exactly, and dividing by the largest such number makes 1 reachable.
  constexpr uint32_t kLargestExact = (1 << 24) - 1;
  return static_cast<float>(Next() >> 8) / kLargestExact;
}

float SeededRandom::Range(float min, float max) {
  // Rounding could step past an end; the ends may also come in reverse order.
  return std::clamp(min + (max - min) * Value(), std::min(min, max), std::max(min, max));
}

int SeededRandom::Range(int min, int max) {
  const uint64_t count = std::abs(int64_t{max} - min);
  // The upper half of the product lies from 0 to count - 1: for Range(0, 6), a draw of 0x80000000
  // gives 3. Reversed ends count down, so Range(5, 2) gives 5, 4 or 3.
  const auto offset = static_cast<int64_t>(Next() * count >> 32);
  return static_cast<int>(min < max ? min + offset : min - offset);
}
