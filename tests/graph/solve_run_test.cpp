/*
 * Runs RunSolve on whole graphs and checks what it leaves in two places: the outputs of a
 * recording view and the search marks in the store. A solve clears the old results, checks the
 * graph, then lists walks and fills in start points, count, shortest walk and length. Both store
 * and view are reused across solves in several tests, so anything left over from one run shows up
 * in the next. The expected tables for the house preset serve the repeat tests and the recovery
 * after an exception.
 */
#include "search/solve_run.h"

#include <gtest/gtest.h>

#include "recording_view.h"

namespace kantenfuchs {
namespace {

using testing::MakeGraph;
using testing::TRecordingView;
using Lines = std::vector<std::string>;

/// A view whose outputs hold what an earlier solve left behind.
TRecordingView ViewWithEarlierResults(TSolveMethod method) {
  TRecordingView view(method);
  // Every output gets a non-empty value, so a later check for empty proves that the solve cleared
  // it, not that it was never written.
  view.Solutions.Lines = {"old line"};
  view.StartPoints.Lines = {"old start"};
  view.Count.Text = "5";
  view.Shortest.Text = "Start=>old";
  view.Length.Text = "12";
  return view;
}

// A search skips connections marked Used and points marked Visited, so a mark left behind would
// hide walks from the next solve on the same store.
void ExpectCleanStore(const TGraphStore& store) {
  EXPECT_EQ(store.RouteLength, 0);
  for (const TConnection& c : store.Connections) EXPECT_FALSE(c.Used);
  for (const TGraphPoint& p : store.Points) EXPECT_FALSE(p.Visited);
}

TEST(RunSolve, RefusesAMissingGraph) {
  TGraphStore store;
  TRecordingView view = ViewWithEarlierResults(TSolveMethod::AllEdges);
  RunSolve(store, view);
  EXPECT_EQ(view.Messages, Lines{"Legen sie vorerst Punkte und Verbindungen fest"});
  EXPECT_TRUE(view.Solutions.Lines.empty());
  EXPECT_TRUE(view.StartPoints.Lines.empty());
  EXPECT_EQ(view.Count.Text, "");
  EXPECT_EQ(view.Shortest.Text, "");
  EXPECT_EQ(view.Length.Text, "");
}

// ResetGraph creates points and connections but leaves the ends unset, so this graph is not
// missing but incomplete, and gets a different message from the empty store.
TEST(RunSolve, RefusesUnsetConnectionsAfterCreate) {
  TGraphStore store;
  ResetGraph(store, 4, 6);
  TRecordingView view = ViewWithEarlierResults(TSolveMethod::AllPoints);
  RunSolve(store, view);
  EXPECT_EQ(view.Messages, Lines{"Überprüfen sie ihre Verbindungen"});
  EXPECT_TRUE(view.Solutions.Lines.empty());
  EXPECT_EQ(view.Count.Text, "");
  EXPECT_EQ(view.Shortest.Text, "");
  EXPECT_EQ(view.Length.Text, "");
}

// On a valid graph this option gives no message, so the message here shows that the graph is
// checked before the method is looked at.
TEST(RunSolve, ValidationComesBeforeTheUnsearchedOption) {
  TGraphStore store;
  ResetGraph(store, 1, 1);
  TRecordingView view = ViewWithEarlierResults(TSolveMethod::ShortestRoute);
  RunSolve(store, view);
  EXPECT_EQ(view.Messages, Lines{"Überprüfen sie ihre Verbindungen"});
}

TEST(RunSolve, ShortestRouteOptionOnlyClears) {
  TGraphStore store;
  LoadHousePreset(store);
  TRecordingView view = ViewWithEarlierResults(TSolveMethod::ShortestRoute);
  RunSolve(store, view);
  EXPECT_TRUE(view.Messages.empty());
  EXPECT_TRUE(view.Solutions.Lines.empty());
  EXPECT_TRUE(view.StartPoints.Lines.empty());
  // Blank, not "0": no search ran. A search that finds nothing writes "0".
  EXPECT_EQ(view.Count.Text, "");
  EXPECT_EQ(view.Shortest.Text, "");
  EXPECT_EQ(view.Length.Text, "");
}

struct PresetOutputs {
  TSolveMethod method;
  std::size_t lines;
  std::string first, last;
  Lines startPoints;
  std::string shortest, length;
};

// Points 0 and 1 are the house's only points of odd degree, so every walk over all connections
// starts at one of them, 44 each. All 88 use the same 8 connections and tie in length; the last
// one listed is shown as shortest.
const PresetOutputs EdgeOutputs{TSolveMethod::AllEdges,
                                88,
                                "0: Start=>0=>1=>2=>0=>3=>2=>4=>3=>1",
                                "87: Start=>1=>3=>4=>2=>3=>0=>2=>1=>0",
                                {"0", "1"},
                                "Start=>1=>3=>4=>2=>3=>0=>2=>1=>0",
                                "8"};
// Here the first of the equally short walks is shown, unlike the edge walks, where the last one
// is.
const PresetOutputs PointOutputs{TSolveMethod::AllPoints,
                                 36,
                                 "0: Start=>0=>1=>2=>3=>4",
                                 "35: Start=>4=>3=>2=>1=>0",
                                 {"0", "1", "2", "3", "4"},
                                 "Start=>0=>1=>2=>3=>4",
                                 "4"};

void SolveAndExpect(TGraphStore& store, TRecordingView& view, const PresetOutputs& expected) {
  view.Method = expected.method;
  RunSolve(store, view);
  EXPECT_TRUE(view.Messages.empty());
  // Must be an assertion that returns: front() and back() below are undefined on an empty list.
  ASSERT_EQ(view.Solutions.Lines.size(), expected.lines);
  EXPECT_EQ(view.Solutions.Lines.front(), expected.first);
  EXPECT_EQ(view.Solutions.Lines.back(), expected.last);
  EXPECT_EQ(view.StartPoints.Lines, expected.startPoints);
  EXPECT_EQ(view.Count.Text, std::to_string(expected.lines));
  EXPECT_EQ(view.Shortest.Text, expected.shortest);
  EXPECT_EQ(view.Length.Text, expected.length);
  ExpectCleanStore(store);
}

TEST(RunSolve, PresetGivesTheSameTableInEitherOrder) {
  for (const bool edgesFirst : {true, false}) {
    SCOPED_TRACE(edgesFirst ? "edges first" : "points first");
    TGraphStore store;
    LoadHousePreset(store);
    TRecordingView view;
    SolveAndExpect(store, view, edgesFirst ? EdgeOutputs : PointOutputs);
    SolveAndExpect(store, view, edgesFirst ? PointOutputs : EdgeOutputs);
    // The third solve repeats the first method, so leftovers are caught in both directions of the
    // switch.
    SolveAndExpect(store, view, edgesFirst ? EdgeOutputs : PointOutputs);
  }
}

TEST(RunSolve, RenamedPointShowsInEveryRouteText) {
  TGraphStore store;
  LoadHousePreset(store);
  SetPointName(store, 4, "Dach");
  TRecordingView view(TSolveMethod::AllPoints);
  RunSolve(store, view);
  EXPECT_EQ(view.Solutions.Lines.front(), "0: Start=>0=>1=>2=>3=>Dach");
  EXPECT_EQ(view.Solutions.Lines.back(), "35: Start=>Dach=>3=>2=>1=>0");
  EXPECT_EQ(view.StartPoints.Lines.back(), "Dach");
}

// The one connection gives two walks, 0 to 1 and 1 to 0, with a start each. The second start
// equals the first when case is ignored, for umlauts too, so the spelling met first stays.
TEST(RunSolve, StartPointsDifferingOnlyInCaseAreListedOnce) {
  for (const auto& [first, second] :
       {std::pair<std::string, std::string>{"a", "A"}, {"Ärger", "äRGER"}}) {
    TGraphStore store = MakeGraph(2, {{0, 1}});
    SetPointName(store, 0, first);
    SetPointName(store, 1, second);
    TRecordingView view;
    RunSolve(store, view);
    EXPECT_EQ(view.Solutions.Lines.size(), 2u);
    EXPECT_EQ(view.StartPoints.Lines, Lines{first});
  }
}

// Each solve starts its shortest walk afresh: a longer best than the last solve's is shown.
TEST(RunSolve, SecondSolveAfterNewLengthsShowsTheNewShortest) {
  TGraphStore store;
  LoadHousePreset(store);
  TRecordingView view(TSolveMethod::AllPoints);
  RunSolve(store, view);
  EXPECT_EQ(view.Length.Text, "4");
  // The ends stay as they are and only the lengths change, so the same walks are found: four
  // connections of 5 make 20. A best of 4 kept from the first solve would never be beaten.
  for (std::int32_t i = 0; i < 8; ++i) {
    const TConnection& c = store.Connections[static_cast<std::size_t>(i)];
    UpdateConnection(store, i, c.FromPoint, c.ToPoint, 5);
  }
  RunSolve(store, view);
  EXPECT_EQ(view.Length.Text, "20");
  EXPECT_EQ(view.Shortest.Text, "Start=>0=>1=>2=>3=>4");
}

TEST(RunSolve, SearchWithoutWalkClearsTheEarlierShortest) {
  // The degrees are 3, 1, 1 and 1. Four odd points rule out a walk over every connection, yet the
  // search does run, hence the count of "0".
  TGraphStore store = MakeGraph(4, {{0, 1}, {0, 2}, {0, 3}});
  TRecordingView view = ViewWithEarlierResults(TSolveMethod::AllEdges);
  RunSolve(store, view);
  EXPECT_TRUE(view.Solutions.Lines.empty());
  EXPECT_TRUE(view.StartPoints.Lines.empty());
  EXPECT_EQ(view.Count.Text, "0");
  EXPECT_EQ(view.Shortest.Text, "");
  EXPECT_EQ(view.Length.Text, "");
}

// The house solved, then the Königsberg bridges: no walk of the house, through a point the
// bridges do not have, stays beside their count of 0, in any way of answering.
TEST(RunSolve, NoShortestWalkOfTheGraphBefore) {
  for (const testing::TAnswerMode mode : testing::AllAnswerModes) {
    SCOPED_TRACE(testing::ModeName(mode));
    TGraphStore store;
    LoadHousePreset(store);
    TRecordingView view(TSolveMethod::AllEdges, mode);
    RunSolve(store, view);
    EXPECT_EQ(view.Shortest.Text, "Start=>1=>3=>4=>2=>3=>0=>2=>1=>0");
    EXPECT_EQ(view.Length.Text, "8");
    // Replaces the whole graph under the same view. The degrees are now 5, 3, 3 and 3, so no edge
    // walk exists, and point 4 of the house is gone.
    store = MakeGraph(4, {{0, 1}, {0, 1}, {0, 2}, {0, 2}, {0, 3}, {1, 3}, {2, 3}});
    RunSolve(store, view);
    EXPECT_EQ(view.Count.Text, "0");
    EXPECT_EQ(view.Shortest.Text, "");
    EXPECT_EQ(view.Length.Text, "");
  }
}

// A list that refuses a further line ends the solve by an exception; the lines it took
// stay, and the store is clean for the next solve, which runs in full.
TEST(RunSolve, RefusedLineLeavesTheStoreClean) {
  for (const PresetOutputs* expected : {&EdgeOutputs, &PointOutputs}) {
    TGraphStore store;
    LoadHousePreset(store);
    // Lengths that make RouteLength nonzero while the point walk is deep inside.
    for (TConnection& c : store.Connections) c.Length = 1000;
    TRecordingView view(expected->method);
    // Both tables are longer than 5 lines, so the sixth line throws in the middle of the search
    // for either method.
    view.Solutions.Capacity = 5;
    EXPECT_THROW(RunSolve(store, view), TListRefusedError);
    EXPECT_EQ(view.Solutions.Lines.size(), 5u);
    EXPECT_EQ(view.Solutions.Lines.front(), expected->first);
    // The count is still blank because the exception came before it was written.
    EXPECT_EQ(view.Count.Text, "");
    ExpectCleanStore(store);

    // Restores the preset's lengths; with 1000 each, the edge walks would measure 8000 instead of
    // the expected 8.
    LoadHousePreset(store);
    // The cast gives the largest size_t, which in effect lifts the limit.
    view.Solutions.Capacity = static_cast<std::size_t>(-1);
    SolveAndExpect(store, view, *expected);
  }
}

}  // namespace
}  // namespace kantenfuchs
