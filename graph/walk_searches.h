// The two exhaustive depth-first searches behind the method options: every walk that
// uses each connection once (edge walk) and every walk that visits each point once
// (point walk). Start points are tried in ascending index and, at each point, the
// connections in ascending index; that order numbers the solution lines.
#pragma once

#include <cstdint>

#include "graph_store.h"
#include "solve_run.h"

namespace kantenfuchs {

/// Reports every walk that uses each connection exactly once, then writes the count
/// into Edit6. Leaves every Used mark cleared, also when the view throws.
void WalkAllEdges(TGraphStore& store, TResultView& view);
/// Extends the edge walk that has reached `current` with `depth` points on it.
void EdgeStep(TGraphStore& store, TResultView& view, std::int32_t current, std::int32_t depth);
/// True when every connection is marked Used (true for none).
bool AllConnectionsUsed(const TGraphStore& store);

/// Reports every walk that visits each point exactly once, summing connection lengths
/// in RouteLength, then writes the count into Edit6. Leaves every Visited mark cleared
/// and RouteLength 0, also when the view throws.
void WalkAllPoints(TGraphStore& store, TResultView& view);
/// Extends the point walk that has reached `current` with `depth` points on it.
void PointStep(TGraphStore& store, TResultView& view, std::int32_t current, std::int32_t depth);
/// True when every point is marked Visited.
bool AllPointsVisited(const TGraphStore& store);

}  // namespace kantenfuchs
