#include "tables/quick_answer.h"

namespace kantenfuchs {

std::optional<TQuickAnswer> QuickAnswer(const TGraphStore& store, TSolveMethod method,
                                        TRouteEnds ends, std::size_t quickBytes) {
  TQuickAnswer answer;
  answer.Refusal = SolveRefusal(store);
  if (answer.Refusal) return answer;
  const auto isPoint = [&](std::int32_t point) {
    return point >= 0 && static_cast<std::size_t>(point) < store.Points.size();
  };
  // The route search runs only between two points; without them the solve shows nothing.
  if (method == TSolveMethod::ShortestRoute && !(isPoint(ends.From) && isPoint(ends.To))) {
    return answer;
  }
  // Only a table whose every state fits is certain to be quick; an edge-walk table that
  // keeps the states it reaches may take a second before it gives up.
  if (TableTiming(store, method, quickBytes, quickBytes) != TTableTiming::First) {
    return std::nullopt;
  }
  std::shared_ptr<const TWalkTable> table = BuildWalkTable(store, method, ends, {}, quickBytes);
  if (table == nullptr) return std::nullopt;
  answer.StartPoints = table->StartPoints();
  if (table->Count() != 0) {
    answer.Shortest = table->Shortest({});
    // Each edge walk uses every connection: its length is their sum, which the table of
    // edge walks does not keep.
    if (method == TSolveMethod::AllEdges) answer.Shortest->Length = TotalLength(store);
  }
  answer.Table = std::move(table);
  return answer;
}

}  // namespace kantenfuchs
