// Complete outputs of both searches on small graphs whose walks can be worked out by hand.
#include "walk_searches.h"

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
};
void PrintTo(const SearchCase& c, std::ostream* os) {
  *os << c.label;
}

class SearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SearchTest, ReportsEveryWalkInOrder) {
  const SearchCase& c = GetParam();
  TGraphStore store = MakeGraph(c.points, c.connections);
  TRecordingView view(c.method);
  view.Shortest.Text = "earlier";
  view.Length.Text = "7";
  RunSolve(store, view);

  EXPECT_TRUE(view.Messages.empty());
  EXPECT_EQ(view.Solutions.Lines, c.solutions);
  EXPECT_EQ(view.Count.Text, std::to_string(c.solutions.size()));
  EXPECT_EQ(view.StartPoints.Lines, c.startPoints);
  EXPECT_EQ(view.Shortest.Text, c.shortest);
  EXPECT_EQ(view.Length.Text, c.length);
  EXPECT_EQ(store.RouteLength, 0);
  for (const TConnection& connection : store.Connections) EXPECT_FALSE(connection.Used);
  for (const TGraphPoint& point : store.Points) EXPECT_FALSE(point.Visited);
}

constexpr auto Edges = TSolveMethod::AllEdges;
constexpr auto Points = TSolveMethod::AllPoints;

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
            "0"},
        // Point 3 lies on no connection: it starts no walk and is on none.
        SearchCase{"EdgesTriangleAndLonePoint",
                   Edges,
                   4,
                   {{0, 1}, {1, 2}, {2, 0}},
                   {"0: Start=>0=>1=>2=>0", "1: Start=>0=>2=>1=>0", "2: Start=>1=>0=>2=>1",
                    "3: Start=>1=>2=>0=>1", "4: Start=>2=>1=>0=>2", "5: Start=>2=>0=>1=>2"},
                   {"0", "1", "2"},
                   "Start=>2=>0=>1=>2",
                   "0"},
        // Every point of a star with three rays has odd degree: no walk, outputs kept.
        SearchCase{
            "EdgesFourOddPoints", Edges, 4, {{0, 1}, {0, 2}, {0, 3}}, {}, {}, "earlier", "7"},
        // Which end is stored first does not matter to the search.
        SearchCase{"EdgesEndsStoredReversed",
                   Edges,
                   2,
                   {{1, 0}},
                   {"0: Start=>0=>1", "1: Start=>1=>0"},
                   {"0", "1"},
                   "Start=>1=>0",
                   "0"},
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
        // A best of 0 counts as none: the next walk always replaces it.
        SearchCase{"PointsZeroLengthsInARow",
                   Points,
                   3,
                   {{0, 1, 0}, {1, 2, 0}},
                   {"0: Start=>0=>1=>2", "1: Start=>2=>1=>0"},
                   {"0", "2"},
                   "Start=>2=>1=>0",
                   "0"},
        SearchCase{"PointsZeroBestReplaced",
                   Points,
                   3,
                   {{0, 1, 0}, {1, 2, 0}, {0, 2, 4}},
                   {"0: Start=>0=>1=>2", "1: Start=>0=>2=>1", "2: Start=>1=>0=>2",
                    "3: Start=>1=>2=>0", "4: Start=>2=>1=>0", "5: Start=>2=>0=>1"},
                   {"0", "1", "2"},
                   "Start=>2=>0=>1",
                   "4"},
        SearchCase{"PointsLengthWrapsAround",
                   Points,
                   3,
                   {{0, 1, 2147483647}, {1, 2, 1}},
                   {"0: Start=>0=>1=>2", "1: Start=>2=>1=>0"},
                   {"0", "2"},
                   "Start=>0=>1=>2",
                   "-2147483648"},
        SearchCase{"PointsLonePointBlocksAll",
                   Points,
                   4,
                   {{0, 1}, {1, 2}, {2, 0}},
                   {},
                   {},
                   "earlier",
                   "7"}),
    [](const auto& info) { return std::string(info.param.label); });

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
