// A walk traced step by step, as a pupil draws it: after each step, how many walks of the
// method can still be finished from there and through each step possible next, why none
// can where none can, and, once the walk is complete, its number in the method's list.
// A window's practice mode gives its clicks to Start and Take and reads the rest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "estimate/walk_estimate.h"
#include "facts/graph_facts.h"
#include "facts/step_reasons.h"
#include "graph_store.h"
#include "search/solve_run.h"
#include "search/walk_rules.h"
#include "tables/walk_table.h"
#include "walk_count.h"

namespace kantenfuchs {

/// How many walks go on from a point in a traced walk: counted exactly by a walk table
/// (or known from the shape: none, or the one walk that is complete), else estimated.
struct TWalksAhead {
  bool Exact = true;
  TWalkCount Count;        ///< when Exact
  TWalkEstimate Estimate;  ///< when not Exact
  /// Whether no walk goes on, for certain.
  bool None() const { return Exact && Count == 0; }
};

/// A step that may come next, and the walks that go on through it.
struct TNextStep {
  std::int32_t Connection = -1;  ///< the connection it goes over; -1 for a start
  std::int32_t Point = -1;       ///< the point it leads to, or starts at
  TWalksAhead Ahead;
};

/// A step after which no walk could be finished, and why.
struct TDeadEndStep {
  std::size_t Step = 0;  ///< 0 for the start, i for the i-th connection
  TDeadEnd Reason;
};

class TTracedWalk {
 public:
  /// How the walks are counted.
  struct TCounting {
    /// The walk table of the method on the graph, where one fits (BuildWalkTable): exact
    /// counts and line numbers. Without one, counts are estimated.
    std::shared_ptr<const TWalkTable> Table;
    std::uint64_t Probes = 2000;  ///< of each estimate
    std::uint64_t Seed = DefaultEstimateSeed;
  };

  /// A walk of `method` on `store`, which the solve must not refuse (for routes between
  /// `ends`, both points), not yet started. Keeps a copy of the graph; reasons are German,
  /// or built from the texts `lookup` gives.
  TTracedWalk(const TGraphStore& store, TSolveMethod method, TRouteEnds ends, TCounting counting,
              TTextLookup lookup = {});

  /// Starts at `point`, clearing the walk traced so far; returns why not where the rules
  /// forbid it, and then changes nothing.
  TStepFault Start(std::int32_t point);
  /// Goes on over `connection`; returns why not where the rules forbid it (before the
  /// start too), and then changes nothing. A step after which no walk can be finished is
  /// taken all the same.
  TStepFault Take(std::int32_t connection);
  /// Takes the last step back, or the start where no step is left.
  void Back();
  /// Back to before the start.
  void Clear();

  /// The walk as it stands: its start, steps, points, and whether it is complete.
  const TWalkRules& Walk() const { return rules_; }
  /// The walks that go on from where the walk stands; before the start, every walk.
  const TWalksAhead& Ahead() const { return states_.back().Ahead; }
  /// Every walk of the method.
  const TWalksAhead& All() const { return states_.front().Ahead; }
  /// What may come next, with the walks through each: the start points before the start,
  /// then the connections from where the walk stands, ascending.
  const std::vector<TNextStep>& Next() const { return states_.back().Next; }
  /// The number of the walk in the method's list (from 0), once it is complete and a walk
  /// table counts.
  const std::optional<TWalkCount>& Line() const { return states_.back().Line; }
  /// The first step after which no walk could be finished, and why; nothing while one can
  /// (or while that is only estimated).
  std::optional<TDeadEndStep> DeadEnd() const;
  /// Why the walk cannot start at `point` or go on over `connection` (-1 where a point is
  /// meant), as the rules gave `fault`.
  std::string FaultText(TStepFault fault, std::int32_t point, std::int32_t connection) const;

 private:
  /// What is known where the walk stands after a number of steps.
  struct TState {
    TWalksAhead Ahead;
    std::vector<TNextStep> Next;
    std::optional<TWalkCount> Line;
    std::optional<TDeadEnd> DeadEnd;  ///< where this step left no walk, the one before some
  };

  /// The walks that begin as the walk does now.
  TWalksAhead AheadHere() const;
  /// The state reached with `ahead` walks going on: its next steps, line and reason.
  void Arrive(TWalksAhead ahead);

  TGraphStore store_;
  TSolveMethod method_;
  TRouteEnds ends_;
  TCounting counting_;
  TTextLookup lookup_;
  TWalkRules rules_;
  std::vector<TState> states_;  ///< before the start, then after each step
};

}  // namespace kantenfuchs
