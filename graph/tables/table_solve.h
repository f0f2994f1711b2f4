// A solve answered from a walk table.
#pragma once

#include <memory>
#include <optional>

#include "graph_store.h"
#include "search/solve_run.h"
#include "tables/walk_table.h"

namespace kantenfuchs {

/// Writes the outputs of a solve from `table`, built for the store's graph: all at once
/// when the solution list shows tables, else walk by walk in order, as the search would
/// report them. The outputs end as the search's would, also when the view throws: the
/// lines, start points and shortest walk reported until then. Edit8 shows
/// `everyWalksLength` where every walk has that length, else the shortest walk's.
/// Where a search has reported the first `listed` walks already (store.SolutionCount of
/// them, their start points and the shortest among them), walk by walk goes on after them.
void AnswerFromTable(TGraphStore& store, TResultView& view, std::shared_ptr<const TWalkTable> table,
                     std::optional<std::int32_t> everyWalksLength = std::nullopt,
                     std::uint64_t listed = 0);

}  // namespace kantenfuchs
