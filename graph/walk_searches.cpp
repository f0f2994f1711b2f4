#include "walk_searches.h"

#include <bit>
#include <cstdint>
#include <vector>

#include "wrapping_int.h"

namespace kantenfuchs {
namespace {

/// How many search steps pass between two calls of the view's Heartbeat.
constexpr std::uint32_t HeartbeatInterval = 1u << 14;

/// Graphs of up to this many points get the reachability prunes (one bit per point).
constexpr std::size_t MaxPrunedPoints = 64;

using TPointSet = std::uint64_t;

constexpr TPointSet Bit(std::int32_t point) {
  return TPointSet{1} << point;
}

/// A connection as seen from one of its ends.
struct TIncidence {
  std::int32_t Connection;
  std::int32_t Other;  ///< the far end
};

/// For every point, the connections that touch it in ascending index, in one flat array.
/// A connection touches a point when one of its ends is that point; the graph has been
/// checked, so its ends differ and each connection stands in the lists of both ends.
class TIncidenceLists {
 public:
  explicit TIncidenceLists(const TGraphStore& store) : first_(store.Points.size() + 1, 0) {
    for (const TConnection& c : store.Connections) {
      ++first_[static_cast<std::size_t>(c.FromPoint) + 1];
      ++first_[static_cast<std::size_t>(c.ToPoint) + 1];
    }
    for (std::size_t p = 1; p < first_.size(); ++p) first_[p] += first_[p - 1];
    incidences_.resize(first_.back());
    std::vector<std::size_t> next(first_.begin(), first_.end() - 1);
    for (std::size_t i = 0; i < store.Connections.size(); ++i) {
      const TConnection& c = store.Connections[i];
      const auto index = static_cast<std::int32_t>(i);
      incidences_[next[static_cast<std::size_t>(c.FromPoint)]++] = {index, c.ToPoint};
      incidences_[next[static_cast<std::size_t>(c.ToPoint)]++] = {index, c.FromPoint};
    }
  }

  std::span<const TIncidence> At(std::int32_t point) const {
    const auto p = static_cast<std::size_t>(point);
    return std::span(incidences_).subspan(first_[p], first_[p + 1] - first_[p]);
  }
  std::size_t Degree(std::int32_t point) const { return At(point).size(); }

 private:
  std::vector<std::size_t> first_;
  std::vector<TIncidence> incidences_;
};

/// The points reachable from `from` by steps to neighbours inside `allowed`, stopping
/// early once all of `wanted` is reached. `neighbours[p]` is the set of p's neighbours.
TPointSet Reach(const std::vector<TPointSet>& neighbours, std::int32_t from, TPointSet allowed,
                TPointSet wanted) {
  TPointSet reached = Bit(from);
  TPointSet frontier = reached;
  while (frontier != 0 && (wanted & ~reached) != 0) {
    const int p = std::countr_zero(frontier);
    frontier &= frontier - 1;
    const TPointSet fresh = neighbours[static_cast<std::size_t>(p)] & allowed & ~reached;
    reached |= fresh;
    frontier |= fresh;
  }
  return reached;
}

/// Clears the marks a search sets and restores RouteLength when the search is left,
/// normally or by an exception from the view, so the next solve starts clean.
class TSearchCleanup {
 public:
  explicit TSearchCleanup(TGraphStore& store) : store_(store), routeLength_(store.RouteLength) {}
  TSearchCleanup(const TSearchCleanup&) = delete;
  TSearchCleanup& operator=(const TSearchCleanup&) = delete;
  ~TSearchCleanup() {
    for (TConnection& connection : store_.Connections) connection.Used = false;
    for (TGraphPoint& point : store_.Points) point.Visited = false;
    store_.RouteLength = routeLength_;
  }

 private:
  TGraphStore& store_;
  std::int32_t routeLength_;
};

/// What both searches share: the store, the view, the incidence lists and the reporting.
class TSearchBase {
 protected:
  TSearchBase(TGraphStore& store, TResultView& view)
      : store_(store),
        view_(view),
        incidences_(store),
        pointCount_(static_cast<std::int32_t>(store.Points.size())),
        pruned_(store.Points.size() <= MaxPrunedPoints) {}

  void CountReportedWalk(std::int32_t depth) {
    ReportSolution(store_, view_, depth, memo_);
    store_.SolutionCount = WrapAdd(store_.SolutionCount, 1);
  }

  /// Counts a step and lets the view know now and then that the search goes on.
  void Step() {
    if (++steps_ % HeartbeatInterval == 0) view_.Heartbeat();
  }

  void WriteCount() { view_.Edit6().SetText(std::to_string(store_.SolutionCount)); }

  TGraphStore& store_;
  TResultView& view_;
  const TIncidenceLists incidences_;
  const std::int32_t pointCount_;
  const bool pruned_;  ///< whether the graph is small enough for the point-set prunes

 private:
  TReportMemo memo_;
  std::uint32_t steps_ = 0;
};

/// The edge walk: every walk that uses each connection exactly once.
class TEdgeWalk : private TSearchBase {
 public:
  TEdgeWalk(TGraphStore& store, TResultView& view)
      : TSearchBase(store, view),
        connectionCount_(store.Connections.size()),
        unusedBetween_(pruned_ ? store.Points.size() * store.Points.size() : 0, 0),
        unusedNeighbours_(pruned_ ? store.Points.size() : 0, 0),
        unusedDegree_(store.Points.size(), 0),
        unusedAt_(store.Points.size() * UnusedWords(), 0),
        farEnds_(store.Connections.size()) {
    for (std::size_t i = 0; i < connectionCount_; ++i) {
      const TConnection& c = store.Connections[i];
      farEnds_[i] = c.FromPoint ^ c.ToPoint;
      const std::uint64_t bit = std::uint64_t{1} << (i % 64);
      unusedAt_[static_cast<std::size_t>(c.FromPoint) * UnusedWords() + i / 64] |= bit;
      unusedAt_[static_cast<std::size_t>(c.ToPoint) * UnusedWords() + i / 64] |= bit;
    }
    for (std::int32_t p = 0; p < pointCount_; ++p) {
      unusedDegree_[static_cast<std::size_t>(p)] = static_cast<std::int32_t>(incidences_.Degree(p));
      if (pruned_ && unusedDegree_[static_cast<std::size_t>(p)] > 0) withUnused_ |= Bit(p);
    }
    if (pruned_) {
      for (const TConnection& c : store.Connections) ChangeUnused(c.FromPoint, c.ToPoint, +1);
    }
  }

  void WalkAllEdges() {
    store_.Path.resize(connectionCount_ + 1);
    {
      const TSearchCleanup cleanup(store_);
      // Degree parity: a walk leaves each point it passes through by another connection
      // than it came, so only its two ends can have an odd number of connections. With
      // more than two odd points there is no walk; with exactly two, every walk starts
      // at one of them. Other start points are skipped: they have no walk to report.
      std::int32_t oddPoints = 0;
      for (std::int32_t p = 0; p < pointCount_; ++p) oddPoints += IsOdd(p) ? 1 : 0;
      for (std::int32_t start = 0; start < pointCount_ && oddPoints <= 2; ++start) {
        if (oddPoints == 2 && !IsOdd(start)) continue;
        if (!UnusedReachableFrom(start)) continue;
        store_.Path[0] = start;
        EdgeStep(start, 1);
      }
    }
    WriteCount();
  }

 private:
  bool IsOdd(std::int32_t point) const { return incidences_.Degree(point) % 2 == 1; }

  bool AllConnectionsUsed() const { return usedCount_ == connectionCount_; }

  void EdgeStep(std::int32_t current, std::int32_t depth) {
    Step();
    if (AllConnectionsUsed()) {
      CountReportedWalk(depth);
      return;  // every connection is used: no further step exists
    }
    // The unused connections at `current` as they are now, in ascending index. Every
    // step below gives back what it took before the next is tried, so this copy stays
    // equal to the marks at each turn of the loop.
    const std::size_t words = UnusedWords();
    for (std::size_t w = 0; w < words; ++w) {
      for (std::uint64_t bits = unusedAt_[static_cast<std::size_t>(current) * words + w]; bits != 0;
           bits &= bits - 1) {
        const auto index =
            static_cast<std::int32_t>(w * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
        TakeStep(current, index, depth);
      }
    }
  }

  /// Walks on from `current` over the unused connection `index`.
  void TakeStep(std::int32_t current, std::int32_t index, std::int32_t depth) {
    TConnection& connection = store_.Connections[static_cast<std::size_t>(index)];
    const std::int32_t other = farEnds_[static_cast<std::size_t>(index)] ^ current;
    if (usedCount_ + 1 == connectionCount_) {
      // The last unused connection completes a walk: report it here rather than in a
      // call of its own, which would only find every connection used.
      store_.Path[static_cast<std::size_t>(depth)] = other;
      CountReportedWalk(depth + 1);
      return;
    }
    connection.Used = true;
    Use(current, other, index, +1);
    // The rest of a walk runs from `other` over unused connections only, so every unused
    // connection must be reachable from there; when one is not, this branch holds no
    // walk. (Parity needs no test here: it was settled at the start.)
    if (StillConnected(current, other)) {
      store_.Path[static_cast<std::size_t>(depth)] = other;
      EdgeStep(other, depth + 1);
    }
    Use(current, other, index, -1);
    connection.Used = false;
  }

  std::size_t UnusedWords() const { return (connectionCount_ + 63) / 64; }

  /// Marks connection `index` between a and b as taken (+1) or given back (-1).
  void Use(std::int32_t a, std::int32_t b, std::int32_t index, int change) {
    usedCount_ = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(usedCount_) + change);
    const std::size_t words = UnusedWords();
    const std::size_t word = static_cast<std::size_t>(index) / 64;
    const std::uint64_t bit = std::uint64_t{1} << (static_cast<std::size_t>(index) % 64);
    unusedAt_[static_cast<std::size_t>(a) * words + word] ^= bit;
    unusedAt_[static_cast<std::size_t>(b) * words + word] ^= bit;
    unusedDegree_[static_cast<std::size_t>(a)] -= change;
    unusedDegree_[static_cast<std::size_t>(b)] -= change;
    if (!pruned_) return;
    ChangeUnused(a, b, -change);
    for (const std::int32_t p : {a, b}) {
      if (unusedDegree_[static_cast<std::size_t>(p)] > 0) {
        withUnused_ |= Bit(p);
      } else {
        withUnused_ &= ~Bit(p);
      }
    }
  }

  void ChangeUnused(std::int32_t a, std::int32_t b, int change) {
    const auto n = static_cast<std::size_t>(pointCount_);
    for (const auto& [p, q] : {std::pair{a, b}, std::pair{b, a}}) {
      int& count = unusedBetween_[static_cast<std::size_t>(p) * n + static_cast<std::size_t>(q)];
      count += change;
      if (count > 0) {
        unusedNeighbours_[static_cast<std::size_t>(p)] |= Bit(q);
      } else {
        unusedNeighbours_[static_cast<std::size_t>(p)] &= ~Bit(q);
      }
    }
  }

  /// Whether, after the step from `from` to `to`, every unused connection can still be
  /// reached from `to`. Before the step every one could be reached from `from`, so the
  /// search over the points is needed only when the used connection may have been the
  /// one link: not when another connection still joins the two points, nor when `from`
  /// has no unused connection left (every path from it began with this step).
  bool StillConnected(std::int32_t from, std::int32_t to) const {
    if (!pruned_) return true;
    const auto n = static_cast<std::size_t>(pointCount_);
    if (unusedBetween_[static_cast<std::size_t>(from) * n + static_cast<std::size_t>(to)] > 0 ||
        unusedDegree_[static_cast<std::size_t>(from)] == 0) {
      return true;
    }
    return UnusedReachableFrom(to);
  }

  /// Whether every point with an unused connection can be reached from `point` over
  /// unused connections (always true for graphs too large to prune).
  bool UnusedReachableFrom(std::int32_t point) const {
    if (!pruned_) return true;
    const TPointSet reached = Reach(unusedNeighbours_, point, ~TPointSet{0}, withUnused_);
    return (withUnused_ & ~reached) == 0;
  }

  const std::size_t connectionCount_;
  std::size_t usedCount_ = 0;
  std::vector<int> unusedBetween_;           ///< unused connections between p and q, p*n+q
  std::vector<TPointSet> unusedNeighbours_;  ///< points joined to p by an unused connection
  std::vector<std::int32_t> unusedDegree_;   ///< unused connections at each point
  TPointSet withUnused_ = 0;                 ///< points with at least one unused connection
  std::vector<std::uint64_t> unusedAt_;      ///< per point, a bit per unused connection touching it
  std::vector<std::int32_t> farEnds_;  ///< FromPoint ^ ToPoint: the far end is this ^ near end
};

/// The point walk: every walk that visits each point exactly once.
class TPointWalk : private TSearchBase {
 public:
  TPointWalk(TGraphStore& store, TResultView& view)
      : TSearchBase(store, view), neighbours_(pruned_ ? store.Points.size() : 0, 0) {
    if (pruned_) {
      for (const TConnection& c : store.Connections) {
        neighbours_[static_cast<std::size_t>(c.FromPoint)] |= Bit(c.ToPoint);
        neighbours_[static_cast<std::size_t>(c.ToPoint)] |= Bit(c.FromPoint);
      }
      for (std::int32_t p = 0; p < pointCount_; ++p) unvisited_ |= Bit(p);
      // The lengths of the connections between each ordered pair of points, in ascending
      // connection index.
      const auto n = static_cast<std::size_t>(pointCount_);
      firstBetween_.assign(n * n + 1, 0);
      for (std::int32_t p = 0; p < pointCount_; ++p) {
        for (const TIncidence& step : incidences_.At(p)) {
          ++firstBetween_[static_cast<std::size_t>(p) * n + static_cast<std::size_t>(step.Other) +
                          1];
        }
      }
      for (std::size_t i = 1; i < firstBetween_.size(); ++i)
        firstBetween_[i] += firstBetween_[i - 1];
      lengthsBetween_.resize(firstBetween_.back());
      std::vector<std::size_t> next(firstBetween_.begin(), firstBetween_.end() - 1);
      for (std::int32_t p = 0; p < pointCount_; ++p) {
        for (const TIncidence& step : incidences_.At(p)) {
          lengthsBetween_[next[static_cast<std::size_t>(p) * n +
                               static_cast<std::size_t>(step.Other)]++] =
              store.Connections[static_cast<std::size_t>(step.Connection)].Length;
        }
      }
    }
  }

  void WalkAllPoints() {
    store_.Path.resize(static_cast<std::size_t>(pointCount_) + 1);
    store_.RouteLength = 0;
    {
      const TSearchCleanup cleanup(store_);
      for (std::int32_t start = 0; start < pointCount_; ++start) {
        store_.Path[0] = start;
        Visit(start, true);
        if (UnvisitedReachableFrom(start)) PointStep(start, 1);
        Visit(start, false);
      }
    }
    WriteCount();
  }

 private:
  bool AllPointsVisited() const { return visitedCount_ == pointCount_; }

  void PointStep(std::int32_t current, std::int32_t depth) {
    Step();
    if (AllPointsVisited()) {
      CountReportedWalk(depth);
      return;  // every point is visited: no further step exists
    }
    if (pruned_ && visitedCount_ + 1 == pointCount_) {
      ReportLastSteps(current, depth);
      return;
    }
    for (const TIncidence& step : incidences_.At(current)) {
      if (IsVisited(step.Other)) continue;
      const std::int32_t length =
          store_.Connections[static_cast<std::size_t>(step.Connection)].Length;
      Visit(step.Other, true);
      // The rest of a walk steps from `step.Other` to unvisited points only, so every
      // unvisited point must be reachable from there through unvisited points; when
      // one is not, this branch holds no walk.
      if (UnvisitedReachableFrom(step.Other)) {
        store_.Path[static_cast<std::size_t>(depth)] = step.Other;
        store_.RouteLength = WrapAdd(store_.RouteLength, length);
        PointStep(step.Other, depth + 1);
        store_.RouteLength = WrapSub(store_.RouteLength, length);
      }
      Visit(step.Other, false);
    }
  }

  /// With one point left, each connection from `current` to it completes a walk: they
  /// are reported here, in ascending index, rather than in calls of their own.
  void ReportLastSteps(std::int32_t current, std::int32_t depth) {
    const std::int32_t last = std::countr_zero(unvisited_);
    store_.Path[static_cast<std::size_t>(depth)] = last;
    const std::size_t pair =
        static_cast<std::size_t>(current) * static_cast<std::size_t>(pointCount_) +
        static_cast<std::size_t>(last);
    for (std::size_t i = firstBetween_[pair]; i < firstBetween_[pair + 1]; ++i) {
      store_.RouteLength = WrapAdd(store_.RouteLength, lengthsBetween_[i]);
      CountReportedWalk(depth + 1);
      store_.RouteLength = WrapSub(store_.RouteLength, lengthsBetween_[i]);
    }
  }

  bool IsVisited(std::int32_t point) const {
    return pruned_ ? (unvisited_ & Bit(point)) == 0
                   : store_.Points[static_cast<std::size_t>(point)].Visited;
  }

  void Visit(std::int32_t point, bool visited) {
    store_.Points[static_cast<std::size_t>(point)].Visited = visited;
    visitedCount_ += visited ? 1 : -1;
    if (pruned_) unvisited_ ^= Bit(point);
  }

  /// Whether every unvisited point can be reached from `point` through unvisited points
  /// (always true for graphs too large to prune).
  bool UnvisitedReachableFrom(std::int32_t point) const {
    if (!pruned_) return true;
    return (unvisited_ & ~Reach(neighbours_, point, unvisited_, unvisited_)) == 0;
  }

  std::vector<TPointSet> neighbours_;         ///< the points joined to p by any connection
  std::vector<std::size_t> firstBetween_;     ///< where pair p*n+q starts in lengthsBetween_
  std::vector<std::int32_t> lengthsBetween_;  ///< lengths of the connections of each pair
  TPointSet unvisited_ = 0;
  std::int32_t visitedCount_ = 0;
};

}  // namespace

void WalkAllEdges(TGraphStore& store, TResultView& view) {
  TEdgeWalk(store, view).WalkAllEdges();
}

void WalkAllPoints(TGraphStore& store, TResultView& view) {
  TPointWalk(store, view).WalkAllPoints();
}

}  // namespace kantenfuchs
