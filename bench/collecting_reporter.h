// The console output of Google Benchmark, keeping each run's time per iteration for the
// ratios each benchmark prints at its end.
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

}  // namespace kantenfuchs::bench
