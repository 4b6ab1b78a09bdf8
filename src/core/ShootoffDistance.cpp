/*
 * Divides by a fixed scale, so 65535 gives about 1955.3.
 */
#include "core/ShootoffDistance.h"

namespace CommonDefines {

float GetShootoffDistance(uint16_t length) {
  constexpr float kStepsPerUnit = 33.516483f;
  return length / kStepsPerUnit;
}

}  // namespace CommonDefines
