#include "estimate/walk_estimate.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <span>
#include <utility>
#include <vector>

#include "estimate/mean_and_error.h"
#include "point_sets.h"
#include "search/walk_rules.h"

namespace kantenfuchs {
namespace {

// A probe's product is the number of start points times the number of connections it
// could take at each step. The steps from a point of d connections take at most d, d-2,
// d-4, … of them, so the product is at most the number of points times the product of
// d(d-2)(d-4)… over the points. A point has at most as many connections as the graph, and
// the degrees add up to twice that, so for the 1000 points and 1000 connections the command
// line reads at most the product stays below 1000 · (1000·998·…·2)² < 10^2575, and for the
// window's 10 points and 100 connections below 10 · (100·98·…·2)² < 10^170. long double
// holds that (exactly while below 2^64); its square would not fit, so TMeanAndError keeps
// the probes in units of a power of two.
static_assert(std::numeric_limits<long double>::max_exponent10 >= 2600);

/// Graphs of up to this many points get the search's prunes (one bit per point).
constexpr std::size_t MaxPrunedPoints = 64;

/// Every point of a graph of at most MaxPrunedPoints points, and no other.
constexpr TPointSet EveryPoint = ~TPointSet{0};

/// One of 0 .. count-1 (count > 0), each as likely: the same choices for a seed with every
/// standard library, which std::uniform_int_distribution does not promise.
std::uint64_t UniformBelow(std::mt19937_64& random, std::uint64_t count) {
  // The draws below 2^64 mod count are drawn again; those left are whole rounds of count.
  const std::uint64_t redrawn = (0 - count) % count;
  for (;;) {
    const std::uint64_t draw = random();
    if (draw >= redrawn) return draw % count;
  }
}

/// A pair of points joined by at least one connection, as seen from one of them.
struct TPairStep {
  std::int32_t Other;
  std::size_t Pair;
};

/// The pairs of points joined by connections and how many connections join each. A probe
/// picks a pair with the weight of its connections instead of one of the connections: the
/// parallel ones lead to the same rest of the tree, so the product comes out the same.
struct TPairs {
  explicit TPairs(const TGraphStore& store) : At(store.Points.size()) {
    std::map<std::pair<std::int32_t, std::int32_t>, std::size_t> numbers;
    for (const TConnection& c : store.Connections) {
      const auto [at, fresh] =
          numbers.try_emplace(std::minmax(c.FromPoint, c.ToPoint), Count.size());
      if (fresh) {
        Count.push_back(0);
        At[static_cast<std::size_t>(c.FromPoint)].push_back({c.ToPoint, at->second});
        At[static_cast<std::size_t>(c.ToPoint)].push_back({c.FromPoint, at->second});
      }
      ++Count[at->second];
      Of.push_back(at->second);
    }
  }

  /// For the points of a graph of at most MaxPrunedPoints points: the set of each one's
  /// neighbours.
  std::vector<TPointSet> NeighbourSets() const {
    std::vector<TPointSet> sets(At.size(), 0);
    for (std::size_t p = 0; p < At.size(); ++p) {
      for (const TPairStep& step : At[p]) sets[p] |= Bit(step.Other);
    }
    return sets;
  }

  std::vector<std::vector<TPairStep>> At;  ///< per point, the pairs it belongs to
  std::vector<std::uint64_t> Count;        ///< per pair, its connections
  std::vector<std::size_t> Of;             ///< per connection, its pair
};

/// A step a probe may take, and how many connections lead it there.
struct TChild {
  TPairStep Step;
  std::uint64_t Connections;
};

/// Picks one of `children` (with `count` connections in all) with the weight of its
/// connections: each connection as likely.
const TChild& PickConnection(std::mt19937_64& random, const std::vector<TChild>& children,
                             std::uint64_t count) {
  std::uint64_t pick = UniformBelow(random, count);
  auto child = children.begin();
  while (pick >= child->Connections) {
    pick -= child->Connections;
    ++child;
  }
  return *child;
}

/// Probes of the edge walk's tree. As in the search, only the ends of a walk can have an
/// odd number of connections, and a step must leave every unused connection reachable from
/// the point it leads to (for graphs small enough for that prune).
class TEdgeProbe {
 public:
  /// Probes of the whole tree, or with `beginning` of the tree below its steps.
  TEdgeProbe(const TGraphStore& store, const TWalkSteps* beginning)
      : pairs_(store),
        connectionCount_(store.Connections.size()),
        pruned_(store.Points.size() <= MaxPrunedPoints),
        degrees_(store.Points.size(), 0) {
    for (const TConnection& c : store.Connections) {
      ++degrees_[static_cast<std::size_t>(c.FromPoint)];
      ++degrees_[static_cast<std::size_t>(c.ToPoint)];
    }
    if (pruned_) neighbours_ = pairs_.NeighbourSets();
    left_ = pairs_.Count;
    unusedAt_ = degrees_;
    unusedNeighbours_ = neighbours_;
    if (beginning != nullptr) {
      // The probes start where the steps lead, with what they leave; the search goes on
      // from there only where a walk over the rest can start there.
      std::int32_t current = beginning->Start;
      for (const std::int32_t index : beginning->Connections) {
        const TConnection& c = store.Connections[static_cast<std::size_t>(index)];
        const std::int32_t other = c.FromPoint == current ? c.ToPoint : c.FromPoint;
        Take(current, {other, pairs_.Of[static_cast<std::size_t>(index)]});
        current = other;
      }
      firstUsed_ = beginning->Connections.size();
      if (RestCanBeWalkedFrom(current)) starts_.push_back(current);
      start_ = {left_, unusedAt_, unusedNeighbours_};
      return;
    }
    start_ = {left_, unusedAt_, unusedNeighbours_};
    TPointSet withConnections = 0;
    std::size_t oddPoints = 0;
    for (std::size_t p = 0; p < degrees_.size(); ++p) {
      oddPoints += degrees_[p] % 2;
      if (pruned_ && degrees_[p] > 0) withConnections |= Bit(static_cast<std::int32_t>(p));
    }
    for (std::size_t p = 0; p < degrees_.size() && oddPoints <= 2; ++p) {
      const auto start = static_cast<std::int32_t>(p);
      if (oddPoints == 2 && degrees_[p] % 2 == 0) continue;
      if (pruned_ &&
          (withConnections & ~Reach(neighbours_, start, EveryPoint, withConnections)) != 0) {
        continue;
      }
      starts_.push_back(start);
    }
  }

  /// One probe: the product of the choices down to a complete walk, or 0 at a dead end.
  long double Run(std::mt19937_64& random) {
    if (starts_.empty()) return 0;
    left_ = start_.Left;
    unusedAt_ = start_.UnusedAt;
    unusedNeighbours_ = start_.UnusedNeighbours;
    long double product = static_cast<long double>(starts_.size());
    std::int32_t current = starts_[UniformBelow(random, starts_.size())];
    for (std::size_t used = firstUsed_; used < connectionCount_; ++used) {
      children_.clear();
      std::uint64_t count = 0;
      for (const TPairStep& step : pairs_.At[static_cast<std::size_t>(current)]) {
        const std::uint64_t left = left_[step.Pair];
        if (left == 0 || !KeepsTheRestReachable(current, step, used)) continue;
        children_.push_back({step, left});
        count += left;
      }
      if (count == 0) return 0;
      const TPairStep step = PickConnection(random, children_, count).Step;
      product *= static_cast<long double>(count);
      Take(current, step);
      current = step.Other;
    }
    return product;
  }

 private:
  /// Whether the search enters the step from `from` over a connection of `step`'s pair
  /// after `used` connections: it does unless that takes the last unused connection between
  /// two parts of what is left, or it is a graph too large to prune.
  bool KeepsTheRestReachable(std::int32_t from, const TPairStep& step, std::size_t used) {
    if (!pruned_ || used + 1 == connectionCount_ || left_[step.Pair] >= 2 ||
        unusedAt_[static_cast<std::size_t>(from)] == 1) {
      return true;
    }
    TPointSet& fromSet = unusedNeighbours_[static_cast<std::size_t>(from)];
    TPointSet& otherSet = unusedNeighbours_[static_cast<std::size_t>(step.Other)];
    fromSet ^= Bit(step.Other);
    otherSet ^= Bit(from);
    const bool joined =
        (Reach(unusedNeighbours_, step.Other, EveryPoint, Bit(from)) & Bit(from)) != 0;
    fromSet ^= Bit(step.Other);
    otherSet ^= Bit(from);
    return joined;
  }

  /// Whether a walk over every unused connection can start at `point`, as the search
  /// decides it after given steps (Euler's rule; connectedness on pruned graphs only).
  bool RestCanBeWalkedFrom(std::int32_t point) const {
    if (firstUsed_ == connectionCount_) return true;
    if (unusedAt_[static_cast<std::size_t>(point)] == 0) return false;
    std::size_t oddPoints = 0;
    TPointSet withUnused = 0;
    for (std::size_t p = 0; p < unusedAt_.size(); ++p) {
      oddPoints += unusedAt_[p] % 2;
      if (pruned_ && unusedAt_[p] > 0) withUnused |= Bit(static_cast<std::int32_t>(p));
    }
    if (oddPoints > 2 || (oddPoints == 2 && unusedAt_[static_cast<std::size_t>(point)] % 2 == 0)) {
      return false;
    }
    return !pruned_ || (withUnused & ~Reach(unusedNeighbours_, point, EveryPoint, withUnused)) == 0;
  }

  void Take(std::int32_t from, const TPairStep& step) {
    --unusedAt_[static_cast<std::size_t>(from)];
    --unusedAt_[static_cast<std::size_t>(step.Other)];
    if (--left_[step.Pair] == 0 && pruned_) {
      unusedNeighbours_[static_cast<std::size_t>(from)] &= ~Bit(step.Other);
      unusedNeighbours_[static_cast<std::size_t>(step.Other)] &= ~Bit(from);
    }
  }

  const TPairs pairs_;
  const std::size_t connectionCount_;
  const bool pruned_;
  std::vector<std::uint64_t> degrees_;
  std::vector<TPointSet> neighbours_;  ///< for pruned graphs
  std::vector<std::int32_t> starts_;   ///< the root's children, ascending
  /// What every probe starts with: the whole graph unused, or what the beginning leaves.
  struct TState {
    std::vector<std::uint64_t> Left;
    std::vector<std::uint64_t> UnusedAt;
    std::vector<TPointSet> UnusedNeighbours;
  };
  TState start_;
  std::size_t firstUsed_ = 0;  ///< the connections the beginning uses
  // The state of the probe under way.
  std::vector<std::uint64_t> left_;          ///< per pair, its unused connections
  std::vector<std::uint64_t> unusedAt_;      ///< per point, its unused connections
  std::vector<TPointSet> unusedNeighbours_;  ///< per point, joined by unused ones (pruned)
  std::vector<TChild> children_;
};

/// Probes of the point walk's tree, or of the route search's from a to b. As in the
/// searches, a step must leave every unvisited point reachable through unvisited points
/// (for a route: b), for graphs small enough for that prune.
class TPointProbe {
 public:
  /// Probes of the whole tree, or with `beginning` of the tree below its steps.
  TPointProbe(const TGraphStore& store, std::optional<TRouteEnds> route,
              const TWalkSteps* beginning)
      : pairs_(store),
        pointCount_(store.Points.size()),
        pruned_(pointCount_ <= MaxPrunedPoints),
        to_(route ? route->To : -1),
        firstVisited_(pointCount_, false) {
    if (pruned_) neighbours_ = pairs_.NeighbourSets();
    if (beginning != nullptr) {
      // The probes start where the steps lead, with the points they visit; the search goes
      // on from there only where the rest can still be reached.
      std::int32_t current = beginning->Start;
      TPointSet rest = pruned_ ? AllPoints() & ~Bit(current) : 0;
      firstVisited_[static_cast<std::size_t>(current)] = true;
      for (const std::int32_t index : beginning->Connections) {
        const TConnection& c = store.Connections[static_cast<std::size_t>(index)];
        current = c.FromPoint == current ? c.ToPoint : c.FromPoint;
        firstVisited_[static_cast<std::size_t>(current)] = true;
        if (pruned_) rest &= ~Bit(current);
      }
      firstCount_ = beginning->Connections.size() + 1;
      firstUnvisited_ = rest;
      if (current == to_ || KeepsTheRestReachable(current, rest)) starts_.push_back(current);
      return;
    }
    firstUnvisited_ = pruned_ ? AllPoints() : 0;
    if (route) {
      if (route->From == to_ || KeepsTheRestReachable(route->From, RestAfter(route->From))) {
        starts_.push_back(route->From);
      }
      return;
    }
    for (std::size_t p = 0; p < pointCount_; ++p) {
      const auto start = static_cast<std::int32_t>(p);
      if (KeepsTheRestReachable(start, RestAfter(start))) starts_.push_back(start);
    }
  }

  /// One probe: the product of the choices down to a complete walk, or 0 at a dead end.
  long double Run(std::mt19937_64& random) {
    if (starts_.empty()) return 0;
    visited_ = firstVisited_;
    unvisited_ = firstUnvisited_;
    long double product = static_cast<long double>(starts_.size());
    std::int32_t current = starts_[UniformBelow(random, starts_.size())];
    Visit(current);
    for (std::size_t visited = firstCount_;; ++visited) {
      if (to_ >= 0 ? current == to_ : visited == pointCount_) return product;
      children_.clear();
      std::uint64_t count = 0;
      for (const TPairStep& step : pairs_.At[static_cast<std::size_t>(current)]) {
        if (visited_[static_cast<std::size_t>(step.Other)]) continue;
        if (pruned_ && !KeepsTheRestReachable(step.Other, unvisited_ & ~Bit(step.Other))) {
          continue;
        }
        children_.push_back({step, pairs_.Count[step.Pair]});
        count += pairs_.Count[step.Pair];
      }
      if (count == 0) return 0;
      current = PickConnection(random, children_, count).Step.Other;
      product *= static_cast<long double>(count);
      Visit(current);
    }
  }

 private:
  TPointSet AllPoints() const {
    return pointCount_ == 64 ? EveryPoint : Bit(static_cast<std::int32_t>(pointCount_)) - 1;
  }
  /// The unvisited points once `point` is visited, at the root (pruned graphs).
  TPointSet RestAfter(std::int32_t point) const { return pruned_ ? AllPoints() & ~Bit(point) : 0; }

  /// Whether the search goes on from `point`, just visited, with `rest` unvisited: when
  /// every point of `rest` (for a route: b, unless `point` is b) is reachable from it
  /// through `rest`, or on graphs too large to prune.
  bool KeepsTheRestReachable(std::int32_t point, TPointSet rest) const {
    if (!pruned_) return true;
    if (to_ >= 0) {
      return point == to_ || (Reach(neighbours_, point, rest, Bit(to_)) & Bit(to_)) != 0;
    }
    return (rest & ~Reach(neighbours_, point, rest, rest)) == 0;
  }

  void Visit(std::int32_t point) {
    visited_[static_cast<std::size_t>(point)] = true;
    if (pruned_) unvisited_ &= ~Bit(point);
  }

  const TPairs pairs_;
  const std::size_t pointCount_;
  const bool pruned_;
  const std::int32_t to_;              ///< b of a route, else -1
  std::vector<TPointSet> neighbours_;  ///< for pruned graphs
  std::vector<std::int32_t> starts_;   ///< the root's children, ascending
  std::vector<bool> firstVisited_;     ///< the points every probe starts with visited
  std::size_t firstCount_ = 1;         ///< how many: the beginning's, else the start alone
  TPointSet firstUnvisited_ = 0;       ///< and the others as a set (pruned graphs)
  // The state of the probe under way.
  std::vector<bool> visited_;
  TPointSet unvisited_ = 0;  ///< pruned graphs
  std::vector<TChild> children_;
};

/// How many probes pass between two heartbeats.
constexpr std::uint64_t HeartbeatProbes = 256;

template <class TProbe>
TWalkEstimate Estimate(TProbe& probe, std::uint64_t probes, std::uint64_t seed,
                       const THeartbeat& heartbeat) {
  std::mt19937_64 random(seed);
  TMeanAndError mean;
  for (std::uint64_t i = 1; i <= probes; ++i) {
    mean.Add(probe.Run(random));
    if (heartbeat && i % HeartbeatProbes == 0) heartbeat();
  }
  TWalkEstimate estimate;
  estimate.Value = mean.Mean();
  estimate.StandardError = mean.StandardError();
  estimate.RelativeUncertainty =
      estimate.Value > 0 ? estimate.StandardError / estimate.Value : 0.0L;
  estimate.Probes = probes;
  estimate.Seed = seed;
  return estimate;
}

/// EstimateWalks, below `beginning` where given.
std::optional<TWalkEstimate> EstimateBelow(const TGraphStore& store, TSolveMethod method,
                                           TRouteEnds ends, const TWalkSteps* beginning,
                                           std::uint64_t probes, std::uint64_t seed,
                                           const THeartbeat& heartbeat) {
  if (SolveRefusal(store)) return std::nullopt;
  if (method == TSolveMethod::ShortestRoute &&
      (!IsPointIndex(store, ends.From) || !IsPointIndex(store, ends.To))) {
    return std::nullopt;
  }
  if (beginning != nullptr &&
      CheckSteps(store, method, ends, *beginning).Fault != TStepFault::None) {
    return std::nullopt;
  }
  probes = std::max<std::uint64_t>(probes, 2);
  switch (method) {
    case TSolveMethod::AllEdges: {
      TEdgeProbe probe(store, beginning);
      return Estimate(probe, probes, seed, heartbeat);
    }
    case TSolveMethod::AllPoints: {
      TPointProbe probe(store, std::nullopt, beginning);
      return Estimate(probe, probes, seed, heartbeat);
    }
    case TSolveMethod::ShortestRoute: {
      TPointProbe probe(store, ends, beginning);
      return Estimate(probe, probes, seed, heartbeat);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<TWalkEstimate> EstimateWalks(const TGraphStore& store, TSolveMethod method,
                                           TRouteEnds ends, std::uint64_t probes,
                                           std::uint64_t seed, const THeartbeat& heartbeat) {
  return EstimateBelow(store, method, ends, nullptr, probes, seed, heartbeat);
}

std::optional<TWalkEstimate> EstimateWalksAfter(const TGraphStore& store, TSolveMethod method,
                                                TRouteEnds ends, const TWalkSteps& beginning,
                                                std::uint64_t probes, std::uint64_t seed,
                                                const THeartbeat& heartbeat) {
  return EstimateBelow(store, method, ends, &beginning, probes, seed, heartbeat);
}

}  // namespace kantenfuchs
