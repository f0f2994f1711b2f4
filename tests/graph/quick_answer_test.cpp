// The answer a small table gives at once must be the one "Solve" shows: the same count,
// start points and shortest walk, for every method; a refused graph, a route without its
// ends and a graph too large for a quick table are told apart.
#include "tables/quick_answer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_view.h"

namespace kantenfuchs {
namespace {

using testing::MakeGraph;
using testing::TRecordingView;

struct TQuickCase {
  const char* Name;
  TGraphStore Graph;
  TSolveMethod Method;
  TRouteEnds Ends;
};

TGraphStore House() {
  return MakeGraph(5, {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}, {2, 4}, {3, 4}});
}

TGraphStore Koenigsberg() {
  return MakeGraph(4, {{0, 1}, {0, 1}, {0, 2}, {0, 2}, {0, 3}, {1, 3}, {2, 3}});
}

/// A path of four points with lengths that make one route shorter than the others.
TGraphStore WeightedSquare() {
  return MakeGraph(4, {{0, 1, 5}, {1, 2, 1}, {2, 3, 1}, {3, 0, 9}, {0, 2, 2}});
}

class QuickAnswerTest : public ::testing::TestWithParam<TQuickCase> {};

TEST_P(QuickAnswerTest, GivesWhatTheSolveShows) {
  const TQuickCase& c = GetParam();
  TRecordingView view(c.Method, testing::TAnswerMode::Enumerate);
  view.Ends = c.Ends;
  TGraphStore solved = c.Graph;
  RunSolve(solved, view);

  const std::optional<TQuickAnswer> answer = QuickAnswer(c.Graph, c.Method, c.Ends);
  ASSERT_TRUE(answer.has_value());
  ASSERT_FALSE(answer->Refusal.has_value());
  ASSERT_NE(answer->Table, nullptr);
  EXPECT_EQ(CountText(answer->Table->Count()), view.Count.Text);
  std::vector<std::string> starts;
  for (std::int32_t point : answer->StartPoints) starts.push_back(c.Graph.Points[point].Name);
  EXPECT_EQ(starts, view.StartPoints.Lines);
  ASSERT_EQ(answer->Shortest.has_value(), !view.Shortest.Text.empty());
  if (answer->Shortest) {
    EXPECT_EQ(std::to_string(answer->Shortest->Length), view.Length.Text);
    TTableWalk walk;
    answer->Table->Walk(answer->Shortest->Line, walk);
    EXPECT_EQ((TWalk{walk.Points, c.Graph.Points}.RouteText()), view.Shortest.Text);
  }
  // Every walk by its number, in the order the solve lists them.
  const std::vector<TWalkSteps> listed = view.Solutions.AllSteps();
  ASSERT_EQ(CountOf(listed.size()), answer->Table->Count());
  TTableWalk walk;
  for (std::size_t k = 0; k < listed.size(); ++k) {
    answer->Table->Walk(CountOf(k), walk);
    EXPECT_EQ(walk.Points.front(), listed[k].Start) << k;
    EXPECT_EQ(walk.Connections, listed[k].Connections) << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, QuickAnswerTest,
    ::testing::Values(
        TQuickCase{"HouseEdgeWalks", House(), TSolveMethod::AllEdges, {}},
        TQuickCase{"HousePointWalks", House(), TSolveMethod::AllPoints, {}},
        TQuickCase{"HouseRoutes", House(), TSolveMethod::ShortestRoute, {0, 4}},
        TQuickCase{"KoenigsbergHasNoEdgeWalk", Koenigsberg(), TSolveMethod::AllEdges, {}},
        TQuickCase{"KoenigsbergPointWalks", Koenigsberg(), TSolveMethod::AllPoints, {}},
        TQuickCase{"WeightedRoutes", WeightedSquare(), TSolveMethod::ShortestRoute, {0, 3}},
        TQuickCase{"WeightedPointWalks", WeightedSquare(), TSolveMethod::AllPoints, {}}),
    [](const ::testing::TestParamInfo<TQuickCase>& info) { return info.param.Name; });

TEST(QuickAnswerLimits, RefusedGraphNamesTheMessage) {
  TGraphStore noGraph;
  const auto empty = QuickAnswer(noGraph, TSolveMethod::AllEdges, {});
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(empty->Refusal, NoGraphMessage);
  EXPECT_EQ(empty->Table, nullptr);

  TGraphStore loop = MakeGraph(2, {{0, 1}, {1, 1}});
  const auto refused = QuickAnswer(loop, TSolveMethod::AllPoints, {});
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->Refusal, InvalidConnectionsMessage);
}

TEST(QuickAnswerLimits, RouteWithoutBothEndsSearchesNothing) {
  for (const TRouteEnds ends : {TRouteEnds{-1, 2}, TRouteEnds{0, -1}, TRouteEnds{0, 5}}) {
    const auto answer = QuickAnswer(House(), TSolveMethod::ShortestRoute, ends);
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->Refusal.has_value());
    EXPECT_EQ(answer->Table, nullptr);
    EXPECT_TRUE(answer->StartPoints.empty());
  }
}

TEST(QuickAnswerLimits, LargeGraphNeedsTheSolve) {
  // Every pair of nine points joined: far more states than a quick table holds.
  std::vector<testing::TConnectionSpec> pairs;
  for (std::int32_t a = 0; a < 9; ++a) {
    for (std::int32_t b = a + 1; b < 9; ++b) pairs.push_back({a, b, 1});
  }
  const TGraphStore complete = MakeGraph(9, pairs);
  EXPECT_FALSE(QuickAnswer(complete, TSolveMethod::AllEdges, {}).has_value());
  // The same graph's point walks fit: 9·2^9 states.
  EXPECT_TRUE(QuickAnswer(complete, TSolveMethod::AllPoints, {}).has_value());
  // With no room at all nothing is quick.
  EXPECT_FALSE(QuickAnswer(House(), TSolveMethod::AllEdges, {}, 0).has_value());
}

}  // namespace
}  // namespace kantenfuchs
