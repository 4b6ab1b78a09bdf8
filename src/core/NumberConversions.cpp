/*
 * Compares floating-point values and packs them into 16 bits.
 */
#include "core/NumberConversions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Utility {

// The squared distance is compared, so points less than 0.01 apart count as equal.
bool V3Equal(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < 0.0001f; }
bool FloatCompare(float a, float b) { return std::abs(a - b) < std::numeric_limits<float>::denorm_min(); }
// The fraction left after scaling is cut off: 1.239 becomes 123 and unpacks to 1.23.
int16_t FloatToShort(float value) { return FloatToShotNoPoint(value * 100); }
float ShortToFloat(int16_t value) { return value / 100.f; }
int16_t FloatToShotNoPoint(float value) { return static_cast<int16_t>(static_cast<int>(value)); }
float ShortToFloatNoPoint(int16_t value) { return value; }
int64_t Max(int64_t a, int64_t b) { return std::max(a, b); }
int64_t Min(int64_t a, int64_t b) { return std::min(a, b); }

}  // namespace Utility
