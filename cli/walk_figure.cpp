/*
 * Counts the walks of a graph without listing them and puts the figure into words. FigureOfWalks
 * takes the exact count from a walk table and turns to an estimate only where no table comes back.
 * FigureLine and FigureJson then choose their form by whether Exact is set, so Estimate is read
 * only when it is not.
 */
#include "walk_figure.h"

#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "estimate/estimate_text.h"

namespace kantenfuchs {
namespace {

/// A JSON number for `value`, also beyond the range of the double most readers keep.
std::string JsonNumber(long double value) {
  if (value <= std::numeric_limits<double>::max()) {
    return nlohmann::json(static_cast<double>(value)).dump();
  }
  // nlohmann writes an infinite double as null, so a larger value is printed from the long double
  // itself: 1e400 becomes 1.00000000000000000e+400, still a JSON number.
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
  // RelativeUncertainty is a fraction: 0.0036 is shown as 0,36 %.
  return "Geschätzt: etwa " + EstimatedCountText(e.Value, ',') + " Wege, ±" +
         PercentText(e.RelativeUncertainty * 100, ',') + " % (" + std::to_string(e.Probes) +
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
