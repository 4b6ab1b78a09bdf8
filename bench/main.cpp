#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "Budget.h"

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

  std::string Verdict(const Run& run) const {
    if (run.error_occurred) return "FAILED: " + run.error_message;
    if (run.counters.contains(Budget::kMilliseconds)) {
      return Judge(Milliseconds(run), run.counters.at(Budget::kMilliseconds));
    }
    if (!run.counters.contains(Budget::kTimes)) return run.report_label;

    const auto reference = std::ranges::find(m_runs, run.report_label, Name);
    if (reference == m_runs.end()) return run.report_label + " did not run";
    const double times = Milliseconds(run) / Milliseconds(*reference);
    return fmt::format("{:.2f} x {} ({:.3f} ms), {}", times, run.report_label, Milliseconds(*reference),
                       Judge(times, run.counters.at(Budget::kTimes)));
  }

  std::vector<Run> m_runs;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  BudgetTable table;
  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
}
