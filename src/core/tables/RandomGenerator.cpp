#include "core/tables/RandomGenerator.h"

#include <algorithm>
#include <cmath>

#include "base/SeededRandom.h"

namespace {

// 24 bits are all that a float holds, so the value stays below 1.
float UnitValue(uint32_t bits) { return static_cast<float>(bits >> 8) * 0x1p-24f; }

int ToRange(float value, int min, int max) {
  const int result = static_cast<int>(std::floor(value * static_cast<float>(max - min) + static_cast<float>(min)));
  return max > min ? std::min(result, max - 1) : result;  // rounding may carry a value just below 1 up to `max`
}

}  // namespace

// The draws come from a generator of their own, which leaves the game's shared one untied to the seed.
void RandomGenerator::Init(int seed, int count) {
  SeededRandom random(static_cast<uint32_t>(seed));
  m_listValues.resize(std::max(count, 0));
  for (float& value : m_listValues) value = UnitValue(random.Next());
}

void RandomGenerator::Clear() {
  m_listValues.clear();
  m_nIndex = 0;
}

float RandomGenerator::GetValue() {
  if (m_listValues.empty()) return 0;
  if (m_nIndex >= m_listValues.size()) m_nIndex = 0;
  return m_listValues[m_nIndex++];
}

float RandomGenerator::GetRange(float min, float max) { return (max - min) * GetValue() + min; }

int RandomGenerator::GetRange(int min, int max) { return ToRange(GetValue(), min, max); }

int RandomGenerator::GetRange(int index, int min, int max) const {
  if (m_listValues.empty()) return min;
  return ToRange(m_listValues[static_cast<size_t>(index) % m_listValues.size()], min, max);
}
