#pragma once

#include <cstddef>
#include <vector>

// Random values drawn in advance from a match's seed, so that both sides replay the same targets and wind.
class RandomGenerator {
 public:
  // Keeps the read position: Clear first to replay from the start.
  void Init(int seed, int count);
  void Clear();

  // The next value, in [0, 1). After the last one the sequence repeats.
  float GetValue();
  float GetRange(float min, float max);
  // `max` is excluded.
  int GetRange(int min, int max);
  // From the value at `index`, without moving on.
  int GetRange(int index, int min, int max) const;

 private:
  std::vector<float> m_listValues;
  size_t m_nIndex = 0;
};
