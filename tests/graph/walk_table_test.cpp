// Walk tables on graphs whose answers are known without listing the walks: counts far
// beyond 32 and 64 bits, lines picked by number, the memory limit and stopping a build.
#include "tables/walk_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "recording_view.h"
#include "reference_search.h"
#include "tables/walk_table_kinds.h"

namespace kantenfuchs {
namespace {

using testing::MakeGraph;
using testing::TConnectionSpec;

/// The complete graph on `points` points with every pair joined by `fold` connections,
/// all of length 1, in the order a user would enter them: pair by pair.
TGraphStore FoldedCompleteGraph(std::int32_t points, std::int32_t fold) {
  std::vector<TConnectionSpec> connections;
  for (std::int32_t a = 0; a < points; ++a) {
    for (std::int32_t b = a + 1; b < points; ++b) {
      for (std::int32_t i = 0; i < fold; ++i) connections.push_back({a, b, 1});
    }
  }
  return MakeGraph(points, connections);
}

TWalkCount Factorial(unsigned n) {
  TWalkCount f = 1;
  for (unsigned i = 2; i <= n; ++i) f *= i;
  return f;
}

TWalkCount Power(unsigned base, unsigned exponent) {
  TWalkCount p = 1;
  for (unsigned i = 0; i < exponent; ++i) p *= base;
  return p;
}

std::unique_ptr<TWalkTable> Build(const TGraphStore& store, TSolveMethod method,
                                  TRouteEnds ends = {}) {
  auto table = BuildWalkTable(store, method, ends, {});
  if (!table) throw std::runtime_error("no table");
  return table;
}

/// The path 0 - 1 - … - (points - 1) with every neighbouring pair joined by `fold`
/// connections of length 1.
TGraphStore FoldedPath(std::int32_t points, std::int32_t fold) {
  std::vector<TConnectionSpec> connections;
  for (std::int32_t a = 0; a + 1 < points; ++a) {
    for (std::int32_t i = 0; i < fold; ++i) connections.push_back({a, a + 1, 1});
  }
  return MakeGraph(points, connections);
}

// A walk visiting every point of a complete graph is an order of its points and a choice
// among the parallel connections at each of its n - 1 steps: n! · fold^(n-1) walks. On
// the complete graph on seven points, each Euler circuit (129,976,320 of them, OEIS
// A007082) gives one edge walk per connection it can start with: 21 · 129,976,320. A
// pair of points with m parallel connections has m! edge walks from each end. A walk
// through every point of a path must run from one end to the other, choosing one of the
// parallel connections at each step: on 16 points joined 19 times, 19^15 walks from
// each end. 19^15 lies between 2^63 and 2^64, so the count of each end's first state
// still fits 64 bits unsigned but no longer 63.
TEST(WalkTable, CountsBeyondThirtyTwoAndSixtyFourBits) {
  struct Case {
    const char* label;
    TGraphStore graph;
    TSolveMethod method;
    TWalkCount expected;
  };
  std::vector<TConnectionSpec> parallel(30, TConnectionSpec{0, 1, 1});
  const Case cases[] = {
      {"K10 doubled", FoldedCompleteGraph(10, 2), TSolveMethod::AllPoints,
       Factorial(10) * Power(2, 9)},
      {"K10 tripled", FoldedCompleteGraph(10, 3), TSolveMethod::AllPoints,
       Factorial(10) * Power(3, 9)},
      {"K10 hundredfold", FoldedCompleteGraph(10, 100), TSolveMethod::AllPoints,
       Factorial(10) * Power(100, 9)},
      {"K7", FoldedCompleteGraph(7, 1), TSolveMethod::AllEdges, TWalkCount(129976320) * 21},
      {"30 parallel", MakeGraph(2, parallel), TSolveMethod::AllEdges, 2 * Factorial(30)},
      {"path of 16, 19-fold", FoldedPath(16, 19), TSolveMethod::AllPoints, 2 * Power(19, 15)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Build(c.graph, c.method)->Count(), c.expected);
    // The solve shows the exact count, also when the list takes the lines one by one.
    TGraphStore store = c.graph;
    testing::TRecordingView view(c.method, testing::TAnswerMode::TableAtOnce);
    RunSolve(store, view);
    EXPECT_EQ(view.Count.Text, CountText(c.expected));
  }
  EXPECT_GT(Factorial(10) * Power(3, 9), TWalkCount(1) << 32);
  EXPECT_GT(2 * Factorial(30), Factorial(21));  // 21! > 2^64
  EXPECT_GT(Power(19, 15), TWalkCount(1) << 63);
  EXPECT_LT(Power(19, 15), TWalkCount(1) << 64);
}

/// The m! walks from point 0 of a pair with m parallel connections take the connections
/// in every order, in lexicographic order: walk k is permutation k.
std::vector<std::int32_t> Permutation(TWalkCount k, std::int32_t m) {
  std::vector<std::int32_t> left(static_cast<std::size_t>(m));
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::int32_t> order;
  for (std::int32_t i = m; i > 0; --i) {
    const TWalkCount block = Factorial(static_cast<unsigned>(i - 1));
    const TWalkCount digit = k / block;
    k %= block;
    const auto at = static_cast<std::size_t>(SmallCount(digit));
    order.push_back(left[at]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return order;
}

TEST(WalkTable, LinesFarBeyondSixtyFourBitsFollowTheSearchOrder) {
  constexpr std::int32_t M = 26;
  const auto table =
      Build(MakeGraph(2, std::vector<TConnectionSpec>(M, {0, 1, 1})), TSolveMethod::AllEdges);
  const TWalkCount half = Factorial(M);
  ASSERT_EQ(table->Count(), 2 * half);
  std::mt19937_64 random(12);
  gmp_randclass pick(gmp_randinit_default);
  pick.seed(7);
  std::vector<TWalkCount> lines = {0, 1, half - 1, half, half + 1, 2 * half - 1};
  for (int i = 0; i < 20; ++i) lines.push_back(pick.get_z_range(2 * half));
  for (const TWalkCount& line : lines) {
    SCOPED_TRACE(CountText(line));
    TTableWalk walk;
    table->Walk(line, walk);
    const bool second = line >= half;
    EXPECT_EQ(walk.Connections, Permutation(second ? line - half : line, M));
    ASSERT_EQ(walk.Points.size(), static_cast<std::size_t>(M) + 1);
    for (std::size_t i = 0; i < walk.Points.size(); ++i) {
      EXPECT_EQ(walk.Points[i], static_cast<std::int32_t>((i + (second ? 1 : 0)) % 2));
    }
  }
  // Every edge walk replaces the best, so the last walk is the shortest.
  const TTableShortest shortest = table->Shortest({});
  EXPECT_EQ(shortest.Line, 2 * half - 1);
  EXPECT_EQ(shortest.Length, 0);
}

// Beyond 64 connections the walker marks the connections it uses one by one instead of
// as bits; each connection it tried must be free again for the next try. Two points
// joined 65 times: the first walks as the plain search finds them, and walks from the
// second start as the permutations give them.
TEST(WalkTable, EdgeWalksOverMoreThanSixtyFourConnectionsFollowTheSearch) {
  constexpr std::int32_t M = 65;
  const TGraphStore graph = MakeGraph(2, std::vector<TConnectionSpec>(M, {0, 1, 1}));
  const auto table = Build(graph, TSolveMethod::AllEdges);
  const TWalkCount half = Factorial(M);
  ASSERT_EQ(table->Count(), 2 * half);
  struct TFound {
    std::vector<std::int32_t> Points;
    std::vector<std::int32_t> Connections;
  };
  std::vector<TFound> found;
  // The search is stopped early: its first walks are all it needs to give.
  testing::ReferenceSearch(
      graph, TSolveMethod::AllEdges,
      [&](std::span<const std::int32_t> walk, std::span<const std::int32_t> connections,
          std::int64_t) {
        found.push_back({{walk.begin(), walk.end()}, {connections.begin(), connections.end()}});
      },
      2000);
  ASSERT_GE(found.size(), 20u);
  for (std::size_t line = 0; line < found.size(); ++line) {
    SCOPED_TRACE(line);
    TTableWalk walk;
    table->Walk(TWalkCount(static_cast<unsigned long>(line)), walk);
    EXPECT_EQ(walk.Points, found[line].Points);
    EXPECT_EQ(walk.Connections, found[line].Connections);
  }
  for (const TWalkCount& line : {half, TWalkCount(half + 1), TWalkCount(2 * half - 1)}) {
    SCOPED_TRACE(CountText(line));
    TTableWalk walk;
    table->Walk(line, walk);
    EXPECT_EQ(walk.Connections, Permutation(line - half, M));
    ASSERT_EQ(walk.Points.size(), static_cast<std::size_t>(M) + 1);
    EXPECT_EQ(walk.Points.front(), 1);
  }
}

// Larger random graphs than the full comparison can list: the count, the start points,
// the shortest walk and a sample of lines against the plain reference search.
TEST(WalkTable, SampledLinesMatchTheReferenceOnLargerGraphs) {
  std::mt19937 random(4711);
  int compared = 0;
  for (int round = 0; round < 300 && compared < 12; ++round) {
    const auto points = static_cast<std::int32_t>(5 + random() % 4);
    std::vector<TConnectionSpec> connections;
    const auto count = static_cast<std::int32_t>(points + 4 + random() % 8);
    for (std::int32_t i = 0; i < count; ++i) {
      const auto a = static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(points));
      const auto b = static_cast<std::int32_t>(
          (a + 1 + random() % static_cast<std::uint32_t>(points - 1)) % points);
      const std::int32_t lengths[] = {0, 1, 5, -3, 2147483647, -2147483647 - 1};
      connections.push_back({a, b, lengths[random() % std::size(lengths)]});
    }
    TGraphStore store = MakeGraph(points, connections);
    for (const TSolveMethod method : {TSolveMethod::AllEdges, TSolveMethod::AllPoints}) {
      std::vector<std::vector<std::int32_t>> walks;
      if (!testing::ReferenceSearch(
              store, method,
              [&](std::span<const std::int32_t> walk, std::span<const std::int32_t>, std::int64_t) {
                walks.emplace_back(walk.begin(), walk.end());
              },
              200'000)) {
        continue;
      }
      if (walks.size() < 1000) continue;
      ++compared;
      const auto table = Build(store, method);
      ASSERT_EQ(table->Count(), TWalkCount(static_cast<unsigned long>(walks.size())));
      std::vector<std::size_t> lines = {0, 1, walks.size() - 1};
      for (int i = 0; i < 30; ++i) lines.push_back(random() % walks.size());
      for (const std::size_t line : lines) {
        TTableWalk walk;
        table->Walk(TWalkCount(static_cast<unsigned long>(line)), walk);
        ASSERT_EQ(walk.Points, walks[line]) << "line " << line << " of " << walks.size();
      }
      const auto expected = testing::ReferenceSolve(store, method);
      testing::TRecordingView view(method, testing::TAnswerMode::TableAtOnce);
      RunSolve(store, view);
      EXPECT_EQ(view.StartPoints.Lines, expected->startPoints);
      EXPECT_EQ(view.Shortest.Text, expected->shortest);
      EXPECT_EQ(view.Length.Text, expected->length);
      EXPECT_EQ(view.Count.Text, expected->count);
    }
  }
  EXPECT_GE(compared, 8);
}

// Each walk's line number is the inverse of the line by its number, and the walks after a
// beginning are those of the listing that begin so, for every kind of walk: on random
// graphs, against the plain reference search.
TEST(WalkTable, LinesOfWalksAndWalksAfterABeginningFollowTheListing) {
  std::mt19937 random(3333);
  std::map<TSolveMethod, int> compared;
  for (int round = 0; round < 200; ++round) {
    const auto points = static_cast<std::int32_t>(3 + random() % 4);
    std::vector<TConnectionSpec> connections;
    const auto count = static_cast<std::int32_t>(points + random() % 6);
    for (std::int32_t i = 0; i < count; ++i) {
      const auto a = static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(points));
      const auto b = static_cast<std::int32_t>(
          (a + 1 + random() % static_cast<std::uint32_t>(points - 1)) % points);
      connections.push_back({a, b, 1});
    }
    const TGraphStore store = MakeGraph(points, connections);
    const TRouteEnds ends{0, points - 1};
    for (const TSolveMethod method :
         {TSolveMethod::AllEdges, TSolveMethod::AllPoints, TSolveMethod::ShortestRoute}) {
      std::vector<TWalkSteps> walks;
      if (!testing::ReferenceSearch(
              store, method,
              [&](std::span<const std::int32_t> walk, std::span<const std::int32_t> steps,
                  std::int64_t) {
                walks.push_back({walk[0], {steps.begin(), steps.end()}});
              },
              100'000, ends) ||
          walks.empty()) {
        continue;
      }
      ++compared[method];
      const auto table = BuildWalkTable(store, method, ends, {}, SparseWalkTableBytes);
      ASSERT_TRUE(table);
      for (std::size_t line = 0; line < walks.size(); line += 1 + walks.size() / 20) {
        const TWalkSteps& walk = walks[line];
        ASSERT_EQ(table->LineOf(walk), TWalkCount(static_cast<unsigned long>(line)));
        for (std::size_t taken = 0; taken < walk.Connections.size(); ++taken) {
          const TWalkSteps prefix{walk.Start,
                                  {walk.Connections.begin(),
                                   walk.Connections.begin() + static_cast<std::ptrdiff_t>(taken)}};
          const auto begins = std::count_if(walks.begin(), walks.end(), [&](const TWalkSteps& w) {
            return w.Start == prefix.Start &&
                   w.Connections.size() >= prefix.Connections.size() &&
                   std::equal(prefix.Connections.begin(), prefix.Connections.end(),
                              w.Connections.begin());
          });
          ASSERT_EQ(table->WalksAfter(prefix), TWalkCount(static_cast<unsigned long>(begins)));
          // A beginning alone is none of the walks.
          EXPECT_FALSE(table->LineOf(prefix));
        }
      }
    }
  }
  for (const TSolveMethod method :
       {TSolveMethod::AllEdges, TSolveMethod::AllPoints, TSolveMethod::ShortestRoute}) {
    EXPECT_GT(compared[method], 20);
  }
}

TEST(WalkTable, BuiltOnlyWithinItsMemoryLimit) {
  const TGraphStore tenPoints = FoldedCompleteGraph(10, 2);
  EXPECT_LE(WalkTableBound(tenPoints, TSolveMethod::AllPoints), SparseWalkTableBytes);
  EXPECT_TRUE(BuildWalkTable(tenPoints, TSolveMethod::AllPoints, {}, {}));
  EXPECT_FALSE(BuildWalkTable(tenPoints, TSolveMethod::AllPoints, {}, {},
                              WalkTableBound(tenPoints, TSolveMethod::AllPoints) - 1));
  // Edge walks of 45 doubled pairs: 10 · 3^45 states, far beyond any limit; the solve
  // enumerates and is stopped here by its heartbeat.
  EXPECT_FALSE(BuildWalkTable(tenPoints, TSolveMethod::AllEdges, {}, {}));
  struct TStop {};
  class TStoppingView : public testing::TRecordingView {
   public:
    using TRecordingView::TRecordingView;
    void Heartbeat() override {
      if (++Beats == 3) throw TStop();
    }
    int Beats = 0;
  };
  TGraphStore store = tenPoints;
  TStoppingView view(TSolveMethod::AllEdges, testing::TAnswerMode::TableAtOnce);
  EXPECT_THROW(RunSolve(store, view), TStop);
  EXPECT_EQ(view.Beats, 3);
  EXPECT_FALSE(view.Solutions.Table);
  EXPECT_FALSE(view.Solutions.Lines.empty());
  for (const TConnection& c : store.Connections) EXPECT_FALSE(c.Used);
}

// An edge table with more states than its limit holds keeps cells only for the states it
// reaches, and gives up once they take more than SparseWalkTableBytes, however much more
// the limit would allow: finding that out must cost about a second, not minutes. The
// complete graph on seven points with an eighth point joined twice to one of them reaches
// some three million states, about twice what SparseWalkTableBytes holds. Its symmetry
// folds them into few classes, and where nauty is built in, the table over classes counts
// them after all: each Euler circuit of the complete graph (129,976,320, taken with a
// direction and up to where it starts) passes point 0 three times, at one of which the
// eighth point is visited over one of its two connections and back: 23 · 6 · 129,976,320
// walks, one for each of the 23 connections a circuit can start with.
TEST(WalkTable, SparseEdgeTableGivesUpPastItsOwnLimit) {
  std::vector<TConnectionSpec> connections;
  for (std::int32_t a = 0; a < 7; ++a) {
    for (std::int32_t b = a + 1; b < 7; ++b) connections.push_back({a, b});
  }
  connections.push_back({0, 7});
  connections.push_back({0, 7});
  const TGraphStore graph = MakeGraph(8, connections);
  const std::size_t bound = WalkTableBound(graph, TSolveMethod::AllEdges);
  // A cell for every state would take 384 MiB: one byte less keeps the table sparse.
  ASSERT_EQ(bound, std::size_t{384} << 20);
  EXPECT_FALSE(BuildEdgeTable(graph, {}, bound - 1));
  const auto table = BuildWalkTable(graph, TSolveMethod::AllEdges, {}, {}, bound - 1);
  if (!ClassTablesBuilt()) {
    EXPECT_FALSE(table);
    return;
  }
  ASSERT_TRUE(table);
  EXPECT_GT(table->Classes(), 0u);
  EXPECT_EQ(table->Count(), TWalkCount(23 * 6) * 129976320);
}

// Building a large table calls the heartbeat, which can stop it.
TEST(WalkTable, BuildingHeedsTheHeartbeat) {
  const TGraphStore k5 = FoldedCompleteGraph(5, 3);
  int beats = 0;
  struct TStop {};
  EXPECT_THROW(BuildWalkTable(k5, TSolveMethod::AllEdges, {},
                              [&] {
                                if (++beats == 5) throw TStop();
                              }),
               TStop);
  EXPECT_EQ(beats, 5);
}

}  // namespace
}  // namespace kantenfuchs
