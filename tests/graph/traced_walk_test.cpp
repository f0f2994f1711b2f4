// A walk traced step by step on small graphs: the walks that go on after each step and
// through each step possible next, the step after which none can be finished and why,
// and the finished walk's number, held against the plain search's listing. Counted by a
// walk table, and estimated where none is given.
#include "facts/traced_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string>
#include <vector>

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
using testing::PathOfFour;
using testing::Star;
using testing::ThreeParallel;
using testing::TriangleAndLonePoint;

/// Two triangles joined by a bridge from 2 to 3.
TGraphStore BridgedTriangles() {
  return MakeGraph(6, {{0, 1}, {1, 2}, {2, 0}, {2, 3}, {3, 4}, {4, 5}, {5, 3}});
}

struct TTracedCase {
  const char* Name;
  TGraphStore (*Graph)();
  TSolveMethod Method;
  TRouteEnds Ends;
  std::int32_t Start;
  std::vector<std::int32_t> Connections;
  /// The walks that go on: before the start, after it and after each connection.
  std::vector<unsigned long> Counts;
  std::optional<std::size_t> DeadEndStep;  ///< 0 the start, i the i-th connection
  TDeadEndKind DeadEndKind = TDeadEndKind::TriedAll;
  std::string DeadEndText;            ///< the whole reason, or empty where the kind says enough
  std::optional<unsigned long> Line;  ///< of the finished walk
};

void PrintTo(const TTracedCase& c, std::ostream* out) {
  *out << c.Name;
}

/// How many of `walks` begin with `steps` (all of them before a start).
unsigned long Beginning(const std::vector<TWalkSteps>& walks, const TWalkSteps& steps) {
  return static_cast<unsigned long>(
      std::count_if(walks.begin(), walks.end(), [&](const TWalkSteps& w) {
        return steps.Start < 0 ||
               (w.Start == steps.Start && steps.Connections.size() <= w.Connections.size() &&
                std::equal(steps.Connections.begin(), steps.Connections.end(),
                           w.Connections.begin()));
      }));
}

/// Checks what the traced walk says where it stands against `walks`, the listing: the
/// walks going on, and through each next step.
void ExpectAheadAsListed(const TTracedWalk& traced, const std::vector<TWalkSteps>& walks,
                         bool exact) {
  const TWalkSteps here = traced.Walk().Steps();
  const unsigned long listed = Beginning(walks, here);
  const auto expectAbout = [&](const TWalksAhead& ahead, unsigned long count) {
    if (ahead.Exact) {
      EXPECT_EQ(ahead.Count, count);
      return;
    }
    EXPECT_FALSE(exact) << "estimated although a table counts";
    EXPECT_LE(std::fabs(static_cast<double>(ahead.Estimate.Value) - static_cast<double>(count)),
              6 * static_cast<double>(ahead.Estimate.StandardError) + 1e-9);
  };
  expectAbout(traced.Ahead(), listed);
  for (const TNextStep& next : traced.Next()) {
    TWalkSteps further = here;
    if (next.Connection < 0) {
      further.Start = next.Point;
    } else {
      further.Connections.push_back(next.Connection);
    }
    SCOPED_TRACE("next " + std::to_string(next.Point) + " over " + std::to_string(next.Connection));
    expectAbout(next.Ahead, Beginning(walks, further));
  }
}

class TracedWalk : public ::testing::TestWithParam<TTracedCase> {};

TEST_P(TracedWalk, CountsReasonsAndTheLineAsTheListingHasThem) {
  const TTracedCase& c = GetParam();
  const TGraphStore store = c.Graph();
  const std::vector<TWalkSteps> walks = testing::ReferenceWalks(store, c.Method, c.Ends);
  for (const bool counted : {true, false}) {
    SCOPED_TRACE(counted ? "counted by a table" : "estimated");
    TTracedWalk::TCounting counting;
    if (counted) counting.Table = BuildWalkTable(store, c.Method, c.Ends, {});
    TTracedWalk traced(store, c.Method, c.Ends, counting);
    ASSERT_EQ(c.Counts.size(), c.Connections.size() + 2);
    std::vector<TStepFault> faults = {traced.Start(c.Start)};
    for (const std::int32_t connection : c.Connections) faults.push_back(traced.Take(connection));
    for (const TStepFault fault : faults) EXPECT_EQ(fault, TStepFault::None);
    EXPECT_EQ(traced.Walk().Steps(), (TWalkSteps{c.Start, c.Connections}));

    // Step by step back to the start: what it says at each point of the walk.
    for (std::size_t taken = c.Connections.size() + 1;; --taken) {
      SCOPED_TRACE("after " + std::to_string(taken) + " steps");
      ExpectAheadAsListed(traced, walks, counted);
      if (traced.Ahead().Exact) {
        EXPECT_EQ(traced.Ahead().Count, c.Counts[taken]);
      }
      // Only a table finds a walk through every point dead where the shape tells nothing.
      const bool deadYet = c.DeadEndStep && *c.DeadEndStep < taken &&
                           (counted || c.DeadEndKind != TDeadEndKind::TriedAll);
      ASSERT_EQ(traced.DeadEnd().has_value(), deadYet);
      if (deadYet) {
        EXPECT_EQ(traced.DeadEnd()->Step, *c.DeadEndStep);
        EXPECT_EQ(traced.DeadEnd()->Reason.Kind, c.DeadEndKind);
        if (!c.DeadEndText.empty()) {
          EXPECT_EQ(traced.DeadEnd()->Reason.Text, c.DeadEndText);
        }
        EXPECT_TRUE(traced.Ahead().None());
      }
      if (taken == c.Connections.size() + 1 && c.Line && counted) {
        ASSERT_TRUE(traced.Line());
        EXPECT_EQ(*traced.Line(), *c.Line);
        EXPECT_EQ(walks[*c.Line], traced.Walk().Steps());
      } else {
        EXPECT_FALSE(traced.Line());
      }
      traced.Back();
      if (taken == 0) break;
    }
    EXPECT_FALSE(traced.Walk().Started());
    ASSERT_TRUE(traced.All().Exact || !counted);
    if (traced.All().Exact) {
      EXPECT_EQ(traced.All().Count, c.Counts[0]);
    }
  }
  EXPECT_EQ(c.Counts[0], walks.size());
}

using M = TSolveMethod;
using K = TDeadEndKind;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, TracedWalk, ::testing::Values(
  TTracedCase{"TheHousesFirstWalk", House, M::AllEdges, {}, 0, {0, 3, 1, 2, 5, 6, 7, 4},
    {88, 44, 12, 6, 2, 2, 1, 1, 1, 1}, {}, K::TriedAll, "", 0},
  TTracedCase{"TheHousesLastWalk", House, M::AllEdges, {}, 1, {4, 7, 6, 5, 2, 1, 3, 0},
    {88, 44, 16, 6, 6, 2, 2, 1, 1, 1}, {}, K::TriedAll, "", 87},
  TTracedCase{"TheHouseFromAnEvenPoint", House, M::AllEdges, {}, 2, {6},
    {88, 0, 0}, 0, K::RestOddElsewhere,
    "Sackgasse: In den übrigen Verbindungen haben zwei Punkte ungeraden Grad (0 3, 1 3). Ein "
    "Weg über alle übrigen Verbindungen beginnt an einem von ihnen, nicht an 2.", {}},
  TTracedCase{"TheHouseEndsBeforeTheRoof", House, M::AllEdges, {}, 0, {0, 3, 1, 2, 4},
    {88, 44, 12, 6, 2, 2, 0}, 5, K::NoConnectionLeft,
    "Sackgasse: Von 1 führt keine übrige Verbindung weg; die übrigen liegen bei {2, 3, 4}.", {}},
  TTracedCase{"KoenigsbergHasFourOddPoints", Koenigsberg, M::AllEdges, {}, 0, {0},
    {0, 0, 0}, 0, K::RestManyOdd,
    "Sackgasse: In den übrigen Verbindungen haben 4 Punkte ungeraden Grad (Kneiphof 5, "
    "Nordufer 3, Südufer 3, Lomse 3). Ein Weg über alle übrigen Verbindungen braucht 0 oder 2 "
    "solche Punkte.", {}},
  TTracedCase{"KoenigsbergThroughEveryPoint", Koenigsberg, M::AllPoints, {}, 0, {0, 5, 6},
    {32, 4, 1, 1, 1}, {}, K::TriedAll, "", 0},
  TTracedCase{"ParallelConnectionsStayApart", ThreeParallel, M::AllEdges, {}, 0, {1, 0, 2},
    {12, 6, 2, 1, 1}, {}, K::TriedAll, "", 2},
  TTracedCase{"TheBridgeTakenTooEarly", BridgedTriangles, M::AllEdges, {}, 2, {3},
    {8, 4, 0}, 1, K::RestApart,
    "Sackgasse: Die übrigen Verbindungen liegen in 2 getrennten Teilen ({0, 1, 2}; {3, 4, 5}). "
    "Ein Weg kommt von keinem Teil in einen anderen.", {}},
  TTracedCase{"TheBridgeTakenLast", BridgedTriangles, M::AllEdges, {}, 2, {1, 0, 2, 3, 4, 5, 6},
    {8, 4, 2, 2, 2, 2, 1, 1, 1}, {}, K::TriedAll, "", 0},
  TTracedCase{"APathFromItsEnd", PathOfFour, M::AllPoints, {}, 0, {0, 1, 2},
    {2, 1, 1, 1, 1}, {}, K::TriedAll, "", 0},
  TTracedCase{"APathFromItsMiddle", PathOfFour, M::AllPoints, {}, 1, {1},
    {2, 0, 0}, 0, K::RestSplit,
    "Sackgasse: Die unbesuchten Punkte zerfallen in 2 Teile ({0}; {2, 3}). Von 1 aus kommt ein "
    "Weg nur in einen davon und von dort in keinen anderen.", {}},
  TTracedCase{"AStarFromALeaf", Star, M::AllPoints, {}, 1, {0},
    {0, 0, 0}, 0, K::RestEnds,
    "Sackgasse: 2 und 3 sind nur noch über je einen Nachbarn zu erreichen und dann nicht mehr "
    "zu verlassen. Ein Weg kann nur an einem von ihnen enden.", {}},
  TTracedCase{"AStarFromItsMiddle", Star, M::AllPoints, {}, 0, {},
    {0, 0}, 0, K::RestSplit, "", {}},
  TTracedCase{"ALonePointIsCutOff", TriangleAndLonePoint, M::AllPoints, {}, 0, {0},
    {0, 0, 0}, 0, K::CutOff,
    "Sackgasse: Von 0 aus führt kein Weg über unbesuchte Punkte zu 3.", {}},
  TTracedCase{"OnlyTryingEveryWayShowsNone", K24, M::AllPoints, {}, 2, {0},
    {0, 0, 0}, 0, K::TriedAll,
    "Sackgasse: Kein Weg von hier besucht alle übrigen Punkte genau einmal; alle "
    "Möglichkeiten sind geprüft.", {}},
  TTracedCase{"ARouteOverTheTriangle", Lollipop, M::ShortestRoute, {1, 0}, 1, {1, 2},
    {2, 2, 1, 1}, {}, K::TriedAll, "", 1},
  TTracedCase{"ARouteIntoTheTail", Lollipop, M::ShortestRoute, {1, 0}, 1, {1, 3},
    {2, 2, 1, 0}, 2, K::EndCutOff,
    "Sackgasse: Von 3 aus führt kein Weg über unbesuchte Punkte zu 0.", {}},
  TTracedCase{"ARouteThroughTheHouse", House, M::ShortestRoute, {0, 4}, 0, {0, 3, 6},
    {10, 10, 4, 2, 1}, {}, K::TriedAll, "", 1}
));
// clang-format on

}  // namespace
}  // namespace kantenfuchs

namespace kantenfuchs {
namespace {

/// A start, a step over a connection or a step to a point, tried after some steps.
struct TFaultCase {
  const char* Name;
  TGraphStore (*Graph)();
  TSolveMethod Method;
  TRouteEnds Ends;
  std::int32_t Start;  ///< -1: the start itself is tried
  std::vector<std::int32_t> Taken;
  std::int32_t TriedPoint = -1;       ///< to start at, or to step to
  std::int32_t TriedConnection = -1;  ///< to step over
  TStepFault Fault;
  std::string Text;
};

void PrintTo(const TFaultCase& c, std::ostream* out) {
  *out << c.Name;
}

class StepFaults : public ::testing::TestWithParam<TFaultCase> {};

// A step that breaks the rules is refused with its reason, and the walk stays as it was.
TEST_P(StepFaults, AStepThatBreaksTheRulesIsRefusedWithItsReason) {
  const TFaultCase& c = GetParam();
  const TGraphStore store = c.Graph();
  TTracedWalk traced(store, c.Method, c.Ends, {BuildWalkTable(store, c.Method, c.Ends, {})});
  if (c.Start >= 0) {
    ASSERT_EQ(traced.Start(c.Start), TStepFault::None);
  }
  for (const std::int32_t connection : c.Taken)
    ASSERT_EQ(traced.Take(connection), TStepFault::None);
  const TWalkSteps before = traced.Walk().Steps();
  const TWalkCount ahead = traced.Ahead().Count;
  TStepFault fault = TStepFault::None;
  if (c.Start < 0) {
    fault = traced.Start(c.TriedPoint);
  } else if (c.TriedConnection >= 0 || c.TriedPoint < 0) {
    fault = traced.Take(c.TriedConnection);
  } else {
    fault = traced.Walk().StepToFault(c.TriedPoint);
  }
  EXPECT_EQ(fault, c.Fault);
  EXPECT_EQ(traced.FaultText(fault, c.TriedPoint, c.TriedConnection), c.Text);
  EXPECT_EQ(traced.Walk().Steps(), before);
  EXPECT_EQ(traced.Ahead().Count, ahead);
  // The rules refuse it as the last of a whole sequence of steps too.
  if (c.Start < 0 || c.TriedConnection >= 0) {
    TWalkSteps tried = before;
    if (c.Start < 0) {
      tried.Start = c.TriedPoint;
    } else {
      tried.Connections.push_back(c.TriedConnection);
    }
    const TStepCheck check = CheckSteps(store, c.Method, c.Ends, tried);
    EXPECT_EQ(check.Fault, c.Fault);
    EXPECT_EQ(check.Step, c.Start < 0 ? 0 : tried.Connections.size());
  }
}

using F = TStepFault;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, StepFaults, ::testing::Values(
  TFaultCase{"NoPointOfTheGraph", House, M::AllEdges, {}, -1, {}, 5, -1, F::NotAPoint,
    "5 ist kein Punkt des Graphen."},
  TFaultCase{"ARouteStartsAtA", House, M::ShortestRoute, {0, 4}, -1, {}, 1, -1,
    F::NotTheRouteStart, "Jeder Weg beginnt an a, an 0."},
  TFaultCase{"NoConnectionOfTheGraph", House, M::AllEdges, {}, 0, {}, -1, 8, F::NotAConnection,
    "8 ist keine Verbindung des Graphen."},
  TFaultCase{"AConnectionElsewhere", House, M::AllEdges, {}, 0, {0}, -1, 7, F::NotAtThePoint,
    "Verbindung 7 führt nicht von 1 weg."},
  TFaultCase{"AConnectionTwice", House, M::AllEdges, {}, 0, {0}, -1, 0, F::ConnectionUsed,
    "Verbindung 0 ist schon gegangen."},
  TFaultCase{"APointTwice", House, M::AllPoints, {}, 0, {0, 3}, -1, 1, F::PointVisited,
    "0 ist schon besucht."},
  TFaultCase{"OnPastB", House, M::ShortestRoute, {0, 2}, 0, {1}, -1, 5, F::RouteEnded,
    "Der Weg ist an 2 schon am Ziel."},
  TFaultCase{"ToAPointThatIsNoNeighbour", House, M::AllEdges, {}, 0, {}, 4, -1,
    F::NoConnectionTo, "Keine Verbindung führt von 0 zu 4."},
  TFaultCase{"ToAPointOverConnectionsTaken", House, M::AllEdges, {}, 0, {0}, 0, -1,
    F::NoFreeConnectionTo, "Jede Verbindung von 1 zu 0 ist schon gegangen."},
  TFaultCase{"ToAPointVisited", House, M::AllPoints, {}, 0, {0}, 0, -1, F::PointVisited,
    "0 ist schon besucht."}
));
// clang-format on

// Where the shape alone rules out every walk, no table is needed to know there is none.
TEST(TracedWalks, TheShapeTellsThatThereIsNoWalkWithoutATable) {
  for (const auto& [graph, method] :
       {std::pair{Koenigsberg(), M::AllEdges}, std::pair{Star(), M::AllPoints},
        std::pair{TriangleAndLonePoint(), M::AllPoints}}) {
    const TTracedWalk traced(graph, method, {}, {});
    EXPECT_TRUE(traced.All().None());
    for (const TNextStep& start : traced.Next()) EXPECT_TRUE(start.Ahead.None());
  }
  // Without such a proof the count is estimated.
  EXPECT_FALSE(TTracedWalk(K24(), M::AllPoints, {}, {}).All().Exact);
}

// A step before the start is refused; a start begins the walk anew, unless it is no point.
TEST(StepFaults, AStartBeginsAnewAndAStepNeedsOne) {
  const TGraphStore house = House();
  TTracedWalk traced(house, M::AllEdges, {}, {BuildWalkTable(house, M::AllEdges, {}, {})});
  EXPECT_EQ(traced.Take(0), TStepFault::NotStarted);
  EXPECT_EQ(traced.FaultText(TStepFault::NotStarted, -1, 0), "Der Weg hat noch keinen Start.");
  EXPECT_FALSE(traced.Walk().Started());
  ASSERT_EQ(traced.Start(0), TStepFault::None);
  ASSERT_EQ(traced.Take(0), TStepFault::None);
  EXPECT_EQ(traced.Start(9), TStepFault::NotAPoint);
  EXPECT_EQ(traced.Walk().Steps(), (TWalkSteps{0, {0}}));
  EXPECT_EQ(traced.Ahead().Count, 12);
  EXPECT_EQ(traced.Start(1), TStepFault::None);
  EXPECT_EQ(traced.Walk().Steps(), (TWalkSteps{1, {}}));
  EXPECT_EQ(traced.Ahead().Count, 44);
  EXPECT_EQ(traced.Walk().StepToFault(7), TStepFault::NotAPoint);
  EXPECT_EQ(traced.FaultText(TStepFault::NoConnectionTo, 7, -1),
            "Keine Verbindung führt von 1 zu 7.");
}

// What a walk lacks to be one of its method's walks, and how a step is named.
TEST(StepFaults, AnUnfinishedWalkSaysWhatItLacks) {
  const TGraphStore house = House();
  TWalkRules edges(house, M::AllEdges);
  edges.Start(0);
  edges.Take(0);
  EXPECT_EQ(UnfinishedText(house, edges),
            "Der Weg ist nicht fertig: Die Verbindungen 1, 2, 3, 4, 5, 6 und 7 fehlen noch.");
  for (const std::int32_t c : {3, 1, 2, 5, 6, 7}) edges.Take(c);
  EXPECT_EQ(UnfinishedText(house, edges), "Der Weg ist nicht fertig: Verbindung 4 fehlt noch.");
  TWalkRules points(house, M::AllPoints);
  points.Start(4);
  EXPECT_EQ(UnfinishedText(house, points),
            "Der Weg ist nicht fertig: Die Punkte 0, 1, 2 und 3 fehlen noch.");
  for (const std::int32_t c : {6, 5, 2}) points.Take(c);
  EXPECT_EQ(UnfinishedText(house, points), "Der Weg ist nicht fertig: Punkt 1 fehlt noch.");
  TWalkRules route(house, M::ShortestRoute, {0, 4});
  route.Start(0);
  EXPECT_EQ(UnfinishedText(house, route), "Der Weg ist nicht fertig: Er endet nicht an 4.");
  EXPECT_EQ(StepText(0, "x"), "Start: x");
  EXPECT_EQ(StepText(3, "x"), "Schritt 3: x");
}

/// A random valid multigraph of 2 to `maxPoints` points.
TGraphStore RandomGraph(std::mt19937& random, std::uint32_t maxPoints,
                        std::uint32_t maxConnections) {
  const auto points = static_cast<std::int32_t>(2 + random() % (maxPoints - 1));
  const auto count = 1 + random() % maxConnections;
  std::vector<testing::TConnectionSpec> connections;
  for (std::uint32_t i = 0; i < count; ++i) {
    const auto a = static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(points));
    const auto b = static_cast<std::int32_t>(
        (a + 1 + random() % static_cast<std::uint32_t>(points - 1)) % points);
    connections.push_back({a, b});
  }
  return MakeGraph(points, connections);
}

// On random graphs and random walks under way: a reason for a dead end stands only where
// the listing has no walk that begins so; for walks over every connection and for routes
// there is a reason wherever it has none.
TEST(DeadEnds, EveryReasonHoldsAndEdgeWalksAndRoutesAlwaysHaveOne) {
  std::mt19937 random(4242);
  std::set<TDeadEndKind> seen;
  int deadEnds = 0;
  for (int round = 0; round < 200; ++round) {
    const TGraphStore store = RandomGraph(random, 6, 8);
    for (const TSolveMethod method : {M::AllEdges, M::AllPoints, M::ShortestRoute}) {
      TRouteEnds ends;
      if (method == M::ShortestRoute) {
        const auto n = static_cast<std::uint32_t>(store.Points.size());
        ends = {static_cast<std::int32_t>(random() % n), static_cast<std::int32_t>(random() % n)};
      }
      const std::vector<TWalkSteps> walks = testing::ReferenceWalks(store, method, ends);
      TWalkRules walk(store, method, ends);
      std::vector<std::int32_t> next = walk.Next();
      walk.Start(next[random() % next.size()]);
      while (true) {
        if (!walk.Complete()) {
          const std::optional<TDeadEnd> end = DeadEndOf(store, walk);
          const unsigned long count = Beginning(walks, walk.Steps());
          if (end) {
            seen.insert(end->Kind);
            ++deadEnds;
            EXPECT_EQ(count, 0u) << end->Text;
          } else if (method != M::AllPoints) {
            EXPECT_GT(count, 0u) << "no reason for a dead end";
          }
        }
        next = walk.Next();
        if (next.empty()) break;
        walk.Take(next[random() % next.size()]);
      }
    }
  }
  EXPECT_GT(deadEnds, 200);
  for (const TDeadEndKind kind :
       {K::NoConnectionLeft, K::RestApart, K::RestManyOdd, K::RestOddElsewhere, K::CutOff,
        K::RestSplit, K::RestEnds, K::EndCutOff}) {
    EXPECT_TRUE(seen.count(kind)) << "never reached: " << static_cast<int>(kind);
  }
}

}  // namespace
}  // namespace kantenfuchs
