// A connection's ends set through UpdateConnection alone, for every pair the window can
// hold, and the file form of a store.
#include "store_file.h"

#include <gtest/gtest.h>

#include "graph_file_printer.h"

namespace kantenfuchs {
namespace {

// Writes each pair of ends and length into connection 1 of a graph reset to three points and two
// connections, then reads them back and checks that connection 0 kept its reset values. The
// remaining tests turn a store into a TGraphFile and a TGraphFile into a store, and compare the
// two forms directly.
struct EndsCase {
  const char* label;
  std::int32_t from;
  std::int32_t to;
  std::int32_t length;
};
// GoogleTest finds this by argument-dependent lookup and names a failing case by its label instead
// of dumping the struct's bytes.
void PrintTo(const EndsCase& c, std::ostream* os) {
  *os << c.label;
}

class SetConnectionEndsTest : public ::testing::TestWithParam<EndsCase> {};

TEST_P(SetConnectionEndsTest, GivesExactlyTheseEndsAndLength) {
  TGraphStore store;
  ResetGraph(store, 3, 2);
  SetConnectionEnds(store, 1, GetParam().from, GetParam().to, GetParam().length);
  EXPECT_EQ(store.Connections[1].FromPoint, GetParam().from);
  EXPECT_EQ(store.Connections[1].ToPoint, GetParam().to);
  EXPECT_EQ(store.Connections[1].Length, GetParam().length);
  // The other connection is untouched.
  EXPECT_EQ(store.Connections[0].FromPoint, -1);
  EXPECT_EQ(store.Connections[0].ToPoint, -1);
  EXPECT_EQ(store.Connections[0].Length, 1);
}

// With three points the valid ends are 0 to 2, and -1 leaves an end unset. The labels become test
// name suffixes, so they must stay unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(Ends, SetConnectionEndsTest,
                         ::testing::Values(EndsCase{"TwoPoints", 2, 0, 5},
                                           EndsCase{"BothUnsetWithALength", -1, -1, -9},
                                           EndsCase{"BothUnsetLengthOne", -1, -1, 1},
                                           EndsCase{"FromUnset", -1, 2, 0},
                                           EndsCase{"ToUnset", 1, -1, INT32_MAX},
                                           EndsCase{"EqualEndsFirstPoint", 0, 0, 3},
                                           EndsCase{"EqualEndsLastPoint", 2, 2, INT32_MIN}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(StoreFile, FileFormKeepsPositionsOnlyWithOnePerPoint) {
  TGraphStore store;
  LoadHousePreset(store);
  SetPointName(store, 4, "Dach");
  const std::vector<TPointPosition> five{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0.5, 1.5}};
  const TGraphFile graph = GraphFileFromStore(store, five);
  EXPECT_EQ(graph.PointNames, (std::vector<std::string>{"0", "1", "2", "3", "Dach"}));
  ASSERT_EQ(graph.Connections.size(), 8u);
  EXPECT_EQ(graph.Connections[6], (TGraphFile::TConnectionEntry{2, 4, 1}));
  EXPECT_EQ(graph.Positions, five);
  // One position for five points is no match, so the positions are dropped altogether rather than
  // kept for point 0 alone.
  EXPECT_TRUE(GraphFileFromStore(store, {{0, 0}}).Positions.empty());
}

TEST(StoreFile, BuildStoreReplacesTheWholeGraph) {
  TGraphStore store;
  // Starts far larger than the graph built below, so points or connections left over would show in
  // the sizes.
  ResetGraph(store, 10, 100);
  const TGraphFile graph{{"x"}, {{-1, 0, 2}}, {}, {}};
  BuildStore(graph, store);
  ASSERT_EQ(store.Points.size(), 1u);
  ASSERT_EQ(store.Connections.size(), 1u);
  EXPECT_EQ(store.Points[0].Name, "x");
  // The graph gives its connection no name; the store names it "0", its position.
  EXPECT_EQ(store.Connections[0].Name, "0");
  EXPECT_EQ(GraphFileFromStore(store), graph);
}

}  // namespace
}  // namespace kantenfuchs
