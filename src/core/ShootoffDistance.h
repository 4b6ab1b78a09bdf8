#pragma once

#include <cstdint>

namespace CommonDefines {

// Unpacks a shoot-off distance from the 16 bits in which it travels.
float GetShootoffDistance(uint16_t length);

}  // namespace CommonDefines
