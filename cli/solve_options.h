// What kantenfuchs-solve is asked to do, read from its arguments (or set by the web engine,
// which answers with the same objects).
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
  /// --prefix: only the walks that begin with these steps, as given ("1,3,4", "#3,#5")
  std::optional<std::string> Prefix;
  /// --rank: the line number of this walk, as given ("Start=>1=>3=>…" or "#3,#5,…")
  std::optional<std::string> Rank;
};

/// The method of `name` ("edges", "points" or "shortest"), as --method takes it.
inline std::optional<TSolveMethod> MethodNamed(std::string_view name) {
  if (name == "edges") return TSolveMethod::AllEdges;
  if (name == "points") return TSolveMethod::AllPoints;
  if (name == "shortest") return TSolveMethod::ShortestRoute;
  return std::nullopt;
}

}  // namespace kantenfuchs
