// --rank: the number of the line that lists a walk, given by its steps: from the walk table
// where one fits, else by counting the walks the search lists before it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "graph_store.h"
#include "search/solve_run.h"
#include "tables/walk_table.h"
#include "walk_count.h"
#include "walk_pattern.h"
#include "walk_steps.h"

namespace kantenfuchs {

/// A walk's line, or why the steps given are none of the method's walks.
struct TRankOfWalk {
  std::optional<TWalkCount> Line;  ///< numbered from 0
  TWalkSteps Walk;                 ///< the walk ranked: of those the steps stand for, the first
  std::string Failure;             ///< "Schritt 3: …", where there is no line
};

/// The line of the walk `given` stands for under `method` on `store` (valid connections;
/// routes between `ends`, both points), the first where parallel connections make several.
/// A table is built within `tableBytes`; `heartbeat` is called now and then and may throw to
/// stop the work.
TRankOfWalk RankOfWalk(const TGraphStore& store, TSolveMethod method, TRouteEnds ends,
                       const std::vector<TGivenStep>& given, const THeartbeat& heartbeat,
                       std::size_t tableBytes);

/// Why `steps` (which keep the rules) are no walk of the method and begin none: the reason
/// at the first step after which no walk can be finished, from the shape, or from `table`
/// where given, or, where `noneFound` says that none begins so, at the last step; else,
/// what the steps lack to be a walk.
std::string WhyNoWalk(const TGraphStore& store, TSolveMethod method, TRouteEnds ends,
                      const TWalkSteps& steps, const TWalkTable* table, bool noneFound = false);

}  // namespace kantenfuchs
