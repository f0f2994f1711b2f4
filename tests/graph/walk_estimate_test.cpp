// The estimate of the number of walks, held against graphs whose walks the walk tables count
// exactly: over a fixed set of seeds the estimates scatter around the count as much as
// their stated uncertainty says, and graphs without walks give exactly 0.
#include "estimate/walk_estimate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "graph_file_io.h"
#include "recording_view.h"
#include "store_file.h"
#include "tables/walk_table.h"

namespace kantenfuchs {
namespace {

using testing::MakeGraph;
using testing::TConnectionSpec;

constexpr auto Edges = TSolveMethod::AllEdges;
constexpr auto Points = TSolveMethod::AllPoints;
constexpr auto Routes = TSolveMethod::ShortestRoute;

/// The complete graph on `points` points with every pair joined `fold` times.
TGraphStore CompleteGraph(std::int32_t points, std::int32_t fold = 1) {
  std::vector<TConnectionSpec> connections;
  for (std::int32_t a = 0; a < points; ++a) {
    for (std::int32_t b = a + 1; b < points; ++b) {
      for (std::int32_t i = 0; i < fold; ++i) connections.push_back({a, b});
    }
  }
  return MakeGraph(points, connections);
}

TGraphStore House() {
  TGraphStore store;
  LoadHousePreset(store);
  return store;
}

TGraphStore Example(const std::string& file) {
  TFileError error;
  const std::optional<TGraphFile> graph =
      ReadGraphFile(std::filesystem::path(KANTENFUCHS_EXAMPLES_DIR) / file, WindowLimits, error);
  if (!graph) throw std::runtime_error(error.Text());
  TGraphStore store;
  BuildStore(*graph, store);
  return store;
}

/// The house with `lone` points joined to nothing: beyond 64 points the search has no
/// prunes, and neither has the estimate; the probes meet dead ends.
TGraphStore HouseWithLonePoints(std::int32_t lone) {
  TGraphStore store = House();
  for (std::int32_t p = 0; p < lone; ++p) store.Points.push_back({std::to_string(5 + p)});
  return store;
}

/// The number of walks the solve shows, from a walk table or by listing them.
long double ExactCount(const TGraphStore& graph, TSolveMethod method, TRouteEnds ends) {
  TGraphStore store = graph;
  testing::TRecordingView view(method, testing::TAnswerMode::TableAtOnce);
  view.Ends = ends;
  RunSolve(store, view);
  return std::stold(view.Count.Text);
}

struct EstimateCase {
  const char* label;
  std::function<TGraphStore()> graph;
  TSolveMethod method;
  TRouteEnds ends = {};
};
void PrintTo(const EstimateCase& c, std::ostream* os) {
  *os << c.label;
}

constexpr std::uint64_t Seeds = 20;

class EstimateTest : public ::testing::TestWithParam<EstimateCase> {};

// Over 20 seeds the count lies within three stated standard errors of the estimate in all
// but a few, the estimates' mean is within a few percent of it, and the estimates scatter
// about as much as their stated standard error says.
TEST_P(EstimateTest, HitsTheExactCountWithinItsUncertainty) {
  const EstimateCase& c = GetParam();
  const TGraphStore store = c.graph();
  const long double exact = ExactCount(store, c.method, c.ends);
  ASSERT_GT(exact, 0);
  std::uint64_t within = 0;
  long double sum = 0;
  long double squares = 0;
  long double errors = 0;
  for (std::uint64_t seed = 1; seed <= Seeds; ++seed) {
    const std::optional<TWalkEstimate> e =
        EstimateWalks(store, c.method, c.ends, DefaultEstimateProbes, seed);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Probes, DefaultEstimateProbes);
    EXPECT_EQ(e->Seed, seed);
    EXPECT_NEAR(static_cast<double>(e->RelativeUncertainty),
                static_cast<double>(e->StandardError / e->Value), 1e-12);
    if (std::fabs(e->Value - exact) <= 3 * e->StandardError) ++within;
    sum += e->Value;
    squares += e->Value * e->Value;
    errors += e->StandardError;
  }
  EXPECT_GE(within, Seeds - 2);
  const long double mean = sum / Seeds;
  EXPECT_NEAR(static_cast<double>(mean / exact), 1.0, 0.03) << static_cast<double>(mean);
  // The scatter of the estimates against the standard error they state (equal for a tree
  // whose probes all give the same product).
  const long double scatter =
      std::sqrt(std::fmax(squares / Seeds - mean * mean, 0.0L) * Seeds / (Seeds - 1));
  const long double stated = errors / Seeds;
  if (stated == 0) {
    EXPECT_LE(scatter, exact * 1e-15);
  } else {
    EXPECT_GT(scatter / stated, 0.5) << static_cast<double>(scatter);
    EXPECT_LT(scatter / stated, 2.0) << static_cast<double>(scatter);
  }
}

INSTANTIATE_TEST_SUITE_P(
    KnownCounts, EstimateTest,
    ::testing::Values(
        EstimateCase{"HouseEdges", House, Edges}, EstimateCase{"HousePoints", House, Points},
        EstimateCase{"HouseRoutes", House, Routes, {0, 4}},
        EstimateCase{"K7Edges", [] { return CompleteGraph(7); }, Edges},
        EstimateCase{"K7Points", [] { return CompleteGraph(7); }, Points},
        EstimateCase{"DoubledK10Points", [] { return CompleteGraph(10, 2); }, Points},
        EstimateCase{"DoubledK10Routes", [] { return CompleteGraph(10, 2); }, Routes, {2, 7}},
        EstimateCase{"K5Edges", [] { return Example("k5.graphml"); }, Edges},
        EstimateCase{"K5Points", [] { return Example("k5.graphml"); }, Points},
        EstimateCase{"KoenigsbergPoints", [] { return Example("koenigsberg.graphml"); }, Points},
        EstimateCase{
            "KoenigsbergRoutes", [] { return Example("koenigsberg.graphml"); }, Routes, {1, 2}},
        EstimateCase{"PetersenPoints", [] { return Example("petersen.graphml"); }, Points},
        EstimateCase{"PetersenRoutes", [] { return Example("petersen.graphml"); }, Routes, {0, 9}},
        EstimateCase{"RauteEdges", [] { return Example("raute.graphml"); }, Edges},
        EstimateCase{"RautePoints", [] { return Example("raute.graphml"); }, Points},
        EstimateCase{"WindmuehleEdges", [] { return Example("windmuehle.graphml"); }, Edges},
        EstimateCase{
            "WindmuehleRoutes", [] { return Example("windmuehle.graphml"); }, Routes, {1, 4}},
        EstimateCase{"WuerfelPoints", [] { return Example("wuerfel.graphml"); }, Points},
        EstimateCase{"WuerfelRoutes", [] { return Example("wuerfel.graphml"); }, Routes, {0, 7}},
        EstimateCase{"HouseAmongLonePointsEdges", [] { return HouseWithLonePoints(60); }, Edges},
        EstimateCase{
            "HouseAmongLonePointsRoutes", [] { return HouseWithLonePoints(60); }, Routes, {1, 4}}),
    [](const auto& info) { return std::string(info.param.label); });

struct NoWalkCase {
  const char* label;
  std::function<TGraphStore()> graph;
  TSolveMethod method;
  TRouteEnds ends = {};
};
void PrintTo(const NoWalkCase& c, std::ostream* os) {
  *os << c.label;
}

class NoWalkEstimateTest : public ::testing::TestWithParam<NoWalkCase> {};

// A graph without walks gives exactly 0, whether the search rules out every start point or
// every probe runs into a dead end.
TEST_P(NoWalkEstimateTest, GivesExactlyZero) {
  const NoWalkCase& c = GetParam();
  const TGraphStore store = c.graph();
  ASSERT_EQ(ExactCount(store, c.method, c.ends), 0);
  const std::optional<TWalkEstimate> e = EstimateWalks(store, c.method, c.ends);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Value, 0);
  EXPECT_EQ(e->StandardError, 0);
  EXPECT_EQ(e->RelativeUncertainty, 0);
  EXPECT_EQ(e->Probes, DefaultEstimateProbes);
}

/// Two triangles, 0-1-2 and 3-4-5: the graph falls apart.
TGraphStore TwoTriangles() {
  return MakeGraph(6, {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}});
}

INSTANTIATE_TEST_SUITE_P(
    NoWalks, NoWalkEstimateTest,
    ::testing::Values(
        NoWalkCase{"KoenigsbergEdges", [] { return Example("koenigsberg.graphml"); }, Edges},
        NoWalkCase{"PetersenEdges", [] { return Example("petersen.graphml"); }, Edges},
        NoWalkCase{"TwoTrianglesEdges", TwoTriangles, Edges},
        NoWalkCase{"TwoTrianglesPoints", TwoTriangles, Points},
        NoWalkCase{"TwoTrianglesRoutes", TwoTriangles, Routes, {0, 4}},
        // Connected, but a probe through every point always runs into a dead end.
        NoWalkCase{"WindmuehlePoints", [] { return Example("windmuehle.graphml"); }, Points},
        NoWalkCase{"HouseAmongLonePointsPoints", [] { return HouseWithLonePoints(60); }, Points}),
    [](const auto& info) { return std::string(info.param.label); });

struct UniformCase {
  const char* label;
  TGraphStore graph;
  TSolveMethod method;
  TRouteEnds ends;
  long double count;
};
void PrintTo(const UniformCase& c, std::ostream* os) {
  *os << c.label;
}

class UniformTreeTest : public ::testing::TestWithParam<UniformCase> {};

// Where the search's prunes leave no branch without a walk and every walk behind the same
// number of choices, every probe gives the count: no spread. A probe that enters a branch
// the search skips meets dead ends and spreads; one that skips a branch the search enters
// misses walks.
TEST_P(UniformTreeTest, EveryProbeGivesTheCount) {
  const UniformCase& c = GetParam();
  ASSERT_EQ(ExactCount(c.graph, c.method, c.ends), c.count);
  for (const std::uint64_t seed : {1u, 2u, 3u}) {
    const std::optional<TWalkEstimate> e = EstimateWalks(c.graph, c.method, c.ends, 1000, seed);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Value, c.count) << static_cast<double>(e->Value);
    EXPECT_EQ(e->StandardError, 0) << static_cast<double>(e->StandardError);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Uniform, UniformTreeTest,
    ::testing::Values(
        // A tail 0-1-2 and a triangle 2-3-4: from 2 the search leaves the tail, its only
        // way back, for last.
        UniformCase{"TailAndTriangleEdges",
                    MakeGraph(5, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 2}}),
                    Edges,
                    {},
                    4},
        // A point joined to nothing is no start of an edge walk.
        UniformCase{
            "TriangleAndALonePointEdges", MakeGraph(4, {{0, 1}, {1, 2}, {2, 0}}), Edges, {}, 6},
        // From 1 the route to 2 does not step aside to 3, a dead end.
        UniformCase{
            "RoutePastASideBranch", MakeGraph(4, {{0, 1}, {1, 2}, {1, 3}}), Routes, {0, 2}, 1},
        UniformCase{"RingPoints",
                    MakeGraph(6, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 0}}),
                    Points,
                    {},
                    12}),
    [](const auto& info) { return std::string(info.param.label); });

// Two probes are enough for a spread: the standard error rests on both of them. The edge
// walks of the complete graph on seven points differ in their products.
TEST(Estimate, TwoProbesGiveASpread) {
  const TGraphStore store = CompleteGraph(7);
  std::uint64_t spread = 0;
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    const std::optional<TWalkEstimate> e = EstimateWalks(store, Edges, {}, 2, seed);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Probes, 2u);
    if (e->StandardError > 0) ++spread;
  }
  EXPECT_GE(spread, 5u);
}

// Where the solve refuses the graph, or a route has an end that is no point, there is no
// estimate.
TEST(Estimate, NoneWhereTheSolveRefusesTheGraph) {
  TGraphStore unset = House();
  unset.Connections[3].ToPoint = -1;
  for (const auto& [label, store] :
       {std::pair{"no points", TGraphStore{}}, std::pair{"no connections", MakeGraph(3, {})},
        std::pair{"an unset end", unset}}) {
    for (const TSolveMethod method : {Edges, Points, Routes}) {
      EXPECT_FALSE(EstimateWalks(store, method, {0, 1})) << label;
    }
  }
  for (const TRouteEnds ends : {TRouteEnds{-1, 4}, TRouteEnds{0, -1}, TRouteEnds{0, 5}}) {
    EXPECT_FALSE(EstimateWalks(House(), Routes, ends)) << ends.From << " " << ends.To;
  }
}

// The seed decides every random choice: the same seed gives the same figures, another seed
// others. Fewer than two probes give no spread and are raised to two.
TEST(Estimate, TheSeedMakesItRepeatable) {
  const TGraphStore store = CompleteGraph(7);
  const std::optional<TWalkEstimate> first = EstimateWalks(store, Edges, {}, 500, 42);
  const std::optional<TWalkEstimate> again = EstimateWalks(store, Edges, {}, 500, 42);
  const std::optional<TWalkEstimate> other = EstimateWalks(store, Edges, {}, 500, 43);
  ASSERT_TRUE(first && again && other);
  EXPECT_EQ(first->Value, again->Value);
  EXPECT_EQ(first->StandardError, again->StandardError);
  EXPECT_NE(first->Value, other->Value);
  EXPECT_EQ(first->Probes, 500u);
  EXPECT_EQ(EstimateWalks(store, Edges, {}, 0, 42)->Probes, 2u);
}

// Two points joined a thousand times, the most connections the command line reads, have
// 2 * 1000! edge walks (about 8e2567): each probe's product is that, and its square is
// beyond long double's range; the estimate still gives it, with no spread.
TEST(Estimate, CountsBeyondTheRangeOfASquare) {
  const TGraphStore store = MakeGraph(2, std::vector<TConnectionSpec>(1000, {0, 1}));
  const auto table = BuildWalkTable(store, Edges, {}, {});
  ASSERT_TRUE(table);
  const long double exact = ApproximateCount(table->Count());
  ASSERT_GT(std::log10(exact), 2567);
  const std::optional<TWalkEstimate> e = EstimateWalks(store, Edges, {}, 100);
  ASSERT_TRUE(e);
  EXPECT_NEAR(static_cast<double>(e->Value / exact), 1.0, 1e-12);
  EXPECT_EQ(e->StandardError, 0);
}

// The window estimates while its search is under way: the marks of a walk half built, on
// points, connections and the path, change none of the figures.
TEST(Estimate, IgnoresTheMarksOfASearchUnderWay) {
  const TGraphStore clean = CompleteGraph(7);
  TGraphStore marked = clean;
  marked.Path = {0, 3, 5};
  marked.PathConnections = {2, 16};
  for (const std::int32_t p : marked.Path)
    marked.Points[static_cast<std::size_t>(p)].Visited = true;
  for (const std::int32_t c : marked.PathConnections) {
    marked.Connections[static_cast<std::size_t>(c)].Used = true;
  }
  marked.SolutionCount = 12345;
  marked.RouteLength = 2;
  marked.BestLength = 7;
  for (const TSolveMethod method : {Edges, Points, Routes}) {
    const std::optional<TWalkEstimate> expected = EstimateWalks(clean, method, {0, 6}, 500);
    const std::optional<TWalkEstimate> e = EstimateWalks(marked, method, {0, 6}, 500);
    ASSERT_TRUE(expected && e);
    EXPECT_EQ(e->Value, expected->Value) << static_cast<int>(method);
    EXPECT_EQ(e->StandardError, expected->StandardError) << static_cast<int>(method);
  }
}

// A heartbeat comes now and then, and an exception from it ends the estimate.
TEST(Estimate, AHeartbeatCanStopIt) {
  int beats = 0;
  EXPECT_TRUE(EstimateWalks(House(), Edges, {}, 10000, 1, [&beats] { ++beats; }));
  EXPECT_GT(beats, 0);
  EXPECT_THROW(
      EstimateWalks(House(), Edges, {}, 10000, 1, [] { throw std::runtime_error("stop"); }),
      std::runtime_error);
}

}  // namespace
}  // namespace kantenfuchs
