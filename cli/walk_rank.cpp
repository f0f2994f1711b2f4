#include "walk_rank.h"

#include <algorithm>
#include <cstdint>

#include "cli_view.h"
#include "facts/step_reasons.h"
#include "search/walk_rules.h"

namespace kantenfuchs {
namespace {

/// Thrown by the list when the search reaches the walk ranked.
struct TFound {
  std::uint64_t Line;
};

/// The line of `walk` (one of the method's walks) as the search lists it.
std::optional<TWalkCount> LineBySearch(const TGraphStore& store, TSolveMethod method,
                                       TRouteEnds ends, const TWalkSteps& walk,
                                       const THeartbeat& heartbeat) {
  TCliView view(
      method,
      [&walk](std::uint64_t number, const TWalk& found) {
        if (found.PointIndices[0] == walk.Start &&
            std::equal(found.Connections.begin(), found.Connections.end(), walk.Connections.begin(),
                       walk.Connections.end())) {
          throw TFound{number};
        }
      },
      std::nullopt, heartbeat);
  view.Ends = ends;
  view.TableBytes = 0;  // no table fitted: the search lists and counts
  TGraphStore searched = store;
  try {
    RunSolve(searched, view);
  } catch (const TFound& found) {
    return CountOf(found.Line);
  }
  return std::nullopt;
}

}  // namespace

std::string WhyNoWalk(const TGraphStore& store, TSolveMethod method, TRouteEnds ends,
                      const TWalkSteps& steps, const TWalkTable* table, bool noneFound) {
  TWalkRules walk(store, method, ends);
  walk.Start(steps.Start);
  for (std::size_t taken = 0;; ++taken) {
    const bool last = taken == steps.Connections.size();
    const bool none = (table != nullptr && table->WalksAfter(walk.Steps()) == 0) ||
                      (noneFound && last && !walk.Complete());
    if (const std::optional<TDeadEnd> end = DeadEndOf(store, walk)) {
      return StepText(taken, end->Text);
    }
    if (none) return StepText(taken, TriedEveryWay().Text);
    if (last) break;
    walk.Take(steps.Connections[taken]);
  }
  return StepText(steps.Connections.size(), UnfinishedText(store, walk));
}

TRankOfWalk RankOfWalk(const TGraphStore& store, TSolveMethod method, TRouteEnds ends,
                       const std::vector<TGivenStep>& given, const THeartbeat& heartbeat,
                       std::size_t tableBytes) {
  TRankOfWalk rank;
  const TUnfolded unfolded = Unfold(store, method, ends, given);
  if (unfolded.Walks.empty()) {
    rank.Failure = unfolded.Failure;
    return rank;
  }
  // The first that is one of the method's walks; where none is, the first tells why: the
  // shape always tells where a walk over every connection or a route gets stuck, a table
  // (where it fits) where a walk through every point does.
  const auto whole = std::find(unfolded.Complete.begin(), unfolded.Complete.end(), true);
  if (whole == unfolded.Complete.end()) {
    const std::shared_ptr<const TWalkTable> table =
        method == TSolveMethod::AllPoints
            ? BuildWalkTable(store, method, ends, heartbeat, tableBytes)
            : nullptr;
    rank.Failure = WhyNoWalk(store, method, ends, unfolded.Walks.front(), table.get());
    return rank;
  }
  const std::shared_ptr<const TWalkTable> table =
      BuildWalkTable(store, method, ends, heartbeat, tableBytes);
  rank.Walk = unfolded.Walks[static_cast<std::size_t>(whole - unfolded.Complete.begin())];
  rank.Line =
      table ? table->LineOf(rank.Walk) : LineBySearch(store, method, ends, rank.Walk, heartbeat);
  return rank;
}

}  // namespace kantenfuchs
