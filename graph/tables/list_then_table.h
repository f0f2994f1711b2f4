// A solve whose walk table is too large to wait for: the search lists its first walks at
// once, then the table is built, and where it fits it answers the rest.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <vector>

#include "graph_store.h"
#include "search/solve_run.h"
#include "walk_steps.h"

namespace kantenfuchs {

/// Runs `search` on `store` through `view`. At the search's first heartbeat, when its first
/// walks are listed, the view shows them (ShowReportedSoFar) and the walk table for
/// `method` (between `ends` for routes) is built within the view's limit. Where it fits,
/// the search stops there and the table answers, going on after the walks listed so far;
/// where it does not, the view is told (TableDidNotFit) and the search goes on. Edit8 shows
/// `everyWalksLength` where the table answers and every walk has that length. Given
/// `beginnings`, the search lists only the walks that begin with one of them, and the table
/// answers for those (WalksBeginningWith).
void ListThenTable(TGraphStore& store, TResultView& view, TSolveMethod method, TRouteEnds ends,
                   const std::function<void(TResultView&)>& search,
                   std::optional<std::int32_t> everyWalksLength,
                   const std::vector<TWalkSteps>* beginnings = nullptr);

}  // namespace kantenfuchs
