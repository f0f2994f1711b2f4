// What --estimate prints: the exact count or the estimate, as a line and as JSON.
#include "walk_figure.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>

namespace kantenfuchs {
namespace {

TWalkFigure Estimated(long double value, long double relative, std::uint64_t probes = 10000,
                      std::uint64_t seed = 1) {
  TWalkFigure figure;
  figure.Estimate = {value, value * relative, relative, probes, seed};
  return figure;
}

struct LineCase {
  const char* label;
  TWalkFigure figure;
  std::string line;
};
void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.label;
}

class FigureLineTest : public ::testing::TestWithParam<LineCase> {};

// Estimates show two significant digits, plain from 1 to below a million and as a power of
// ten beyond, and never read as exact; exact counts show every digit.
TEST_P(FigureLineTest, ReadsAsTheSummaryDoes) {
  EXPECT_EQ(FigureLine(GetParam().figure), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FigureLineTest,
    ::testing::Values(
        LineCase{"K9", Estimated(3.2868e19L, 0.0035866L),
                 "Geschätzt: etwa 3,3·10^19 Wege, ±0,36 % (10000 Proben, Startwert 1)"},
        LineCase{"RoundedUpToAPower", Estimated(9.96e19L, 0.043L, 500, 7),
                 "Geschätzt: etwa 1,0·10^20 Wege, ±4,3 % (500 Proben, Startwert 7)"},
        LineCase{"Plain", Estimated(40, 0),
                 "Geschätzt: etwa 40 Wege, ±0 % (10000 Proben, Startwert 1)"},
        LineCase{"PlainWithDecimals", Estimated(4.56L, 0.12L),
                 "Geschätzt: etwa 4,6 Wege, ±12 % (10000 Proben, Startwert 1)"},
        LineCase{"PlainBelowAMillion", Estimated(123456, 1.5L),
                 "Geschätzt: etwa 120000 Wege, ±150 % (10000 Proben, Startwert 1)"},
        LineCase{"AMillion", Estimated(999999, 0.00042L),
                 "Geschätzt: etwa 1,0·10^6 Wege, ±0,042 % (10000 Proben, Startwert 1)"},
        LineCase{"BelowOne", Estimated(0.67L, 1),
                 "Geschätzt: etwa 6,7·10^-1 Wege, ±100 % (10000 Proben, Startwert 1)"},
        LineCase{"None", Estimated(0, 0, 10000, 18446744073709551615u),
                 "Geschätzt: etwa 0 Wege, ±0 % (10000 Proben, Startwert 18446744073709551615)"},
        LineCase{"Exact", TWalkFigure{TWalkCount("32814722052764467200", 10), {}},
                 "Möglichkeiten: 32814722052764467200 (genau)"},
        LineCase{"ExactNone", TWalkFigure{TWalkCount(0), {}}, "Möglichkeiten: 0 (genau)"}),
    [](const auto& info) { return std::string(info.param.label); });

// An estimate's figures are numbers; an exact count is a string of digits of any size,
// with no uncertainty and no probes.
TEST(FigureJson, EstimateAsNumbersExactAsDigits) {
  const nlohmann::json estimate =
      nlohmann::json::parse(FigureJson(Estimated(3.25e19L, 0.25L, 500, 7)));
  EXPECT_EQ(estimate, nlohmann::json::parse(R"({"value":3.25e19,"standardError":8.125e18,
      "relativeUncertainty":0.25,"probes":500,"seed":7,"exact":false})"));

  const nlohmann::json exact =
      nlohmann::json::parse(FigureJson(TWalkFigure{TWalkCount("32814722052764467200", 10), {}}));
  EXPECT_EQ(exact, nlohmann::json::parse(R"({"value":"32814722052764467200","standardError":0,
      "relativeUncertainty":0,"probes":0,"seed":null,"exact":true})"));
}

// Beyond the range of a double the number is written all the same, as JSON allows.
TEST(FigureJson, NumbersBeyondADouble) {
  const std::string text = FigureJson(Estimated(8.0e2567L, 0.5L));
  long double value = 0;
  long double error = 0;
  char rest[128] = {};
  ASSERT_EQ(
      std::sscanf(text.c_str(), R"({"value":%Lg,"standardError":%Lg,%127s)", &value, &error, rest),
      3)
      << text;
  EXPECT_NEAR(static_cast<double>(value / 8.0e2567L), 1.0, 1e-15) << text;
  EXPECT_NEAR(static_cast<double>(error / 4.0e2567L), 1.0, 1e-15) << text;
  EXPECT_STREQ(rest, R"("relativeUncertainty":0.5,"probes":10000,"seed":1,"exact":false})");
}

/// A ring of `points` points: two point walks from each, in a table of 24·n·2^n bytes.
TGraphStore Ring(std::int32_t points) {
  TGraphStore store;
  ResetGraph(store, points, points);
  for (std::int32_t p = 0; p < points; ++p) UpdateConnection(store, p, p, (p + 1) % points, 1);
  return store;
}

// The figure is exact where the table fits the limit it is given, and estimated from one
// byte below it, with the seed and probes asked for.
TEST(FigureOfWalks, ExactUpToTheLimitEstimatedPastIt) {
  const TGraphStore ring = Ring(18);
  const std::size_t bound = WalkTableBound(ring, TSolveMethod::AllPoints);
  const TWalkFigure exact = FigureOfWalks(ring, TSolveMethod::AllPoints, {}, 10, 3, {}, bound);
  ASSERT_TRUE(exact.Exact);
  EXPECT_EQ(*exact.Exact, 36);
  const TWalkFigure past = FigureOfWalks(ring, TSolveMethod::AllPoints, {}, 10, 3, {}, bound - 1);
  EXPECT_FALSE(past.Exact);
  EXPECT_EQ(past.Estimate.Value, 36);
  EXPECT_EQ(past.Estimate.Probes, 10u);
  EXPECT_EQ(past.Estimate.Seed, 3u);
  // Half the bound, as a limit taken twice over would let in, is past it all the more.
  EXPECT_FALSE(FigureOfWalks(ring, TSolveMethod::AllPoints, {}, 10, 3, {}, bound / 2).Exact);
}

}  // namespace
}  // namespace kantenfuchs
