#include "list/solve_estimate.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <vector>

namespace kantenfuchs {
namespace {

/// The points at which the search tries walks, in its order.
std::vector<std::int32_t> StartPoints(const TGraphStore& store, TSolveMethod method,
                                      TRouteEnds ends) {
  const auto count = static_cast<std::int32_t>(store.Points.size());
  if (method == TSolveMethod::ShortestRoute) return {ends.From};
  std::vector<std::int32_t> starts;
  if (method == TSolveMethod::AllEdges) {
    // With exactly two points of odd degree every edge walk starts at one of them.
    std::vector<int> degree(store.Points.size(), 0);
    for (const TConnection& c : store.Connections) {
      ++degree[static_cast<std::size_t>(c.FromPoint)];
      ++degree[static_cast<std::size_t>(c.ToPoint)];
    }
    for (std::int32_t p = 0; p < count; ++p) {
      if (degree[static_cast<std::size_t>(p)] % 2 == 1) starts.push_back(p);
    }
    if (starts.size() == 2) return starts;
    starts.clear();
  }
  for (std::int32_t p = 0; p < count; ++p) starts.push_back(p);
  return starts;
}

bool IsPoint(const TGraphStore& store, std::int32_t p) {
  return p >= 0 && static_cast<std::size_t>(p) < store.Points.size();
}

}  // namespace

std::optional<double> SearchShareDone(const TGraphStore& store, TSolveMethod method,
                                      TRouteEnds ends) {
  if (store.Path.size() < 2 || !IsPoint(store, store.Path[0])) return std::nullopt;
  const std::int32_t start = store.Path[0];
  const std::int32_t next = store.Path[1];
  // The connections at the start in ascending index, the order of the first steps; the
  // step taken is the first that leads to Path[1] and, for an edge walk, is in use.
  int steps = 0;
  int taken = -1;
  bool inUse = false;
  for (const TConnection& c : store.Connections) {
    if (c.FromPoint != start && c.ToPoint != start) continue;
    const std::int32_t other = c.FromPoint == start ? c.ToPoint : c.FromPoint;
    const bool used = method != TSolveMethod::AllEdges || c.Used;
    if (taken < 0 && other == next && used) taken = steps;
    inUse = inUse || c.Used;
    ++steps;
  }
  // A search under way marks its start visited, or for an edge walk its first connection.
  const bool building = method == TSolveMethod::AllEdges
                            ? inUse
                            : store.Points[static_cast<std::size_t>(start)].Visited;
  if (!building || steps == 0) return std::nullopt;
  const std::vector<std::int32_t> starts = StartPoints(store, method, ends);
  const auto at = std::find(starts.begin(), starts.end(), start);
  if (at == starts.end()) return std::nullopt;
  const double stepShare = taken < 0 ? 0.0 : static_cast<double>(taken) / steps;
  return (static_cast<double>(at - starts.begin()) + stepShare) /
         static_cast<double>(starts.size());
}

QString TimeLeftText(double seconds) {
  if (seconds < 120.0) {
    return QCoreApplication::translate("kantenfuchs::SolveEstimate", "%1 s")
        .arg(std::ceil(seconds), 0, 'f', 0);
  }
  if (seconds < 120.0 * 60.0) {
    return QCoreApplication::translate("kantenfuchs::SolveEstimate", "%1 min")
        .arg(std::ceil(seconds / 60.0), 0, 'f', 0);
  }
  if (seconds < 48.0 * 3600.0) {
    return QCoreApplication::translate("kantenfuchs::SolveEstimate", "%1 h")
        .arg(std::ceil(seconds / 3600.0), 0, 'f', 0);
  }
  return QCoreApplication::translate("kantenfuchs::SolveEstimate", "%1 Tage")
      .arg(std::ceil(seconds / 86400.0), 0, 'f', 0);
}

QString EstimateText(double share, qint64 elapsedMs) {
  if (!(share > 0.0) || elapsedMs <= 0) return {};
  const double left = static_cast<double>(elapsedMs) / 1000.0 * (1.0 - share) / share;
  // Below a tenth, a tenth of a percent still tells that the search moves on.
  const double percent = share * 100.0;
  const double scale = percent < 10.0 ? 10.0 : 1.0;
  const QString searched =
      QString::number(std::floor(percent * scale) / scale, 'f', scale > 1.0 ? 1 : 0);
  return QCoreApplication::translate("kantenfuchs::SolveEstimate",
                                     "etwa %1 % durchsucht, noch etwa %2")
      .arg(searched, TimeLeftText(left));
}

}  // namespace kantenfuchs
