// The lines the command line takes from a walk table: listing from any walk number on
// gives the walks from that number in search order, as Walk does one by one.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "tables/walk_table.h"

namespace kantenfuchs {
namespace {

TGraphStore Graph(int points, const std::vector<std::array<int, 3>>& connections) {
  TGraphStore store;
  ResetGraph(store, points, static_cast<std::int32_t>(connections.size()));
  for (std::size_t i = 0; i < connections.size(); ++i) {
    UpdateConnection(store, static_cast<std::int32_t>(i), connections[i][0], connections[i][1],
                     connections[i][2]);
  }
  return store;
}

/// The walks `table` visits from `first` on, at most `most` of them.
std::vector<std::vector<std::int32_t>> WalksFrom(const TWalkTable& table, const TWalkCount& first,
                                                 std::size_t most = SIZE_MAX) {
  std::vector<std::vector<std::int32_t>> walks;
  struct TEnough {};
  try {
    table.ForEachWalkFrom(
        first,
        [&](std::span<const std::int32_t> points, std::span<const std::int32_t>, std::int32_t) {
          walks.emplace_back(points.begin(), points.end());
          if (walks.size() == most) throw TEnough{};
        },
        {});
  } catch (const TEnough&) {
  }
  return walks;
}

struct TableCase {
  const char* label;
  TGraphStore graph;
  TSolveMethod method;
  TRouteEnds ends = {};
};
void PrintTo(const TableCase& c, std::ostream* os) {
  *os << c.label;
}

class TableLinesTest : public ::testing::TestWithParam<TableCase> {};

// From every number, the end included, the walks are the tail of the whole list.
TEST_P(TableLinesTest, ListingFromAnyNumberGivesTheTailOfTheList) {
  const std::unique_ptr<TWalkTable> table =
      BuildWalkTable(GetParam().graph, GetParam().method, GetParam().ends, {});
  ASSERT_TRUE(table);
  const auto all = WalksFrom(*table, 0);
  ASSERT_EQ(TWalkCount(all.size()), table->Count());
  ASSERT_GT(all.size(), 2u);
  for (std::size_t first = 0; first <= all.size(); ++first) {
    EXPECT_EQ(WalksFrom(*table, first),
              decltype(all)(all.begin() + static_cast<std::ptrdiff_t>(first), all.end()))
        << first;
  }
  EXPECT_TRUE(WalksFrom(*table, TWalkCount(all.size()) + 1000).empty());
}

const TGraphStore House = [] {
  TGraphStore store;
  LoadHousePreset(store);
  return store;
}();

INSTANTIATE_TEST_SUITE_P(
    Graphs, TableLinesTest,
    ::testing::Values(
        TableCase{"HouseEdges", House, TSolveMethod::AllEdges},
        TableCase{"HousePoints", House, TSolveMethod::AllPoints},
        TableCase{"HouseRoutes", House, TSolveMethod::ShortestRoute, {0, 4}},
        // Parallel connections, lengths of every sign and a point no walk starts at.
        TableCase{"ParallelEdges",
                  Graph(4, {{0, 1, 2}, {1, 0, -3}, {1, 2, 0}, {2, 3, 5}, {3, 1, 1}, {1, 2, 4}}),
                  TSolveMethod::AllEdges},
        TableCase{"ParallelPoints",
                  Graph(4, {{0, 1, 2}, {1, 0, -3}, {1, 2, 0}, {2, 3, 5}, {3, 1, 1}, {0, 3, 4}}),
                  TSolveMethod::AllPoints}),
    [](const auto& info) { return std::string(info.param.label); });

// Far past 64 bits (the complete graph on five points, every connection tripled), the
// walks from a number on are the walks Walk finds for that number and the next ones.
TEST(TableLines, ListingFromAHugeNumberAgreesWithWalk) {
  std::vector<std::array<int, 3>> connections;
  for (int copy = 0; copy < 3; ++copy) {
    for (int a = 0; a < 5; ++a) {
      for (int b = a + 1; b < 5; ++b) connections.push_back({a, b, 1});
    }
  }
  const std::unique_ptr<TWalkTable> table =
      BuildWalkTable(Graph(5, connections), TSolveMethod::AllEdges, {}, {});
  ASSERT_TRUE(table);
  ASSERT_GT(table->Count(), TWalkCount("18446744073709551616", 10));
  gmp_randclass random(gmp_randinit_default);
  random.seed(7);
  std::vector<TWalkCount> firsts = {TWalkCount("18446744073709551615", 10), table->Count() - 3};
  for (int i = 0; i < 5; ++i) firsts.push_back(random.get_z_range(table->Count() - 3));
  for (const TWalkCount& first : firsts) {
    const auto walks = WalksFrom(*table, first, 3);
    ASSERT_EQ(walks.size(), 3u) << first;
    for (std::size_t i = 0; i < walks.size(); ++i) {
      TTableWalk walk;
      table->Walk(first + static_cast<unsigned long>(i), walk);
      EXPECT_EQ(walks[i], walk.Points) << first << " + " << i;
    }
  }
  EXPECT_TRUE(WalksFrom(*table, table->Count()).empty());
}

}  // namespace
}  // namespace kantenfuchs
