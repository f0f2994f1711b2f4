// The edge-walk table over classes of states against the plain table, the plain reference
// search and brute force: the same counts, lines, start points and shortest walk; one class
// per isomorphism type of what is left with the current point marked; graphs of large
// symmetry with known counts; and which table the planner builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "estimate/walk_estimate.h"
#include "recording_view.h"
#include "reference_search.h"
#include "tables/canonical_form.h"
#include "tables/table_plan.h"
#include "tables/table_solve.h"
#include "tables/walk_table.h"
#include "tables/walk_table_kinds.h"

namespace kantenfuchs {
namespace {

using testing::MakeGraph;
using testing::TConnectionSpec;

/// More classes than any graph here needs.
constexpr std::size_t AnyClasses = std::size_t{1} << 24;

std::unique_ptr<TWalkTable> ClassTable(const TGraphStore& graph) {
  auto table = BuildClassTable(graph, {}, AnyClasses);
  if (!table) throw std::runtime_error("no class table");
  return table;
}

std::unique_ptr<TWalkTable> PlainTable(const TGraphStore& graph) {
  auto table = BuildEdgeTable(graph, {}, std::size_t{1} << 30);
  if (!table) throw std::runtime_error("no plain table");
  return table;
}

/// The complete graph on `points` points with every pair joined `fold` times.
std::vector<TConnectionSpec> Complete(std::int32_t points, std::int32_t fold = 1) {
  std::vector<TConnectionSpec> connections;
  for (std::int32_t copy = 0; copy < fold; ++copy) {
    for (std::int32_t a = 0; a < points; ++a) {
      for (std::int32_t b = a + 1; b < points; ++b) connections.push_back({a, b});
    }
  }
  return connections;
}

/// The complete graph on eight points less the perfect matching 0-1, 2-3, 4-5, 6-7.
TGraphStore Complete8LessMatching() {
  std::vector<TConnectionSpec> connections;
  for (const TConnectionSpec& c : Complete(8)) {
    if (!(c.From % 2 == 0 && c.To == c.From + 1)) connections.push_back(c);
  }
  return MakeGraph(8, connections);
}

/// The Petersen graph (outer cycle 0-4, spokes i to i + 5, inner pentagram), with its spokes
/// taken `spokes` times and every connection `fold` times: with doubled spokes or doubled
/// altogether every point has an even degree, where the Petersen graph has 3.
TGraphStore Petersen(std::int32_t spokes, std::int32_t fold) {
  std::vector<TConnectionSpec> connections;
  for (std::int32_t copy = 0; copy < fold; ++copy) {
    for (std::int32_t i = 0; i < 5; ++i) {
      connections.push_back({i, (i + 1) % 5});
      for (std::int32_t s = 0; s < spokes; ++s) connections.push_back({i, i + 5});
      connections.push_back({i + 5, (i + 2) % 5 + 5});
    }
  }
  return MakeGraph(10, connections);
}

/// The Petersen graph with doubled spokes, and the connection 0-1 of its outer cycle taken
/// three times: every degree even, and only the symmetry that swaps the ends of 0-1 left.
TGraphStore PetersenWithOnePairTripled() {
  TGraphStore graph = Petersen(2, 1);
  for (int copy = 0; copy < 2; ++copy) {
    graph.Connections.push_back({std::to_string(graph.Connections.size()), 0, 1, false, 1});
  }
  return graph;
}

/// A random multigraph of `points` points and `connections` connections (parallel ones
/// likely, lengths of every sign), with connections added between odd points until at most
/// two are left, so that most have walks.
TGraphStore RandomMultigraph(std::mt19937& random, std::int32_t points, std::int32_t connections) {
  const std::int32_t lengths[] = {0, 1, 5, -3, 2147483647};
  std::vector<TConnectionSpec> made;
  std::vector<std::int32_t> degree(static_cast<std::size_t>(points), 0);
  const auto add = [&](std::int32_t a, std::int32_t b) {
    made.push_back({a, b, lengths[random() % std::size(lengths)]});
    ++degree[static_cast<std::size_t>(a)];
    ++degree[static_cast<std::size_t>(b)];
  };
  for (std::int32_t i = 0; i < connections; ++i) {
    const auto a = static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(points));
    const auto b = static_cast<std::int32_t>(
        (a + 1 + random() % static_cast<std::uint32_t>(points - 1)) % points);
    add(a, b);
  }
  std::vector<std::int32_t> odd;
  for (std::int32_t p = 0; p < points; ++p) {
    if (degree[static_cast<std::size_t>(p)] % 2 == 1) odd.push_back(p);
  }
  // Half of the graphs keep two odd points, the others none.
  const std::size_t keep = random() % 2 == 0 ? 2 : 0;
  for (std::size_t i = 0; i + keep < odd.size(); i += 2) add(odd[i], odd[i + 1]);
  return MakeGraph(points, made);
}

struct TListedWalk {
  TWalkSteps Steps;
  std::vector<std::int32_t> Points;
};

/// Every walk of the plain reference search, or nothing past `maxSteps` steps.
std::optional<std::vector<TListedWalk>> ReferenceWalks(const TGraphStore& graph,
                                                       std::int64_t maxSteps) {
  std::vector<TListedWalk> walks;
  if (!testing::ReferenceSearch(
          graph, TSolveMethod::AllEdges,
          [&](std::span<const std::int32_t> points, std::span<const std::int32_t> connections,
              std::int64_t) {
            walks.push_back({{points[0], {connections.begin(), connections.end()}},
                             {points.begin(), points.end()}});
          },
          maxSteps)) {
    return std::nullopt;
  }
  return walks;
}

/// The outputs of a solve answered by `table` through a view in `mode`.
testing::TSolveOutputs TableSolve(const TGraphStore& graph, std::shared_ptr<const TWalkTable> table,
                                  testing::TAnswerMode mode) {
  TGraphStore store = graph;
  testing::TRecordingView view(TSolveMethod::AllEdges, mode);
  AnswerFromTable(store, view, std::move(table), TotalLength(store));
  return {std::nullopt,    view.Solutions.AllLines(), view.StartPoints.Lines,
          view.Count.Text, view.Shortest.Text,        view.Length.Text};
}

// On random multigraphs small enough to list, the class table gives what the plain table
// and the plain search give: the count, the start points, the shortest walk, every line by
// its number and in order, the number of each listed walk, the walks after a beginning, and
// the outputs of a solve, at once and walk by walk.
TEST(ClassWalkTable, AnswersAsThePlainTableAndTheSearch) {
  std::mt19937 random(3535);
  int compared = 0;
  int many = 0;
  for (int round = 0; round < 400 && compared < 60; ++round) {
    const auto points = static_cast<std::int32_t>(3 + random() % 5);
    const TGraphStore graph =
        RandomMultigraph(random, points, points + static_cast<std::int32_t>(random() % 7));
    const std::optional<std::vector<TListedWalk>> walks = ReferenceWalks(graph, 300'000);
    if (!walks) continue;
    ++compared;
    SCOPED_TRACE("round " + std::to_string(round));
    const std::shared_ptr<const TWalkTable> classes = ClassTable(graph);
    const auto plain = PlainTable(graph);
    ASSERT_EQ(classes->Count(), TWalkCount(static_cast<unsigned long>(walks->size())));
    EXPECT_EQ(plain->Count(), classes->Count());
    EXPECT_EQ(classes->StartPoints(), plain->StartPoints());
    if (walks->empty()) continue;
    const TTableShortest shortest = classes->Shortest({});
    EXPECT_EQ(shortest.Line, plain->Shortest({}).Line);
    EXPECT_EQ(shortest.Length, plain->Shortest({}).Length);

    std::vector<std::size_t> lines(walks->size());
    std::iota(lines.begin(), lines.end(), 0);
    if (lines.size() > 500) {
      ++many;
      std::shuffle(lines.begin(), lines.end(), random);
      lines.resize(60);
      lines.push_back(walks->size() - 1);
    }
    for (const std::size_t line : lines) {
      const TListedWalk& expected = (*walks)[line];
      TTableWalk walk;
      classes->Walk(TWalkCount(static_cast<unsigned long>(line)), walk);
      ASSERT_EQ(walk.Points, expected.Points) << "line " << line;
      ASSERT_EQ(walk.Connections, expected.Steps.Connections) << "line " << line;
      EXPECT_EQ(classes->LineOf(expected.Steps), TWalkCount(static_cast<unsigned long>(line)));
      // The walks after each beginning of it: those listed that begin so.
      for (std::size_t taken = 0; taken <= expected.Steps.Connections.size(); taken += 3) {
        TWalkSteps prefix{
            expected.Steps.Start,
            {expected.Steps.Connections.begin(),
             expected.Steps.Connections.begin() + static_cast<std::ptrdiff_t>(taken)}};
        const auto begins = [&](const TListedWalk& w) {
          return w.Steps.Start == prefix.Start &&
                 std::equal(prefix.Connections.begin(), prefix.Connections.end(),
                            w.Steps.Connections.begin());
        };
        EXPECT_EQ(classes->WalksAfter(prefix), TWalkCount(static_cast<unsigned long>(std::count_if(
                                                   walks->begin(), walks->end(), begins))))
            << "line " << line << ", first " << taken << " steps";
      }
    }
    if (walks->size() <= 500) {
      std::size_t listed = 0;
      classes->ForEachWalk(
          [&](std::span<const std::int32_t> points, std::span<const std::int32_t> connections,
              std::int32_t) {
            ASSERT_LT(listed, walks->size());
            EXPECT_TRUE(std::equal(points.begin(), points.end(), (*walks)[listed].Points.begin(),
                                   (*walks)[listed].Points.end()));
            EXPECT_TRUE(std::equal(connections.begin(), connections.end(),
                                   (*walks)[listed].Steps.Connections.begin(),
                                   (*walks)[listed].Steps.Connections.end()));
            ++listed;
          },
          {});
      EXPECT_EQ(listed, walks->size());
      const testing::TSolveOutputs expected =
          *testing::ReferenceSolve(graph, TSolveMethod::AllEdges);
      for (const testing::TAnswerMode mode :
           {testing::TAnswerMode::TableAtOnce, testing::TAnswerMode::TableInOrder}) {
        EXPECT_EQ(TableSolve(graph, classes, mode), expected) << testing::ModeName(mode);
      }
    }
  }
  EXPECT_GE(compared, 50);
  EXPECT_GE(many, 5);
}

// A walk or beginning that the search never takes has no line and no walks after it.
TEST(ClassWalkTable, StepsNoWalkTakesHaveNoLine) {
  TGraphStore house;
  LoadHousePreset(house);
  const auto table = ClassTable(house);
  struct TCase {
    const char* Name;
    TWalkSteps Steps;
  };
  const TCase cases[] = {
      {"a start without walks", {2, {}}},
      {"a point that is none", {7, {}}},
      {"a connection away from the point", {0, {0, 6}}},
      {"a connection taken twice", {0, {0, 0}}},
      {"a connection that is none", {0, {9}}},
      {"a beginning that leaves four odd points", {2, {5}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(table->WalksAfter(c.Steps), 0);
    EXPECT_FALSE(table->LineOf(c.Steps));
  }
  // A beginning is no walk, though walks go on from it.
  EXPECT_EQ(table->WalksAfter({0, {}}), 44);
  EXPECT_FALSE(table->LineOf({0, {0}}));
  EXPECT_EQ(table->LineOf({1, {4, 7, 6, 5, 2, 1, 3, 0}}), 87);
}

/// The walks that complete from each state of an edge walk with connections left, found by
/// the plain recursion over how many connections of each pair are left.
class TBruteStates {
 public:
  explicit TBruteStates(const TGraphStore& graph)
      : n_(static_cast<std::int32_t>(graph.Points.size())) {
    std::vector<std::int32_t> left(static_cast<std::size_t>(n_ * n_), 0);
    for (const TConnection& c : graph.Connections) {
      ++left[static_cast<std::size_t>(c.FromPoint * n_ + c.ToPoint)];
      ++left[static_cast<std::size_t>(c.ToPoint * n_ + c.FromPoint)];
    }
    for (std::int32_t p = 0; p < n_; ++p) Walks(p, left);
  }

  /// The isomorphism types of the states with walks and connections left: the least of
  /// their forms over every renumbering of the points that puts the current point first.
  std::set<std::vector<std::int32_t>> Types() const {
    std::set<std::vector<std::int32_t>> types;
    for (const auto& [state, walks] : walks_) {
      if (walks == 0 || std::all_of(state.begin() + 1, state.end(), [](int k) { return k == 0; }))
        continue;
      // The current point first, the others in every order.
      std::vector<std::int32_t> order{state[0]};
      for (std::int32_t p = 0; p < n_; ++p) {
        if (p != state[0]) order.push_back(p);
      }
      std::vector<std::int32_t> least;
      do {
        std::vector<std::int32_t> form;
        for (std::int32_t a = 0; a < n_; ++a) {
          for (std::int32_t b = 0; b < n_; ++b) {
            form.push_back(
                state[1 + static_cast<std::size_t>(order[static_cast<std::size_t>(a)] * n_ +
                                                   order[static_cast<std::size_t>(b)])]);
          }
        }
        if (least.empty() || form < least) least = form;
      } while (std::next_permutation(order.begin() + 1, order.end()));
      types.insert(least);
    }
    return types;
  }

 private:
  TWalkCount Walks(std::int32_t point, std::vector<std::int32_t>& left) {
    std::vector<std::int32_t> state{point};
    state.insert(state.end(), left.begin(), left.end());
    if (const auto known = walks_.find(state); known != walks_.end()) return known->second;
    TWalkCount walks = std::all_of(left.begin(), left.end(), [](int k) { return k == 0; }) ? 1 : 0;
    for (std::int32_t next = 0; next < n_; ++next) {
      const auto ab = static_cast<std::size_t>(point * n_ + next);
      const auto ba = static_cast<std::size_t>(next * n_ + point);
      const std::int32_t k = left[ab];
      if (k == 0) continue;
      --left[ab];
      --left[ba];
      walks += k * Walks(next, left);
      ++left[ab];
      ++left[ba];
    }
    walks_[state] = walks;
    return walks;
  }

  std::int32_t n_;
  std::map<std::vector<std::int32_t>, TWalkCount> walks_;
};

// The table keeps exactly one class per isomorphism type of the states that have walks and
// connections left: a canonical form that told isomorphic states apart would keep more, one
// that joined others would keep fewer (and count wrong).
TEST(ClassWalkTable, KeepsOneClassPerIsomorphismType) {
  struct TCase {
    std::string Name;
    TGraphStore Graph;
  };
  TGraphStore house;
  LoadHousePreset(house);
  std::vector<TCase> cases = {
      {"house", house},
      {"K5", MakeGraph(5, Complete(5))},
      {"K4 tripled", MakeGraph(4, Complete(4, 3))},
      {"octahedron", MakeGraph(6, {{0, 2},
                                   {0, 3},
                                   {0, 4},
                                   {0, 5},
                                   {1, 2},
                                   {1, 3},
                                   {1, 4},
                                   {1, 5},
                                   {2, 4},
                                   {2, 5},
                                   {3, 4},
                                   {3, 5}})},
      {"seven parallel", MakeGraph(2, std::vector<TConnectionSpec>(7, {0, 1}))},
  };
  std::mt19937 random(16);
  for (int i = 0; i < 12; ++i) {
    const auto points = static_cast<std::int32_t>(3 + random() % 4);
    cases.push_back(
        {"random " + std::to_string(i),
         RandomMultigraph(random, points, points + static_cast<std::int32_t>(random() % 6))});
  }
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ClassTable(c.Graph)->Classes(), TBruteStates(c.Graph).Types().size());
  }
}

/// Where the count of a graph of large symmetry comes from.
enum class TCountFrom {
  Known,     ///< counted by others, or by reasoning
  Plain,     ///< the plain table, which holds the graph too
  Estimate,  ///< only within four standard errors of the estimate: nothing else reaches it
};

struct TSymmetricCase {
  const char* Name;
  TGraphStore Graph;
  TCountFrom From;
  TWalkCount Walks = 0;  ///< where known
};
void PrintTo(const TSymmetricCase& c, std::ostream* os) {
  *os << c.Name;
}

class ClassWalkTableSymmetricTest : public ::testing::TestWithParam<TSymmetricCase> {};

// Graphs of large symmetry: the count (published, or the plain table's), the start points,
// the shortest walk (every edge walk replaces the best: the last), lines far apart by their
// numbers and back, each a walk over every connection once, and the first lines as the plain
// search finds them.
TEST_P(ClassWalkTableSymmetricTest, CountsAndListsTheWalks) {
  const TSymmetricCase& c = GetParam();
  const auto table = ClassTable(c.Graph);
  const TWalkCount& walks = table->Count();
  switch (c.From) {
    case TCountFrom::Known:
      ASSERT_EQ(walks, c.Walks);
      break;
    case TCountFrom::Plain:
      ASSERT_EQ(walks, PlainTable(c.Graph)->Count());
      break;
    case TCountFrom::Estimate: {
      const TWalkEstimate estimate = *EstimateWalks(c.Graph, TSolveMethod::AllEdges);
      EXPECT_LE(std::fabs(static_cast<double>(ApproximateCount(walks)) -
                          static_cast<double>(estimate.Value)),
                4 * static_cast<double>(estimate.StandardError))
          << static_cast<double>(estimate.Value) << " ± "
          << static_cast<double>(estimate.StandardError);
      break;
    }
  }
  if (walks == 0) {
    EXPECT_EQ(table->Classes(), 0u);
    EXPECT_TRUE(table->StartPoints().empty());
    return;
  }

  std::vector<std::int32_t> degree(c.Graph.Points.size(), 0);
  for (const TConnection& connection : c.Graph.Connections) {
    ++degree[static_cast<std::size_t>(connection.FromPoint)];
    ++degree[static_cast<std::size_t>(connection.ToPoint)];
  }
  std::vector<std::int32_t> starts;
  const bool closed = std::all_of(degree.begin(), degree.end(), [](int d) { return d % 2 == 0; });
  for (std::size_t p = 0; p < degree.size(); ++p) {
    if (degree[p] > 0 && (closed || degree[p] % 2 == 1))
      starts.push_back(static_cast<std::int32_t>(p));
  }
  EXPECT_EQ(table->StartPoints(), starts);
  const TTableShortest shortest = table->Shortest({});
  EXPECT_EQ(shortest.Line, walks - 1);
  EXPECT_EQ(shortest.Length, 0);

  std::mt19937_64 random(35);
  std::vector<TWalkCount> lines = {0, walks / 2, walks - 1};
  for (int i = 0; i < 12; ++i) {
    // 128 random bits, far more than the count has, taken modulo it.
    const TWalkCount bits =
        CountOf(random()) * CountOf(std::uint64_t{1} << 63) * 2 + CountOf(random());
    lines.push_back(bits % walks);
  }
  for (const TWalkCount& line : lines) {
    SCOPED_TRACE(CountText(line));
    TTableWalk walk;
    table->Walk(line, walk);
    ASSERT_EQ(walk.Connections.size(), c.Graph.Connections.size());
    std::vector<bool> used(c.Graph.Connections.size(), false);
    for (std::size_t i = 0; i < walk.Connections.size(); ++i) {
      const TConnection& step = c.Graph.Connections[static_cast<std::size_t>(walk.Connections[i])];
      EXPECT_FALSE(used[static_cast<std::size_t>(walk.Connections[i])]);
      used[static_cast<std::size_t>(walk.Connections[i])] = true;
      EXPECT_EQ(std::minmax(step.FromPoint, step.ToPoint),
                std::minmax(walk.Points[i], walk.Points[i + 1]));
    }
    EXPECT_EQ(table->LineOf({walk.Points[0], walk.Connections}), line);
  }
  std::vector<TListedWalk> first;
  testing::ReferenceSearch(
      c.Graph, TSolveMethod::AllEdges,
      [&](std::span<const std::int32_t> points, std::span<const std::int32_t> connections,
          std::int64_t) {
        first.push_back({{points[0], {connections.begin(), connections.end()}},
                         {points.begin(), points.end()}});
      },
      20'000);
  for (std::size_t line = 0; line < first.size(); ++line) {
    TTableWalk walk;
    table->Walk(TWalkCount(static_cast<unsigned long>(line)), walk);
    ASSERT_EQ(walk.Connections, first[line].Steps.Connections) << "line " << line;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, ClassWalkTableSymmetricTest,
    ::testing::Values(
        TSymmetricCase{"K5", MakeGraph(5, Complete(5)), TCountFrom::Known, 2640},
        // 21 starting connections for each of 129,976,320 Euler circuits.
        TSymmetricCase{"K7", MakeGraph(7, Complete(7)), TCountFrom::Known,
                       TWalkCount(21) * 129976320},
        TSymmetricCase{"K8LessAPerfectMatching", Complete8LessMatching(), TCountFrom::Known,
                       CountOfDecimal("44340019200")},
        // 911,520,057,021,235,200 Euler circuits, each with 36 starts and two directions.
        TSymmetricCase{"K9", MakeGraph(9, Complete(9)), TCountFrom::Known,
                       CountOfDecimal("32814722052764467200")},
        TSymmetricCase{"K5Doubled", MakeGraph(5, Complete(5, 2)), TCountFrom::Plain},
        TSymmetricCase{"K5Tripled", MakeGraph(5, Complete(5, 3)), TCountFrom::Known,
                       CountOfDecimal("1948231800225792000000")},
        TSymmetricCase{"PetersenSpokesDoubled", Petersen(2, 1), TCountFrom::Plain},
        TSymmetricCase{"PetersenDoubled", Petersen(1, 2), TCountFrom::Estimate},
        // Four points of odd degree: no walk, and no class.
        TSymmetricCase{"Petersen", Petersen(1, 1), TCountFrom::Known, 0},
        // Two points joined 65 times, m! walks from each: the connections past 64 are marked
        // one by one.
        TSymmetricCase{"SixtyFiveParallel", MakeGraph(2, std::vector<TConnectionSpec>(65, {0, 1})),
                       TCountFrom::Plain}),
    [](const auto& info) { return std::string(info.param.Name); });

// A table gives up past the classes it may take, and the build stops at its heartbeat.
TEST(ClassWalkTable, GivesUpPastItsClassesAndHeedsTheHeartbeat) {
  const TGraphStore k7 = MakeGraph(7, Complete(7));
  const std::size_t classes = ClassTable(k7)->Classes();
  EXPECT_FALSE(BuildClassTable(k7, {}, classes - 1));
  EXPECT_TRUE(BuildClassTable(k7, {}, classes));
  int beats = 0;
  struct TStop {};
  EXPECT_THROW(BuildClassTable(
                   Complete8LessMatching(),
                   [&] {
                     if (++beats == 3) throw TStop();
                   },
                   AnyClasses),
               TStop);
  EXPECT_EQ(beats, 3);
}

/// Which table answers.
enum class TTableKind { Plain, Classes, None };

struct TPlanCase {
  const char* Name;
  TGraphStore Graph;
  std::size_t MaxBytes;
  TTableKind Expected;
};
void PrintTo(const TPlanCase& c, std::ostream* os) {
  *os << c.Name;
}

class ClassWalkTablePlanTest : public ::testing::TestWithParam<TPlanCase> {};

// The edge-walk table a solve builds within a limit: plain where every state fits the quick
// size; classes where they fit and cost less than the plain table's cells, or where the plain
// table does not fit; none, at once, where the states are far too many for the symmetry.
TEST_P(ClassWalkTablePlanTest, BuildsTheTableThatAnswersSoonest) {
  const TPlanCase& c = GetParam();
  const auto table = BuildWalkTable(c.Graph, TSolveMethod::AllEdges, {}, {}, c.MaxBytes);
  const TTableKind kind = !table                 ? TTableKind::None
                          : table->Classes() > 0 ? TTableKind::Classes
                                                 : TTableKind::Plain;
  EXPECT_EQ(kind, c.Expected);
}

TGraphStore House() {
  TGraphStore house;
  LoadHousePreset(house);
  return house;
}

/// A cycle of `points` points, with connections between the points of `doubled` taken twice.
TGraphStore CycleWithDoubledChords(std::int32_t points,
                                   const std::vector<std::pair<std::int32_t, std::int32_t>>& doubled) {
  std::vector<TConnectionSpec> connections;
  for (std::int32_t i = 0; i < points; ++i) connections.push_back({i, (i + 1) % points});
  for (const auto& [a, b] : doubled) {
    connections.push_back({a, b});
    connections.push_back({a, b});
  }
  return MakeGraph(points, connections);
}

/// One byte less than the plain table's cell for every state: only a table that keeps the
/// states it reaches, or one over classes, may answer.
std::size_t BelowEveryCell(const TGraphStore& graph) {
  return WalkTableBound(graph, TSolveMethod::AllEdges) - 1;
}

/// A cycle of nine with the chords 0-2, 3-7 and 1-4 doubled: no symmetry at all.
TGraphStore AsymmetricNineCycle() {
  return CycleWithDoubledChords(9, {{0, 2}, {3, 7}, {1, 4}});
}

INSTANTIATE_TEST_SUITE_P(
    Plans, ClassWalkTablePlanTest,
    ::testing::Values(
        TPlanCase{"HouseIsQuick", House(), MachineWalkTableBytes(), TTableKind::Plain},
        // 14,680,064 plain cells (112 MiB) against 639 classes.
        TPlanCase{"CompleteSeven", MakeGraph(7, Complete(7)), MachineWalkTableBytes(),
                  TTableKind::Classes},
        // 134,217,728 plain cells (1 GiB) against 5000 classes.
        TPlanCase{"CompleteEightLessAMatching", Complete8LessMatching(), MachineWalkTableBytes(),
                  TTableKind::Classes},
        // The plain table does not fit a mebibyte and gives up on the states it reaches.
        TPlanCase{"CompleteSevenInAMebibyte", MakeGraph(7, Complete(7)), std::size_t{1} << 20,
                  TTableKind::Classes},
        // 512 classes fit 16 KiB: too few, and the plain table fits neither.
        TPlanCase{"CompleteSevenIn16KiB", MakeGraph(7, Complete(7)), std::size_t{16} << 10,
                  TTableKind::None},
        // 2,488,320 plain cells, but 20 symmetries fold them into 797 classes.
        TPlanCase{"PetersenSpokesDoubled", Petersen(2, 1), MachineWalkTableBytes(),
                  TTableKind::Classes},
        // 4,976,640 plain cells and only two symmetries: classes would hardly save.
        TPlanCase{"PetersenSpokesDoubledOnePairTripled", PetersenWithOnePairTripled(),
                  MachineWalkTableBytes(), TTableKind::Plain},
        // Its 10,240 states do not fit, the few it reaches would (6 KiB), but 20 symmetries
        // fold them into 10 classes, which come first.
        TPlanCase{"CycleOfTenBeyondItsCells", CycleWithDoubledChords(10, {}),
                  BelowEveryCell(CycleWithDoubledChords(10, {})), TTableKind::Classes},
        // Without symmetry, the 124,416 states are too many for the 6,220 classes a quarter
        // of its cells' bytes holds: the plain table answers from the states it reaches.
        TPlanCase{"AsymmetricNineCycleInAQuarter", AsymmetricNineCycle(),
                  BelowEveryCell(AsymmetricNineCycle()) / 4, TTableKind::Plain},
        // 10 · 3^45 states and 10! symmetries: nothing is tried.
        TPlanCase{"CompleteTenDoubled", MakeGraph(10, Complete(10, 2)), MachineWalkTableBytes(),
                  TTableKind::None}),
    [](const auto& info) { return std::string(info.param.Name); });

// A solve whose edge walks a table over classes answers: the count, start points and the
// shortest walk (the last) with the length of every walk, and the view told the count as
// soon as the table had it.
TEST(ClassWalkTable, AnswersTheSolve) {
  const TGraphStore graph = Complete8LessMatching();
  std::vector<std::int32_t> first;
  testing::ReferenceSearch(
      graph, TSolveMethod::AllEdges,
      [&](std::span<const std::int32_t> points, std::span<const std::int32_t>, std::int64_t) {
        if (first.empty()) first.assign(points.begin(), points.end());
      },
      100'000);
  ASSERT_FALSE(first.empty());
  for (const testing::TAnswerMode mode :
       {testing::TAnswerMode::TableAtOnce, testing::TAnswerMode::ListThenTableAtOnce}) {
    SCOPED_TRACE(testing::ModeName(mode));
    TGraphStore store = graph;
    testing::TRecordingView view(TSolveMethod::AllEdges, mode);
    RunSolve(store, view);
    ASSERT_TRUE(view.Solutions.Table);
    EXPECT_GT(view.Solutions.Table->Classes(), 0u);
    EXPECT_EQ(view.Count.Text, "44340019200");
    EXPECT_EQ(view.TablesCounted, std::vector<std::string>{"44340019200"});
    EXPECT_EQ(view.StartPoints.Lines,
              (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7"}));
    TTableWalk last;
    view.Solutions.Table->Walk(CountOfDecimal("44340019199"), last);
    EXPECT_EQ(view.Shortest.Text, (TWalk{last.Points, store.Points}.RouteText()));
    EXPECT_EQ(view.Length.Text, "24");
    EXPECT_EQ(view.Solutions.TableLine(0), SolutionLine(0, TWalk{first, store.Points}));
  }
}

}  // namespace
}  // namespace kantenfuchs
