// The walks that begin with given steps, held against the plain search's listing on small
// random graphs: how many a walk table counts and where they stand (and, for a whole walk,
// its number), a solve that keeps only them in every way it can answer, a table of them,
// and the estimate below the steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "estimate/walk_estimate.h"
#include "recording_view.h"
#include "reference_search.h"
#include "search/walk_rules.h"
#include "tables/walk_table.h"
#include "tables/walks_beginning_with.h"

namespace kantenfuchs {
namespace {

using testing::MakeGraph;
using testing::TConnectionSpec;

constexpr TSolveMethod Methods[] = {TSolveMethod::AllEdges, TSolveMethod::AllPoints,
                                    TSolveMethod::ShortestRoute};

/// A random valid multigraph of 2 to `maxPoints` points, with lengths that include 0,
/// negative ones and ones that wrap.
TGraphStore RandomGraph(std::mt19937& random, std::uint32_t maxPoints,
                        std::uint32_t maxConnections) {
  const auto points = static_cast<std::int32_t>(2 + random() % (maxPoints - 1));
  const auto count = static_cast<std::int32_t>(1 + random() % maxConnections);
  const std::int32_t lengths[] = {0, 1, 2, 5, -3, 2147483647};
  std::vector<TConnectionSpec> connections;
  for (std::int32_t i = 0; i < count; ++i) {
    const auto a = static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(points));
    const auto b = static_cast<std::int32_t>(
        (a + 1 + random() % static_cast<std::uint32_t>(points - 1)) % points);
    connections.push_back({a, b, lengths[random() % std::size(lengths)]});
  }
  return MakeGraph(points, connections);
}

TRouteEnds RandomEnds(std::mt19937& random, const TGraphStore& store, TSolveMethod method) {
  if (method != TSolveMethod::ShortestRoute) return {};
  const auto n = static_cast<std::uint32_t>(store.Points.size());
  return {static_cast<std::int32_t>(random() % n), static_cast<std::int32_t>(random() % n)};
}

bool BeginsWith(const TWalkSteps& walk, const TWalkSteps& beginning) {
  return walk.Start == beginning.Start && beginning.Connections.size() <= walk.Connections.size() &&
         std::equal(beginning.Connections.begin(), beginning.Connections.end(),
                    walk.Connections.begin());
}

/// Every sequence of `length` steps after a start that keeps the rules, in search order.
std::vector<TWalkSteps> EveryBeginning(const TGraphStore& store, TSolveMethod method,
                                       TRouteEnds ends, std::size_t length) {
  std::vector<TWalkSteps> beginnings;
  TWalkRules walk(store, method, ends);
  const auto grow = [&](const auto& self) -> void {
    if (walk.Steps().Connections.size() == length) {
      beginnings.push_back(walk.Steps());
      return;
    }
    for (const std::int32_t c : walk.Next()) {
      walk.Take(c);
      self(self);
      walk.Back();
    }
  };
  for (const std::int32_t start : walk.Next()) {
    walk.Start(start);
    grow(grow);
    walk.Back();
  }
  return beginnings;
}

std::string Text(const TWalkSteps& steps) {
  std::string text = std::to_string(steps.Start);
  for (const std::int32_t c : steps.Connections) text += ",#" + std::to_string(c);
  return text;
}

TWalkCount CountOfSize(std::size_t size) {
  return CountOf(size);
}

// For every beginning of up to three steps that keeps the rules, the table counts the
// walks the plain search lists with that beginning, and numbers the first of them as the
// listing does; a whole walk is counted once with its own number.
TEST(Beginnings, TablesCountAndNumberTheWalksThatBeginAlike) {
  std::mt19937 random(3301);
  int withWalks = 0;
  for (int round = 0; round < 150; ++round) {
    const TGraphStore store = RandomGraph(random, 6, 8);
    for (const TSolveMethod method : Methods) {
      const TRouteEnds ends = RandomEnds(random, store, method);
      const auto table = BuildWalkTable(store, method, ends, {});
      ASSERT_TRUE(table);
      const std::vector<TWalkSteps> walks = testing::ReferenceWalks(store, method, ends);
      ASSERT_EQ(table->Count(), CountOfSize(walks.size()));
      for (std::size_t length = 0; length <= 3; ++length) {
        for (const TWalkSteps& beginning : EveryBeginning(store, method, ends, length)) {
          SCOPED_TRACE(Text(beginning));
          const auto first = std::find_if(walks.begin(), walks.end(), [&](const TWalkSteps& w) {
            return BeginsWith(w, beginning);
          });
          const auto count = std::count_if(walks.begin(), walks.end(), [&](const TWalkSteps& w) {
            return BeginsWith(w, beginning);
          });
          const TWalksBeginning found = WalksBeginning(*table, store, method, ends, beginning);
          EXPECT_EQ(found.Count, CountOfSize(static_cast<std::size_t>(count)));
          EXPECT_EQ(table->WalksAfter(beginning), found.Count);
          if (count > 0) {
            ++withWalks;
            EXPECT_EQ(found.First, CountOfSize(static_cast<std::size_t>(first - walks.begin())));
          }
        }
      }
      for (std::size_t line = 0; line < walks.size(); ++line) {
        EXPECT_EQ(table->LineOf(walks[line]), CountOfSize(line)) << Text(walks[line]);
        const TWalksBeginning found = WalksBeginning(*table, store, method, ends, walks[line]);
        EXPECT_EQ(found.First, CountOfSize(line)) << Text(walks[line]);
        EXPECT_EQ(found.Count, 1);
      }
    }
  }
  EXPECT_GT(withWalks, 1000);
}

// A solve that keeps only the walks with some beginnings shows exactly what the plain
// search's listing of those walks shows, numbered from 0, in every way a solve answers:
// the search going on from each beginning, a table of the walks kept, at once or in order.
TEST(Beginnings, ASolveKeepsOnlyTheWalksThatBeginAlike) {
  std::mt19937 random(1723);
  int compared = 0;
  for (int round = 0; round < 120; ++round) {
    const TGraphStore store = RandomGraph(random, 6, 8);
    for (const TSolveMethod method : Methods) {
      const TRouteEnds ends = RandomEnds(random, store, method);
      const std::size_t length = random() % 3;
      std::vector<TWalkSteps> kept;
      for (const TWalkSteps& beginning : EveryBeginning(store, method, ends, length)) {
        if (random() % 3 != 0) kept.push_back(beginning);
      }
      const auto expected = testing::ReferenceSolve(
          store, method, INT64_MAX, ends,
          [&](std::span<const std::int32_t> points, std::span<const std::int32_t> connections) {
            const TWalkSteps walk{points[0], {connections.begin(), connections.end()}};
            return std::any_of(kept.begin(), kept.end(),
                               [&](const TWalkSteps& b) { return BeginsWith(walk, b); });
          });
      ASSERT_TRUE(expected);
      compared += expected->solutions.empty() ? 0 : 1;
      for (const testing::TAnswerMode mode : testing::AllAnswerModes) {
        SCOPED_TRACE(testing::ModeName(mode));
        TGraphStore solved = store;
        testing::TRecordingView view(method, mode);
        view.Ends = ends;
        view.Kept = kept;
        RunSolve(solved, view);
        EXPECT_EQ(view.Solutions.AllLines(), expected->solutions);
        EXPECT_EQ(view.StartPoints.Lines, expected->startPoints);
        EXPECT_EQ(view.Count.Text, expected->count);
        EXPECT_EQ(view.Shortest.Text, expected->shortest);
        EXPECT_EQ(view.Length.Text, expected->length);
        for (const TConnection& c : solved.Connections) EXPECT_FALSE(c.Used);
        for (const TGraphPoint& p : solved.Points) EXPECT_FALSE(p.Visited);
        EXPECT_EQ(solved.RouteLength, store.RouteLength);
      }
    }
  }
  EXPECT_GT(compared, 150);
}

// Steps that break the rules begin no walk: a table counts none and numbers none, and a
// solve that keeps only them lists none.
TEST(Beginnings, StepsThatBreakTheRulesKeepNoWalk) {
  TGraphStore house;
  LoadHousePreset(house);
  struct TBroken {
    TSolveMethod Method;
    TRouteEnds Ends;
    TWalkSteps Steps;
  };
  const TBroken broken[] = {
      {TSolveMethod::AllEdges, {}, {0, {7}}},                 // not at the point reached
      {TSolveMethod::AllEdges, {}, {0, {0, 0}}},              // a connection twice
      {TSolveMethod::AllEdges, {}, {5, {}}},                  // no point
      {TSolveMethod::AllPoints, {}, {0, {0, 3, 1}}},          // back to 0
      {TSolveMethod::ShortestRoute, {0, 2}, {1, {}}},         // not from a
      {TSolveMethod::ShortestRoute, {0, 2}, {0, {1, 5}}},     // on past b
      {TSolveMethod::ShortestRoute, {0, 2}, {0, {1, 6, 7}}},  // on past b, twice
  };
  for (const TBroken& b : broken) {
    SCOPED_TRACE(Text(b.Steps));
    const auto table = BuildWalkTable(house, b.Method, b.Ends, {});
    EXPECT_EQ(table->WalksAfter(b.Steps), 0);
    EXPECT_FALSE(table->LineOf(b.Steps));
    EXPECT_EQ(WalksBeginning(*table, house, b.Method, b.Ends, b.Steps).Count, 0);
  }
  for (const testing::TAnswerMode mode : testing::AllAnswerModes) {
    SCOPED_TRACE(testing::ModeName(mode));
    TGraphStore store = house;
    testing::TRecordingView view(TSolveMethod::AllEdges, mode);
    // Connection 7 joins 3 and 4: it does not leave point 0; the second takes 0 twice.
    view.Kept = std::vector<TWalkSteps>{{0, {7}}, {0, {0, 0}}};
    RunSolve(store, view);
    EXPECT_EQ(view.Count.Text, "0");
    EXPECT_TRUE(view.Solutions.AllLines().empty());
  }
}

// The table of the walks kept gives each walk by its number, lists them from any number
// on, names their start points and counts the walks kept that begin with further steps.
TEST(Beginnings, ATableOfTheWalksKeptIsATableOfItsOwn) {
  std::mt19937 random(808);
  int compared = 0;
  for (int round = 0; round < 80; ++round) {
    const TGraphStore store = RandomGraph(random, 6, 8);
    for (const TSolveMethod method : {TSolveMethod::AllEdges, TSolveMethod::AllPoints}) {
      std::vector<TWalkSteps> kept;
      for (const TWalkSteps& beginning : EveryBeginning(store, method, {}, 1)) {
        if (random() % 2 == 0) kept.push_back(beginning);
      }
      const std::vector<TWalkSteps> walks = testing::ReferenceWalks(store, method, {});
      std::vector<TWalkSteps> keptWalks;
      for (const TWalkSteps& walk : walks) {
        if (std::any_of(kept.begin(), kept.end(),
                        [&](const TWalkSteps& b) { return BeginsWith(walk, b); })) {
          keptWalks.push_back(walk);
        }
      }
      if (keptWalks.empty()) continue;
      ++compared;
      const auto table =
          WalksBeginningWith(BuildWalkTable(store, method, {}, {}), store, method, {}, kept);
      ASSERT_EQ(table->Count(), CountOfSize(keptWalks.size()));
      std::vector<std::int32_t> starts;
      for (const TWalkSteps& walk : keptWalks) {
        if (starts.empty() || starts.back() != walk.Start) starts.push_back(walk.Start);
      }
      EXPECT_EQ(table->StartPoints(), starts);
      for (std::size_t line = 0; line < keptWalks.size(); ++line) {
        TTableWalk walk;
        table->Walk(CountOfSize(line), walk);
        EXPECT_EQ((TWalkSteps{walk.Points[0], walk.Connections}), keptWalks[line]);
        EXPECT_EQ(table->LineOf(keptWalks[line]), CountOfSize(line));
        EXPECT_EQ(table->WalksAfter(keptWalks[line]), 1);
      }
      const std::size_t from = random() % keptWalks.size();
      std::vector<TWalkSteps> listed;
      table->ForEachWalkFrom(
          CountOfSize(from),
          [&](std::span<const std::int32_t> points, std::span<const std::int32_t> connections,
              std::int32_t) {
            listed.push_back({points[0], {connections.begin(), connections.end()}});
          },
          {});
      EXPECT_EQ(listed,
                std::vector<TWalkSteps>(keptWalks.begin() + static_cast<std::ptrdiff_t>(from),
                                        keptWalks.end()));
      // The walks kept that begin with two given steps: a run among those kept.
      for (const TWalkSteps& beginning : EveryBeginning(store, method, {}, 2)) {
        const auto first =
            std::find_if(keptWalks.begin(), keptWalks.end(),
                         [&](const TWalkSteps& w) { return BeginsWith(w, beginning); });
        const auto count =
            std::count_if(keptWalks.begin(), keptWalks.end(),
                          [&](const TWalkSteps& w) { return BeginsWith(w, beginning); });
        EXPECT_EQ(table->WalksAfter(beginning), CountOfSize(static_cast<std::size_t>(count)))
            << Text(beginning);
        if (count > 0) {
          EXPECT_EQ(table->LineOf(*first),
                    CountOfSize(static_cast<std::size_t>(first - keptWalks.begin())));
        }
      }
    }
  }
  EXPECT_GT(compared, 60);
}

// Below given steps the estimate is unbiased for the walks that begin with them: within a
// few standard errors of their number, exactly 0 where there are none and exactly 1 for a
// whole walk.
TEST(Beginnings, EstimatesBelowStepsMatchTheWalksThatBeginSo) {
  std::mt19937 random(5150);
  int estimated = 0;
  for (int round = 0; round < 40; ++round) {
    const TGraphStore store = RandomGraph(random, 7, 10);
    for (const TSolveMethod method : Methods) {
      const TRouteEnds ends = RandomEnds(random, store, method);
      const std::vector<TWalkSteps> walks = testing::ReferenceWalks(store, method, ends);
      std::vector<TWalkSteps> beginnings = EveryBeginning(store, method, ends, 1 + random() % 2);
      std::shuffle(beginnings.begin(), beginnings.end(), random);
      beginnings.resize(std::min<std::size_t>(beginnings.size(), 6));
      if (!walks.empty()) beginnings.push_back(walks[random() % walks.size()]);
      for (const TWalkSteps& beginning : beginnings) {
        SCOPED_TRACE(Text(beginning));
        const auto count = static_cast<long double>(
            std::count_if(walks.begin(), walks.end(),
                          [&](const TWalkSteps& w) { return BeginsWith(w, beginning); }));
        const std::optional<TWalkEstimate> estimate =
            EstimateWalksAfter(store, method, ends, beginning, 2000, 11);
        ASSERT_TRUE(estimate);
        const bool whole = std::find(walks.begin(), walks.end(), beginning) != walks.end();
        if (count == 0 || whole) {
          EXPECT_EQ(estimate->Value, count);
          EXPECT_EQ(estimate->StandardError, 0);
          continue;
        }
        ++estimated;
        EXPECT_LE(std::fabs(static_cast<double>(estimate->Value - count)),
                  6 * static_cast<double>(estimate->StandardError) + 1e-9)
            << "estimate " << static_cast<double>(estimate->Value) << " of " << count;
      }
    }
  }
  EXPECT_GT(estimated, 60);
}

}  // namespace
}  // namespace kantenfuchs
