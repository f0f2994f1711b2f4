// The rules a walk of each method keeps, step by step: where it may start, which steps it
// may take from where it stands, and when it is complete. The searches follow the same
// rules; these check steps given from outside (a walk traced by hand, steps typed on the
// command line) before anything counts or lists the walks that begin with them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "graph_store.h"
#include "search/solve_run.h"
#include "walk_steps.h"

namespace kantenfuchs {

/// Why a start or a step breaks the rules of the method.
enum class TStepFault {
  None,                ///< it keeps them
  NotStarted,          ///< a step before the start
  NotAPoint,           ///< the start is no point of the graph
  NotTheRouteStart,    ///< a route starts at a, and only there
  NotAConnection,      ///< the number is no connection of the graph
  NotAtThePoint,       ///< the connection does not touch the point the walk stands at
  ConnectionUsed,      ///< a walk over every connection takes each once
  PointVisited,        ///< a walk through the points (or a route) visits each once
  RouteEnded,          ///< a route ends where it reaches b
  NoConnectionTo,      ///< no connection joins the point the walk stands at to the point named
  NoFreeConnectionTo,  ///< every connection to the point named is taken already
};

/// A walk of one method on one graph under way: its start, its steps and what they have
/// used up. Keeps a copy of the connections' ends; the graph must have passed
/// ConnectionsValid.
class TWalkRules {
 public:
  TWalkRules(const TGraphStore& store, TSolveMethod method, TRouteEnds ends = {});

  TSolveMethod Method() const { return method_; }
  /// Why the walk cannot start at `point`; before any start only.
  TStepFault StartFault(std::int32_t point) const;
  /// Why the walk cannot go on over `connection` from where it stands; once started only.
  TStepFault StepFault(std::int32_t connection) const;
  /// Why the walk cannot go on to `point` over any connection; once started only.
  TStepFault StepToFault(std::int32_t point) const;

  /// Starts at `point`, which StartFault allows.
  void Start(std::int32_t point);
  /// Goes on over `connection`, which StepFault allows.
  void Take(std::int32_t connection);
  /// Takes the last step back, or the start when there is no step.
  void Back();

  bool Started() const { return steps_.Start >= 0; }
  /// The point the walk stands at; -1 before the start.
  std::int32_t Current() const { return points_.empty() ? -1 : points_.back(); }
  /// Whether the walk is one of the method's walks as it stands.
  bool Complete() const;
  const TWalkSteps& Steps() const { return steps_; }
  /// The points of the walk so far: the start, then the far end of each step.
  const std::vector<std::int32_t>& Points() const { return points_; }
  /// What may come next, ascending: the points a walk may start at before the start,
  /// afterwards the connections the walk may go on over.
  std::vector<std::int32_t> Next() const;
  /// The end of `connection` away from the point the walk stands at.
  std::int32_t FarEnd(std::int32_t connection) const;

  /// Whether the walk has taken `connection`.
  bool Used(std::int32_t connection) const { return used_[static_cast<std::size_t>(connection)]; }
  /// Whether the walk has been at `point`.
  bool Visited(std::int32_t point) const { return visits_[static_cast<std::size_t>(point)] > 0; }
  std::int32_t PointCount() const { return static_cast<std::int32_t>(visits_.size()); }
  std::int32_t ConnectionCount() const { return static_cast<std::int32_t>(used_.size()); }
  /// The two ends of `connection`.
  std::pair<std::int32_t, std::int32_t> Ends(std::int32_t connection) const {
    return ends_[static_cast<std::size_t>(connection)];
  }
  TRouteEnds RouteEnds() const { return route_; }

 private:
  TSolveMethod method_;
  TRouteEnds route_;
  std::vector<std::pair<std::int32_t, std::int32_t>> ends_;  ///< per connection
  TWalkSteps steps_;
  std::vector<std::int32_t> points_;
  std::vector<bool> used_;            ///< per connection
  std::vector<std::int32_t> visits_;  ///< per point, how often the walk has been there
  std::size_t usedCount_ = 0;
  std::int32_t visitedCount_ = 0;  ///< points visited at least once
};

/// The first of `steps` that breaks the rules of `method` on `store` (routes between
/// `ends`): Step is 0 for the start and i + 1 for connection i.
struct TStepCheck {
  std::size_t Step = 0;
  TStepFault Fault = TStepFault::None;
};
TStepCheck CheckSteps(const TGraphStore& store, TSolveMethod method, TRouteEnds ends,
                      const TWalkSteps& steps);

}  // namespace kantenfuchs
