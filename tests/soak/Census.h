#pragma once

#include <cstddef>
#include <string>
#include <vector>

// What the running game holds at one moment: objects, components and widgets in every scene, and the heap in use.
struct Census {
  int objects = 0;
  int components = 0;
  int widgets = 0;
  std::size_t heapBytes = 0;

  static Census Take();
};

// Counts taken over a long run. They level off when the peak of the last third stands no higher than that of the
// middle third, or the middle's no higher than the first's, each within the allowed slack.
class CensusTrend {
 public:
  struct Sample {
    double hour = 0;
    Census census;
    std::string screen;
  };

  void Add(double hour, const Census& census, std::string screen) {
    m_samples.push_back({hour, census, std::move(screen)});
  }
  const std::vector<Sample>& Samples() const { return m_samples; }
  Census Peak() const;

  // Empty when the counts level off; otherwise which of them keeps rising, with its three peaks.
  std::string Rising() const;
  // A line for each of `rows` parts of the run: hour, objects, components, widgets, megabytes of heap and the screen.
  std::string Table(int rows = 10) const;

 private:
  std::vector<Sample> m_samples;
};
