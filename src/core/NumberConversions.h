#pragma once

#include <cstdint>

#include "base/Math.h"

// Comparisons of floating-point values and their packing into 16 bits.
namespace Utility {

bool V3Equal(Vec3 a, Vec3 b);
bool FloatCompare(float a, float b);
// In hundredths.
int16_t FloatToShort(float value);
float ShortToFloat(int16_t value);
int16_t FloatToShotNoPoint(float value);
float ShortToFloatNoPoint(int16_t value);
int64_t Max(int64_t a, int64_t b);
int64_t Min(int64_t a, int64_t b);

}  // namespace Utility
