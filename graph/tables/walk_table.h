// Walk tables: answers about every walk of a search without listing the walks. A table
// holds, for each state the search can be in, how many walks complete from it (and for
// point walks and routes the least and greatest length those completions add). From it
// follow the count, the start points, the shortest walk under the reporting rule and any
// line of the solution list by its number, in exactly the order the search finds them.
//
// States: for point walks and routes the set of visited points and the current point;
// for edge walks the current point and how many connections of each pair of points are
// left, or a class of such states up to renumbering the points (tables over classes, which
// count by the graph's symmetry). A table is built only when the cells it may need fit a
// memory limit; beyond it the searches enumerate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "graph_store.h"
#include "search/solve_run.h"
#include "tables/table_plan.h"
#include "walk_count.h"
#include "walk_steps.h"

namespace kantenfuchs {

/// One walk taken from a table.
struct TTableWalk {
  std::vector<std::int32_t> Points;       ///< Points[0] is the start
  std::vector<std::int32_t> Connections;  ///< Connections[i] joins Points[i] and Points[i + 1]
  std::int32_t Length = 0;                ///< its length as the search sums it (wrapping)
};

/// The walk the reporting rule keeps as the shortest, the first of least length (the last
/// where every walk has the same length): its number and its length.
struct TTableShortest {
  TWalkCount Line;
  std::int32_t Length = 0;
};

/// Called now and then during long work on a table; may throw to stop it.
using THeartbeat = std::function<void()>;

/// Receives each walk in search order: its points, its connections (connections[i] joins
/// points[i] and points[i + 1]) and its length (wrapping). May throw to stop the iteration.
using TWalkVisitor =
    std::function<void(std::span<const std::int32_t> points,
                       std::span<const std::int32_t> connections, std::int32_t length)>;

class TWalkTable {
 public:
  virtual ~TWalkTable() = default;

  /// How many walks there are.
  const TWalkCount& Count() const { return count_; }
  /// The points at which at least one walk starts, ascending.
  virtual std::vector<std::int32_t> StartPoints() const = 0;
  /// Walk number `line` in search order, numbered from 0; `line` must be below Count().
  virtual void Walk(const TWalkCount& line, TTableWalk& walk) const = 0;
  /// The walk the reporting rule keeps: the first walk of least length, or the last walk
  /// where every walk has the same length (edge walks), as the search shows them. Count()
  /// must not be 0. Exact also when lengths wrap around; where wrapping leaves the table no
  /// shortcut it looks into the walks, calling `heartbeat` now and then.
  virtual TTableShortest Shortest(const THeartbeat& heartbeat) const = 0;
  /// Visits every walk in search order without entering a branch that holds none,
  /// calling `heartbeat` now and then.
  void ForEachWalk(const TWalkVisitor& visit, const THeartbeat& heartbeat) const {
    ForEachWalkFrom(TWalkCount(0), visit, heartbeat);
  }
  /// The same from walk number `first` on: the walks before it are passed over by their
  /// counts, without being visited; none is visited when `first` is not below Count().
  virtual void ForEachWalkFrom(const TWalkCount& first, const TWalkVisitor& visit,
                               const THeartbeat& heartbeat) const = 0;

  /// How many walks begin with `prefix`, a start point and the connections taken from it
  /// in order: the walks that complete from the state it leads to. 0 where no walk begins
  /// so (a start the search does not try, a connection not at the point reached or taken
  /// twice). Each state the prefix passes costs as much as a step of Walk.
  virtual TWalkCount WalksAfter(const TWalkSteps& prefix) const = 0;
  /// The number of the line that lists `walk`, in search order: the inverse of Walk.
  /// Nothing where it is not one of the walks (also where it is only the beginning of one).
  virtual std::optional<TWalkCount> LineOf(const TWalkSteps& walk) const = 0;
  /// The walk the reporting rule keeps among the walks that begin with one of
  /// `beginnings` (equally long, in search order, each once), as if they were all the
  /// walks there are: Line counts among them, in search order. At least one walk must
  /// begin so. Calls `heartbeat` as Shortest does.
  virtual TTableShortest ShortestAmong(std::span<const TWalkSteps> beginnings,
                                       const THeartbeat& heartbeat) const = 0;

  /// The bytes the table took.
  virtual std::size_t Bytes() const = 0;
  /// For a table over classes of states, the classes it holds; 0 for any other.
  virtual std::size_t Classes() const { return 0; }

 protected:
  TWalkCount count_;
  std::size_t stateCapacity_ = 0;  ///< cells made, one per state of the bound (dense tables)
};

/// Builds the table for `method` on `store`, whose connections must be valid; for routes
/// between `ends`, which must be points. Returns null when the table would take more than
/// `maxBytes`: point walks and routes need a cell for each of the n·2^n states bounded
/// by WalkTableBound; edge walks take a cell for each state of that bound when they fit,
/// and otherwise one (larger) for each state reached, giving up once those outgrow the
/// limit, or a cell for each class of states, where that costs less or the others do not
/// fit (see BuildEdgeWalkTable in walk_table.cpp). Calls `heartbeat` now and then; an exception
/// from it ends the build. The table keeps a copy of what it needs: later changes to the store do
/// not reach it.
std::unique_ptr<TWalkTable> BuildWalkTable(const TGraphStore& store, TSolveMethod method,
                                           TRouteEnds ends, const THeartbeat& heartbeat,
                                           std::size_t maxBytes = MachineWalkTableBytes());

/// Bytes a table for `method` on `store` needs with a cell for every state it may reach,
/// or SIZE_MAX when that is beyond any limit.
std::size_t WalkTableBound(const TGraphStore& store, TSolveMethod method);

}  // namespace kantenfuchs
