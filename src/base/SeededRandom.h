#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

// A random generator (PCG32) that gives the same sequence for a seed on every machine and compiler.
class SeededRandom {
 public:
  explicit SeededRandom(uint64_t seed = 0);

  uint32_t Next();
  // From 0 to 1, both included.
  float Value();
  // Both ends included.
  float Range(float min, float max);
  // `max` is excluded; equal ends give `min`.
  int Range(int min, int max);

  template <class Items>
  void Shuffle(Items& items) {
    for (int count = static_cast<int>(std::size(items)); count > 1; --count) {
      std::swap(items[count - 1], items[Range(0, count)]);
    }
  }

 private:
  uint64_t m_state = 0;
};
