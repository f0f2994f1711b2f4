// The engine against the plain reference search on seeded random multigraphs: every
// output of the solve must be the same, line for line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <random>

#include "recording_view.h"
#include "reference_search.h"

namespace kantenfuchs {
namespace {

using testing::ReferenceSolve;
using testing::TRecordingView;
using testing::TSolveOutputs;

/// A random multigraph with up to `maxPoints` points and `maxConnections` connections:
/// parallel connections, lone points, extreme and zero lengths, now and then an end that
/// is unset, out of range or equal to the other, and names that differ only in case.
const std::int32_t Lengths[] = {0,
                                1,
                                1,
                                2,
                                3,
                                -1,
                                -7,
                                1000,
                                std::numeric_limits<std::int32_t>::max(),
                                std::numeric_limits<std::int32_t>::min(),
                                std::numeric_limits<std::int32_t>::max() - 1,
                                std::numeric_limits<std::int32_t>::min() + 1};

TGraphStore RandomGraph(std::mt19937& random, std::uint32_t maxPoints,
                        std::uint32_t maxConnections) {
  const auto pick = [&](std::uint32_t count) { return random() % count; };
  static const char* const Names[] = {"a", "A", "ä", "Ä", "", "x y", "Dach"};

  const auto points = static_cast<std::int32_t>(1 + pick(maxPoints));
  const auto connections = static_cast<std::int32_t>(1 + pick(maxConnections));
  TGraphStore store;
  ResetGraph(store, points, connections);
  for (std::int32_t p = 0; p < points; ++p) {
    if (pick(4) == 0) SetPointName(store, p, Names[pick(std::size(Names))]);
  }
  for (TConnection& c : store.Connections) {
    c.FromPoint = static_cast<std::int32_t>(pick(static_cast<std::uint32_t>(points)));
    c.ToPoint = static_cast<std::int32_t>(pick(static_cast<std::uint32_t>(points)));
    c.Length =
        pick(3) == 0 ? static_cast<std::int32_t>(random()) : Lengths[pick(std::size(Lengths))];
    if (pick(60) == 0) c.ToPoint = pick(2) == 0 ? -1 : points;
  }
  // Mostly valid graphs: make most equal ends different where there is room.
  for (TConnection& c : store.Connections) {
    if (c.FromPoint == c.ToPoint && points > 1 && pick(8) != 0) {
      c.ToPoint = (c.FromPoint + 1 + static_cast<std::int32_t>(pick(points - 1))) % points;
    }
  }
  // Half of the graphs get connections between pairs of odd points, so that most of
  // them have edge walks (random graphs seldom do).
  if (pick(2) == 0 && ConnectionsValid(store)) {
    std::vector<std::int32_t> odd;
    for (std::int32_t p = 0; p < points; ++p) {
      int degree = 0;
      for (const TConnection& c : store.Connections)
        degree += (c.FromPoint == p) + (c.ToPoint == p);
      if (degree % 2 == 1) odd.push_back(p);
    }
    for (std::size_t i = 0; i + 3 < odd.size(); i += 2) {
      store.Connections.push_back({std::to_string(store.Connections.size()), odd[i], odd[i + 1],
                                   false, Lengths[pick(std::size(Lengths))]});
    }
  }
  return store;
}

/// A graph of `points` points (more than a 64-bit point set holds) that has walks: a path
/// through all points in a random order, then a few extra connections between random
/// points, parallel ones included.
TGraphStore LongPathGraph(std::mt19937& random, std::int32_t points) {
  const auto pick = [&](std::uint32_t count) { return random() % count; };
  std::vector<std::int32_t> order(static_cast<std::size_t>(points));
  for (std::int32_t p = 0; p < points; ++p) order[static_cast<std::size_t>(p)] = p;
  std::shuffle(order.begin(), order.end(), random);
  const auto extra = static_cast<std::int32_t>(pick(5));
  TGraphStore store;
  ResetGraph(store, points, points - 1 + extra);
  for (std::int32_t i = 0; i + 1 < points; ++i) {
    UpdateConnection(store, i, order[static_cast<std::size_t>(i)],
                     order[static_cast<std::size_t>(i) + 1], Lengths[pick(std::size(Lengths))]);
  }
  for (std::int32_t i = points - 1; i < points - 1 + extra; ++i) {
    const auto from = static_cast<std::int32_t>(pick(static_cast<std::uint32_t>(points)));
    const auto to = (from + 1 + static_cast<std::int32_t>(pick(2))) % points;
    UpdateConnection(store, i, from, pick(2) == 0 ? to : order[0],
                     static_cast<std::int32_t>(random()));
  }
  return store;
}

std::string Describe(const TGraphStore& store) {
  std::string text = std::to_string(store.Points.size()) + " points:";
  for (const TConnection& c : store.Connections) {
    text += " " + std::to_string(c.FromPoint) + "-" + std::to_string(c.ToPoint) + "(" +
            std::to_string(c.Length) + ")";
  }
  return text;
}

TSolveOutputs ModeSolve(TGraphStore& store, TSolveMethod method, TRouteEnds ends,
                        testing::TAnswerMode mode, bool smallTable = false) {
  TRecordingView view(method, mode);
  view.Ends = ends;
  // With a small limit most edge tables keep only the states they reach, and many point
  // tables do not fit at all.
  if (smallTable) view.TableBytes = 16 << 10;
  RunSolve(store, view);
  TSolveOutputs out;
  if (!view.Messages.empty()) out.message = view.Messages.front();
  out.solutions = view.Solutions.AllLines();
  out.startPoints = view.StartPoints.Lines;
  out.count = view.Count.Text;
  out.shortest = view.Shortest.Text;
  out.length = view.Length.Text;
  return out;
}

/// The outputs of the solve, the same whether the searches enumerate or a walk table
/// answers (in order or at once, before the search or once it has listed its first walks);
/// a difference fails the test where it shows.
TSolveOutputs EngineSolve(TGraphStore& store, TSolveMethod method, TRouteEnds ends = {}) {
  const TSolveOutputs enumerated = ModeSolve(store, method, ends, testing::TAnswerMode::Enumerate);
  for (const testing::TAnswerMode mode :
       {testing::TAnswerMode::TableInOrder, testing::TAnswerMode::TableAtOnce,
        testing::TAnswerMode::ListThenTableInOrder, testing::TAnswerMode::ListThenTableAtOnce}) {
    for (const bool small : {false, true}) {
      EXPECT_EQ(ModeSolve(store, method, ends, mode, small), enumerated)
          << testing::ModeName(mode) << (small ? ", small table: " : ": ") << Describe(store);
    }
  }
  return enumerated;
}

TEST(Differential, EngineMatchesReferenceOnRandomGraphs) {
  std::mt19937 random(20261216);
  std::map<TSolveMethod, int> searched;
  int tooLarge = 0;
  for (int round = 0; round < 2000; ++round) {
    TGraphStore store = RandomGraph(random, 7, 11);
    for (const TSolveMethod method : {TSolveMethod::AllEdges, TSolveMethod::AllPoints}) {
      // Many parallel connections can make millions of walks; such graphs are skipped.
      const std::optional<TSolveOutputs> expected = ReferenceSolve(store, method, 50000);
      if (!expected) {
        ++tooLarge;
        continue;
      }
      const TSolveOutputs actual = EngineSolve(store, method);
      ASSERT_EQ(actual, *expected) << "round " << round << ": " << Describe(store);
      if (!expected->solutions.empty()) ++searched[method];
    }
    // Routes between two random points, now and then the same one or one not chosen.
    const auto points = static_cast<std::uint32_t>(store.Points.size());
    const auto end = [&] {
      return random() % 16 == 0 ? -1 : static_cast<std::int32_t>(random() % points);
    };
    const TRouteEnds ends{end(), end()};
    const std::optional<TSolveOutputs> expected =
        ReferenceSolve(store, TSolveMethod::ShortestRoute, 50000, ends);
    if (!expected) {
      ++tooLarge;
      continue;
    }
    ASSERT_EQ(EngineSolve(store, TSolveMethod::ShortestRoute, ends), *expected)
        << "round " << round << ": routes " << ends.From << " to " << ends.To << " in "
        << Describe(store);
    if (expected->solutions.size() > 1) ++searched[TSolveMethod::ShortestRoute];
  }
  // The generator must give the searches real work, not only refused or skipped graphs.
  EXPECT_GT(searched[TSolveMethod::AllEdges], 500);
  EXPECT_GT(searched[TSolveMethod::AllPoints], 500);
  EXPECT_GT(searched[TSolveMethod::ShortestRoute], 400);
  EXPECT_LT(tooLarge, 400);
  std::printf(
      "walks found on %d graphs by the edge walk and %d by the point walk, several routes on "
      "%d; %d skipped\n",
      searched[TSolveMethod::AllEdges], searched[TSolveMethod::AllPoints],
      searched[TSolveMethod::ShortestRoute], tooLarge);
}

// Graphs of more points than the engine's point sets hold are searched without those
// sets; the searches must still agree with the reference, walk for walk.
// A list that refuses a line ends the solve; whether the searches enumerate or a table
// lists the walks in order, the outputs must then be the same: the lines before, their
// start points, and the shortest among them, down to the last walk whose report finished.
TEST(Differential, RefusedLineLeavesTheSameOutputsEitherWay) {
  std::mt19937 random(1612);
  int refused = 0;
  for (int round = 0; round < 600; ++round) {
    TGraphStore store = RandomGraph(random, 6, 10);
    if (!ConnectionsValid(store)) continue;
    for (const TSolveMethod method : {TSolveMethod::AllEdges, TSolveMethod::AllPoints}) {
      const std::optional<TSolveOutputs> all = ReferenceSolve(store, method, 20000);
      if (!all || all->solutions.size() < 2) continue;
      const std::size_t capacity = 1 + random() % (all->solutions.size() - 1);
      std::vector<TRecordingView> views;
      for (const testing::TAnswerMode mode :
           {testing::TAnswerMode::Enumerate, testing::TAnswerMode::TableInOrder,
            testing::TAnswerMode::ListThenTableInOrder}) {
        views.emplace_back(method, mode);
        views.back().Solutions.Capacity = capacity;
        views.back().Shortest.Text = "before";
        EXPECT_THROW(RunSolve(store, views.back()), TListRefusedError);
      }
      const TRecordingView& enumerated = views[0];
      for (std::size_t other = 1; other < views.size(); ++other) {
        const TRecordingView& listed = views[other];
        ASSERT_EQ(listed.Solutions.Lines, enumerated.Solutions.Lines) << Describe(store);
        EXPECT_EQ(listed.StartPoints.Lines, enumerated.StartPoints.Lines) << Describe(store);
        EXPECT_EQ(listed.Shortest.Text, enumerated.Shortest.Text) << Describe(store);
        EXPECT_EQ(listed.Length.Text, enumerated.Length.Text) << Describe(store);
        EXPECT_EQ(listed.Count.Text, enumerated.Count.Text);
      }
      EXPECT_EQ(store.SolutionCount, capacity);
      ++refused;
    }
  }
  EXPECT_GT(refused, 200);
}

TEST(Differential, EngineMatchesReferenceAboveSixtyFourPoints) {
  std::mt19937 random(65);
  std::map<TSolveMethod, int> searched;
  for (int round = 0; round < 60; ++round) {
    TGraphStore store = LongPathGraph(random, 64 + static_cast<std::int32_t>(round % 7));
    for (const TSolveMethod method : {TSolveMethod::AllEdges, TSolveMethod::AllPoints}) {
      const std::optional<TSolveOutputs> expected = ReferenceSolve(store, method, 1000000);
      ASSERT_TRUE(expected) << "round " << round << ": " << Describe(store);
      ASSERT_EQ(EngineSolve(store, method), *expected)
          << "round " << round << ": " << Describe(store);
      if (!expected->solutions.empty()) ++searched[method];
    }
    const TRouteEnds ends{static_cast<std::int32_t>(random() % store.Points.size()),
                          static_cast<std::int32_t>(random() % store.Points.size())};
    const std::optional<TSolveOutputs> routes =
        ReferenceSolve(store, TSolveMethod::ShortestRoute, 1000000, ends);
    ASSERT_TRUE(routes);
    ASSERT_EQ(EngineSolve(store, TSolveMethod::ShortestRoute, ends), *routes)
        << "round " << round << ": routes " << ends.From << " to " << ends.To;
  }
  EXPECT_GT(searched[TSolveMethod::AllEdges], 10);
  EXPECT_GT(searched[TSolveMethod::AllPoints], 30);
  std::printf("walks found on %d graphs by the edge walk and %d by the point walk\n",
              searched[TSolveMethod::AllEdges], searched[TSolveMethod::AllPoints]);
}

TEST(Differential, EmptyGraphsGiveTheFirstMessage) {
  for (const auto& [points, connections] : {std::pair{0, 0}, {0, 3}, {3, 0}}) {
    TGraphStore store;
    ResetGraph(store, points, connections);
    EXPECT_EQ(EngineSolve(store, TSolveMethod::AllEdges),
              ReferenceSolve(store, TSolveMethod::AllEdges).value());
  }
}

}  // namespace
}  // namespace kantenfuchs
