// The table of edge walks: a state is the current point and how many connections of each
// pair of points are left, written as one number in mixed radix (digit i counts the
// connections left of pair i). Parallel connections lead to the same state, so the count
// behind a step over any of them is the same; the walks still step connection by
// connection, in ascending index, as the search does.
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "count_cells.h"
#include "walk_table_kinds.h"
#include "walk_table_walks.h"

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

/// Points with at most this many neighbours let a table keep, per state, which of its
/// steps lead on to walks.
constexpr std::size_t MaxMaskedNeighbours = 16;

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

class TEdgeWalkTable final : public TWalkTable {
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
    std::vector<std::array<std::uint8_t, 2>> slotOfPair(pairs_.Ends.size());
    bool maskable = true;
    for (std::size_t pair = 0; pair < pairs_.Ends.size(); ++pair) {
      const auto [a, b] = pairs_.Ends[pair];
      for (const auto& [end, other, side] : {std::tuple{a, b, 0}, std::tuple{b, a, 1}}) {
        auto& around = pairSteps_[static_cast<std::size_t>(end)];
        maskable = maskable && around.size() < MaxMaskedNeighbours;
        slotOfPair[pair][static_cast<std::size_t>(side)] = static_cast<std::uint8_t>(around.size());
        around.push_back({static_cast<std::int32_t>(pair), other});
      }
    }
    if (maskable && !cells_.Sparse()) {
      liveSteps_ = std::make_unique_for_overwrite<std::uint16_t[]>(stateCapacity_);
      const std::size_t m = store.Connections.size();
      slotAt_.assign(static_cast<std::size_t>(n_) * m, 0);
      for (std::size_t i = 0; i < m; ++i) {
        const auto pair = static_cast<std::size_t>(pairs_.Of[i]);
        const auto [first, second] = pairs_.Ends[pair];
        slotAt_[static_cast<std::size_t>(first) * m + i] = slotOfPair[pair][0];
        slotAt_[static_cast<std::size_t>(second) * m + i] = slotOfPair[pair][1];
      }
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

  std::vector<std::int32_t> StartPoints() const override {
    TWalker walker(*this);
    return table_walks::StartPoints(walker);
  }
  void Walk(const TWalkCount& line, TTableWalk& walk) const override {
    TWalker walker(*this);
    table_walks::TWalkFinder(walker, line, walk).Find();
  }
  TTableShortest Shortest(const THeartbeat& heartbeat) const override {
    TWalker walker(*this);
    return table_walks::TShortestFinder(walker, heartbeat).Find();
  }
  void ForEachWalk(const TWalkVisitor& visit, const THeartbeat& heartbeat) const override {
    TLister(*this, visit, heartbeat).List();
  }
  std::size_t Bytes() const override {
    const std::size_t known = cells_.KnownStates();
    return known == 0 ? stateCapacity_ * EdgeTableStateBytes
                      : known * TCountCells::SparseEntryBytes;
  }

 private:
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
    bool Complete(const TNode& node) const { return node.Left == 0; }

    template <class F>
    void ForEachStart(F f) const {
      for (std::int32_t p = 0; p < t_.n_; ++p) {
        if (!f(TNode{p, t_.full_})) return;
      }
    }

    /// Steps over each unused connection at the node's point, in ascending index.
    template <class F>
    void ForEachStep(const TNode& node, F f) {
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
    std::vector<bool> used_;
  };

  /// Lists every walk in order, as the search would find them, entering only states with
  /// walks. It keeps, per point, a bit per unused connection touching it, so that the
  /// unused connections at a point come in ascending index without a look at the others;
  /// with two connections or fewer left the rest of a walk is found without the table.
  class TLister {
   public:
    TLister(const TEdgeWalkTable& table, const TWalkVisitor& visit, const THeartbeat& heartbeat)
        : t_(table),
          visit_(visit),
          heartbeat_(heartbeat),
          connections_(table.pairs_.Of.size()),
          words_((connections_ + 63) / 64),
          unusedAt_(static_cast<std::size_t>(table.n_) * words_, 0),
          farEnds_(connections_),
          radixOf_(connections_),
          points_(connections_ + 1),
          length_(table_walks::Wrapped(table.startLength_)) {
      for (std::int32_t p = 0; p < t_.n_; ++p) {
        for (const TStep& step : t_.steps_[static_cast<std::size_t>(p)]) {
          const auto c = static_cast<std::size_t>(step.Connection);
          farEnds_[c] = p ^ step.Other;
          radixOf_[c] = t_.radix_[static_cast<std::size_t>(step.Pair)];
          Unused(p, c / 64) |= std::uint64_t{1} << (c % 64);
        }
      }
    }

    void List() {
      for (std::int32_t p = 0; p < t_.n_; ++p) {
        if (t_.cells_.Zero(t_.Cell(p, t_.full_))) continue;
        points_[0] = p;
        Descend(p, t_.full_, 1);
      }
    }

   private:
    /// Walks on from `point`, the `depth`-th point of the walk, in state `left`, which has
    /// at least one walk.
    void Descend(std::int32_t point, std::uint64_t left, std::size_t depth) {
      const std::size_t remaining = connections_ + 1 - depth;
      if (remaining == 0) {
        Visit(depth);
        return;
      }
      if (remaining <= 2) {
        ListLastSteps(point, depth, remaining);
        return;
      }
      if (++steps_ % table_walks::HeartbeatInterval == 0 && heartbeat_) heartbeat_();
      const std::uint32_t live = t_.liveSteps_ ? t_.liveSteps_[t_.Cell(point, left)] : 0;
      const std::uint8_t* const slots =
          t_.slotAt_.data() + static_cast<std::size_t>(point) * connections_;
      // Every step below gives back what it took before the next is tried, so the words
      // read here stay equal to the marks at each turn of the loop.
      for (std::size_t w = 0; w < words_; ++w) {
        for (std::uint64_t bits = Unused(point, w); bits != 0; bits &= bits - 1) {
          const std::size_t c = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
          const std::int32_t other = farEnds_[c] ^ point;
          const std::uint64_t after = left - radixOf_[c];
          if (t_.liveSteps_) {
            if ((live & (1u << slots[c])) == 0) continue;
          } else if (t_.cells_.Zero(t_.Cell(other, after))) {
            continue;
          }
          Flip(point, other, c);
          points_[depth] = other;
          Descend(other, after, depth + 1);
          Flip(point, other, c);
        }
      }
    }

    /// With one connection left it touches `point` (the state has a walk); with two, each
    /// unused one at `point`, in ascending index, is followed by the other where that
    /// touches the point it led to.
    void ListLastSteps(std::int32_t point, std::size_t depth, std::size_t remaining) {
      for (std::size_t w = 0; w < words_; ++w) {
        for (std::uint64_t bits = Unused(point, w); bits != 0; bits &= bits - 1) {
          const std::size_t first = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
          const std::int32_t middle = farEnds_[first] ^ point;
          points_[depth] = middle;
          if (remaining == 1) {
            Visit(depth + 1);
            return;
          }
          const std::int32_t last = LastStepFrom(middle, first);
          if (last < 0) continue;
          points_[depth + 1] = last;
          Visit(depth + 2);
        }
      }
    }

    /// Where the one unused connection other than `taken` leads from `point`, or -1 when
    /// it does not touch `point`.
    std::int32_t LastStepFrom(std::int32_t point, std::size_t taken) const {
      for (std::size_t w = 0; w < words_; ++w) {
        std::uint64_t bits = Unused(point, w);
        if (w == taken / 64) bits &= ~(std::uint64_t{1} << (taken % 64));
        if (bits != 0) {
          return farEnds_[w * 64 + static_cast<std::size_t>(std::countr_zero(bits))] ^ point;
        }
      }
      return -1;
    }

    void Visit(std::size_t points) {
      visit_(std::span<const std::int32_t>(points_.data(), points), length_);
    }

    std::uint64_t& Unused(std::int32_t point, std::size_t word) {
      return unusedAt_[static_cast<std::size_t>(point) * words_ + word];
    }
    std::uint64_t Unused(std::int32_t point, std::size_t word) const {
      return unusedAt_[static_cast<std::size_t>(point) * words_ + word];
    }
    /// Takes connection `c` between a and b out of the unused ones, or gives it back.
    void Flip(std::int32_t a, std::int32_t b, std::size_t c) {
      const std::uint64_t bit = std::uint64_t{1} << (c % 64);
      Unused(a, c / 64) ^= bit;
      Unused(b, c / 64) ^= bit;
    }

    const TEdgeWalkTable& t_;
    const TWalkVisitor& visit_;
    const THeartbeat& heartbeat_;
    const std::size_t connections_;
    const std::size_t words_;
    std::vector<std::uint64_t> unusedAt_;  ///< per point, a bit per unused connection at it
    std::vector<std::int32_t> farEnds_;    ///< per connection, FromPoint ^ ToPoint
    std::vector<std::uint64_t> radixOf_;   ///< per connection, its pair's digit weight
    std::vector<std::int32_t> points_;     ///< the walk so far
    const std::int32_t length_;
    std::uint32_t steps_ = 0;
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
    std::uint16_t live = 0;
    const auto& around = pairSteps_[static_cast<std::size_t>(point)];
    for (std::size_t i = 0; i < around.size(); ++i) {
      const auto pair = static_cast<std::size_t>(around[i].Pair);
      const std::uint64_t connections = left_[pair];
      if (connections == 0) continue;
      const std::uint64_t after = left - radix_[pair];
      --left_[pair];
      Compute(around[i].Other, after);
      ++left_[pair];
      const std::size_t child = Cell(around[i].Other, after);
      if (cells_.Zero(child)) continue;
      sum.Add(connections, cells_, child);
      live |= static_cast<std::uint16_t>(1u << i);
    }
    if (sum.IsZero()) {
      cells_.SetZero(cell);
    } else {
      cells_.Set(cell, sum);
      if (liveSteps_) liveSteps_[cell] = live;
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
  TCountCells cells_;
  /// Per state of a table with a cell for each state, when no point has more than
  /// MaxMaskedNeighbours neighbours: bit i is set when step i of pairSteps_ at the state's
  /// point leads to a state with walks. Read only for states with walks.
  std::unique_ptr<std::uint16_t[]> liveSteps_;
  /// With liveSteps_: per point and connection, the place of the connection's pair among
  /// the point's steps in pairSteps_.
  std::vector<std::uint8_t> slotAt_;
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
  if (states <= maxBytes / EdgeTableStateBytes) {
    return std::make_unique<TEdgeWalkTable>(store, heartbeat, TCountCells(states));
  }
  try {
    return std::make_unique<TEdgeWalkTable>(store, heartbeat,
                                            TCountCells(TCountCells::TSparse{maxBytes}));
  } catch (const TTableFullError&) {
    return nullptr;
  }
}

}  // namespace kantenfuchs
