// A deliberately plain search that follows the rules of the solve step by step, with
// its own copy of the graph and its own bookkeeping. The engine is held against it, in
// the tests for its outputs and in the benchmarks for its speed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "graph_store.h"
#include "search/solve_run.h"
#include "walk_steps.h"

namespace kantenfuchs::testing {

/// Receives each walk found: its points, its connections (connections[i] joins walk[i] and
/// walk[i + 1]) and its exact (unwrapped) length.
using TReferenceReport =
    std::function<void(std::span<const std::int32_t> walk,
                       std::span<const std::int32_t> connections, std::int64_t length)>;

/// Tries every start point and every connection at every step, as the rules say, and
/// reports each complete walk in order; for routes, from `ends.From` only, ending at
/// `ends.To`. `graph` must have passed ConnectionsValid. Returns false when the search
/// took more than `maxSteps` steps and was stopped.
bool ReferenceSearch(const TGraphStore& graph, TSolveMethod method, const TReferenceReport& report,
                     std::int64_t maxSteps = INT64_MAX, TRouteEnds ends = {});

/// Everything a solve shows, as text, starting from the window's start state.
struct TSolveOutputs {
  std::optional<std::string> message;
  std::vector<std::string> solutions;
  std::vector<std::string> startPoints;
  std::string count = "0";
  std::string shortest;
  std::string length;

  bool operator==(const TSolveOutputs&) const = default;
};

/// Every walk the search lists for `method` on `graph` (routes between `ends`), by its
/// start and connections, in order.
std::vector<TWalkSteps> ReferenceWalks(const TGraphStore& graph, TSolveMethod method,
                                       TRouteEnds ends = {});

/// Says which walks a solve keeps, by their points and connections.
using TReferenceKeep = std::function<bool(std::span<const std::int32_t> walk,
                                          std::span<const std::int32_t> connections)>;

/// The outputs of solving `graph` by `method`, computed the slow, obvious way; nothing
/// when the search takes more than `maxSteps` steps. Routes run only when both `ends`
/// are points. Given `keep`, the solve shows only the walks it keeps, numbered from 0, as
/// if they were all.
std::optional<TSolveOutputs> ReferenceSolve(const TGraphStore& graph, TSolveMethod method,
                                            std::int64_t maxSteps = INT64_MAX,
                                            TRouteEnds ends = {},
                                            const TReferenceKeep& keep = {});

}  // namespace kantenfuchs::testing
