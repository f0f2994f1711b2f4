#include "tables/table_solve.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace kantenfuchs {
namespace {

void ListStartPoint(const TGraphStore& store, TResultView& view, std::int32_t start) {
  const std::string& name = store.Points[static_cast<std::size_t>(start)].Name;
  if (view.ListBox4().IndexOfIgnoringCase(name) < 0) view.ListBox4().Append(name);
}

void ShowShortest(TGraphStore& store, TResultView& view, const TWalkTable& table,
                  const TWalkCount& line, std::int32_t length,
                  std::optional<std::int32_t> everyWalksLength) {
  TTableWalk walk;
  table.Walk(line, walk);
  store.BestLength = length;
  view.Edit9().ShowWalk(TWalk{walk.Points, store.Points, walk.Connections, store.Connections});
  view.Edit8().SetText(std::to_string(everyWalksLength.value_or(length)));
}

/// Every answer at once: the list shows the table's lines.
void AnswerAtOnce(TGraphStore& store, TResultView& view, const TWalkTable& table,
                  std::optional<std::int32_t> everyWalksLength) {
  for (const std::int32_t start : table.StartPoints()) ListStartPoint(store, view, start);
  std::uint64_t count = 0;
  store.SolutionCount =
      CountFits(table.Count(), count) ? count : std::numeric_limits<std::uint64_t>::max();
  if (table.Count() != 0) {
    const TTableShortest shortest = table.Shortest([&view] { view.Heartbeat(); });
    ShowShortest(store, view, table, shortest.Line, shortest.Length, everyWalksLength);
  }
  view.Edit6().SetText(CountText(table.Count()));
}

/// Walk by walk, as the search reports them. The shortest walk is shown once, when the
/// walks end or the view stops them: each edge walk replaces the best, and making its
/// route text every time would cost more than the rest of the report.
void AnswerInOrder(TGraphStore& store, TResultView& view, const TWalkTable& table,
                   std::optional<std::int32_t> everyWalksLength, std::uint64_t listed) {
  // The shortest of the walks listed already is shown; only a shorter one replaces it, or
  // any later one where every walk has the same length.
  std::optional<std::int32_t> best;
  if (listed > 0) best = store.BestLength;
  std::optional<std::uint64_t> bestLine;
  std::int32_t lastStart = -1;
  const auto showBest = [&] {
    if (bestLine) ShowShortest(store, view, table, CountOf(*bestLine), *best, everyWalksLength);
  };
  TTextList& list = view.ListBox3();
  try {
    table.ForEachWalkFrom(
        CountOf(listed),
        [&](std::span<const std::int32_t> points, std::span<const std::int32_t> connections,
            std::int32_t length) {
          list.AppendSolution(store.SolutionCount,
                              TWalk{points, store.Points, connections, store.Connections});
          if (everyWalksLength || !best || length < *best) {
            best = length;
            bestLine = store.SolutionCount;
          }
          if (points[0] != lastStart) {
            lastStart = points[0];
            ListStartPoint(store, view, lastStart);
          }
          ++store.SolutionCount;
        },
        [&view] { view.Heartbeat(); });
  } catch (...) {
    showBest();
    throw;
  }
  showBest();
  view.Edit6().SetText(std::to_string(store.SolutionCount));
}

}  // namespace

void AnswerFromTable(TGraphStore& store, TResultView& view, std::shared_ptr<const TWalkTable> table,
                     std::optional<std::int32_t> everyWalksLength, std::uint64_t listed) {
  view.TableCounted(*table);
  if (view.ListBox3().ShowTable(table, store.Points)) {
    AnswerAtOnce(store, view, *table, everyWalksLength);
  } else {
    store.SolutionCount = listed;
    AnswerInOrder(store, view, *table, everyWalksLength, listed);
  }
}

}  // namespace kantenfuchs
