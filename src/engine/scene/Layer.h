#pragma once

#include <cstdint>

#include "base/Enum.h"

ENUM(Layer, Default = 0, Effects = 1, Water = 4, UI = 5, Held = 8, Preview = 9);

// A set of layers; all of them by default.
struct LayerMask {
  uint32_t bits = ~0u;

  static constexpr LayerMask Only(Layer layer) { return {1u << static_cast<int>(layer)}; }

  constexpr LayerMask Without(Layer layer) const { return {bits & ~Only(layer).bits}; }
  constexpr bool Has(Layer layer) const { return bits & Only(layer).bits; }
};
