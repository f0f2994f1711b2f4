// The table of edge walks: a state is the current point and how many connections of each
// pair of points are left, written as one number in mixed radix (digit i counts the
// connections left of pair i). Parallel connections lead to the same state, so the count
// behind a step over any of them is the same; the walks still step connection by
// connection, in ascending index, as the search does.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "tables/count_cells.h"
#include "tables/table_plan.h"
#include "tables/walk_table_kinds.h"
#include "tables/walk_table_walks.h"

namespace kantenfuchs {
namespace {

/// A connection as seen from one end.
struct TStep {
  std::int32_t Connection;
  std::int32_t Other;
  std::int32_t Pair;
};

/// A pair of points joined by at least one connection, as seen from one of them.
struct TPairStep {
  std::int32_t Pair;
  std::int32_t Other;
};

/// The pairs of points with connections, numbered in order of their first connection.
struct TPairs {
  explicit TPairs(const TGraphStore& store) {
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> numbers;
    for (const TConnection& c : store.Connections) {
      const auto key = std::minmax(c.FromPoint, c.ToPoint);
      const auto [at, fresh] =
          numbers.try_emplace({key.first, key.second}, static_cast<std::int32_t>(Ends.size()));
      if (fresh) {
        Ends.push_back(key);
        Connections.push_back(0);
      }
      ++Connections[static_cast<std::size_t>(at->second)];
      Of.push_back(at->second);
    }
  }
  std::vector<std::pair<std::int32_t, std::int32_t>> Ends;
  std::vector<std::uint64_t> Connections;  ///< per pair
  std::vector<std::int32_t> Of;            ///< per connection, its pair
};

class TEdgeWalkTable final : public table_walks::TTableAnswers<TEdgeWalkTable> {
 public:
  TEdgeWalkTable(const TGraphStore& store, const THeartbeat& heartbeat, TCountCells cells)
      : n_(static_cast<std::int32_t>(store.Points.size())),
        startLength_(store.RouteLength),
        pairs_(store),
        steps_(static_cast<std::size_t>(n_)),
        pairSteps_(static_cast<std::size_t>(n_)),
        cells_(std::move(cells)),
        heartbeat_(&heartbeat) {
    stateCapacity_ = EdgeTableStates(store);
    std::uint64_t radix = 1;
    for (const std::uint64_t connections : pairs_.Connections) {
      radix_.push_back(radix);
      full_ += connections * radix;
      radix *= connections + 1;
    }
    for (std::size_t i = 0; i < store.Connections.size(); ++i) {
      const TConnection& c = store.Connections[i];
      const auto index = static_cast<std::int32_t>(i);
      const std::int32_t pair = pairs_.Of[i];
      steps_[static_cast<std::size_t>(c.FromPoint)].push_back({index, c.ToPoint, pair});
      steps_[static_cast<std::size_t>(c.ToPoint)].push_back({index, c.FromPoint, pair});
    }
    fewConnections_ = store.Connections.size() <= 64;
    if (fewConnections_) {
      atPoint_.assign(static_cast<std::size_t>(n_), 0);
      for (std::size_t i = 0; i < store.Connections.size(); ++i) {
        const TConnection& c = store.Connections[i];
        atPoint_[static_cast<std::size_t>(c.FromPoint)] |= std::uint64_t{1} << i;
        atPoint_[static_cast<std::size_t>(c.ToPoint)] |= std::uint64_t{1} << i;
        ends_.push_back(c.FromPoint ^ c.ToPoint);
        step_.push_back(radix_[static_cast<std::size_t>(pairs_.Of[i])]);
      }
    }
    for (std::size_t pair = 0; pair < pairs_.Ends.size(); ++pair) {
      const auto [a, b] = pairs_.Ends[pair];
      pairSteps_[static_cast<std::size_t>(a)].push_back({static_cast<std::int32_t>(pair), b});
      pairSteps_[static_cast<std::size_t>(b)].push_back({static_cast<std::int32_t>(pair), a});
    }
    left_ = pairs_.Connections;
    const std::vector<bool> starts = PossibleStarts(store);
    for (std::int32_t p = 0; p < n_; ++p) {
      const std::size_t cell = Cell(p, full_);
      if (starts[static_cast<std::size_t>(p)]) {
        Compute(p, full_);
      } else {
        cells_.SetZero(cell);
      }
      cells_.AddTo(count_, cell);
    }
    heartbeat_ = nullptr;
  }

  std::size_t Bytes() const override {
    const std::size_t known = cells_.KnownStates();
    return known == 0 ? stateCapacity_ * EdgeTableStateBytes
                      : known * TCountCells::SparseEntryBytes;
  }

 private:
  friend class table_walks::TTableAnswers<TEdgeWalkTable>;

  /// The table seen as a tree of search states (see walk_table_walks.h); keeps which
  /// connections the walk it is on has used.
  class TWalker {
   public:
    struct TNode {
      std::int32_t Point;
      std::uint64_t Left;  ///< the connections left per pair, in mixed radix
    };
    explicit TWalker(const TEdgeWalkTable& table)
        : t_(table), used_(table.pairs_.Of.size(), false) {}

    const TCountCells& Cells() const { return t_.cells_; }
    std::size_t Cell(const TNode& node) const { return t_.Cell(node.Point, node.Left); }
    std::int64_t Least(const TNode&) const { return 0; }
    std::int64_t Most(const TNode&) const { return 0; }
    std::int32_t Point(const TNode& node) const { return node.Point; }
    std::int64_t StartLength() const { return t_.startLength_; }
    static constexpr bool EveryWalkTheSameLength = true;
    bool Complete(const TNode& node) const { return node.Left == 0; }
    /// The walks below a node follow from its point and which connections are used.
    bool Key(const TNode& node, table_walks::TStateKey& key) const {
      if (!t_.fewConnections_) return false;
      key = {usedBits_, static_cast<std::uint64_t>(node.Point)};
      return true;
    }

    template <class F>
    void ForEachStart(F f) const {
      for (std::int32_t p = 0; p < t_.n_; ++p) {
        if (!f(TNode{p, t_.full_})) return;
      }
    }

    /// Steps over each unused connection at the node's point, in ascending index.
    template <class F>
    void ForEachStep(const TNode& node, F f) {
      if (t_.fewConnections_) {
        // The unused connections at the point as bits, lowest index first.
        std::uint64_t open = t_.atPoint_[static_cast<std::size_t>(node.Point)] & ~usedBits_;
        while (open != 0) {
          const auto connection = static_cast<std::size_t>(std::countr_zero(open));
          const std::uint64_t bit = open & -open;
          open ^= bit;
          usedBits_ |= bit;
          const bool more =
              f(TNode{t_.ends_[connection] ^ node.Point, node.Left - t_.step_[connection]},
                static_cast<std::int32_t>(connection), 0);
          usedBits_ &= ~bit;
          if (!more) return;
        }
        return;
      }
      for (const TStep& step : t_.steps_[static_cast<std::size_t>(node.Point)]) {
        const auto connection = static_cast<std::size_t>(step.Connection);
        if (used_[connection]) continue;
        used_[connection] = true;
        const bool more =
            f(TNode{step.Other, node.Left - t_.radix_[static_cast<std::size_t>(step.Pair)]},
              step.Connection, 0);
        used_[connection] = false;
        if (!more) return;
      }
    }

   private:
    const TEdgeWalkTable& t_;
    std::vector<bool> used_;      ///< per connection, with more than 64 connections
    std::uint64_t usedBits_ = 0;  ///< a bit per connection, with at most 64
  };

  std::size_t Cell(std::int32_t point, std::uint64_t left) const {
    return static_cast<std::size_t>(left) * static_cast<std::size_t>(n_) +
           static_cast<std::size_t>(point);
  }

  /// The points at which a walk may start: with more than two points of odd degree none,
  /// with two only those; and only where every connection can be reached.
  std::vector<bool> PossibleStarts(const TGraphStore& store) const {
    std::vector<std::int32_t> degree(static_cast<std::size_t>(n_), 0);
    for (const TConnection& c : store.Connections) {
      ++degree[static_cast<std::size_t>(c.FromPoint)];
      ++degree[static_cast<std::size_t>(c.ToPoint)];
    }
    std::int32_t odd = 0;
    for (const std::int32_t d : degree) odd += d % 2;
    std::vector<bool> starts(static_cast<std::size_t>(n_), false);
    if (odd > 2) return starts;
    // Points joined through connections, by a simple flood from each touched point.
    std::vector<std::int32_t> part(static_cast<std::size_t>(n_), -1);
    std::int32_t parts = 0;
    for (std::int32_t p = 0; p < n_; ++p) {
      if (part[static_cast<std::size_t>(p)] >= 0 || degree[static_cast<std::size_t>(p)] == 0)
        continue;
      std::vector<std::int32_t> todo{p};
      part[static_cast<std::size_t>(p)] = parts;
      while (!todo.empty()) {
        const std::int32_t q = todo.back();
        todo.pop_back();
        for (const TPairStep& next : pairSteps_[static_cast<std::size_t>(q)]) {
          if (part[static_cast<std::size_t>(next.Other)] >= 0) continue;
          part[static_cast<std::size_t>(next.Other)] = parts;
          todo.push_back(next.Other);
        }
      }
      ++parts;
    }
    if (parts != 1) return starts;
    for (std::int32_t p = 0; p < n_; ++p) {
      const auto i = static_cast<std::size_t>(p);
      starts[i] = degree[i] > 0 && (odd == 0 || degree[i] % 2 == 1);
    }
    return starts;
  }

  /// Works out the count of the state and of all below it; left_ holds its digits.
  void Compute(std::int32_t point, std::uint64_t left) {
    const std::size_t cell = Cell(point, left);
    if (cells_.Known(cell)) return;
    if (++computed_ % table_walks::HeartbeatInterval == 0 && *heartbeat_) (*heartbeat_)();
    if (left == 0) {
      cells_.SetOne(cell);
      return;
    }
    TCountCells::TSum sum;
    for (const TPairStep& next : pairSteps_[static_cast<std::size_t>(point)]) {
      const auto pair = static_cast<std::size_t>(next.Pair);
      const std::uint64_t connections = left_[pair];
      if (connections == 0) continue;
      const std::uint64_t after = left - radix_[pair];
      --left_[pair];
      Compute(next.Other, after);
      ++left_[pair];
      const std::size_t child = Cell(next.Other, after);
      if (!cells_.Zero(child)) sum.Add(connections, cells_, child);
    }
    if (sum.IsZero()) {
      cells_.SetZero(cell);
    } else {
      cells_.Set(cell, sum);
    }
  }

  const std::int32_t n_;
  const std::int64_t startLength_;  ///< every edge walk keeps the length it starts with
  const TPairs pairs_;
  std::vector<std::vector<TStep>> steps_;          ///< per point, in ascending connection
  std::vector<std::vector<TPairStep>> pairSteps_;  ///< per point
  std::vector<std::uint64_t> radix_;               ///< per pair, its digit's weight
  std::uint64_t full_ = 0;                         ///< every connection left
  std::vector<std::uint64_t> left_;                ///< while building: per pair, left
  // With at most 64 connections the walker keeps its used connections as bits:
  bool fewConnections_ = false;
  std::vector<std::uint64_t> atPoint_;  ///< per point, a bit for each connection there
  std::vector<std::int32_t> ends_;      ///< per connection, its two ends xor-ed
  std::vector<std::uint64_t> step_;     ///< per connection, its pair's digit weight
  TCountCells cells_;
  const THeartbeat* heartbeat_;  ///< only while building
  std::uint32_t computed_ = 0;
};

}  // namespace

std::size_t EdgeTableStates(const TGraphStore& store) {
  const TPairs pairs(store);
  std::size_t states = store.Points.size();
  for (const std::uint64_t connections : pairs.Connections) {
    if (__builtin_mul_overflow(states, connections + 1, &states)) return SIZE_MAX;
  }
  return states;
}

std::unique_ptr<TWalkTable> BuildEdgeTable(const TGraphStore& store, const THeartbeat& heartbeat,
                                           std::size_t maxBytes) {
  const std::size_t states = EdgeTableStates(store);
  if (states == SIZE_MAX) return nullptr;
  try {
    if (states <= maxBytes / EdgeTableStateBytes) {
      return std::make_unique<TEdgeWalkTable>(store, heartbeat, TCountCells(states));
    }
    // Only the states reached get cells; how many that are shows only while building.
    return std::make_unique<TEdgeWalkTable>(
        store, heartbeat,
        TCountCells(TCountCells::TSparse{std::min(maxBytes, SparseWalkTableBytes)}));
  } catch (const TTableFullError&) {
    return nullptr;
  } catch (const std::bad_alloc&) {
    // A limit that follows the machine may still ask for more than it can give now.
    return nullptr;
  }
}

}  // namespace kantenfuchs
