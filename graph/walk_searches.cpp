#include "walk_searches.h"

#include <algorithm>

#include "wrapping_int.h"

namespace kantenfuchs {
namespace {

/// The far end of `connection` seen from `current`, or -1 when it does not touch
/// `current`. The ToPoint test comes second and wins when both ends equal `current`.
std::int32_t OtherEnd(const TConnection& connection, std::int32_t current) {
  std::int32_t other = -1;
  if (connection.FromPoint == current) other = connection.ToPoint;
  if (connection.ToPoint == current) other = connection.FromPoint;
  return other;
}

/// Clears the marks a search sets and restores RouteLength when the search is left,
/// normally or by an exception from the view, so the next solve starts clean.
class TSearchCleanup {
 public:
  explicit TSearchCleanup(TGraphStore& store) : store_(store), routeLength_(store.RouteLength) {}
  TSearchCleanup(const TSearchCleanup&) = delete;
  TSearchCleanup& operator=(const TSearchCleanup&) = delete;
  ~TSearchCleanup() {
    for (TConnection& connection : store_.Connections) connection.Used = false;
    for (TGraphPoint& point : store_.Points) point.Visited = false;
    store_.RouteLength = routeLength_;
  }

 private:
  TGraphStore& store_;
  std::int32_t routeLength_;
};

void CountReportedWalk(TGraphStore& store, TResultView& view, std::int32_t depth) {
  ReportSolution(store, view, depth);
  store.SolutionCount = WrapAdd(store.SolutionCount, 1);
}

}  // namespace

void WalkAllEdges(TGraphStore& store, TResultView& view) {
  store.Path.resize(store.Connections.size() + 1);
  {
    const TSearchCleanup cleanup(store);
    const auto pointCount = static_cast<std::int32_t>(store.Points.size());
    for (std::int32_t start = 0; start < pointCount; ++start) {
      store.Path[0] = start;
      EdgeStep(store, view, start, 1);
    }
  }
  view.Edit6().SetText(std::to_string(store.SolutionCount));
}

void EdgeStep(TGraphStore& store, TResultView& view, std::int32_t current, std::int32_t depth) {
  if (AllConnectionsUsed(store)) CountReportedWalk(store, view, depth);
  for (TConnection& connection : store.Connections) {
    const std::int32_t other = OtherEnd(connection, current);
    if (other < 0 || connection.Used) continue;
    store.Path[static_cast<std::size_t>(depth)] = other;
    connection.Used = true;
    EdgeStep(store, view, other, depth + 1);
    connection.Used = false;
  }
}

bool AllConnectionsUsed(const TGraphStore& store) {
  return std::all_of(store.Connections.begin(), store.Connections.end(),
                     [](const TConnection& c) { return c.Used; });
}

void WalkAllPoints(TGraphStore& store, TResultView& view) {
  store.Path.resize(store.Points.size() + 1);
  store.RouteLength = 0;
  {
    const TSearchCleanup cleanup(store);
    const auto pointCount = static_cast<std::int32_t>(store.Points.size());
    for (std::int32_t start = 0; start < pointCount; ++start) {
      store.Path[0] = start;
      store.Points[static_cast<std::size_t>(start)].Visited = true;
      PointStep(store, view, start, 1);
      store.Points[static_cast<std::size_t>(start)].Visited = false;
    }
  }
  view.Edit6().SetText(std::to_string(store.SolutionCount));
}

void PointStep(TGraphStore& store, TResultView& view, std::int32_t current, std::int32_t depth) {
  if (AllPointsVisited(store)) CountReportedWalk(store, view, depth);
  for (const TConnection& connection : store.Connections) {
    const std::int32_t other = OtherEnd(connection, current);
    if (other < 0) continue;
    TGraphPoint& next = store.Points[static_cast<std::size_t>(other)];
    if (next.Visited) continue;
    store.Path[static_cast<std::size_t>(depth)] = other;
    store.RouteLength = WrapAdd(store.RouteLength, connection.Length);
    next.Visited = true;
    PointStep(store, view, other, depth + 1);
    next.Visited = false;
    store.RouteLength = WrapSub(store.RouteLength, connection.Length);
  }
}

bool AllPointsVisited(const TGraphStore& store) {
  return std::all_of(store.Points.begin(), store.Points.end(),
                     [](const TGraphPoint& p) { return p.Visited; });
}

}  // namespace kantenfuchs
