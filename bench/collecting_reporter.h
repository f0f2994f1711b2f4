// The console output of Google Benchmark, keeping each run's time per iteration for the
// ratios each benchmark prints at its end, and the run of a benchmark program around it.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace kantenfuchs::bench {

class TCollectingReporter : public benchmark::ConsoleReporter {
 public:
  /// Fills `seconds`: per benchmark name, the real time of one iteration.
  explicit TCollectingReporter(std::map<std::string, double>& seconds) : seconds_(seconds) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      seconds_[run.run_name.function_name] =
          run.real_accumulated_time / static_cast<double>(run.iterations);
    }
    ConsoleReporter::ReportRuns(runs);
  }

 private:
  std::map<std::string, double>& seconds_;
};

/// Runs the benchmarks `registerAll` registers, keeping their times in `seconds`, then
/// prints what `summary` makes of them; the whole main of a benchmark program.
inline int RunBenchmarks(int argc, char** argv, std::map<std::string, double>& seconds,
                         void (*registerAll)(), void (*summary)()) {
  benchmark::Initialize(&argc, argv);
  registerAll();
  TCollectingReporter reporter(seconds);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  summary();
  benchmark::Shutdown();
  return 0;
}

}  // namespace kantenfuchs::bench
