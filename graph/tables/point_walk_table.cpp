// The table of point walks and of routes from a to b: a state is the set of visited
// points and the current point.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "tables/count_cells.h"
#include "point_sets.h"
#include "tables/walk_table_kinds.h"
#include "tables/walk_table_walks.h"

namespace kantenfuchs {
namespace {

/// Point tables index states by a bit per point; beyond this the bound is out of reach.
constexpr std::size_t MaxTablePoints = 40;

/// A connection as seen from one end, with what a step over it adds.
struct TStep {
  std::int32_t Connection;
  std::int32_t Other;
  std::int32_t Length;
};

/// The connections between one point and one neighbour, taken together for counting.
struct TNeighbour {
  std::int32_t Other;
  std::uint64_t Connections;  ///< how many join the two
  std::int64_t Shortest;      ///< least length among them
  std::int64_t Longest;       ///< greatest length among them
};

class TPointWalkTable final : public table_walks::TTableAnswers<TPointWalkTable> {
 public:
  TPointWalkTable(const TGraphStore& store, bool routes, TRouteEnds ends,
                  const THeartbeat& heartbeat)
      : n_(static_cast<std::int32_t>(store.Points.size())),
        routes_(routes),
        ends_(ends),
        all_(n_ == 64 ? ~TPointSet{0} : (TPointSet{1} << n_) - 1),
        steps_(static_cast<std::size_t>(n_)),
        neighbours_(static_cast<std::size_t>(n_)),
        cells_(PointTableStates(store)),
        // Left uninitialised, as make_unique_for_overwrite would (which Emscripten's C++
        // library lacks): every cell is written before it is read.
        least_(new std::int64_t[PointTableStates(store)]),
        most_(new std::int64_t[PointTableStates(store)]),
        heartbeat_(&heartbeat) {
    stateCapacity_ = PointTableStates(store);
    for (std::size_t i = 0; i < store.Connections.size(); ++i) {
      const TConnection& c = store.Connections[i];
      const auto index = static_cast<std::int32_t>(i);
      AddStep(c.FromPoint, {index, c.ToPoint, c.Length});
      AddStep(c.ToPoint, {index, c.FromPoint, c.Length});
    }
    TWalker walker(*this);
    walker.ForEachStart([&](const TWalker::TNode& start) {
      Compute(start.Visited, start.Point);
      cells_.AddTo(count_, Cell(start.Visited, start.Point));
      return true;
    });
    heartbeat_ = nullptr;
  }

  std::size_t Bytes() const override { return stateCapacity_ * PointTableStateBytes; }

 private:
  friend class table_walks::TTableAnswers<TPointWalkTable>;

  /// The table seen as a tree of search states (see walk_table_walks.h).
  class TWalker {
   public:
    struct TNode {
      TPointSet Visited;
      std::int32_t Point;
    };
    explicit TWalker(const TPointWalkTable& table) : t_(table) {}

    const TCountCells& Cells() const { return t_.cells_; }
    std::size_t Cell(const TNode& node) const { return t_.Cell(node.Visited, node.Point); }
    std::int64_t Least(const TNode& node) const { return t_.least_[Cell(node)]; }
    std::int64_t Most(const TNode& node) const { return t_.most_[Cell(node)]; }
    std::int32_t Point(const TNode& node) const { return node.Point; }
    std::int64_t StartLength() const { return 0; }
    static constexpr bool EveryWalkTheSameLength = false;
    bool Complete(const TNode& node) const { return t_.Complete(node.Visited, node.Point); }
    /// The walks below a node follow from its state.
    bool Key(const TNode& node, table_walks::TStateKey& key) const {
      key = {node.Visited, static_cast<std::uint64_t>(node.Point)};
      return true;
    }

    template <class F>
    void ForEachStart(F f) const {
      if (t_.routes_) {
        f(TNode{Bit(t_.ends_.From), t_.ends_.From});
        return;
      }
      for (std::int32_t p = 0; p < t_.n_; ++p) {
        if (!f(TNode{Bit(p), p})) return;
      }
    }

    template <class F>
    void ForEachStep(const TNode& node, F f) const {
      for (const TStep& step : t_.steps_[static_cast<std::size_t>(node.Point)]) {
        if ((node.Visited & Bit(step.Other)) != 0) continue;
        if (!f(TNode{node.Visited | Bit(step.Other), step.Other}, step.Connection, step.Length))
          return;
      }
    }

   private:
    const TPointWalkTable& t_;
  };

  void AddStep(std::int32_t from, const TStep& step) {
    steps_[static_cast<std::size_t>(from)].push_back(step);
    auto& around = neighbours_[static_cast<std::size_t>(from)];
    const auto known = std::find_if(around.begin(), around.end(),
                                    [&](const TNeighbour& n) { return n.Other == step.Other; });
    if (known == around.end()) {
      around.push_back({step.Other, 1, step.Length, step.Length});
      return;
    }
    ++known->Connections;
    known->Shortest = std::min<std::int64_t>(known->Shortest, step.Length);
    known->Longest = std::max<std::int64_t>(known->Longest, step.Length);
  }

  std::size_t Cell(TPointSet visited, std::int32_t point) const {
    return static_cast<std::size_t>(visited) * static_cast<std::size_t>(n_) +
           static_cast<std::size_t>(point);
  }

  bool Complete(TPointSet visited, std::int32_t point) const {
    return routes_ ? point == ends_.To : visited == all_;
  }

  /// Works out the count, least and greatest length of the state and all below it.
  void Compute(TPointSet visited, std::int32_t point) {
    const std::size_t cell = Cell(visited, point);
    if (cells_.Known(cell)) return;
    if (++computed_ % table_walks::HeartbeatInterval == 0 && *heartbeat_) (*heartbeat_)();
    if (Complete(visited, point)) {
      cells_.SetOne(cell);
      least_[cell] = most_[cell] = 0;
      return;
    }
    TCountCells::TSum sum;
    std::int64_t least = std::numeric_limits<std::int64_t>::max();
    std::int64_t most = std::numeric_limits<std::int64_t>::min();
    for (const TNeighbour& next : neighbours_[static_cast<std::size_t>(point)]) {
      if ((visited & Bit(next.Other)) != 0) continue;
      const TPointSet after = visited | Bit(next.Other);
      Compute(after, next.Other);
      const std::size_t child = Cell(after, next.Other);
      if (cells_.Zero(child)) continue;
      sum.Add(next.Connections, cells_, child);
      least = std::min(least, next.Shortest + least_[child]);
      most = std::max(most, next.Longest + most_[child]);
    }
    if (sum.IsZero()) {
      cells_.SetZero(cell);
      return;
    }
    cells_.Set(cell, sum);
    least_[cell] = least;
    most_[cell] = most;
  }

  const std::int32_t n_;
  const bool routes_;
  const TRouteEnds ends_;
  const TPointSet all_;
  std::vector<std::vector<TStep>> steps_;            ///< per point, in ascending connection
  std::vector<std::vector<TNeighbour>> neighbours_;  ///< per point
  TCountCells cells_;
  std::unique_ptr<std::int64_t[]> least_;  ///< per known state with walks
  std::unique_ptr<std::int64_t[]> most_;   ///< per known state with walks
  const THeartbeat* heartbeat_;            ///< only while building
  std::uint32_t computed_ = 0;
};

}  // namespace

std::size_t PointTableStates(const TGraphStore& store) {
  const std::size_t n = store.Points.size();
  if (n > MaxTablePoints) return SIZE_MAX;
  return n << n;
}

std::unique_ptr<TWalkTable> BuildPointTable(const TGraphStore& store, bool routes, TRouteEnds ends,
                                            const THeartbeat& heartbeat) {
  return std::make_unique<TPointWalkTable>(store, routes, ends, heartbeat);
}

}  // namespace kantenfuchs
