#include "graph_edits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_view.h"

namespace kantenfuchs {
namespace {

using testing::MakeGraph;

/// A graph written out: point names, and each connection as "from-to:length name".
struct TShape {
  std::vector<std::string> Points;
  std::vector<std::string> Connections;
  friend bool operator==(const TShape&, const TShape&) = default;
};

std::ostream& operator<<(std::ostream& out, const TShape& shape) {
  out << "points {";
  for (const std::string& p : shape.Points) out << ' ' << p;
  out << " } connections {";
  for (const std::string& c : shape.Connections) out << ' ' << c;
  return out << " }";
}

TShape ShapeOf(const TGraphStore& store) {
  TShape shape;
  for (const TGraphPoint& p : store.Points) shape.Points.push_back(p.Name);
  for (const TConnection& c : store.Connections) {
    shape.Connections.push_back(std::to_string(c.FromPoint) + "-" + std::to_string(c.ToPoint) +
                                ":" + std::to_string(c.Length) + " " + c.Name);
  }
  return shape;
}

/// Three named points in a path 0-1-2 with a parallel pair 1-2, lengths 5, 6, 7.
TGraphStore Path() {
  TGraphStore store = MakeGraph(3, {{0, 1, 5}, {1, 2, 6}, {2, 1, 7}});
  SetPointName(store, 0, "Nord");
  SetPointName(store, 1, "Mitte");
  SetPointName(store, 2, "Sued");
  return store;
}

struct TEditCase {
  const char* Name;
  TGraphStore (*Start)();
  std::vector<TGraphEdit> Edits;
  std::vector<TEditRefusal> Refusals;  ///< one per edit
  TShape Result;
};

void PrintTo(const TEditCase& c, std::ostream* out) {
  *out << c.Name;
}

TGraphStore Empty() {
  return {};
}

/// Two points joined once, and a connection from point 0 back to itself, as a file may hold.
TGraphStore Loop() {
  return MakeGraph(2, {{0, 1, 5}, {0, 0, 3}});
}

TGraphStore Full() {
  TGraphStore store;
  ResetGraph(store, 10, 100);
  for (std::size_t i = 0; i < 100; ++i) {
    store.Connections[i].FromPoint = static_cast<std::int32_t>(i % 10);
    store.Connections[i].ToPoint = static_cast<std::int32_t>((i + 1) % 10);
  }
  return store;
}

/// The form's fresh graph: two points and one connection with unset ends.
TGraphStore Fresh() {
  TGraphStore store;
  ResetGraph(store, 2, 1);
  return store;
}

using R = TEditRefusal;

TGraphEdit NewPoint() {
  return {TEditKind::AddPoint, -1, -1, "", 0};
}
TGraphEdit DropPoint(std::int32_t p) {
  return {TEditKind::RemovePoint, p, -1, "", 0};
}
TGraphEdit Join(std::int32_t a, std::int32_t b) {
  return {TEditKind::AddConnection, a, b, "", 0};
}
TGraphEdit DropConnection(std::int32_t c) {
  return {TEditKind::RemoveConnection, c, -1, "", 0};
}
TGraphEdit Rename(std::int32_t p, const char* name) {
  return {TEditKind::RenamePoint, p, -1, name, 0};
}
TGraphEdit Length(std::int32_t c, std::int32_t length) {
  return {TEditKind::SetLength, c, -1, "", length};
}

class GraphEdits : public ::testing::TestWithParam<TEditCase> {};

TEST_P(GraphEdits, MakeTheGraphOrRefuseAndChangeNothing) {
  const TEditCase& c = GetParam();
  TGraphStore store = c.Start();
  ASSERT_EQ(c.Edits.size(), c.Refusals.size());
  for (std::size_t i = 0; i < c.Edits.size(); ++i) {
    const TShape before = ShapeOf(store);
    const TEditRefusal refusal = ApplyEdit(store, c.Edits[i]);
    EXPECT_EQ(refusal, c.Refusals[i]) << "edit " << i;
    if (refusal != R::None) {
      EXPECT_EQ(ShapeOf(store), before) << "refused edit " << i;
    }
  }
  EXPECT_EQ(ShapeOf(store), c.Result);
  EXPECT_TRUE(store.Path.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, GraphEdits, ::testing::Values(
  TEditCase{"DrawnFromNothing", Empty,
    {NewPoint(), NewPoint(), NewPoint(), Join(0, 1),
     Join(2, 1), Join(1, 0)},
    {R::None, R::None, R::None, R::None, R::None, R::None},
    {{"0", "1", "2"}, {"0-1:1 0", "2-1:1 1", "1-0:1 2"}}},
  TEditCase{"RemovingPointZeroRenumbersTheRest", Path,
    {DropPoint(0)},
    {R::None},
    {{"Mitte", "Sued"}, {"0-1:6 1", "1-0:7 2"}}},
  TEditCase{"RemovingTheLastPointTakesItsParallelConnections", Path,
    {DropPoint(2)},
    {R::None},
    {{"Nord", "Mitte"}, {"0-1:5 0"}}},
  TEditCase{"RemovingTheMiddleLeavesTwoLonePoints", Path,
    {DropPoint(1)},
    {R::None},
    {{"Nord", "Sued"}, {}}},
  TEditCase{"RemovingEveryPointEmptiesTheGraph", Path,
    {DropPoint(0), DropPoint(0), DropPoint(0), DropPoint(0)},
    {R::None, R::None, R::None, R::NoSuchPoint},
    {{}, {}}},
  TEditCase{"UnsetEndsStayUnsetWhenAPointGoes", Fresh,
    {DropPoint(0)},
    {R::None},
    {{"1"}, {"-1--1:1 0"}}},
  TEditCase{"ANewPointIsNamedByItsIndex", Path,
    {DropPoint(0), NewPoint()},
    {R::None, R::None},
    {{"Mitte", "Sued", "2"}, {"0-1:6 1", "1-0:7 2"}}},
  TEditCase{"RemovingAConnectionMovesTheLaterOnesDown", Path,
    {DropConnection(1)},
    {R::None},
    {{"Nord", "Mitte", "Sued"}, {"0-1:5 0", "2-1:7 2"}}},
  TEditCase{"AJoinedPairTakesAParallelConnection", Path,
    {Join(1, 2)},
    {R::None},
    {{"Nord", "Mitte", "Sued"}, {"0-1:5 0", "1-2:6 1", "2-1:7 2", "1-2:1 3"}}},
  TEditCase{"RenameAndLengthFollowTheFormsRules", Path,
    {Rename(2, "Suedufer-Ost"), Length(0, -4),
     Rename(0, "")},
    {R::None, R::None, R::None},
    {{"", "Mitte", "Suedufer-O"}, {"0-1:-4 0", "1-2:6 1", "2-1:7 2"}}},
  TEditCase{"WrongIndicesAreRefused", Path,
    {DropPoint(3), DropPoint(-1), DropConnection(3),
     Join(0, 3), Join(-1, 0), Join(1, 1),
     Rename(3, "x"), Length(3, 2)},
    {R::NoSuchPoint, R::NoSuchPoint, R::NoSuchConnection, R::NoSuchPoint, R::NoSuchPoint,
     R::SameEnds, R::NoSuchPoint, R::NoSuchConnection},
    {{"Nord", "Mitte", "Sued"}, {"0-1:5 0", "1-2:6 1", "2-1:7 2"}}},
  TEditCase{"AnOpenConnectionTakesNoLength", Fresh,
    {Length(0, 9)},
    {R::OpenEnds},
    {{"0", "1"}, {"-1--1:1 0"}}},
  TEditCase{"ALoopTakesNoLength", Loop,
    {Length(1, 9), Length(0, 8)},
    {R::OpenEnds, R::None},
    {{"0", "1"}, {"0-1:8 0", "0-0:3 1"}}}
));
// clang-format on

TEST(GraphEditLimits, AtTheWindowsLimitsAnAddIsRefused) {
  TGraphStore store = Full();
  const TShape full = ShapeOf(store);
  EXPECT_EQ(AddPoint(store), TEditRefusal::TooManyPoints);
  EXPECT_EQ(AddConnection(store, 0, 5), TEditRefusal::TooManyConnections);
  EXPECT_EQ(ShapeOf(store), full);

  // One below each limit the add is made, and then the limit holds.
  ASSERT_EQ(RemovePoint(store, 9), TEditRefusal::None);  // takes 20 connections with it
  EXPECT_EQ(store.Points.size(), 9u);
  EXPECT_EQ(store.Connections.size(), 80u);
  EXPECT_EQ(AddPoint(store), TEditRefusal::None);
  EXPECT_EQ(AddPoint(store), TEditRefusal::TooManyPoints);
  for (int i = 0; i < 20; ++i) ASSERT_EQ(AddConnection(store, 0, 9), TEditRefusal::None);
  EXPECT_EQ(AddConnection(store, 0, 9), TEditRefusal::TooManyConnections);
  EXPECT_EQ(store.Connections.size(), WindowMaxConnections);
}

TEST(GraphEditLimits, ConnectionsAtCountsEachEnd) {
  const TGraphStore store = Path();
  EXPECT_EQ(ConnectionsAt(store, 0), 1u);
  EXPECT_EQ(ConnectionsAt(store, 1), 3u);
  EXPECT_EQ(ConnectionsAt(store, 2), 2u);
}

TEST(GraphEditLimits, ALoopCountsAtBothItsEnds) {
  const TGraphStore store = Loop();
  EXPECT_EQ(ConnectionsAt(store, 0), 3u);
  EXPECT_EQ(ConnectionsAt(store, 1), 1u);
}

}  // namespace
}  // namespace kantenfuchs
