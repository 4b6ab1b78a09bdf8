#pragma once

#include <cstdint>

#include "base/Math.h"

// Repeatable irregularity. Models look the same everywhere and never draw on the game's random source.
namespace Noise {

std::uint32_t Mix(std::uint32_t seed, std::uint32_t value);

// In [0, 1).
float Unit(std::uint32_t seed, std::uint32_t index);

// In [-1, 1).
float Signed(std::uint32_t seed, std::uint32_t index);

// The same for points that coincide, so that a roughened surface does not tear at its seams.
std::uint32_t KeyOf(Vec3 point);

// Rolling values in [-1, 1], with features about one unit across.
float Smooth(std::uint32_t seed, Vec3 point);

}  // namespace Noise
