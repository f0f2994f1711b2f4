// The exhaustive depth-first searches behind the method options: every walk that uses
// each connection once (edge walk), every walk that visits each point once (point walk)
// and every route from a to b that visits no point twice (route search). Start points are tried in
// ascending index and, at each point, the connections in ascending index; that order numbers the
// solution lines.
//
// The searches skip only branches that provably hold no complete walk, so what they
// report, and in which order, is exactly what a search of every branch reports.
//
// Given `beginnings` (equally long step sequences that keep the rules of the method, in
// search order, each once), a search reports only the walks that begin with one of them,
// numbered from 0 in search order, as if they were all the walks there are: it takes the
// steps of each and goes on from there. Without, it reports every walk.
#pragma once

#include <vector>

#include "graph_store.h"
#include "search/solve_run.h"
#include "walk_steps.h"

namespace kantenfuchs {

/// Reports every walk that uses each connection exactly once, then writes the count
/// into Edit6. Leaves every Used mark cleared, also when the view throws.
void WalkAllEdges(TGraphStore& store, TResultView& view,
                  const std::vector<TWalkSteps>* beginnings = nullptr);

/// Reports every walk that visits each point exactly once, summing connection lengths
/// in RouteLength, then writes the count into Edit6. Leaves every Visited mark cleared
/// and RouteLength 0, also when the view throws.
void WalkAllPoints(TGraphStore& store, TResultView& view,
                   const std::vector<TWalkSteps>* beginnings = nullptr);

/// Reports every route from point `from` to point `to` that visits no point twice, summing
/// connection lengths in RouteLength, then writes the count into Edit6. A route ends where
/// it first reaches `to`; with `from` equal to `to` the one route is that point alone.
/// Leaves every Visited mark cleared and RouteLength as it was, also when the view throws.
void WalkRoutes(TGraphStore& store, TResultView& view, std::int32_t from, std::int32_t to,
                const std::vector<TWalkSteps>* beginnings = nullptr);

}  // namespace kantenfuchs
