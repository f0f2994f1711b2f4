/*
 * Starts a solve and records its results. RunSolve clears the lists and totals, checks the graph
 * and picks one search; ReportSolution then shows a walk from the state the search keeps in the
 * store.
 */
#include "solve_run.h"

#include "walk_searches.h"

namespace kantenfuchs {

std::string TWalk::RouteText() const {
  std::string text = "Start";
  // Points A and B give "Start=>A=>B"; an empty walk gives just "Start".
  for (const std::int32_t index : PointIndices) {
    text += "=>";
    text += Points[static_cast<std::size_t>(index)].Name;
  }
  return text;
}

std::string SolutionLine(std::int32_t number, const TWalk& walk) {
  return std::to_string(number) + ": " + walk.RouteText();
}

void RunSolve(TGraphStore& store, TResultView& view) {
  // Cleared before the checks, so a rejected graph leaves both lists empty.
  view.ListBox4().Clear();
  view.ListBox3().Clear();
  view.Edit6().SetText("");
  store.SolutionCount = 0;
  store.BestLength = 0;
  if (store.Points.empty() || store.Connections.empty()) {
    view.ShowMessage(NoGraphMessage);
    return;
  }
  if (!ConnectionsValid(store)) {
    view.ShowMessage(InvalidConnectionsMessage);
    return;
  }
  if (view.MethodSelected(TSolveMethod::AllEdges)) {
    WalkAllEdges(store, view);
  } else if (view.MethodSelected(TSolveMethod::AllPoints)) {
    WalkAllPoints(store, view);
  }
}

// Needs SolutionCount, RouteLength and the first `depth` entries of Path set beforehand, with
// `depth` at least 1 because Path[0] is read.
void ReportSolution(TGraphStore& store, TResultView& view, std::int32_t depth) {
  const TWalk walk{std::span(store.Path).first(static_cast<std::size_t>(depth)), store.Points};
  view.ListBox3().AppendSolution(store.SolutionCount, walk);
  // BestLength 0 means no best yet. Ties keep the earlier walk: of lengths 7, 5, 5 the second
  // stays shown.
  if (store.RouteLength < store.BestLength || store.BestLength == 0) {
    store.BestLength = store.RouteLength;
    view.Edit9().ShowWalk(walk);
    view.Edit8().SetText(std::to_string(store.BestLength));
  }
  const std::string& startName = store.Points[static_cast<std::size_t>(store.Path[0])].Name;
  if (view.ListBox4().IndexOfIgnoringCase(startName) < 0) view.ListBox4().Append(startName);
}

}  // namespace kantenfuchs
