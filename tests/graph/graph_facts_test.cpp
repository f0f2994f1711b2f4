#include "facts/graph_facts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <span>

#include "recording_view.h"
#include "reference_search.h"
#include "small_graphs.h"

namespace kantenfuchs {
namespace {

using testing::House;
using testing::K24;
using testing::Koenigsberg;
using testing::Lollipop;
using testing::MakeGraph;
using testing::Named;
using testing::PathOfFour;
using testing::Star;
using testing::ThreeParallel;
using testing::TriangleAndLonePoint;


TGraphStore Raute() {
  return MakeGraph(4, {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}});
}
TGraphStore TwoPairs() {
  return MakeGraph(4, {{0, 1}, {2, 3}});
}
TGraphStore TwoTriangles() {
  return MakeGraph(5, {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {3, 4}, {4, 0}});
}
TGraphStore ThreeTriangles() {
  return MakeGraph(7, {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {3, 4}, {4, 0}, {0, 5}, {5, 6}, {6, 0}});
}
TGraphStore Petersen() {
  return MakeGraph(10, {{0, 1},
                        {1, 2},
                        {2, 3},
                        {3, 4},
                        {4, 0},
                        {0, 5},
                        {1, 6},
                        {2, 7},
                        {3, 8},
                        {4, 9},
                        {5, 7},
                        {7, 9},
                        {9, 6},
                        {6, 8},
                        {8, 5}});
}
TGraphStore TwoParallel() {
  return MakeGraph(2, {{0, 1}, {1, 0}});
}
TGraphStore TriangleAndTwoPairs() {
  return MakeGraph(7, {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {5, 6}});
}
/// A path with a connection from its middle to itself, which the solve refuses.
TGraphStore PathWithALoop() {
  return MakeGraph(3, {{0, 1}, {1, 1}, {1, 2}});
}
/// P0 joined to P1, a connection with an unset end, and one from P1 to itself.
TGraphStore LoopAndUnset() {
  TGraphStore store = Named(MakeGraph(2, {{0, 1}, {0, 1}, {1, 1}}), {"P0", "P1"});
  store.Connections[1].ToPoint = -1;
  return store;
}
TGraphStore Unset() {
  TGraphStore store;
  ResetGraph(store, 3, 2);
  return store;
}

struct TFactsCase {
  const char* Name;
  TGraphStore (*Graph)();
  TSolveMethod Method;
  TSolveOutcome Outcome;
  TRouteEnds Ends;
  std::vector<std::size_t> Degrees;
  std::vector<std::int32_t> OddPoints;
  std::size_t Parts;
  TReasonKind Kind;
  std::vector<std::int32_t> Points;  ///< the points the reason names
  std::string Text;                  ///< the whole text, or empty where only the kind counts
};

void PrintTo(const TFactsCase& c, std::ostream* out) {
  *out << c.Name;
}

using M = TSolveMethod;
using K = TReasonKind;
const TSolveOutcome None{false, true};
const TSolveOutcome Some{true, true};
const TSolveOutcome CutShort{false, false};
/// A search that ran to its end and found `count` walks.
TSolveOutcome Counted(unsigned long count) {
  return {count > 0, true, TWalkCount(count)};
}

class GraphFacts : public ::testing::TestWithParam<TFactsCase> {};

TEST_P(GraphFacts, FactsAndTheReasonBehindTheOutcome) {
  const TFactsCase& c = GetParam();
  const TGraphStore store = c.Graph();
  const TExplanation e = Explain(store, c.Method, c.Outcome, c.Ends);
  EXPECT_EQ(e.Facts.Degrees, c.Degrees);
  EXPECT_EQ(e.Facts.OddPoints, c.OddPoints);
  EXPECT_EQ(e.Facts.Parts.size(), c.Parts);
  EXPECT_EQ(e.Kind, c.Kind);
  EXPECT_EQ(e.Points, c.Points);
  if (!c.Text.empty()) {
    EXPECT_EQ(e.Text, c.Text);
  }
  EXPECT_EQ(e.Text.empty(), c.Kind == K::None);

  // In another language the whole reason is the lookup's: a lookup that brackets each text
  // brackets all of it, and without the brackets it reads as in German.
  const TTextLookup bracketing = [](const char* text) { return "[" + std::string(text) + "]"; };
  const std::string looked = Explain(store, c.Method, c.Outcome, c.Ends, bracketing).Text;
  if (c.Kind == K::None) {
    EXPECT_EQ(looked, "");
  } else {
    EXPECT_TRUE(looked.starts_with('[') && looked.ends_with(']')) << looked;
    std::string unbracketed = looked;
    std::erase_if(unbracketed, [](char letter) { return letter == '[' || letter == ']'; });
    EXPECT_EQ(unbracketed, e.Text);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, GraphFacts, ::testing::Values(
  TFactsCase{"KoenigsbergHasFourOddPoints", Koenigsberg, M::AllEdges, None, {},
    {5, 3, 3, 3}, {0, 1, 2, 3}, 1, K::ManyOddPoints, {0, 1, 2, 3},
    "Keine Wege: 4 Punkte haben ungeraden Grad (Kneiphof 5, Nordufer 3, Südufer 3, Lomse 3). "
    "Ein Weg über alle Verbindungen braucht 0 oder 2 solche Punkte."},
  TFactsCase{"TheHouseStartsAtOneOddPointAndEndsAtTheOther", House, M::AllEdges, Some, {},
    {3, 3, 4, 4, 2}, {0, 1}, 1, K::TwoOddPoints, {0, 1},
    "Zwei Punkte haben ungeraden Grad (0 3, 1 3): Jeder Weg über alle Verbindungen beginnt an "
    "einem von ihnen und endet am anderen."},
  TFactsCase{"TheRauteHasTwoOddPoints", Raute, M::AllEdges, Some, {},
    {3, 2, 3, 2}, {0, 2}, 1, K::TwoOddPoints, {0, 2}, ""},
  TFactsCase{"ALonePointDoesNotStopAWalkOverTheConnections", TriangleAndLonePoint, M::AllEdges,
    Some, {}, {2, 2, 2, 0}, {}, 2, K::NoOddPoint, {}, ""},
  TFactsCase{"ALonePointStopsEveryWalkThroughThePoints", TriangleAndLonePoint, M::AllPoints,
    None, {}, {2, 2, 2, 0}, {}, 2, K::LonePoint, {3},
    "Keine Wege: Punkt 3 hat keine Verbindung, also kommt kein Weg zu ihm."},
  TFactsCase{"ConnectionsInTwoParts", TwoPairs, M::AllEdges, None, {},
    {1, 1, 1, 1}, {0, 1, 2, 3}, 2, K::ConnectionsApart, {},
    "Keine Wege: Die Verbindungen liegen in 2 getrennten Teilen ({0, 1}; {2, 3}). Ein Weg "
    "über alle Verbindungen kommt von keinem Teil in einen anderen."},
  TFactsCase{"PointsInTwoParts", TwoPairs, M::AllPoints, None, {},
    {1, 1, 1, 1}, {0, 1, 2, 3}, 2, K::PointsApart, {}, ""},
  TFactsCase{"ThePartsAreNamedEachWithItsPoints", TriangleAndTwoPairs, M::AllPoints, None, {},
    {2, 2, 2, 1, 1, 1, 1}, {3, 4, 5, 6}, 3, K::PointsApart, {},
    "Keine Wege: Der Graph zerfällt in 3 Teile ({0, 1, 2}; {3, 4}; {5, 6}). Ein Weg durch "
    "alle Punkte kommt von keinem Teil in einen anderen."},
  TFactsCase{"AStarHasThreePointsOfOneNeighbour", Star, M::AllPoints, None, {},
    {3, 1, 1, 1}, {0, 1, 2, 3}, 1, K::ManyLeaves, {1, 2, 3},
    "Keine Wege: 3 Punkte haben nur einen Nachbarn (1, 2 und 3). Ein Weg durch alle Punkte "
    "kann nur an zweien von ihnen beginnen oder enden."},
  TFactsCase{"TwoTrianglesOnOnePointHaveWalks", TwoTriangles, M::AllPoints, Some, {},
    {4, 2, 2, 2, 2}, {}, 1, K::WalksFound, {}, ""},
  TFactsCase{"ThreeTrianglesOnOnePointHaveNone", ThreeTriangles, M::AllPoints, None, {},
    {6, 2, 2, 2, 2, 2, 2}, {}, 1, K::SplittingPoint, {0},
    "Keine Wege: Ohne Punkt 0 zerfällt der Graph in 3 Teile. Ein Weg durch alle Punkte geht "
    "nur einmal durch 0 und verbindet so höchstens zwei davon."},
  TFactsCase{"PetersenHasTenOddPoints", Petersen, M::AllEdges, None, {},
    {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 1, K::ManyOddPoints,
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, ""},
  TFactsCase{"ParallelConnectionsCountAtBothEnds", TwoParallel, M::AllEdges, Some, {},
    {2, 2}, {}, 1, K::NoOddPoint, {}, ""},
  TFactsCase{"ThreeParallelConnectionsMakeTwoOddPoints", ThreeParallel, M::AllEdges, Some, {},
    {3, 3}, {0, 1}, 1, K::TwoOddPoints, {0, 1}, ""},
  TFactsCase{"ParallelConnectionsAreOneNeighbour", ThreeParallel, M::AllPoints, Some, {},
    {3, 3}, {0, 1}, 1, K::EndsAtLeaves, {0, 1}, ""},
  TFactsCase{"NoShapeRulesOutKTwoFour", K24, M::AllPoints, None, {},
    {4, 4, 2, 2, 2, 2}, {}, 1, K::SearchedAll, {}, ""},
  TFactsCase{"ACutShortSearchProvesNothing", K24, M::AllPoints, CutShort, {},
    {4, 4, 2, 2, 2, 2}, {}, 1, K::None, {}, ""},
  TFactsCase{"APathEndsAtItsEnds", PathOfFour, M::AllPoints, Some, {},
    {1, 2, 2, 1}, {0, 3}, 1, K::EndsAtLeaves, {0, 3},
    "Punkte 0 und 3 haben nur einen Nachbarn: Jeder Weg durch alle Punkte beginnt an einem von "
    "ihnen und endet am anderen."},
  TFactsCase{"OnePointOfOneNeighbourIsAnEndOfEveryWalk", Lollipop, M::AllPoints, Some, {},
    {2, 2, 3, 1}, {2, 3}, 1, K::EndsAtLeaves, {3},
    "Punkt 3 hat nur einen Nachbarn: Jeder Weg durch alle Punkte beginnt oder endet dort."},
  TFactsCase{"BInAnotherPartThanA", TwoPairs, M::ShortestRoute, None, {1, 3},
    {1, 1, 1, 1}, {0, 1, 2, 3}, 2, K::Unreachable, {1, 3},
    "Keine Wege: 3 ist von 1 aus nicht zu erreichen; 1 liegt im Teil {0, 1}."},
  TFactsCase{"BInThePartOfA", House, M::ShortestRoute, Some, {0, 4},
    {3, 3, 4, 4, 2}, {0, 1}, 1, K::Reachable, {0, 4}, ""},
  TFactsCase{"ARefusedGraphGetsNoReason", Unset, M::AllEdges, None, {},
    {0, 0, 0}, {}, 3, K::None, {}, ""},
  TFactsCase{"TheHousesWalksGoBothWays", House, M::AllEdges, Counted(88), {},
    {3, 3, 4, 4, 2}, {0, 1}, 1, K::TwoOddPoints, {0, 1},
    "Zwei Punkte haben ungeraden Grad (0 3, 1 3): Jeder Weg über alle Verbindungen beginnt an "
    "einem von ihnen und endet am anderen. Rückwärts gegangen ist jeder Weg ein anderer der "
    "Liste: 88 = 2 · 44, die Hälfte beginnt an 0, die andere an 1."},
  TFactsCase{"ARoundTripStartsWithAnyOfItsConnections", TwoTriangles, M::AllEdges, Counted(24),
    {}, {4, 2, 2, 2, 2}, {}, 1, K::NoOddPoint, {},
    "Jeder Punkt hat geraden Grad: Jeder Weg über alle Verbindungen endet, wo er beginnt, und "
    "kann an jedem Punkt mit Verbindungen beginnen. Jeder Rundweg kann mit jeder seiner 6 "
    "Verbindungen beginnen, in beide Richtungen: 24 = 2 · 6 · 2."},
  TFactsCase{"APathIsWalkedBothWays", PathOfFour, M::AllPoints, Counted(2), {},
    {1, 2, 2, 1}, {0, 3}, 1, K::EndsAtLeaves, {0, 3},
    "Punkte 0 und 3 haben nur einen Nachbarn: Jeder Weg durch alle Punkte beginnt an einem von "
    "ihnen und endet am anderen. Rückwärts gegangen ist jeder Weg ein anderer der Liste: "
    "2 = 2 · 1."},
  TFactsCase{"ACountCutShortSaysNothingOfItsMakeUp", House, M::AllEdges,
    TSolveOutcome{true, false, TWalkCount(88)}, {}, {3, 3, 4, 4, 2}, {0, 1}, 1, K::TwoOddPoints,
    {0, 1},
    "Zwei Punkte haben ungeraden Grad (0 3, 1 3): Jeder Weg über alle Verbindungen beginnt an "
    "einem von ihnen und endet am anderen."},
  TFactsCase{"RoutesAreNotWalkedBackwards", House, M::ShortestRoute, Counted(10), {0, 4},
    {3, 3, 4, 4, 2}, {0, 1}, 1, K::Reachable, {0, 4},
    "4 ist von 0 aus zu erreichen; jeder Weg bleibt in ihrem Teil."},
  // A connection from a point to itself counts at both its ends, so twice at its point; the
  // solve refuses it, and the reason names it, for every method.
  TFactsCase{"AConnectionToItselfCountsTwiceAtItsPoint", PathWithALoop, M::AllEdges, None, {},
    {1, 4, 1}, {0, 2}, 1, K::LoopConnection, {1},
    "Verbindung 1 führt von 1 zu 1 zurück: Eine Verbindung braucht zwei verschiedene Punkte."},
  TFactsCase{"ALoopIsNamedForPointWalks", LoopAndUnset, M::AllPoints, None, {},
    {1, 3}, {0, 1}, 1, K::LoopConnection, {1},
    "Verbindung 2 führt von P1 zu P1 zurück: Eine Verbindung braucht zwei verschiedene Punkte."},
  TFactsCase{"ALoopIsNamedForRoutes", LoopAndUnset, M::ShortestRoute, None, {0, 1},
    {1, 3}, {0, 1}, 1, K::LoopConnection, {1}, ""}
));
// clang-format on

TEST(GraphFacts, PartsHoldTheirPointsAndConnections) {
  const TGraphFacts facts = FactsOf(MakeGraph(5, {{3, 4}, {0, 1}, {4, 3}}));
  ASSERT_EQ(facts.Parts.size(), 3u);
  EXPECT_EQ(facts.Parts[0], (TGraphPart{{0, 1}, {1}}));
  EXPECT_EQ(facts.Parts[1], (TGraphPart{{2}, {}}));
  EXPECT_EQ(facts.Parts[2], (TGraphPart{{3, 4}, {0, 2}}));
  // A connection from a point to itself joins it to no other point; it belongs to the part
  // of its point and counts there at both its ends.
  const TGraphFacts looped = FactsOf(MakeGraph(3, {{0, 1}, {2, 2}, {1, 0}}));
  ASSERT_EQ(looped.Parts.size(), 2u);
  EXPECT_EQ(looped.Parts[0], (TGraphPart{{0, 1}, {0, 2}}));
  EXPECT_EQ(looped.Parts[1], (TGraphPart{{2}, {1}}));
  EXPECT_EQ(looped.Degrees, (std::vector<std::size_t>{2, 2, 2}));
}

// Another language's texts: each %1 … takes what the German text names there, in that
// text's order, and a name that reads like a placeholder stays a name.
TEST(GraphFacts, ReasonsAreBuiltFromTheTextsTheLookupGives) {
  const TTextLookup lookup = [](const char* text) -> std::string {
    const std::string german = text;
    if (german == "Keine Wege: %2 ist von %1 aus nicht zu erreichen; %1 liegt im Teil %3.") {
      return "none: %1 -/-> %2, %1 in %3";
    }
    if (german.starts_with("Punkte %1 haben nur einen Nachbarn:")) return "ends: %1";
    if (german == "%1 und %2") return "%1 & %2";
    return "unknown";
  };
  const TGraphStore apart = Named(MakeGraph(3, {{1, 2}}), {"%2", "%1", "c"});
  EXPECT_EQ(Explain(apart, TSolveMethod::ShortestRoute, {false, true}, {0, 1}, lookup).Text,
            "none: %2 -/-> %1, %2 in {%2}");
  const TGraphStore path = Named(MakeGraph(3, {{0, 1}, {1, 2}}), {"%2", "b", "%1"});
  EXPECT_EQ(Explain(path, TSolveMethod::AllPoints, {true, true}, {}, lookup).Text, "ends: %2 & %1");
  EXPECT_EQ(Explain(path, TSolveMethod::AllPoints, {true, true}).Text,
            "Punkte %2 und %1 haben nur einen Nachbarn: Jeder Weg durch alle Punkte beginnt an "
            "einem von ihnen und endet am anderen.");
}

/// A random valid graph of up to `maxPoints` points.
TGraphStore RandomValidGraph(std::mt19937& random, std::uint32_t maxPoints,
                             std::uint32_t maxConnections) {
  const auto points = static_cast<std::int32_t>(2 + random() % (maxPoints - 1));
  const auto connections = static_cast<std::int32_t>(1 + random() % maxConnections);
  TGraphStore store;
  ResetGraph(store, points, connections);
  for (TConnection& c : store.Connections) {
    c.FromPoint = static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(points));
    c.ToPoint = (c.FromPoint + 1 + static_cast<std::int32_t>(random() % (points - 1))) % points;
  }
  return store;
}

// Every reason holds for the walks the plain search finds: a reason that says "none" never
// stands beside a walk, and one that names where walks start and end is kept by all of them.
TEST(GraphFacts, EveryReasonHoldsForTheWalksFound) {
  std::mt19937 random(20261216);
  std::set<TReasonKind> seen;
  for (int round = 0; round < 600; ++round) {
    const TGraphStore store = RandomValidGraph(random, 7, 9);
    const auto pointCount = static_cast<std::int32_t>(store.Points.size());
    for (const TSolveMethod method : {M::AllEdges, M::AllPoints, M::ShortestRoute}) {
      TRouteEnds ends;
      if (method == M::ShortestRoute) {
        ends = {static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(pointCount)),
                static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(pointCount))};
      }
      std::vector<std::pair<std::int32_t, std::int32_t>> walkEnds;
      ASSERT_TRUE(testing::ReferenceSearch(
          store, method,
          [&](std::span<const std::int32_t> walk, std::span<const std::int32_t>, std::int64_t) {
            walkEnds.emplace_back(walk.front(), walk.back());
          },
          2'000'000, ends));
      const TExplanation e = Explain(store, method, {!walkEnds.empty(), true}, ends);
      seen.insert(e.Kind);
      SCOPED_TRACE(e.Text);
      switch (e.Kind) {
        case K::ConnectionsApart:
        case K::ManyOddPoints:
        case K::LonePoint:
        case K::PointsApart:
        case K::ManyLeaves:
        case K::SplittingPoint:
        case K::SearchedAll:
        case K::Unreachable:
          EXPECT_TRUE(walkEnds.empty());
          break;
        case K::TwoOddPoints:
          EXPECT_FALSE(walkEnds.empty());
          for (const auto& [from, to] : walkEnds) {
            EXPECT_EQ(std::minmax(from, to), std::minmax(e.Points[0], e.Points[1]));
          }
          break;
        case K::NoOddPoint:
          EXPECT_FALSE(walkEnds.empty());
          for (const auto& [from, to] : walkEnds) EXPECT_EQ(from, to);
          break;
        case K::EndsAtLeaves:
          EXPECT_FALSE(walkEnds.empty());
          for (const auto& [from, to] : walkEnds) {
            const auto named = [&](std::int32_t p) {
              return std::find(e.Points.begin(), e.Points.end(), p) != e.Points.end();
            };
            EXPECT_TRUE(e.Points.size() == 2 ? named(from) && named(to) : named(from) || named(to));
          }
          break;
        case K::WalksFound:
        case K::Reachable:
          EXPECT_FALSE(walkEnds.empty());
          break;
        case K::None:
          // Only a route from a point to itself may go without a reason.
          EXPECT_EQ(method, M::ShortestRoute);
          break;
        case K::LoopConnection:
          ADD_FAILURE() << "a graph the solve takes has no connection from a point to itself";
          break;
      }
    }
  }
  // The random graphs reach every reason but those of a graph the solve refuses.
  for (const TReasonKind kind :
       {K::ConnectionsApart, K::ManyOddPoints, K::TwoOddPoints, K::NoOddPoint, K::LonePoint,
        K::PointsApart, K::ManyLeaves, K::SplittingPoint, K::SearchedAll, K::EndsAtLeaves,
        K::WalksFound, K::Unreachable, K::Reachable}) {
    EXPECT_TRUE(seen.count(kind)) << "never reached: " << static_cast<int>(kind);
  }
}

/// `walk` walked backwards: from its last point over its connections in reverse.
TWalkSteps Reversed(const std::vector<std::int32_t>& points,
                    const std::vector<std::int32_t>& connections) {
  return {points.back(), {connections.rbegin(), connections.rend()}};
}

// How a count is made up holds for the walks found: walked backwards every walk is another
// of the list, half of them from each odd point; a round trip is in the list from each of
// its connections in both directions, and each point starts its degree's share.
TEST(GraphFacts, EveryCountMakeUpHoldsForTheWalksFound) {
  std::mt19937 random(7788);
  std::set<TReasonKind> explained;
  for (int round = 0; round < 300; ++round) {
    const TGraphStore store = RandomValidGraph(random, 6, 8);
    for (const TSolveMethod method : {M::AllEdges, M::AllPoints}) {
      std::vector<std::vector<std::int32_t>> points;
      std::vector<TWalkSteps> walks;
      testing::ReferenceSearch(
          store, method,
          [&](std::span<const std::int32_t> walk, std::span<const std::int32_t> connections,
              std::int64_t) {
            points.emplace_back(walk.begin(), walk.end());
            walks.push_back({walk[0], {connections.begin(), connections.end()}});
          });
      const TWalkCount count = static_cast<unsigned long>(walks.size());
      const TExplanation e = Explain(store, method, {!walks.empty(), true, count});
      if (walks.empty()) continue;
      const bool listed = e.Text.find(" = 2 · ") != std::string::npos;
      SCOPED_TRACE(e.Text);
      std::set<std::pair<std::int32_t, std::vector<std::int32_t>>> everyWalk;
      for (const TWalkSteps& walk : walks) everyWalk.emplace(walk.Start, walk.Connections);
      const auto inList = [&](const TWalkSteps& walk) {
        return everyWalk.count({walk.Start, walk.Connections}) > 0;
      };
      const auto startingAt = [&](std::int32_t point) {
        return static_cast<unsigned long>(std::count_if(
            walks.begin(), walks.end(), [&](const TWalkSteps& w) { return w.Start == point; }));
      };
      switch (e.Kind) {
        case K::TwoOddPoints:
        case K::EndsAtLeaves:
        case K::WalksFound:
          ASSERT_TRUE(listed);
          explained.insert(e.Kind);
          for (std::size_t i = 0; i < walks.size(); ++i) {
            const TWalkSteps back = Reversed(points[i], walks[i].Connections);
            EXPECT_TRUE(inList(back));
            EXPECT_NE(back, walks[i]);
          }
          if (e.Kind == K::TwoOddPoints) {
            EXPECT_EQ(startingAt(e.Points[0]), walks.size() / 2);
            EXPECT_EQ(startingAt(e.Points[1]), walks.size() / 2);
          }
          break;
        case K::NoOddPoint: {
          ASSERT_TRUE(listed);
          explained.insert(e.Kind);
          const std::size_t m = store.Connections.size();
          for (std::size_t i = 0; i < walks.size(); ++i) {
            for (std::size_t k = 0; k < m; ++k) {
              TWalkSteps turned{points[i][k], {}};
              for (std::size_t j = 0; j < m; ++j) {
                turned.Connections.push_back(walks[i].Connections[(k + j) % m]);
              }
              EXPECT_TRUE(inList(turned));
            }
            EXPECT_TRUE(inList(Reversed(points[i], walks[i].Connections)));
          }
          for (std::int32_t p = 0; p < static_cast<std::int32_t>(store.Points.size()); ++p) {
            EXPECT_EQ(startingAt(p) * 2 * m,
                      e.Facts.Degrees[static_cast<std::size_t>(p)] * walks.size());
          }
          break;
        }
        default:
          EXPECT_FALSE(listed);
      }
    }
  }
  EXPECT_EQ(explained.size(), 4u);
}

}  // namespace
}  // namespace kantenfuchs
