// The answer a small walk table gives at once: what the picture window shows after each
// edit of a graph it has solved, without listing a walk and without touching the form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "graph_store.h"
#include "search/solve_run.h"
#include "tables/table_plan.h"
#include "tables/walk_table.h"

namespace kantenfuchs {

/// What "Solve" would show for a graph, taken from a walk table.
struct TQuickAnswer {
  /// The message the solve refuses the graph with; no table then.
  std::optional<std::string_view> Refusal;
  /// Every walk by its number from 0, in the order the search lists them; none where the
  /// graph is refused or the route search lacks a or b (no search runs).
  std::shared_ptr<const TWalkTable> Table;
  /// The points at which a walk starts, ascending.
  std::vector<std::int32_t> StartPoints;
  /// The walk the reporting rule keeps as the shortest, with the length "Solve" shows for
  /// it; none without walks.
  std::optional<TTableShortest> Shortest;
};

/// The answer of `method` on `store` (routes between `ends`) where a table within
/// `quickBytes` is certain to hold it (some tens of milliseconds of work), or a refused
/// graph; nothing where the answer needs a longer solve.
std::optional<TQuickAnswer> QuickAnswer(const TGraphStore& store, TSolveMethod method,
                                        TRouteEnds ends,
                                        std::size_t quickBytes = QuickWalkTableBytes);

}  // namespace kantenfuchs
