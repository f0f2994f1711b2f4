// What --estimate tells: how many walks there are, without listing them. Where a walk table
// fits (as it would for the solve) the count is exact; elsewhere it is an estimate with its
// uncertainty, never shown as exact.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "graph_store.h"
#include "search/solve_run.h"
#include "tables/table_plan.h"
#include "walk_count.h"
#include "estimate/walk_estimate.h"
#include "tables/walk_table.h"

namespace kantenfuchs {

/// The number of walks: the exact count, or else the estimate.
struct TWalkFigure {
  std::optional<TWalkCount> Exact;
  TWalkEstimate Estimate;  ///< when not Exact
};

/// The figure for `method` on `store`, which the solve must not refuse (for routes between
/// `ends`, both points): exact from a walk table within `tableBytes`, else estimated from
/// `probes` probes seeded by `seed`. Calls `heartbeat` now and then; an exception from it
/// ends the work.
TWalkFigure FigureOfWalks(const TGraphStore& store, TSolveMethod method, TRouteEnds ends,
                          std::uint64_t probes, std::uint64_t seed, const THeartbeat& heartbeat,
                          std::size_t tableBytes = MachineWalkTableBytes());

/// The figure as a line, like the summary's:
/// "Möglichkeiten: 88 (genau)" or
/// "Geschätzt: etwa 3,3·10^19 Wege, ±0,36 % (10000 Proben, Startwert 1)".
/// Estimates and their relative uncertainty show two significant digits.
std::string FigureLine(const TWalkFigure& figure);

/// The figure as a JSON object: value, standardError, relativeUncertainty, probes, seed and
/// exact. An exact value is a string of decimal digits (counts outgrow every JSON number a
/// reader keeps exactly), with uncertainty 0, probes 0 and seed null; an estimate's value
/// is a number.
std::string FigureJson(const TWalkFigure& figure);

}  // namespace kantenfuchs
