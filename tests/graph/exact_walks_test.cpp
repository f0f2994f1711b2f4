// Every walk a solve reports carries the connections it takes, in every answer mode, and
// they are the very connections of the walk the plain search finds at its place: on graphs
// with parallel connections, the points alone do not tell them.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "graph_store.h"
#include "search/memory_outputs.h"
#include "recording_view.h"
#include "reference_search.h"
#include "search/solve_run.h"
#include "walk_steps.h"

namespace kantenfuchs {
namespace {

using testing::AllAnswerModes;
using testing::MakeGraph;
using testing::ModeName;
using testing::TAnswerMode;
using testing::TRecordingView;

/// A recording view whose Edit9 keeps the shortest walk with its connections.
class TStepsView : public TRecordingView {
 public:
  using TRecordingView::TRecordingView;
  TTextField& Edit9() override { return Shortest9; }
  TRouteField Shortest9;
};

/// The house with the connection between 0 and 1 doubled: every point has even degree.
TGraphStore HouseWithDoubledConnection() {
  TGraphStore store;
  LoadHousePreset(store);
  TConnection doubled = store.Connections[0];
  doubled.Name = std::to_string(store.Connections.size());
  doubled.Length = 2;
  store.Connections.push_back(doubled);
  return store;
}

struct TCase {
  std::string Name;
  TGraphStore Graph;
  TSolveMethod Method;
  TRouteEnds Ends = {};
};

std::vector<TCase> Cases() {
  const TGraphStore three = MakeGraph(2, {{0, 1, 3}, {0, 1, 1}, {0, 1, 2}});
  const TGraphStore house = HouseWithDoubledConnection();
  // A square 0-1-2-3 whose sides 0-1 and 2-3 are doubled, the copies shorter.
  const TGraphStore square =
      MakeGraph(4, {{0, 1, 5}, {1, 2, 1}, {2, 3, 4}, {3, 0, 1}, {0, 1, 2}, {2, 3, 3}});
  // Every pair of four points joined twice.
  std::vector<testing::TConnectionSpec> doubled;
  for (std::int32_t copy = 0; copy < 2; ++copy) {
    for (std::int32_t a = 0; a < 4; ++a) {
      for (std::int32_t b = a + 1; b < 4; ++b) doubled.push_back({a, b, 1 + a + b + copy});
    }
  }
  const TGraphStore complete = MakeGraph(4, doubled);
  return {
      {"three between two, edges", three, TSolveMethod::AllEdges},
      {"three between two, points", three, TSolveMethod::AllPoints},
      {"three between two, route", three, TSolveMethod::ShortestRoute, {1, 0}},
      {"house doubled, edges", house, TSolveMethod::AllEdges},
      {"house doubled, points", house, TSolveMethod::AllPoints},
      {"house doubled, route", house, TSolveMethod::ShortestRoute, {4, 1}},
      {"square doubled, points", square, TSolveMethod::AllPoints},
      {"square doubled, route", square, TSolveMethod::ShortestRoute, {0, 2}},
      {"complete doubled, edges", complete, TSolveMethod::AllEdges},
      {"complete doubled, points", complete, TSolveMethod::AllPoints},
  };
}

/// The walks of the plain search, and the one the reporting rule keeps as the shortest.
struct TExpected {
  std::vector<TWalkSteps> Walks;
  TWalkSteps Shortest;
};

TExpected Expected(const TCase& c) {
  TExpected expected;
  std::int32_t best = 0;  // of the first walk, once there is one
  testing::ReferenceSearch(
      c.Graph, c.Method,
      [&](std::span<const std::int32_t> walk, std::span<const std::int32_t> connections,
          std::int64_t length) {
        expected.Walks.push_back({walk[0], {connections.begin(), connections.end()}});
        const auto shown = static_cast<std::int32_t>(static_cast<std::uint32_t>(length));
        // Every edge walk has the same length: the last one found is shown. Of the other
        // walks the first of least length.
        if (c.Method == TSolveMethod::AllEdges || expected.Walks.size() == 1 || shown < best) {
          best = shown;
          expected.Shortest = expected.Walks.back();
        }
      },
      INT64_MAX, c.Ends);
  return expected;
}

TEST(ExactWalks, EveryWalkCarriesTheConnectionsOfThePlainSearch) {
  for (const TCase& c : Cases()) {
    const TExpected expected = Expected(c);
    ASSERT_GT(expected.Walks.size(), 1u) << c.Name;
    for (const TAnswerMode mode : AllAnswerModes) {
      SCOPED_TRACE(c.Name + ", " + ModeName(mode));
      TGraphStore store = c.Graph;
      TStepsView view(c.Method, mode);
      view.Ends = c.Ends;
      RunSolve(store, view);
      EXPECT_EQ(view.Solutions.AllSteps(), expected.Walks);
      EXPECT_EQ(view.Shortest9.Steps(), expected.Shortest);
    }
  }
}

}  // namespace
}  // namespace kantenfuchs
