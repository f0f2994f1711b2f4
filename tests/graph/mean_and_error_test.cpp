// The mean and standard error behind the estimate of walks, against the plain two-pass
// formulas, also for values whose squares are beyond the range of long double.
#include "estimate/mean_and_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kantenfuchs {
namespace {

struct Sample {
  const char* label;
  std::vector<long double> values;
};
void PrintTo(const Sample& c, std::ostream* os) {
  *os << c.label;
}

/// The mean and the standard error of `values` by the textbook formulas.
std::pair<long double, long double> Plain(const std::vector<long double>& values) {
  long double sum = 0;
  for (const long double v : values) sum += v;
  const auto n = static_cast<long double>(values.size());
  const long double mean = sum / n;
  if (values.size() < 2) return {mean, 0};
  long double squares = 0;
  for (const long double v : values) squares += (v - mean) * (v - mean);
  return {mean, std::sqrt(squares / (n - 1) / n)};
}

class MeanAndErrorTest : public ::testing::TestWithParam<Sample> {};

// As the formulas say, whether the values come small first or large first; and the same
// scaled by 2^9000, whose squares long double cannot hold.
TEST_P(MeanAndErrorTest, AgreesWithThePlainFormulas) {
  const std::vector<long double>& values = GetParam().values;
  const auto [mean, error] = Plain(values);
  for (const int scale : {0, 9000}) {
    SCOPED_TRACE(scale);
    TMeanAndError figures;
    for (const long double v : values) figures.Add(std::ldexp(v, scale));
    EXPECT_EQ(figures.Count(), values.size());
    const long double expectedMean = std::ldexp(mean, scale);
    const long double expectedError = std::ldexp(error, scale);
    EXPECT_LE(std::fabs(figures.Mean() - expectedMean), expectedMean * 1e-15L)
        << static_cast<double>(std::ldexp(figures.Mean(), -scale));
    EXPECT_LE(std::fabs(figures.StandardError() - expectedError), expectedError * 1e-15L)
        << static_cast<double>(std::ldexp(figures.StandardError(), -scale));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Samples, MeanAndErrorTest,
    ::testing::Values(Sample{"One", {5}}, Sample{"Two", {1, 3}}, Sample{"Rising", {1, 3, 7, 15, 2}},
                      Sample{"Falling", {15, 7, 3, 1, 2}}, Sample{"AllZero", {0, 0, 0}},
                      Sample{"MostlyZero", {0, 12, 0, 0, 0}},
                      Sample{"Wide", {3, 1e6L, 1, 0x1p60L, 5, 0x1p60L + 4096}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace kantenfuchs
