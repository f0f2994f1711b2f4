// The command line of kantenfuchs-solve: its options and how they are read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "graph_file.h"
#include "line_range.h"
#include "search/solve_run.h"

namespace kantenfuchs {

struct TOptions {
  TSolveMethod Method = TSolveMethod::AllEdges;
  bool Summary = false;
  std::optional<TLineRange> Lines;  ///< --line or --lines
  bool Json = false;
  bool Explain = false;  ///< --explain: the degrees and the reason after the summary
  bool House = false;
  std::optional<TGraphFormat> Write;
  std::optional<std::string> File;
  std::optional<std::int32_t> From;  ///< --from: a of the route search
  std::optional<std::int32_t> To;    ///< --to: b of the route search
  bool Estimate = false;             ///< --estimate: only the number of walks, exact or estimated
  std::optional<std::uint64_t> Probes;  ///< --probes: of the estimate
  std::optional<std::uint64_t> Seed;    ///< --seed: of the estimate's random choices
};

/// Tells `message` and the usage text on standard error; returns the usage status, 2.
int UsageError(std::string_view message);

/// A usage error told in one line, without the usage text; returns 2.
int OneLineUsageError(std::string_view message);

/// Reads the arguments into `options`; returns an exit status when the program should end
/// at once (after --help, --version or a usage error).
std::optional<int> ParseArguments(int argc, char** argv, TOptions& options);

}  // namespace kantenfuchs
