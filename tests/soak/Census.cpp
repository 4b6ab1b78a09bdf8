/*
 * Counts what the game holds and judges whether it keeps growing over a long run. Take walks each
 * scene's tree and reads the heap in use; the trend gathers such samples with their hours. Rising
 * drops the warm-up, splits the rest into thirds and compares their peaks, while Table lays out
 * the samples for a reader. Samples must be added in order of time, since the last one's hour is
 * taken as the length of the run.
 */
#include "soak/Census.h"

#include <algorithm>
#include <array>
#include <functional>

#include "base/Format.h"
#include "base/Heap.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/runtime/World.h"
#include "engine/widgets/Widget.h"

namespace {

// The warm-up, in which the first screens, fields and caches are made, is left out of the trend.
constexpr double kWarmUp = 0.1;
// Rises smaller than these are the noise of which screen happened to be open.
constexpr double kRatio = 1.1;
// Added on top of the ratio, so that small counts do not trip it: 1000 objects must pass 1400, and
// 100 must pass 410.
constexpr int kObjectSlack = 300;
constexpr std::size_t kHeapSlack = 16 << 20;

void Count(const SceneObject& object, Census& census) {
  ++census.objects;
  census.components += static_cast<int>(object.Components().size());
  for (const auto& component : object.Components())
    census.widgets += dynamic_cast<const Widget*>(component.get()) != nullptr;
  for (int i = 0; i < object.ChildCount(); ++i) Count(object.Child(i), census);
}

}  // namespace

Census Census::Take() {
  Census census;
  for (const SceneObject* scene : World::Get().AllScenes()) Count(*scene, census);
  census.heapBytes = Heap::InUse();
  return census;
}

Census CensusTrend::Peak() const {
  // Each measure peaks on its own, so the result may mix several moments.
  Census peak;
  for (const Sample& sample : m_samples) {
    peak.objects = std::max(peak.objects, sample.census.objects);
    peak.components = std::max(peak.components, sample.census.components);
    peak.widgets = std::max(peak.widgets, sample.census.widgets);
    peak.heapBytes = std::max(peak.heapBytes, sample.census.heapBytes);
  }
  return peak;
}

std::string CensusTrend::Rising() const {
  if (m_samples.size() < 9) return {};
  const double start = m_samples.back().hour * kWarmUp;
  const double third = (m_samples.back().hour - start) / 3;
  const auto peakOf = [&](const std::function<double(const Census&)>& measure) {
    std::array<double, 3> peaks{};
    for (const Sample& sample : m_samples) {
      if (sample.hour < start) continue;
      // The last sample falls exactly on the end: in ten hours, start is 1 and third is 3, so hour
      // 10 gives 3, which would lie past the array without the limit of 2.
      const int part = std::min(2, static_cast<int>((sample.hour - start) / third));
      peaks[part] = std::max(peaks[part], measure(sample.census));
    }
    return peaks;
  };
  const auto check = [&](const char* what, const std::function<double(const Census&)>& measure, double slack) {
    const std::array<double, 3> peaks = peakOf(measure);
    const auto rises = [&](double from, double to) { return to > from * kRatio + slack; };
    if (!rises(peaks[0], peaks[1]) || !rises(peaks[1], peaks[2])) return std::string();
    return Format("{0} keep rising: {1:0}, {2:0}, {3:0} at the peaks of each third. ", what, peaks[0], peaks[1],
                  peaks[2]);
  };
  return check(
             "objects", [](const Census& c) { return c.objects; }, kObjectSlack) +
         check(
             "components", [](const Census& c) { return c.components; }, kObjectSlack) +
         check(
             "widgets", [](const Census& c) { return c.widgets; }, kObjectSlack) +
         check(
             "heap bytes", [](const Census& c) { return static_cast<double>(c.heapBytes); }, kHeapSlack);
}

std::string CensusTrend::Table(int rows) const {
  std::string table = "\nhour objects components widgets heap(MB) screen\n";
  // At least 1, or the loop would not move on when there are fewer samples than rows. 601 samples
  // at 10 rows step by 60.
  const size_t every = std::max<size_t>(1, m_samples.size() / std::max(1, rows));
  for (size_t i = 0; i < m_samples.size(); i += every) {
    const Sample& sample = m_samples[i];
    table += Format("{0:0.00} {1} {2} {3} {4:0.0} {5}\n", sample.hour, sample.census.objects, sample.census.components,
                    sample.census.widgets, static_cast<double>(sample.census.heapBytes) / (1 << 20), sample.screen);
  }
  return table;
}
