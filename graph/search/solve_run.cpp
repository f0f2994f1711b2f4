/*
 * Carries a solve from cleared outputs to reported walks. RunSolve resets the view and the
 * counters, refuses a graph that cannot be searched, settles the method and optional beginnings,
 * then lets TableTiming choose between plain enumeration, a table built first, or a listing that
 * may switch to a table. The searches call back into ReportSolution for each walk they find, with
 * the walk lying in the store's Path and PathConnections. SolutionCount, RouteLength and
 * BestLength in the store link the two sides, so they must be reset before a search starts.
 */
#include "search/solve_run.h"

#include <algorithm>

#include "search/walk_rules.h"
#include "search/walk_searches.h"
#include "tables/list_then_table.h"
#include "tables/table_plan.h"
#include "tables/table_solve.h"
#include "tables/walk_table.h"
#include "tables/walks_beginning_with.h"

namespace kantenfuchs {

std::string TWalk::RouteText() const {
  std::string text = "Start";
  for (const std::int32_t index : PointIndices) {
    text += "=>";
    text += Points[static_cast<std::size_t>(index)].Name;
  }
  return text;
}

std::string SolutionLine(std::uint64_t number, const TWalk& walk) {
  return std::to_string(number) + ": " + walk.RouteText();
}

std::string SolutionLine(std::string_view number, const TWalk& walk) {
  std::string line(number);
  line += ": ";
  line += walk.RouteText();
  return line;
}

std::optional<std::string_view> SolveRefusal(const TGraphStore& store) {
  // Emptiness is tested by itself because ConnectionsValid is true for a graph without
  // connections.
  if (store.Points.empty() || store.Connections.empty()) return NoGraphMessage;
  if (!ConnectionsValid(store)) return InvalidConnectionsMessage;
  return std::nullopt;
}

void RunSolve(TGraphStore& store, TResultView& view) {
  view.ListBox4().Clear();
  view.ListBox3().Clear();
  view.Edit6().SetText("");
  // The shortest walk of the graph solved before may run through points this one lacks.
  view.Edit9().SetText("");
  view.Edit8().SetText("");
  store.SolutionCount = 0;
  store.BestLength = 0;
  if (const std::optional<std::string_view> refusal = SolveRefusal(store)) {
    view.ShowMessage(*refusal);
    return;
  }
  TSolveMethod method = TSolveMethod::AllEdges;
  TRouteEnds ends;
  if (view.MethodSelected(TSolveMethod::AllEdges)) {
    method = TSolveMethod::AllEdges;
  } else if (view.MethodSelected(TSolveMethod::AllPoints)) {
    method = TSolveMethod::AllPoints;
  } else if (view.MethodSelected(TSolveMethod::ShortestRoute)) {
    method = TSolveMethod::ShortestRoute;
    ends = view.RouteEnds();
    // Edit6 stays empty on this return, whereas a search that finds no walk writes "0".
    if (!IsPointIndex(store, ends.From) || !IsPointIndex(store, ends.To)) return;
  } else {
    return;
  }
  // TotalLength wraps like walk lengths: connections of 2, 3 and -1 give 4 for every edge walk.
  const std::optional<std::int32_t> everyWalksLength =
      method == TSolveMethod::AllEdges ? std::optional(TotalLength(store)) : std::nullopt;
  std::optional<std::vector<TWalkSteps>> beginnings = view.Beginnings();
  if (beginnings) {
    // The searches index connections straight from these steps without checking them, so faulty
    // beginnings have to go first.
    std::erase_if(*beginnings, [&](const TWalkSteps& steps) {
      return CheckSteps(store, method, ends, steps).Fault != TStepFault::None;
    });
  }
  // Null means no restriction. When every beginning was erased, the pointer still refers to an
  // empty vector, and the solve then finds no walks instead of all of them.
  const std::vector<TWalkSteps>* kept = beginnings ? &*beginnings : nullptr;
  const auto search = [&store, method, ends, kept](TResultView& searchView) {
    if (method == TSolveMethod::AllEdges) {
      WalkAllEdges(store, searchView, kept);
    } else if (method == TSolveMethod::AllPoints) {
      WalkAllPoints(store, searchView, kept);
    } else {
      WalkRoutes(store, searchView, ends.From, ends.To, kept);
    }
  };
  switch (TableTiming(store, method, view.WalkTableBytes(), view.QuickWalkTableBytes())) {
    case TTableTiming::Never:
      search(view);
      return;
    case TTableTiming::First:
      break;
    case TTableTiming::AfterFirstWalks:
      ListThenTable(store, view, method, ends, search, everyWalksLength, kept);
      return;
  }
  std::shared_ptr<const TWalkTable> table = BuildWalkTable(
      store, method, ends, [&view] { view.Heartbeat(); }, view.WalkTableBytes());
  if (table && kept) table = WalksBeginningWith(std::move(table), store, method, ends, *kept);
  if (table) {
    // Moving the table hands over this function's share of its ownership; it is not used here
    // afterwards.
    AnswerFromTable(store, view, std::move(table), everyWalksLength);
  } else {
    search(view);
  }
}

std::size_t TResultView::WalkTableBytes() const {
  return MachineWalkTableBytes();
}

std::size_t TResultView::QuickWalkTableBytes() const {
  // The qualified name reaches the namespace constant; unqualified, it would name this member
  // function.
  return kantenfuchs::QuickWalkTableBytes;
}

void ReportSolution(TGraphStore& store, TResultView& view, std::int32_t depth, TReportMemo& memo) {
  const auto size = static_cast<std::size_t>(depth);
  // `depth` must be at least 1. A route whose two ends coincide has depth 1 and thus no
  // connections. The spans look into the store's path, which the search overwrites, so a view that
  // keeps the walk must copy the indices.
  const TWalk walk{std::span(store.Path).first(size), store.Points,
                   std::span(store.PathConnections).first(size - 1), store.Connections};
  // The caller raises SolutionCount only after this function, so the first line has number 0.
  view.ListBox3().AppendSolution(store.SolutionCount, walk);
  // The first walk of least length is the best, a length of 0 like any other. Every edge
  // walk has the same length: the last one found is shown.
  if (memo.EveryWalksLength || store.SolutionCount == 0 || store.RouteLength < store.BestLength) {
    // For route lengths 5, 3, 3 the first walk sets 5, the second replaces it, and the third
    // changes nothing because 3 < 3 fails.
    store.BestLength = store.RouteLength;
    view.Edit9().ShowWalk(walk);
    // Setting a field to the text it already has changes nothing; the edge walk would
    // otherwise write its length once per walk.
    const std::int32_t shown = memo.EveryWalksLength.value_or(store.BestLength);
    // WrittenLength starts at 0, so LengthWritten is what lets a first length of 0 be written.
    if (!memo.LengthWritten || memo.WrittenLength != shown) {
      view.Edit8().SetText(std::to_string(shown));
      memo.LengthWritten = true;
      memo.WrittenLength = shown;
    }
  }
  // The start point of the previous walk is in the list already: it was found or added
  // then, and nothing removes lines during a solve.
  const std::int32_t start = store.Path[0];
  if (start == memo.LastStartPoint) return;
  memo.LastStartPoint = start;
  const std::string& startName = store.Points[static_cast<std::size_t>(start)].Name;
  // Start points named "A" and "a" share one line, the one added first.
  if (view.ListBox4().IndexOfIgnoringCase(startName) < 0) view.ListBox4().Append(startName);
}

}  // namespace kantenfuchs
