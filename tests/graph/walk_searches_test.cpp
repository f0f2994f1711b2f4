// Complete outputs of both searches on small graphs whose walks can be worked out by hand.
#include "search/walk_searches.h"

#include <gtest/gtest.h>

#include "recording_view.h"

namespace kantenfuchs {
namespace {

using testing::MakeGraph;
using testing::TConnectionSpec;
using testing::TRecordingView;
using Lines = std::vector<std::string>;

struct SearchCase {
  const char* label;
  TSolveMethod method;
  std::int32_t points;
  std::vector<TConnectionSpec> connections;
  Lines solutions;
  Lines startPoints;
  std::string shortest;  // Edit9 after the solve
  std::string length;    // Edit8 after the solve
  TRouteEnds ends = {};  // a and b of the route search
};
void PrintTo(const SearchCase& c, std::ostream* os) {
  *os << c.label;
}

class SearchTest : public ::testing::TestWithParam<SearchCase> {};

// Each case is solved by the searches and from a walk table, in order and at once.
TEST_P(SearchTest, ReportsEveryWalkInOrder) {
  const SearchCase& c = GetParam();
  for (const testing::TAnswerMode mode : testing::AllAnswerModes) {
    SCOPED_TRACE(testing::ModeName(mode));
    TGraphStore store = MakeGraph(c.points, c.connections);
    TRecordingView view(c.method, mode);
    view.Ends = c.ends;
    view.Shortest.Text = "earlier";
    view.Length.Text = "7";
    RunSolve(store, view);

    EXPECT_TRUE(view.Messages.empty());
    EXPECT_EQ(view.Solutions.AllLines(), c.solutions);
    EXPECT_EQ(view.Count.Text, std::to_string(c.solutions.size()));
    EXPECT_EQ(view.StartPoints.Lines, c.startPoints);
    EXPECT_EQ(view.Shortest.Text, c.shortest);
    EXPECT_EQ(view.Length.Text, c.length);
    EXPECT_EQ(store.RouteLength, 0);
    for (const TConnection& connection : store.Connections) EXPECT_FALSE(connection.Used);
    for (const TGraphPoint& point : store.Points) EXPECT_FALSE(point.Visited);
  }
}

constexpr auto Edges = TSolveMethod::AllEdges;
constexpr auto Points = TSolveMethod::AllPoints;
constexpr auto Routes = TSolveMethod::ShortestRoute;

INSTANTIATE_TEST_SUITE_P(
    SmallGraphs, SearchTest,
    ::testing::Values(
        SearchCase{
            "EdgesParallelPair",
            Edges,
            2,
            {{0, 1}, {0, 1}},
            {"0: Start=>0=>1=>0", "1: Start=>0=>1=>0", "2: Start=>1=>0=>1", "3: Start=>1=>0=>1"},
            {"0", "1"},
            "Start=>1=>0=>1",
            "2"},
        // Point 3 lies on no connection: it starts no walk and is on none.
        SearchCase{"EdgesTriangleAndLonePoint",
                   Edges,
                   4,
                   {{0, 1}, {1, 2}, {2, 0}},
                   {"0: Start=>0=>1=>2=>0", "1: Start=>0=>2=>1=>0", "2: Start=>1=>0=>2=>1",
                    "3: Start=>1=>2=>0=>1", "4: Start=>2=>1=>0=>2", "5: Start=>2=>0=>1=>2"},
                   {"0", "1", "2"},
                   "Start=>2=>0=>1=>2",
                   "3"},
        // "Strecke" shows the length of the walk, the sum of all connections, wrapping
        // at 32 bits as point walks do; the last walk found is shown, as before.
        SearchCase{
            "EdgesLengthIsTheWrappedSum",
            Edges,
            2,
            {{0, 1, 2147483647}, {1, 0, 2}},
            {"0: Start=>0=>1=>0", "1: Start=>0=>1=>0", "2: Start=>1=>0=>1", "3: Start=>1=>0=>1"},
            {"0", "1"},
            "Start=>1=>0=>1",
            "-2147483647"},
        // Every point of a star with three rays has odd degree: no walk, and the shortest
        // walk of the solve before is gone.
        SearchCase{"EdgesFourOddPoints", Edges, 4, {{0, 1}, {0, 2}, {0, 3}}, {}, {}, "", ""},
        // Which end is stored first does not matter to the search.
        SearchCase{"EdgesEndsStoredReversed",
                   Edges,
                   2,
                   {{1, 0}},
                   {"0: Start=>0=>1", "1: Start=>1=>0"},
                   {"0", "1"},
                   "Start=>1=>0",
                   "1"},
        SearchCase{"PointsParallelLengths",
                   Points,
                   2,
                   {{0, 1, 1}, {0, 1, 5}},
                   {"0: Start=>0=>1", "1: Start=>0=>1", "2: Start=>1=>0", "3: Start=>1=>0"},
                   {"0", "1"},
                   "Start=>0=>1",
                   "1"},
        // The later walk of the same length -1 does not replace the first.
        SearchCase{"PointsNegativeLength",
                   Points,
                   3,
                   {{0, 1, -2}, {1, 2, 3}, {0, 2, 1}},
                   {"0: Start=>0=>1=>2", "1: Start=>0=>2=>1", "2: Start=>1=>0=>2",
                    "3: Start=>1=>2=>0", "4: Start=>2=>1=>0", "5: Start=>2=>0=>1"},
                   {"0", "1", "2"},
                   "Start=>1=>0=>2",
                   "-1"},
        // A best of 0 is a best like any other: the later walk of the same length 0 does not
        // replace the first.
        SearchCase{"PointsZeroLengthsInARow",
                   Points,
                   3,
                   {{0, 1, 0}, {1, 2, 0}},
                   {"0: Start=>0=>1=>2", "1: Start=>2=>1=>0"},
                   {"0", "2"},
                   "Start=>0=>1=>2",
                   "0"},
        // Nor does a longer one.
        SearchCase{"PointsZeroBestStays",
                   Points,
                   3,
                   {{0, 1, 0}, {1, 2, 0}, {0, 2, 4}},
                   {"0: Start=>0=>1=>2", "1: Start=>0=>2=>1", "2: Start=>1=>0=>2",
                    "3: Start=>1=>2=>0", "4: Start=>2=>1=>0", "5: Start=>2=>0=>1"},
                   {"0", "1", "2"},
                   "Start=>0=>1=>2",
                   "0"},
        // A walk of length 0 found after longer ones replaces them, and stays.
        SearchCase{"PointsZeroAfterLongerWalks",
                   Points,
                   3,
                   {{0, 2, 5}, {1, 2, 0}, {0, 1, 0}},
                   {"0: Start=>0=>2=>1", "1: Start=>0=>1=>2", "2: Start=>1=>2=>0",
                    "3: Start=>1=>0=>2", "4: Start=>2=>0=>1", "5: Start=>2=>1=>0"},
                   {"0", "1", "2"},
                   "Start=>0=>1=>2",
                   "0"},
        SearchCase{"PointsLengthWrapsAround",
                   Points,
                   3,
                   {{0, 1, 2147483647}, {1, 2, 1}},
                   {"0: Start=>0=>1=>2", "1: Start=>2=>1=>0"},
                   {"0", "2"},
                   "Start=>0=>1=>2",
                   "-2147483648"},
        SearchCase{"PointsLonePointBlocksAll", Points, 4, {{0, 1}, {1, 2}, {2, 0}}, {}, {}, "", ""},
        // Parallel connections give separate routes, each measured by its own connection.
        SearchCase{"RoutesParallelLengths",
                   Routes,
                   2,
                   {{0, 1, 1}, {0, 1, 5}},
                   {"0: Start=>0=>1", "1: Start=>0=>1"},
                   {"0"},
                   "Start=>0=>1",
                   "1",
                   {0, 1}},
        // A route ends where it first reaches b; a point off every route does not matter.
        SearchCase{"RoutesEndAtBPastALonePoint",
                   Routes,
                   4,
                   {{0, 1}, {1, 2}, {2, 0}},
                   {"0: Start=>0=>1", "1: Start=>0=>2=>1"},
                   {"0"},
                   "Start=>0=>1",
                   "1",
                   {0, 1}},
        SearchCase{"RoutesFromAPointToItself",
                   Routes,
                   3,
                   {{0, 1}, {1, 2}, {2, 0}},
                   {"0: Start=>1"},
                   {"1"},
                   "Start=>1",
                   "0",
                   {1, 1}},
        SearchCase{
            "RoutesUnreachableEnd", Routes, 4, {{0, 1}, {1, 2}, {2, 0}}, {}, {}, "", "", {0, 3}},
        // The later route of the same length 1 does not replace the first.
        SearchCase{"RoutesNegativeLength",
                   Routes,
                   3,
                   {{0, 1, -2}, {1, 2, 3}, {0, 2, 1}},
                   {"0: Start=>0=>1=>2", "1: Start=>0=>2"},
                   {"0"},
                   "Start=>0=>1=>2",
                   "1",
                   {0, 2}},
        // A route of length 0 stays the shortest.
        SearchCase{"RoutesZeroBestStays",
                   Routes,
                   3,
                   {{0, 1, 0}, {1, 2, 0}, {0, 2, 4}},
                   {"0: Start=>0=>1=>2", "1: Start=>0=>2"},
                   {"0"},
                   "Start=>0=>1=>2",
                   "0",
                   {0, 2}},
        // A route of length 0 found after a longer one replaces it.
        SearchCase{"RoutesZeroFoundLater",
                   Routes,
                   3,
                   {{0, 2, 5}, {0, 1, 0}, {1, 2, 0}},
                   {"0: Start=>0=>2", "1: Start=>0=>1=>2"},
                   {"0"},
                   "Start=>0=>1=>2",
                   "0",
                   {0, 2}},
        SearchCase{"RoutesLengthWrapsAround",
                   Routes,
                   3,
                   {{0, 1, 2147483647}, {1, 2, 1}},
                   {"0: Start=>0=>1=>2"},
                   {"0"},
                   "Start=>0=>1=>2",
                   "-2147483648",
                   {0, 2}},
        // Routes go backwards along a connection as well: b before a in index order.
        SearchCase{"RoutesTowardsALowerIndex",
                   Routes,
                   3,
                   {{0, 1, 2}, {1, 2, 3}},
                   {"0: Start=>2=>1=>0"},
                   {"2"},
                   "Start=>2=>1=>0",
                   "5",
                   {2, 0}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(WalkSearches, PresetRoutesFromTheFloorToTheRoof) {
  TGraphStore store;
  LoadHousePreset(store);
  TRecordingView view(Routes);
  view.Ends = {0, 4};
  RunSolve(store, view);
  ASSERT_FALSE(view.Solutions.Lines.empty());
  EXPECT_EQ(view.Solutions.Lines.front(), "0: Start=>0=>1=>2=>3=>4");
  for (const std::string& line : view.Solutions.Lines) {
    EXPECT_NE(line.find(": Start=>0=>"), std::string::npos) << line;
    EXPECT_EQ(line.back(), '4') << line;
  }
  EXPECT_EQ(view.StartPoints.Lines, Lines{"0"});
  EXPECT_EQ(view.Shortest.Text, "Start=>0=>2=>4");
  EXPECT_EQ(view.Length.Text, "2");
}

// With a or b not chosen the third option searches nothing: the outputs stay cleared.
TEST(WalkSearches, RoutesNeedBothEnds) {
  for (const TRouteEnds ends : {TRouteEnds{-1, 4}, TRouteEnds{0, -1}, TRouteEnds{0, 5}}) {
    TGraphStore store;
    LoadHousePreset(store);
    TRecordingView view(Routes);
    view.Ends = ends;
    view.Shortest.Text = "earlier";
    RunSolve(store, view);
    EXPECT_TRUE(view.Solutions.Lines.empty());
    EXPECT_EQ(view.Count.Text, "");
    EXPECT_EQ(view.Shortest.Text, "");
  }
}

TEST(WalkSearches, PresetEdgeWalksStartAtTheTwoOddPoints) {
  TGraphStore store;
  LoadHousePreset(store);
  TRecordingView view(Edges);
  RunSolve(store, view);
  ASSERT_EQ(view.Solutions.Lines.size(), 88u);
  for (std::size_t i = 0; i < 88; ++i) {
    const std::string& line = view.Solutions.Lines[i];
    const std::string prefix = std::to_string(i) + ": Start=>" + (i < 44 ? "0" : "1") + "=>";
    EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;
    // Nine points: the start and one per connection.
    EXPECT_EQ(std::count(line.begin(), line.end(), '>'), 9) << line;
  }
}

}  // namespace
}  // namespace kantenfuchs
