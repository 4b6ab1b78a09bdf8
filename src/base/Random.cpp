/*
 * Passes each call to the generator that PerRun holds, which starts from the system's random
 * device until Seed replaces it.
 */
#include "base/Random.h"

#include <random>

#include "base/PerRun.h"

namespace Random {
namespace {

struct State {
  SeededRandom generator{std::random_device()()};
};

}  // namespace

SeededRandom& Generator() { return PerRun<State>().generator; }
// Assigns in place, so a reference taken earlier from Generator() follows the new sequence.
void Seed(uint64_t seed) { Generator() = SeededRandom(seed); }

float Value() { return Generator().Value(); }
float Range(float min, float max) { return Generator().Range(min, max); }
int Range(int min, int max) { return Generator().Range(min, max); }

}  // namespace Random
