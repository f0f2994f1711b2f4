// The figures of an estimate as text: two significant digits with either decimal separator,
// plain or as a power of ten.
#include "estimate/estimate_text.h"

#include <gtest/gtest.h>

namespace kantenfuchs {
namespace {

enum class TFigure { Count, Percent };

struct FigureCase {
  const char* label;
  TFigure figure;
  long double value;
  char separator;
  std::string text;
};
void PrintTo(const FigureCase& c, std::ostream* os) {
  *os << c.label;
}

class EstimateTextTest : public ::testing::TestWithParam<FigureCase> {};

TEST_P(EstimateTextTest, TwoSignificantDigits) {
  const FigureCase& c = GetParam();
  const std::string text = c.figure == TFigure::Count ? EstimatedCountText(c.value, c.separator)
                                                      : PercentText(c.value, c.separator);
  EXPECT_EQ(text, c.text);
}

constexpr auto Count = TFigure::Count;
constexpr auto Percent = TFigure::Percent;

INSTANTIATE_TEST_SUITE_P(
    Figures, EstimateTextTest,
    ::testing::Values(FigureCase{"CountNone", Count, 0, ',', "0"},
                      FigureCase{"CountBelowOne", Count, 0.67L, ',', "6,7·10^-1"},
                      FigureCase{"CountBelowOneWithPoint", Count, 0.67L, '.', "6.7·10^-1"},
                      FigureCase{"CountOne", Count, 1, ',', "1,0"},
                      FigureCase{"CountWithDecimals", Count, 4.56L, '.', "4.6"},
                      FigureCase{"CountJustBelowTen", Count, 9.94L, ',', "9,9"},
                      FigureCase{"CountRoundedUpToTen", Count, 9.96L, ',', "10"},
                      FigureCase{"CountPlain", Count, 40, '.', "40"},
                      FigureCase{"CountPlainBelowAMillion", Count, 123456, ',', "120000"},
                      FigureCase{"CountRoundedUpToAMillion", Count, 999999, ',', "1,0·10^6"},
                      FigureCase{"CountPower", Count, 9.1e17L, ',', "9,1·10^17"},
                      FigureCase{"CountPowerWithPoint", Count, 3.2868e19L, '.', "3.3·10^19"},
                      FigureCase{"CountRoundedUpToAPower", Count, 9.96e19L, '.', "1.0·10^20"},
                      FigureCase{"CountBeyondADouble", Count, 8.04e2567L, ',', "8,0·10^2567"},
                      FigureCase{"PercentNone", Percent, 0, ',', "0"},
                      FigureCase{"PercentBelowATenth", Percent, 0.042L, ',', "0,042"},
                      FigureCase{"PercentBelowOne", Percent, 0.358L, '.', "0.36"},
                      FigureCase{"PercentWithDecimals", Percent, 4.34L, ',', "4,3"},
                      FigureCase{"PercentRoundedUpToTen", Percent, 9.96L, '.', "10"},
                      FigureCase{"PercentAboveTen", Percent, 12.4L, ',', "12"},
                      FigureCase{"PercentAboveAHundred", Percent, 150, '.', "150"},
                      FigureCase{"PercentAboveAMillionStaysPlain", Percent, 2.5e6L, ',',
                                 "2500000"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace kantenfuchs
