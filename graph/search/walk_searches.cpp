#include "search/walk_searches.h"

#include <bit>
#include <cstdint>
#include <vector>

#include "point_sets.h"
#include "wrapping_int.h"

namespace kantenfuchs {
namespace {

/// How many search steps pass between two calls of the view's Heartbeat.
constexpr std::uint32_t HeartbeatInterval = 1u << 14;

/// Graphs of up to this many points get the reachability prunes (one bit per point).
constexpr std::size_t MaxPrunedPoints = 64;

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

/// For each point, the set of points joined to it by any connection. Only for graphs of
/// at most MaxPrunedPoints points.
std::vector<TPointSet> NeighbourSets(const TGraphStore& store) {
  std::vector<TPointSet> neighbours(store.Points.size(), 0);
  for (const TConnection& c : store.Connections) {
    neighbours[static_cast<std::size_t>(c.FromPoint)] |= Bit(c.ToPoint);
    neighbours[static_cast<std::size_t>(c.ToPoint)] |= Bit(c.FromPoint);
  }
  return neighbours;
}

/// The set of points 0 to count-1, for count at most MaxPrunedPoints.
TPointSet AllPoints(std::int32_t count) {
  return count == 64 ? ~TPointSet{0} : (TPointSet{1} << count) - 1;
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

/// For a point walk or route search given beginnings: takes the steps of each as the
/// search takes them (its points on the store's path, each visited by `visit(point, true)`,
/// its lengths added to RouteLength), calls `goOn(point reached, points taken)`, and gives
/// the steps back.
template <class FVisit, class FGoOn>
void WalkOnAfterEach(TGraphStore& store, const std::vector<TWalkSteps>& beginnings, FVisit visit,
                     FGoOn goOn) {
  const std::int32_t length = store.RouteLength;
  for (const TWalkSteps& beginning : beginnings) {
    store.Path[0] = beginning.Start;
    visit(beginning.Start, true);
    std::size_t depth = 1;
    for (const std::int32_t index : beginning.Connections) {
      const TConnection& c = store.Connections[static_cast<std::size_t>(index)];
      const std::int32_t current = store.Path[depth - 1];
      const std::int32_t other = c.FromPoint == current ? c.ToPoint : c.FromPoint;
      store.Path[depth] = other;
      store.PathConnections[depth - 1] = index;
      store.RouteLength = WrapAdd(store.RouteLength, c.Length);
      visit(other, true);
      ++depth;
    }
    goOn(store.Path[depth - 1], static_cast<std::int32_t>(depth));
    for (std::size_t i = depth; i-- > 0;) visit(store.Path[i], false);
    store.RouteLength = length;
  }
}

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
    ++store_.SolutionCount;
  }

  /// Counts a step and lets the view know now and then that the search goes on.
  void Step() {
    if (++steps_ % HeartbeatInterval == 0) view_.Heartbeat();
  }

  void WriteCount() { view_.Edit6().SetText(std::to_string(store_.SolutionCount)); }

  /// Every walk of this search has `length`, which it does not sum as it goes: Edit8
  /// shows it.
  void EveryWalkHasLength(std::int32_t length) { memo_.EveryWalksLength = length; }

  /// Makes room for walks of up to `points` points and their connections.
  void SizePath(std::size_t points) {
    store_.Path.resize(points);
    store_.PathConnections.resize(points - 1);
  }

  /// Puts step `depth` of the walk: over `connection` to `point`.
  void PutStep(std::int32_t depth, std::int32_t connection, std::int32_t point) {
    const auto at = static_cast<std::size_t>(depth);
    store_.Path[at] = point;
    store_.PathConnections[at - 1] = connection;
  }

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
        words_((connectionCount_ + 63) / 64),
        unusedAt_(store.Points.size() * words_, 0),
        farEnds_(connectionCount_) {
    EveryWalkHasLength(TotalLength(store));
    for (std::size_t i = 0; i < connectionCount_; ++i) {
      const TConnection& c = store.Connections[i];
      farEnds_[i] = c.FromPoint ^ c.ToPoint;
      for (const std::int32_t end : {c.FromPoint, c.ToPoint}) {
        UnusedWord(end, i / 64) |= std::uint64_t{1} << (i % 64);
      }
    }
  }

  void WalkAllEdges(const std::vector<TWalkSteps>* beginnings) {
    SizePath(connectionCount_ + 1);
    if (beginnings != nullptr) {
      {
        const TSearchCleanup cleanup(store_);
        for (const TWalkSteps& beginning : *beginnings) WalkOnAfter(beginning);
      }
      WriteCount();
      return;
    }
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

  /// The walks that begin with `beginning`: its steps are taken as the search takes them,
  /// and the search goes on from where they lead.
  void WalkOnAfter(const TWalkSteps& beginning) {
    store_.Path[0] = beginning.Start;
    std::int32_t current = beginning.Start;
    std::int32_t depth = 1;
    for (const std::int32_t index : beginning.Connections) {
      const std::int32_t other = farEnds_[static_cast<std::size_t>(index)] ^ current;
      Use(current, other, index, true);
      PutStep(depth++, index, other);
      current = other;
    }
    if (RestCanBeWalkedFrom(current)) EdgeStep(current, depth);
    for (auto i = static_cast<std::int32_t>(beginning.Connections.size()); i-- > 0;) {
      const auto at = static_cast<std::size_t>(i);
      Use(store_.Path[at], store_.Path[at + 1], beginning.Connections[at], false);
    }
  }

  /// Whether a walk over every unused connection can start at `point`. By Euler's rule it
  /// can when they hang together with `point` and no point but `point` and one other has
  /// an odd number of them (connectedness is left to the search on graphs too large to
  /// prune).
  bool RestCanBeWalkedFrom(std::int32_t point) const {
    if (AllConnectionsUsed()) return true;
    if (!HasUnused(point)) return false;
    std::int32_t oddPoints = 0;
    for (std::int32_t p = 0; p < pointCount_; ++p) oddPoints += UnusedAreOdd(p) ? 1 : 0;
    if (oddPoints > 2 || (oddPoints == 2 && !UnusedAreOdd(point))) return false;
    return UnusedReachableFrom(point);
  }

  bool UnusedAreOdd(std::int32_t point) const {
    int unused = 0;
    for (std::size_t w = 0; w < words_; ++w) unused += std::popcount(UnusedWord(point, w));
    return unused % 2 == 1;
  }

  /// Marks connection `index` between a and b as used, or unused again.
  void Use(std::int32_t a, std::int32_t b, std::int32_t index, bool used) {
    store_.Connections[static_cast<std::size_t>(index)].Used = used;
    Flip(a, b, index);
    if (used) {
      ++usedCount_;
    } else {
      --usedCount_;
    }
  }

  bool AllConnectionsUsed() const { return usedCount_ == connectionCount_; }

  void EdgeStep(std::int32_t current, std::int32_t depth) {
    Step();
    if (AllConnectionsUsed()) {
      CountReportedWalk(depth);
      return;  // every connection is used: no further step exists
    }
    if (usedCount_ + 2 == connectionCount_) {
      ReportLastTwoSteps(current, depth);
      return;
    }
    // The unused connections at `current` as they are now, in ascending index. Every
    // step below gives back what it took before the next is tried, so this copy stays
    // equal to the marks at each turn of the loop.
    for (std::size_t w = 0; w < words_; ++w) {
      for (std::uint64_t bits = UnusedWord(current, w); bits != 0; bits &= bits - 1) {
        TakeStep(current, static_cast<std::int32_t>(w * 64 + std::countr_zero(bits)), depth);
      }
    }
  }

  /// With two connections left, a walk takes one of them at `current` (in ascending
  /// index) and then the other, which must touch the point the first led to. Those walks
  /// are reported here rather than two calls deeper.
  void ReportLastTwoSteps(std::int32_t current, std::int32_t depth) {
    for (std::size_t w = 0; w < words_; ++w) {
      for (std::uint64_t bits = UnusedWord(current, w); bits != 0; bits &= bits - 1) {
        const std::size_t first = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
        const std::int32_t middle = farEnds_[first] ^ current;
        const std::int32_t last = LastConnectionAt(middle, first);
        if (last < 0) continue;
        PutStep(depth, static_cast<std::int32_t>(first), middle);
        PutStep(depth + 1, last, farEnds_[static_cast<std::size_t>(last)] ^ middle);
        CountReportedWalk(depth + 2);
      }
    }
  }

  /// The one unused connection other than `taken`, or -1 when it does not touch `point`.
  std::int32_t LastConnectionAt(std::int32_t point, std::size_t taken) const {
    for (std::size_t w = 0; w < words_; ++w) {
      std::uint64_t bits = UnusedWord(point, w);
      if (w == taken / 64) bits &= ~(std::uint64_t{1} << (taken % 64));
      if (bits != 0) return static_cast<std::int32_t>(w * 64 + std::countr_zero(bits));
    }
    return -1;
  }

  /// Walks on from `current` over the unused connection `index`.
  void TakeStep(std::int32_t current, std::int32_t index, std::int32_t depth) {
    const std::int32_t other = farEnds_[static_cast<std::size_t>(index)] ^ current;
    if (usedCount_ + 1 == connectionCount_) {
      // The last unused connection completes a walk: report it here rather than in a
      // call of its own, which would only find every connection used.
      PutStep(depth, index, other);
      CountReportedWalk(depth + 1);
      return;
    }
    TConnection& connection = store_.Connections[static_cast<std::size_t>(index)];
    connection.Used = true;
    Flip(current, other, index);
    ++usedCount_;
    // The rest of a walk runs from `other` over unused connections only, so every unused
    // connection must be reachable from there; when one is not, this branch holds no
    // walk. (Parity needs no test here: it was settled at the start.)
    if (StillConnected(current, other)) {
      PutStep(depth, index, other);
      EdgeStep(other, depth + 1);
    }
    --usedCount_;
    Flip(current, other, index);
    connection.Used = false;
  }

  std::uint64_t& UnusedWord(std::int32_t point, std::size_t word) {
    return unusedAt_[static_cast<std::size_t>(point) * words_ + word];
  }
  std::uint64_t UnusedWord(std::int32_t point, std::size_t word) const {
    return unusedAt_[static_cast<std::size_t>(point) * words_ + word];
  }

  /// Takes connection `index` between a and b out of the unused ones, or gives it back.
  void Flip(std::int32_t a, std::int32_t b, std::int32_t index) {
    const std::size_t word = static_cast<std::size_t>(index) / 64;
    const std::uint64_t bit = std::uint64_t{1} << (static_cast<std::size_t>(index) % 64);
    UnusedWord(a, word) ^= bit;
    UnusedWord(b, word) ^= bit;
  }

  bool HasUnused(std::int32_t point) const {
    for (std::size_t w = 0; w < words_; ++w) {
      if (UnusedWord(point, w) != 0) return true;
    }
    return false;
  }

  /// Whether an unused connection joins a and b (a connection touching both joins them).
  bool UnusedBetween(std::int32_t a, std::int32_t b) const {
    for (std::size_t w = 0; w < words_; ++w) {
      if ((UnusedWord(a, w) & UnusedWord(b, w)) != 0) return true;
    }
    return false;
  }

  /// Whether, after the step from `from` to `to`, every unused connection can still be
  /// reached from `to`. Before the step all of them hung together with `from`; taking one
  /// connection out splits them at most into the part with `from` and the part with `to`.
  /// So they still hang together when another connection joins the two points, when
  /// `from` has none left (its part is empty), or when `to` can still reach `from`.
  /// (Always true for graphs too large to prune.)
  bool StillConnected(std::int32_t from, std::int32_t to) const {
    if (!pruned_ || UnusedBetween(from, to) || !HasUnused(from)) return true;
    return (Explore(to, Bit(from)) & Bit(from)) != 0;
  }

  /// Whether every point with an unused connection can be reached from `point` over
  /// unused connections (always true for graphs too large to prune).
  bool UnusedReachableFrom(std::int32_t point) const {
    if (!pruned_) return true;
    TPointSet withUnused = 0;
    for (std::int32_t p = 0; p < pointCount_; ++p) {
      if (HasUnused(p)) withUnused |= Bit(p);
    }
    return (withUnused & ~Explore(point, 0)) == 0;
  }

  /// The points reachable from `point` over unused connections, or fewer once one of
  /// `targets` is reached.
  TPointSet Explore(std::int32_t point, TPointSet targets) const {
    TPointSet reached = Bit(point);
    TPointSet frontier = reached;
    while (frontier != 0) {
      const auto p = static_cast<std::int32_t>(std::countr_zero(frontier));
      frontier &= frontier - 1;
      for (std::size_t w = 0; w < words_; ++w) {
        for (std::uint64_t bits = UnusedWord(p, w); bits != 0; bits &= bits - 1) {
          const TPointSet q =
              Bit(farEnds_[w * 64 + static_cast<std::size_t>(std::countr_zero(bits))] ^ p);
          if ((reached & q) != 0) continue;
          reached |= q;
          if ((targets & q) != 0) return reached;
          frontier |= q;
        }
      }
    }
    return reached;
  }

  const std::size_t connectionCount_;
  const std::size_t words_;  ///< 64-bit words per point in unusedAt_
  std::size_t usedCount_ = 0;
  std::vector<std::uint64_t> unusedAt_;  ///< per point, a bit per unused connection touching it
  std::vector<std::int32_t> farEnds_;    ///< FromPoint ^ ToPoint: the far end is this ^ near end
};

/// The point walk: every walk that visits each point exactly once.
class TPointWalk : private TSearchBase {
 public:
  TPointWalk(TGraphStore& store, TResultView& view)
      : TSearchBase(store, view),
        neighbours_(pruned_ ? NeighbourSets(store) : std::vector<TPointSet>()),
        unvisited_(pruned_ ? AllPoints(pointCount_) : 0) {
    if (pruned_) {
      // The connections between each ordered pair of points, in ascending index.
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
      between_.resize(firstBetween_.back());
      std::vector<std::size_t> next(firstBetween_.begin(), firstBetween_.end() - 1);
      for (std::int32_t p = 0; p < pointCount_; ++p) {
        for (const TIncidence& step : incidences_.At(p)) {
          between_[next[static_cast<std::size_t>(p) * n + static_cast<std::size_t>(step.Other)]++] =
              step;
        }
      }
    }
  }

  void WalkAllPoints(const std::vector<TWalkSteps>* beginnings) {
    SizePath(static_cast<std::size_t>(pointCount_) + 1);
    store_.RouteLength = 0;
    if (beginnings != nullptr) {
      {
        const TSearchCleanup cleanup(store_);
        WalkOnAfterEach(
            store_, *beginnings, [this](std::int32_t p, bool visited) { Visit(p, visited); },
            [this](std::int32_t current, std::int32_t depth) {
              if (UnvisitedReachableFrom(current)) PointStep(current, depth);
            });
      }
      WriteCount();
      return;
    }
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
    if (pruned_ && visitedCount_ + 2 >= pointCount_) {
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
        PutStep(depth, step.Connection, step.Other);
        store_.RouteLength = WrapAdd(store_.RouteLength, length);
        PointStep(step.Other, depth + 1);
        store_.RouteLength = WrapSub(store_.RouteLength, length);
      }
      Visit(step.Other, false);
    }
  }

  /// With one or two points left the rest of a walk needs no search: with one, each
  /// connection from `current` to it completes a walk; with two, each connection to one
  /// of them (in ascending index) is followed by each connection on to the other. Those
  /// walks are reported here rather than in calls of their own.
  void ReportLastSteps(std::int32_t current, std::int32_t depth) {
    if (visitedCount_ + 1 == pointCount_) {
      ReportStepsTo(std::countr_zero(unvisited_), current, depth);
      return;
    }
    for (const TIncidence& step : incidences_.At(current)) {
      if (IsVisited(step.Other)) continue;
      const std::int32_t length =
          store_.Connections[static_cast<std::size_t>(step.Connection)].Length;
      PutStep(depth, step.Connection, step.Other);
      store_.RouteLength = WrapAdd(store_.RouteLength, length);
      ReportStepsTo(std::countr_zero(unvisited_ & ~Bit(step.Other)), step.Other, depth + 1);
      store_.RouteLength = WrapSub(store_.RouteLength, length);
    }
  }

  /// Reports, in ascending index, the walks that end with a connection from `from` to
  /// `last`, the one point left.
  void ReportStepsTo(std::int32_t last, std::int32_t from, std::int32_t depth) {
    const std::size_t pair =
        static_cast<std::size_t>(from) * static_cast<std::size_t>(pointCount_) +
        static_cast<std::size_t>(last);
    for (std::size_t i = firstBetween_[pair]; i < firstBetween_[pair + 1]; ++i) {
      const TIncidence& step = between_[i];
      const std::int32_t length =
          store_.Connections[static_cast<std::size_t>(step.Connection)].Length;
      PutStep(depth, step.Connection, last);
      store_.RouteLength = WrapAdd(store_.RouteLength, length);
      CountReportedWalk(depth + 1);
      store_.RouteLength = WrapSub(store_.RouteLength, length);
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

  std::vector<TPointSet> neighbours_;      ///< the points joined to p by any connection
  std::vector<std::size_t> firstBetween_;  ///< where pair p*n+q starts in between_
  std::vector<TIncidence> between_;        ///< the connections of each pair, seen from p
  TPointSet unvisited_ = 0;
  std::int32_t visitedCount_ = 0;
};

/// The route search: every route from a to b that visits no point twice.
class TRouteWalk : private TSearchBase {
 public:
  TRouteWalk(TGraphStore& store, TResultView& view)
      : TSearchBase(store, view),
        neighbours_(pruned_ ? NeighbourSets(store) : std::vector<TPointSet>()),
        unvisited_(pruned_ ? AllPoints(pointCount_) : 0) {}

  void WalkRoutes(std::int32_t from, std::int32_t to, const std::vector<TWalkSteps>* beginnings) {
    SizePath(static_cast<std::size_t>(pointCount_) + 1);
    store_.RouteLength = 0;
    to_ = to;
    if (beginnings != nullptr) {
      {
        const TSearchCleanup cleanup(store_);
        WalkOnAfterEach(
            store_, *beginnings, [this](std::int32_t p, bool visited) { Visit(p, visited); },
            [this](std::int32_t current, std::int32_t depth) {
              if (current == to_ || EndReachableFrom(current)) RouteStep(current, depth);
            });
      }
      WriteCount();
      return;
    }
    {
      const TSearchCleanup cleanup(store_);
      store_.Path[0] = from;
      Visit(from, true);
      if (from == to || EndReachableFrom(from)) RouteStep(from, 1);
      Visit(from, false);
    }
    WriteCount();
  }

 private:
  void RouteStep(std::int32_t current, std::int32_t depth) {
    Step();
    if (current == to_) {
      CountReportedWalk(depth);
      return;  // a route ends at b
    }
    for (const TIncidence& step : incidences_.At(current)) {
      if (IsVisited(step.Other)) continue;
      const std::int32_t length =
          store_.Connections[static_cast<std::size_t>(step.Connection)].Length;
      Visit(step.Other, true);
      // The rest of a route runs from `step.Other` through unvisited points to b; when b
      // cannot be reached that way, this branch holds no route.
      if (step.Other == to_ || EndReachableFrom(step.Other)) {
        PutStep(depth, step.Connection, step.Other);
        store_.RouteLength = WrapAdd(store_.RouteLength, length);
        RouteStep(step.Other, depth + 1);
        store_.RouteLength = WrapSub(store_.RouteLength, length);
      }
      Visit(step.Other, false);
    }
  }

  bool IsVisited(std::int32_t point) const {
    return store_.Points[static_cast<std::size_t>(point)].Visited;
  }

  void Visit(std::int32_t point, bool visited) {
    store_.Points[static_cast<std::size_t>(point)].Visited = visited;
    if (pruned_) unvisited_ ^= Bit(point);
  }

  /// Whether b can be reached from `point` through unvisited points (always true for
  /// graphs too large to prune).
  bool EndReachableFrom(std::int32_t point) const {
    if (!pruned_) return true;
    return (Reach(neighbours_, point, unvisited_, Bit(to_)) & Bit(to_)) != 0;
  }

  std::vector<TPointSet> neighbours_;  ///< the points joined to p by any connection
  TPointSet unvisited_ = 0;
  std::int32_t to_ = -1;  ///< b, where every route ends
};

}  // namespace

void WalkAllEdges(TGraphStore& store, TResultView& view,
                  const std::vector<TWalkSteps>* beginnings) {
  TEdgeWalk(store, view).WalkAllEdges(beginnings);
}

void WalkAllPoints(TGraphStore& store, TResultView& view,
                   const std::vector<TWalkSteps>* beginnings) {
  TPointWalk(store, view).WalkAllPoints(beginnings);
}

void WalkRoutes(TGraphStore& store, TResultView& view, std::int32_t from, std::int32_t to,
                const std::vector<TWalkSteps>* beginnings) {
  TRouteWalk(store, view).WalkRoutes(from, to, beginnings);
}

}  // namespace kantenfuchs
