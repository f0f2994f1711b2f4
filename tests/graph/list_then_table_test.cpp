// A table too large to wait for comes after the first walks: when it is built, how the
// search hands over to it, and what happens when it does not fit or the user stops it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "recording_view.h"
#include "search/solve_run.h"
#include "tables/table_plan.h"
#include "tables/walk_table.h"
#include "tables/walk_table_kinds.h"

namespace kantenfuchs {
namespace {

using testing::MakeGraph;
using testing::TAnswerMode;
using testing::TConnectionSpec;
using testing::TRecordingView;

TGraphStore Complete(std::int32_t points, std::int32_t fold = 1) {
  std::vector<TConnectionSpec> connections;
  for (std::int32_t a = 0; a < points; ++a) {
    for (std::int32_t b = a + 1; b < points; ++b) {
      for (std::int32_t i = 0; i < fold; ++i) connections.push_back({a, b, 1 + a + b});
    }
  }
  return MakeGraph(points, connections);
}

/// Everything a solve shows.
struct TShown {
  std::vector<std::string> Lines;
  std::vector<std::string> StartPoints;
  std::string Count, Shortest, Length;
  bool operator==(const TShown&) const = default;
};

void PrintTo(const TShown& shown, std::ostream* os) {
  *os << shown.Lines.size() << " lines, count " << shown.Count << ", shortest " << shown.Shortest
      << ", length " << shown.Length;
}

TShown Shown(const TRecordingView& view) {
  return {view.Solutions.AllLines(), view.StartPoints.Lines, view.Count.Text, view.Shortest.Text,
          view.Length.Text};
}

struct TSwitchCase {
  const char* Name;
  TSolveMethod Method;
  TGraphStore Graph;
  TRouteEnds Ends = {};
};

/// The complete graph on five points with one more 0-1 and 1-2 connection: 27,072 edge walks.
TGraphStore CompleteFiveAndTwo() {
  std::vector<TConnectionSpec> connections;
  for (std::int32_t a = 0; a < 5; ++a) {
    for (std::int32_t b = a + 1; b < 5; ++b) connections.push_back({a, b, 1 + a + b});
  }
  connections.push_back({0, 1, 4});
  connections.push_back({1, 2, 4});
  return MakeGraph(5, connections);
}

/// The complete graph on `points` points whose connection a-b is `length(a, b)` long.
template <typename TLength>
TGraphStore CompleteWithLengths(std::int32_t points, TLength length) {
  std::vector<TConnectionSpec> connections;
  for (std::int32_t a = 0; a < points; ++a) {
    for (std::int32_t b = a + 1; b < points; ++b) connections.push_back({a, b, length(a, b)});
  }
  return MakeGraph(points, connections);
}

/// The complete graph on `points` points whose connections between neighbours in index
/// order are `short` long and all others 100: the first walk a search lists, along the
/// points in order, is the shortest, and for routes the only one.
TGraphStore CompleteShortestFirst(std::int32_t points, std::int32_t shortLength = 1) {
  return CompleteWithLengths(points, [shortLength](std::int32_t a, std::int32_t b) {
    return b == a + 1 ? shortLength : 100;
  });
}

/// The complete graph on eight points whose only walks of length 0 run along the points
/// 7, 0, 1, …, 6 and back: both start at points the search comes to last, after the table
/// has taken over. Every other connection is 5 long.
TGraphStore CompleteZeroFoundLast() {
  return CompleteWithLengths(8, [](std::int32_t a, std::int32_t b) {
    return b == a + 1 || (a == 0 && b == 7) ? (a == 6 && b == 7 ? 5 : 0) : 5;
  });
}

std::vector<TSwitchCase> SwitchCases() {
  return {
      {"CompleteFiveAndTwoEdges", TSolveMethod::AllEdges, CompleteFiveAndTwo()},
      {"CompleteEightPoints", TSolveMethod::AllPoints, Complete(8)},
      {"CompleteNineRoutes", TSolveMethod::ShortestRoute, Complete(9), {0, 8}},
      // The shortest walk is among those listed before the table: the table's walks may
      // tie with it, as the reversed walk does, but never replace it.
      {"ShortestListedFirstPoints", TSolveMethod::AllPoints, CompleteShortestFirst(8)},
      {"ShortestListedFirstRoutes", TSolveMethod::ShortestRoute, CompleteShortestFirst(9), {0, 8}},
      // A shortest walk of length 0, or of a length below 0, is a best like any other: no
      // walk of the table replaces it, whether it was listed before the table or not.
      {"ZeroListedFirstPoints", TSolveMethod::AllPoints, CompleteShortestFirst(8, 0)},
      {"ZeroListedFirstRoutes", TSolveMethod::ShortestRoute, CompleteShortestFirst(9, 0), {0, 8}},
      {"NegativeListedFirstPoints", TSolveMethod::AllPoints, CompleteShortestFirst(8, -3)},
      {"ZeroFoundByTheTablePoints", TSolveMethod::AllPoints, CompleteZeroFoundLast()},
      // Lengths of -1, 0 and 1 mixed: many walks tie, and sums pass 0 on the way.
      {"MixedSignsPoints", TSolveMethod::AllPoints,
       CompleteWithLengths(8, [](std::int32_t a, std::int32_t b) { return (a * b + a) % 3 - 1; })},
      {"MixedSignsRoutes",
       TSolveMethod::ShortestRoute,
       CompleteWithLengths(9, [](std::int32_t a, std::int32_t b) { return (a * b + b) % 3 - 1; }),
       {0, 8}},
  };
}

// Once the search has listed its first walks, the view shows them and the table takes
// over: every output is the search's own, no line twice or missing, and the marks and the
// running length are left as the search leaves them.
TEST(ListThenTable, TheTableGoesOnWhereTheSearchStopped) {
  for (const TSwitchCase& c : SwitchCases()) {
    TGraphStore enumeratedStore = c.Graph;
    TRecordingView enumerated(c.Method, TAnswerMode::Enumerate);
    enumerated.Ends = c.Ends;
    RunSolve(enumeratedStore, enumerated);
    const std::size_t walks = enumerated.Solutions.Lines.size();

    for (const TAnswerMode mode :
         {TAnswerMode::ListThenTableInOrder, TAnswerMode::ListThenTableAtOnce}) {
      SCOPED_TRACE(std::string(c.Name) + ", " + testing::ModeName(mode));
      TGraphStore store = c.Graph;
      TRecordingView view(c.Method, mode);
      view.Ends = c.Ends;
      RunSolve(store, view);
      // The search got past its first walks but not to its end before the table came.
      ASSERT_EQ(view.LinesShownEarly.size(), 1u);
      EXPECT_GT(view.LinesShownEarly[0], 0u);
      EXPECT_LT(view.LinesShownEarly[0], walks);
      EXPECT_EQ(Shown(view), Shown(enumerated));
      EXPECT_EQ(view.Solutions.Table != nullptr, mode == TAnswerMode::ListThenTableAtOnce);
      EXPECT_EQ(view.TablesThatDidNotFit, 0);
      EXPECT_EQ(store.SolutionCount, walks);
      EXPECT_EQ(store.BestLength, enumeratedStore.BestLength);
      EXPECT_EQ(store.RouteLength, enumeratedStore.RouteLength);
      for (const TConnection& connection : store.Connections) EXPECT_FALSE(connection.Used);
      for (const TGraphPoint& point : store.Points) EXPECT_FALSE(point.Visited);
    }
  }
}

// A table that does not fit when its turn comes changes nothing: the search goes on and
// lists every walk itself, after showing its first ones once. Only an edge table is tried:
// any other knows beforehand that it does not fit, and the search runs alone.
TEST(ListThenTable, TheSearchGoesOnWhereNoTableFits) {
  for (const TSwitchCase& c : SwitchCases()) {
    SCOPED_TRACE(c.Name);
    TGraphStore enumeratedStore = c.Graph;
    TRecordingView enumerated(c.Method, TAnswerMode::Enumerate);
    enumerated.Ends = c.Ends;
    RunSolve(enumeratedStore, enumerated);

    TGraphStore store = c.Graph;
    TRecordingView view(c.Method, TAnswerMode::ListThenTableAtOnce);
    view.Ends = c.Ends;
    view.TableBytes = 1;
    RunSolve(store, view);
    EXPECT_EQ(view.LinesShownEarly.size(), c.Method == TSolveMethod::AllEdges ? 1u : 0u);
    EXPECT_EQ(view.TablesThatDidNotFit, c.Method == TSolveMethod::AllEdges ? 1 : 0);
    EXPECT_FALSE(view.Solutions.Table);
    EXPECT_EQ(Shown(view), Shown(enumerated));
  }
}

// The user can stop the solve while the table is being built: the walks listed before
// stay, no table answers, and every mark is cleared.
TEST(ListThenTable, StoppedWhileTheTableIsBuilt) {
  struct TStop {};
  class TStoppingView : public TRecordingView {
   public:
    using TRecordingView::TRecordingView;
    void Heartbeat() override {
      // The first heartbeat starts the table; the next ones come from building it.
      if (++Beats == 2) throw TStop();
    }
    int Beats = 0;
  };
  // The complete graph on seven points, counted by classes of states: building them takes
  // beats.
  TGraphStore store = Complete(7);
  TStoppingView view(TSolveMethod::AllEdges, TAnswerMode::ListThenTableAtOnce);
  EXPECT_THROW(RunSolve(store, view), TStop);
  EXPECT_EQ(view.Beats, 2);
  ASSERT_EQ(view.LinesShownEarly.size(), 1u);
  EXPECT_EQ(view.Solutions.Lines.size(), view.LinesShownEarly[0]);
  EXPECT_GT(store.SolutionCount, 0u);
  EXPECT_FALSE(view.Solutions.Table);
  EXPECT_EQ(view.TablesThatDidNotFit, 0);
  for (const TConnection& connection : store.Connections) EXPECT_FALSE(connection.Used);
}

struct TTimingCase {
  const char* Name;
  TGraphStore Graph;
  TSolveMethod Method;
  std::size_t MaxBytes;
  std::size_t QuickBytes;
  TTableTiming Expected;
};

// Edge-walk tables of the house: 5 points · 2^8 states of 8 bytes, 10,240 bytes. Point
// tables of ten points: 10 · 2^10 states of 24 bytes, 245,760 bytes.
constexpr std::size_t HouseEdges = 10240;
constexpr std::size_t TenPoints = 245760;

TGraphStore House() {
  TGraphStore store;
  LoadHousePreset(store);
  return store;
}

// A table comes first only when every state its bound counts fits the quick limit and the
// view's limit; an edge table past them is still tried after the first walks, since it
// may reach few of its states; any other past the view's limit is never built.
TEST(TableTiming, FirstOnlyWhereTheWholeBoundIsQuick) {
  const TTimingCase cases[] = {
      {"NoTableAllowed", House(), TSolveMethod::AllEdges, 0, HouseEdges, TTableTiming::Never},
      {"HouseAtTheQuickLimit", House(), TSolveMethod::AllEdges, HouseEdges, HouseEdges,
       TTableTiming::First},
      {"HouseAByteOverTheQuickLimit", House(), TSolveMethod::AllEdges, HouseEdges,
       HouseEdges - 1, TTableTiming::AfterFirstWalks},
      {"HouseAByteOverTheViewsLimit", House(), TSolveMethod::AllEdges, HouseEdges - 1,
       HouseEdges, TTableTiming::AfterFirstWalks},
      {"CompleteSevenEdges", Complete(7), TSolveMethod::AllEdges, std::size_t{1} << 30,
       QuickWalkTableBytes, TTableTiming::AfterFirstWalks},
      {"TenPointsAtTheQuickLimit", Complete(10), TSolveMethod::AllPoints, std::size_t{1} << 30,
       TenPoints, TTableTiming::First},
      {"TenPointsAByteOverTheQuickLimit", Complete(10), TSolveMethod::AllPoints,
       std::size_t{1} << 30, TenPoints - 1, TTableTiming::AfterFirstWalks},
      {"TenPointsAByteOverTheViewsLimit", Complete(10), TSolveMethod::AllPoints, TenPoints - 1,
       TenPoints, TTableTiming::Never},
      {"TenRoutesAByteOverTheViewsLimit", Complete(10), TSolveMethod::ShortestRoute,
       TenPoints - 1, TenPoints, TTableTiming::Never},
  };
  for (const TTimingCase& c : cases) {
    EXPECT_EQ(TableTiming(c.Graph, c.Method, c.MaxBytes, c.QuickBytes), c.Expected) << c.Name;
  }
}

/// The physical memory the system reports in /proc/meminfo, in bytes; 0 where it cannot
/// be read.
std::uint64_t MemTotalBytes() {
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  std::uint64_t kibibytes = 0;
  while (meminfo >> key >> kibibytes) {
    if (key == "MemTotal:") return kibibytes * 1024;
    meminfo.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  return 0;
}

// A walk table may take a quarter of the machine's memory, never less than a sparse table
// may take.
TEST(TableTiming, TheMachinesShareIsAQuarterOfItsMemory) {
  const std::uint64_t memory = MemTotalBytes();
  if (memory == 0) GTEST_SKIP() << "no /proc/meminfo";
  const auto expected =
      static_cast<double>(std::max<std::uint64_t>(memory / 4, SparseWalkTableBytes));
  // Within a MiB: the system may count a few pages differently from one reading to the next.
  EXPECT_NEAR(static_cast<double>(MachineWalkTableBytes()), expected, 1 << 20);
  EXPECT_GE(MachineWalkTableBytes(), SparseWalkTableBytes);
}

/// Every state a walk over unused connections can reach from any point, by a plain search:
/// the current point and the connections left, as a set of their indices.
std::size_t ReachableEdgeStates(const TGraphStore& graph) {
  std::set<std::pair<std::int32_t, std::vector<int>>> seen;
  std::vector<std::pair<std::int32_t, std::vector<int>>> todo;
  for (std::int32_t p = 0; p < static_cast<std::int32_t>(graph.Points.size()); ++p) {
    // Parallel connections left in equal numbers are one state: count per pair of ends.
    todo.push_back({p, std::vector<int>(graph.Connections.size(), 1)});
  }
  const auto key = [&](const std::pair<std::int32_t, std::vector<int>>& state) {
    std::map<std::pair<std::int32_t, std::int32_t>, int> left;
    for (std::size_t i = 0; i < graph.Connections.size(); ++i) {
      const TConnection& c = graph.Connections[i];
      left[std::minmax(c.FromPoint, c.ToPoint)] += state.second[i];
    }
    std::vector<int> counts;
    for (const auto& [ends, count] : left) counts.push_back(count);
    return std::pair{state.first, counts};
  };
  while (!todo.empty()) {
    auto state = todo.back();
    todo.pop_back();
    if (!seen.insert(key(state)).second) continue;
    for (std::size_t i = 0; i < graph.Connections.size(); ++i) {
      const TConnection& c = graph.Connections[i];
      if (state.second[i] == 0 || (c.FromPoint != state.first && c.ToPoint != state.first)) continue;
      auto next = state;
      next.second[i] = 0;
      next.first = c.FromPoint == state.first ? c.ToPoint : c.FromPoint;
      todo.push_back(next);
    }
  }
  return seen.size();
}

// The bound a table is planned by is never below the states a table can reach, counted
// here by a plain search from every point.
TEST(TableTiming, TheBoundHoldsEveryStateATableCanReach) {
  // Parallel connections between few points reach more states than there are ways to use
  // the connections: the same connections used, another current point.
  const TGraphStore graphs[] = {MakeGraph(2, {{0, 1}, {0, 1}, {0, 1}}),
                                MakeGraph(3, {{0, 1}, {0, 1}, {1, 2}, {1, 2}, {2, 0}, {2, 0}}),
                                House(), Complete(5),
                                MakeGraph(4, {{0, 1}, {0, 1}, {0, 1}, {1, 2}, {2, 3}, {3, 1}}),
                                MakeGraph(6, {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}})};
  for (const TGraphStore& graph : graphs) {
    EXPECT_GE(WalkTableBound(graph, TSolveMethod::AllEdges),
              ReachableEdgeStates(graph) * EdgeTableStateBytes)
        << graph.Connections.size() << " connections";
  }
}

}  // namespace
}  // namespace kantenfuchs
