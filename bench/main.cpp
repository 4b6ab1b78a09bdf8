#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "Budget.h"
#include "Memory.h"

namespace {

// One line a benchmark: its wall time, and what that is held against.
class BudgetTable final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override { m_runs.insert(m_runs.end(), runs.begin(), runs.end()); }

  void Finalize() override {
    fmt::print("{:<36}{:>10}   {}\n", "benchmark", "ms", "reference");
    for (const Run& run : m_runs) fmt::print("{:<36}{:>10.3f}   {}\n", Name(run), Milliseconds(run), Verdict(run));
  }

 private:
  static std::string Name(const Run& run) {
    return run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
  }

  static double Milliseconds(const Run& run) {
    return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1000;
  }

  static std::string Judge(double figure, double limit) {
    return fmt::format("at most {:g}: {}", limit, figure <= limit ? "ok" : "OVER");
  }

  // Of the runs of the reference, the one nearest in the order of the table, which ran under the most similar load.
  std::vector<Run>::const_iterator Nearest(const Run& run, const std::string& reference) const {
    const auto at = std::ranges::find_if(m_runs, [&](const Run& other) { return &other == &run; });
    auto nearest = m_runs.end();
    for (auto other = m_runs.begin(); other != m_runs.end(); ++other) {
      if (Name(*other) == reference && (nearest == m_runs.end() || std::abs(other - at) < std::abs(nearest - at))) {
        nearest = other;
      }
    }
    return nearest;
  }

  std::string Verdict(const Run& run) const {
    if (run.error_occurred) return "FAILED: " + run.error_message;
    if (run.counters.contains(Budget::kMegabytes)) {
      const double peak = run.counters.at(Budget::kPeak), resident = run.counters.at(Budget::kResident);
      return fmt::format("peak {:.0f} MB, resident {:.0f} MB, {}", peak, resident,
                         Judge(std::max(peak, resident), run.counters.at(Budget::kMegabytes)));
    }
    if (run.counters.contains(Budget::kMostTriangles)) {
      const double triangles = run.counters.at(Budget::kTriangles), calls = run.counters.at(Budget::kDrawCalls);
      const double mostTriangles = run.counters.at(Budget::kMostTriangles);
      const double mostCalls = run.counters.at(Budget::kMostDrawCalls);
      return fmt::format("{:.0f} triangles, {:.0f} draw calls, at most {:g} and {:g}: {}", triangles, calls,
                         mostTriangles, mostCalls, triangles <= mostTriangles && calls <= mostCalls ? "ok" : "OVER");
    }
    if (run.counters.contains(Budget::kRealTime)) {
      const double times = run.counters.at(Budget::kGameSeconds) / (Milliseconds(run) / 1000);
      const double least = run.counters.at(Budget::kRealTime);
      return fmt::format("{:.0f} game s, {:.1f} times real time, at least {:g}: {}",
                         run.counters.at(Budget::kGameSeconds), times, least, times >= least ? "ok" : "UNDER");
    }
    if (run.counters.contains(Budget::kMissedFrames)) {
      return fmt::format("median interval; 95% within {:.1f} ms, {:.0f} missed beside {:.0f} frames, load {:.1f}, {}",
                         run.counters.at(Budget::kSlowFrame), run.counters.at(Budget::kMissedFrames),
                         run.counters.at(Budget::kFrames), run.counters.at(Budget::kLoad),
                         Judge(Milliseconds(run), run.counters.at(Budget::kMilliseconds)));
    }
    if (run.counters.contains(Budget::kMilliseconds)) {
      return Judge(Milliseconds(run), run.counters.at(Budget::kMilliseconds));
    }
    if (!run.counters.contains(Budget::kTimes)) return run.report_label;

    const auto reference = Nearest(run, run.report_label);
    if (reference == m_runs.end()) return run.report_label + " did not run";
    const double times = Milliseconds(run) / Milliseconds(*reference);
    return fmt::format("{:.2f} x {} ({:.3f} ms), {}", times, run.report_label, Milliseconds(*reference),
                       Judge(times, run.counters.at(Budget::kTimes)));
  }

  std::vector<Run> m_runs;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == Memory::kReportAt) return Memory::ReportAt(argv[2]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  BudgetTable table;
  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
}
