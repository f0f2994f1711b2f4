// The walks of a walk table that begin with given steps: where they stand in its list, and
// the table of them alone that a solve shows when it keeps only those walks.
#pragma once

#include <memory>
#include <vector>

#include "graph_store.h"
#include "search/solve_run.h"
#include "tables/walk_table.h"
#include "walk_steps.h"

namespace kantenfuchs {

/// The walks that begin with the same steps. They stand together in the list: a search
/// that has taken those steps finds every walk that begins with them before it steps back.
struct TWalksBeginning {
  TWalkCount First;  ///< the number of the first of them (where there are none, of the next walk)
  TWalkCount Count;  ///< how many there are
};

/// Where the walks that begin with `steps` stand in the list of `table`, the table of
/// `method` on `store` (routes between `ends`). Steps that break the rules of the method
/// begin none. Asks the table only how many walks begin with given steps (WalksAfter).
TWalksBeginning WalksBeginning(const TWalkTable& table, const TGraphStore& store,
                               TSolveMethod method, TRouteEnds ends, const TWalkSteps& steps);

/// The walks of `table` (the table of `method` on `store`, routes between `ends`) that
/// begin with one of `beginnings` (equally long step sequences that keep the rules, in
/// search order, each once), numbered from 0 in the order of `table`, as if they were all
/// the walks there are.
std::shared_ptr<const TWalkTable> WalksBeginningWith(std::shared_ptr<const TWalkTable> table,
                                                     const TGraphStore& store, TSolveMethod method,
                                                     TRouteEnds ends,
                                                     std::vector<TWalkSteps> beginnings);

}  // namespace kantenfuchs
