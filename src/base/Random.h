#pragma once

#include <cstdint>

#include "base/SeededRandom.h"

// The game's shared source of chance, for the main thread. It differs from run to run unless it is given a seed.
namespace Random {

SeededRandom& Generator();
void Seed(uint64_t seed);

// From 0 to 1, both included.
float Value();
// Both ends included.
float Range(float min, float max);
// `max` is excluded; equal ends give `min`.
int Range(int min, int max);

}  // namespace Random
