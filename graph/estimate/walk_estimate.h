// An estimate of how many walks a search would list, for graphs with far too many to list
// or count: Knuth's estimate of the size of a backtrack tree.
//
// The tree is the search's own: its root has the start points the search tries as its
// children, every other node the connections the search steps over from there, skipping
// the same branches that provably hold no walk. A probe walks down from the root, picks
// one of the d children of each node it passes uniformly at random and multiplies the
// d's; it ends at a complete walk, which gives that product, or at a dead end, which
// gives 0. The product is the inverse of the chance of reaching the leaf, so its mean
// over the random choices is exactly the number of walks; the mean of many probes is an
// unbiased estimate of it.
#pragma once

#include <cstdint>
#include <optional>

#include "graph_store.h"
#include "search/solve_run.h"
#include "tables/walk_table.h"
#include "walk_steps.h"

namespace kantenfuchs {

/// Probes of an estimate unless asked for another number: a relative uncertainty of a
/// few percent on dense graphs such as the complete graph on nine points.
inline constexpr std::uint64_t DefaultEstimateProbes = 10000;
/// The seed of the random choices unless asked for another, so that estimates repeat.
inline constexpr std::uint64_t DefaultEstimateSeed = 1;

/// An estimate of the number of walks; never an exact count, whatever its uncertainty.
struct TWalkEstimate {
  long double Value = 0;          ///< the mean of the probes
  long double StandardError = 0;  ///< the probes' standard deviation over sqrt(Probes)
  /// StandardError / Value; 0 when Value is 0 (every probe met a dead end).
  long double RelativeUncertainty = 0;
  std::uint64_t Probes = 0;  ///< how many probes the figures rest on
  std::uint64_t Seed = 0;    ///< the seed of the random choices; the same seed, the same figures
};

/// Estimates how many walks `method` has on `store` from `probes` probes (at least 2; fewer
/// are taken as 2) with random choices seeded by `seed`; for routes between `ends`. Gives
/// nothing where the solve would refuse the graph (SolveRefusal) or, for routes, where an
/// end is not a point. A graph without walks gives exactly 0 with uncertainty 0: no probe
/// can end at a walk that does not exist. Calls `heartbeat`, when given, now and then;
/// an exception from it ends the estimate. The store is not changed.
std::optional<TWalkEstimate> EstimateWalks(const TGraphStore& store, TSolveMethod method,
                                           TRouteEnds ends = {},
                                           std::uint64_t probes = DefaultEstimateProbes,
                                           std::uint64_t seed = DefaultEstimateSeed,
                                           const THeartbeat& heartbeat = {});

/// The same for the walks that begin with `beginning`, which must keep the rules of
/// `method` (CheckSteps): the probes start where its steps lead, in the search's own tree
/// below them. Where they lead to a complete walk, the estimate is exactly 1.
std::optional<TWalkEstimate> EstimateWalksAfter(const TGraphStore& store, TSolveMethod method,
                                                TRouteEnds ends, const TWalkSteps& beginning,
                                                std::uint64_t probes = DefaultEstimateProbes,
                                                std::uint64_t seed = DefaultEstimateSeed,
                                                const THeartbeat& heartbeat = {});

}  // namespace kantenfuchs
