// The steps of --prefix and --rank: how points and connections are named, and the step
// sequences they stand for, in search order.
#include "walk_pattern.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kantenfuchs {
namespace {

TGraphStore Graph(std::vector<std::string> names,
                  std::vector<std::pair<std::int32_t, std::int32_t>> connections) {
  TGraphStore store;
  ResetGraph(store, static_cast<std::int32_t>(names.size()),
             static_cast<std::int32_t>(connections.size()));
  for (std::size_t p = 0; p < names.size(); ++p) {
    SetPointName(store, static_cast<std::int32_t>(p), names[p]);
  }
  for (std::size_t c = 0; c < connections.size(); ++c) {
    store.Connections[c].FromPoint = connections[c].first;
    store.Connections[c].ToPoint = connections[c].second;
  }
  return store;
}

struct TReadCase {
  const char* Name;
  const char* Text;
  std::optional<std::vector<std::pair<bool, std::int32_t>>> Steps;  ///< connection?, index
  const char* Error;
};

void PrintTo(const TReadCase& c, std::ostream* out) {
  *out << c.Name;
}

class ReadSteps : public ::testing::TestWithParam<TReadCase> {};

// Points A, b, 3 and Dom, joined in a row.
TEST_P(ReadSteps, NamesPointsAndConnections) {
  const TReadCase& c = GetParam();
  const TGraphStore store = Graph({"A", "b", "3", "Dom"}, {{0, 1}, {1, 2}, {2, 3}});
  std::string error;
  const auto steps = kantenfuchs::ReadSteps(c.Text, store, error);
  ASSERT_EQ(steps.has_value(), c.Steps.has_value()) << error;
  if (!steps) {
    EXPECT_EQ(error, c.Error);
    return;
  }
  std::vector<std::pair<bool, std::int32_t>> read;
  for (const TGivenStep& step : *steps) read.emplace_back(step.Connection, step.Index);
  EXPECT_EQ(read, *c.Steps);
}

using V = std::vector<std::pair<bool, std::int32_t>>;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ReadSteps, ::testing::Values(
  TReadCase{"ByName", "A,b", V{{false, 0}, {false, 1}}, ""},
  TReadCase{"ByNameWithLetterCaseIgnored", "a,B", V{{false, 0}, {false, 1}}, ""},
  TReadCase{"ANameWinsOverANumber", "3,0", V{{false, 2}, {false, 0}}, ""},
  TReadCase{"BlanksAroundAName", " Dom ,b", V{{false, 3}, {false, 1}}, ""},
  TReadCase{"ConnectionsByNumber", "#2,#1", V{{true, 2}, {true, 1}}, ""},
  TReadCase{"PointsAndConnectionsMixed", "b,#1,Dom", V{{false, 1}, {true, 1}, {false, 3}}, ""},
  TReadCase{"NoSuchPoint", "A,x", std::nullopt, "no point is named or numbered 'x'"},
  TReadCase{"NoPointOfThatNumber", "4", std::nullopt, "no point is named or numbered '4'"},
  TReadCase{"NoSuchConnection", "A,#3", std::nullopt,
    "'#3' is no connection of the graph, which has 3 (#0 to #2)"},
  TReadCase{"AConnectionWithoutANumber", "#", std::nullopt,
    "'#' is no connection of the graph, which has 3 (#0 to #2)"},
  TReadCase{"AnEmptyItem", "A,,b", std::nullopt, "no point is named or numbered ''"}
));
// clang-format on

TEST(ReadRouteText, ReadsTheNamesOfALinesRoute) {
  const TGraphStore store = Graph({"A", "b", "3"}, {{0, 1}, {1, 2}});
  std::string error;
  const auto steps = ReadRouteText("Start=>A=>b=>3", store, error);
  ASSERT_TRUE(steps);
  ASSERT_EQ(steps->size(), 3u);
  EXPECT_EQ((*steps)[2].Index, 2);
  EXPECT_FALSE((*steps)[2].Connection);
  EXPECT_FALSE(ReadRouteText("A=>b", store, error));
  EXPECT_FALSE(ReadRouteText("Start=>A=>c", store, error));
  EXPECT_EQ(error, "no point is named or numbered 'c'");
}

// A point stands for every free connection that leads there, a first connection for
// either of its ends as the start: the sequences come in search order.
TEST(Unfold, StandsForEverySequenceInSearchOrder) {
  const TGraphStore three = Graph({"0", "1"}, {{0, 1}, {1, 0}, {0, 1}});
  const std::vector<TGivenStep> there{{false, 0}, {false, 1}, {false, 0}};
  const TUnfolded unfolded = Unfold(three, TSolveMethod::AllEdges, {}, there);
  EXPECT_EQ(unfolded.Walks,
            (std::vector<TWalkSteps>{
                {0, {0, 1}}, {0, {0, 2}}, {0, {1, 0}}, {0, {1, 2}}, {0, {2, 0}}, {0, {2, 1}}}));
  EXPECT_EQ(unfolded.Complete, std::vector<bool>(6, false));
  EXPECT_EQ(Unfold(three, TSolveMethod::AllEdges, {}, {{true, 1}, {true, 0}}).Walks,
            (std::vector<TWalkSteps>{{0, {1, 0}}, {1, {1, 0}}}));
  const TUnfolded whole =
      Unfold(three, TSolveMethod::AllEdges, {}, {{true, 2}, {true, 0}, {true, 1}});
  EXPECT_EQ(whole.Complete, (std::vector<bool>{true, true}));
  // Beyond the limit the first sequences are kept.
  const TUnfolded limited = Unfold(three, TSolveMethod::AllEdges, {}, there, 4);
  EXPECT_TRUE(limited.TooMany);
  EXPECT_EQ(limited.Walks.size(), 4u);
  EXPECT_EQ(limited.Walks.back(), (TWalkSteps{0, {1, 2}}));
}

// Where no sequence keeps the rules, the first step that fails on the way that got
// furthest is told, with why.
TEST(Unfold, TellsTheFirstStepThatFailsOnTheWayThatGotFurthest) {
  TGraphStore house;
  LoadHousePreset(house);
  const auto failure = [&](TSolveMethod method, std::vector<TGivenStep> given,
                           TRouteEnds ends = {}) {
    const TUnfolded unfolded = Unfold(house, method, ends, given);
    EXPECT_TRUE(unfolded.Walks.empty());
    return unfolded.Failure;
  };
  EXPECT_EQ(failure(TSolveMethod::AllEdges, {{false, 0}, {false, 1}, {false, 0}}),
            "Schritt 2: Jede Verbindung von 1 zu 0 ist schon gegangen.");
  EXPECT_EQ(failure(TSolveMethod::AllPoints, {{false, 0}, {false, 1}, {false, 0}}),
            "Schritt 2: 0 ist schon besucht.");
  // Connection 7 joins 3 and 4. From 3 the way goes over it to 4 and over 6 to 2, where
  // connection 0 does not start; from 4 it fails a step earlier, as 6 does not leave 3.
  EXPECT_EQ(failure(TSolveMethod::AllEdges, {{true, 7}, {true, 6}, {true, 0}}),
            "Schritt 3: Verbindung 0 führt nicht von 2 weg.");
  EXPECT_EQ(failure(TSolveMethod::ShortestRoute, {{false, 1}}, {0, 4}),
            "Start: Jeder Weg beginnt an a, an 0.");
  EXPECT_EQ(failure(TSolveMethod::ShortestRoute, {{false, 0}, {false, 2}, {false, 3}}, {0, 2}),
            "Schritt 2: Der Weg ist an 2 schon am Ziel.");
}

}  // namespace
}  // namespace kantenfuchs
