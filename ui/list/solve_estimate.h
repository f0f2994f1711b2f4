// How far a search that lists walk by walk has come, and how long it may still take.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "graph_store.h"
#include "search/solve_run.h"

namespace kantenfuchs {

/// The share of the search done, from 0 to 1, judged by the walk under construction in
/// store.Path: every start point the search tries counts the same, and within one every
/// connection at the start, in the order the search takes them. Nothing while no search
/// builds a walk (before it starts, or while a walk table answers).
std::optional<double> SearchShareDone(const TGraphStore& store, TSolveMethod method,
                                      TRouteEnds ends);

/// A time still to come, rounded up: "40 s", "3 min", "5 h" (below two days), "5 Tage".
QString TimeLeftText(double seconds);

/// "etwa 12 % durchsucht, noch etwa 40 s" (below 10 % with a tenth) for `share` done in
/// `elapsedMs`; empty while nothing is done yet to reckon from.
QString EstimateText(double share, qint64 elapsedMs);

}  // namespace kantenfuchs
