#include "walk_figure.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

namespace kantenfuchs {
namespace {

/// A number rounded to two significant digits: its two digits and the power of ten of
/// the first.
struct TTwoDigits {
  char First;
  char Second;
  int Exponent;
};

/// `value`, greater than 0, to two significant digits.
TTwoDigits TwoDigits(long double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1Le", value);  // "3.3e+19", whatever the decimal point
  return {text[0], text[2], std::atoi(text + 4)};
}

/// The digits written out in German: "4,5", "45", "4500", "0,045".
std::string Plain(const TTwoDigits& digits) {
  const std::string both{digits.First, digits.Second};
  if (digits.Exponent == 0) return std::string{digits.First, ',', digits.Second};
  if (digits.Exponent > 0)
    return both + std::string(static_cast<std::size_t>(digits.Exponent - 1), '0');
  return "0," + std::string(static_cast<std::size_t>(-digits.Exponent - 1), '0') + both;
}

/// An estimate of walks: plain from 1 to below a million, else "3,3·10^19".
std::string EstimateText(long double value) {
  if (value <= 0) return "0";
  const TTwoDigits digits = TwoDigits(value);
  if (digits.Exponent >= 0 && digits.Exponent <= 5) return Plain(digits);
  return std::string{digits.First, ',', digits.Second} + "·10^" + std::to_string(digits.Exponent);
}

/// A percentage, always plain: "0,36", "4,3", "12".
std::string PercentText(long double value) {
  return value <= 0 ? "0" : Plain(TwoDigits(value));
}

/// A JSON number for `value`, also beyond the range of the double most readers keep.
std::string JsonNumber(long double value) {
  if (value <= std::numeric_limits<double>::max()) {
    return nlohmann::json(static_cast<double>(value)).dump();
  }
  char text[64];
  std::snprintf(text, sizeof text, "%.17Le", value);
  return text;
}

}  // namespace

TWalkFigure FigureOfWalks(const TGraphStore& store, TSolveMethod method, TRouteEnds ends,
                          std::uint64_t probes, std::uint64_t seed, const THeartbeat& heartbeat,
                          std::size_t tableBytes) {
  TWalkFigure figure;
  if (const auto table = BuildWalkTable(store, method, ends, heartbeat, tableBytes)) {
    figure.Exact = table->Count();
  } else if (const auto estimate = EstimateWalks(store, method, ends, probes, seed, heartbeat)) {
    figure.Estimate = *estimate;
  }
  return figure;
}

std::string FigureLine(const TWalkFigure& figure) {
  if (figure.Exact) return "Möglichkeiten: " + CountText(*figure.Exact) + " (genau)";
  const TWalkEstimate& e = figure.Estimate;
  return "Geschätzt: etwa " + EstimateText(e.Value) + " Wege, ±" +
         PercentText(e.RelativeUncertainty * 100) + " % (" + std::to_string(e.Probes) +
         " Proben, Startwert " + std::to_string(e.Seed) + ")";
}

std::string FigureJson(const TWalkFigure& figure) {
  if (figure.Exact) {
    return R"({"value":")" + CountText(*figure.Exact) +
           R"(","standardError":0,"relativeUncertainty":0,"probes":0,"seed":null,"exact":true})";
  }
  const TWalkEstimate& e = figure.Estimate;
  return R"({"value":)" + JsonNumber(e.Value) + R"(,"standardError":)" +
         JsonNumber(e.StandardError) + R"(,"relativeUncertainty":)" +
         JsonNumber(e.RelativeUncertainty) + R"(,"probes":)" + std::to_string(e.Probes) +
         R"(,"seed":)" + std::to_string(e.Seed) + R"(,"exact":false})";
}

}  // namespace kantenfuchs
