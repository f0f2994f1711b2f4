// The two exhaustive depth-first searches behind the method options: every walk that
// uses each connection once (edge walk) and every walk that visits each point once
// (point walk). Start points are tried in ascending index and, at each point, the
// connections in ascending index; that order numbers the solution lines.
//
// Both searches skip only branches that provably hold no complete walk, so what they
// report, and in which order, is exactly what a search of every branch reports.
#pragma once

#include "graph_store.h"
#include "solve_run.h"

namespace kantenfuchs {

/// Reports every walk that uses each connection exactly once, then writes the count
/// into Edit6. Leaves every Used mark cleared, also when the view throws.
void WalkAllEdges(TGraphStore& store, TResultView& view);

/// Reports every walk that visits each point exactly once, summing connection lengths
/// in RouteLength, then writes the count into Edit6. Leaves every Visited mark cleared
/// and RouteLength 0, also when the view throws.
void WalkAllPoints(TGraphStore& store, TResultView& view);

}  // namespace kantenfuchs
