// The engine against the plain reference search, and the window's solution list against
// a list that only counts, side by side in one run. Prints a table of ratios at the end.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScrollBar>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "bench_graphs.h"
#include "collecting_reporter.h"
#include "controls/list_box.h"
#include "list/solution_list_model.h"
#include "search/memory_outputs.h"
#include "reference_search.h"

namespace kantenfuchs::bench {
namespace {

/// The reference search is stopped after this many steps on the case without walks.
constexpr std::int64_t ReferenceStepCap = 200'000'000;

/// A solution list that counts walks and makes no text.
class TCountingList : public TTextList {
 public:
  void Clear() override { Lines = 0; }
  void Append(std::string_view) override { ++Lines; }
  std::int32_t IndexOfIgnoringCase(std::string_view) const override { return -1; }
  void AppendSolution(std::uint64_t, const TWalk&) override { ++Lines; }
  std::size_t Lines = 0;
};

/// A solution list that makes each line's text and drops it.
class TFormattingList : public TCountingList {
 public:
  void AppendSolution(std::uint64_t number, const TWalk& walk) override {
    std::string line = SolutionLine(number, walk);
    benchmark::DoNotOptimize(line.data());
    ++Lines;
  }
};

/// A field that keeps the last walk it was asked to show without making its text.
class TWalkField : public TMemoryField {
 public:
  void ShowWalk(const TWalk& walk) override { benchmark::DoNotOptimize(walk.PointIndices.data()); }
};

/// The result view of the benchmarks around a given solution list.
class TBenchView : public TResultView {
 public:
  TBenchView(TSolveMethod method, TTextList& solutions, TRouteEnds ends = {})
      : method_(method), solutions_(solutions), ends_(ends) {}
  TTextList& ListBox3() override { return solutions_; }
  TTextList& ListBox4() override { return startPoints_; }
  TTextField& Edit6() override { return count_; }
  TTextField& Edit8() override { return length_; }
  TTextField& Edit9() override { return shortest_; }
  bool MethodSelected(TSolveMethod method) const override { return method == method_; }
  TRouteEnds RouteEnds() const override { return ends_; }
  void ShowMessage(std::string_view text) override {
    std::fprintf(stderr, "unexpected message: %.*s\n", static_cast<int>(text.size()), text.data());
  }
  /// These benchmarks measure the searches: no solve is answered from a walk table (the
  /// table benchmark measures those).
  std::size_t WalkTableBytes() const override { return 0; }

 private:
  TSolveMethod method_;
  TTextList& solutions_;
  TRouteEnds ends_;
  TMemoryList startPoints_;
  TMemoryField count_, length_;
  TWalkField shortest_;
};

std::map<std::string, double> SecondsPerRun;  // by benchmark name
std::map<std::string, double> Walks;          // by case name
std::map<std::string, double> ModelHeapBytesPerLine;
std::map<std::string, bool> ReferenceCapped;

/// Solves like RunSolve with the plain reference search: every walk goes through
/// ReportSolution into the same view, as plainly as the rules say (nothing remembered
/// between walks). Returns false when the step cap stopped the search.
bool ReferenceSolve(TGraphStore& store, TResultView& view, TSolveMethod method, TRouteEnds ends) {
  view.ListBox4().Clear();
  view.ListBox3().Clear();
  store.SolutionCount = 0;
  store.BestLength = 0;
  store.Path.resize(std::max(store.Points.size(), store.Connections.size()) + 1);
  store.PathConnections.resize(store.Path.size() - 1);
  const auto report = [&](std::span<const std::int32_t> walk,
                          std::span<const std::int32_t> connections, std::int64_t length) {
    std::copy(walk.begin(), walk.end(), store.Path.begin());
    std::copy(connections.begin(), connections.end(), store.PathConnections.begin());
    store.RouteLength = static_cast<std::int32_t>(static_cast<std::uint32_t>(length));
    TReportMemo plain;
    // Every edge walk has the same length, which the search does not sum.
    if (method == TSolveMethod::AllEdges) plain.EveryWalksLength = TotalLength(store);
    ReportSolution(store, view, static_cast<std::int32_t>(walk.size()), plain);
    ++store.SolutionCount;
  };
  const bool complete = testing::ReferenceSearch(store, method, report, ReferenceStepCap, ends);
  store.RouteLength = 0;
  view.Edit6().SetText(std::to_string(store.SolutionCount));
  return complete;
}

enum class TSolver { Engine, Reference };
enum class TListKind { Count, Format, Model };

/// Bytes the program has taken from the heap, large blocks (which malloc maps on their
/// own) included.
double HeapBytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks) + static_cast<double>(info.hblkhd);
}

void Solve(benchmark::State& state, const TBenchCase& c, TSolver solver, TListKind kind) {
  TCountingList counting;
  TFormattingList formatting;
  TSolutionListModel model;
  TTextList& list = kind == TListKind::Count    ? static_cast<TTextList&>(counting)
                    : kind == TListKind::Format ? static_cast<TTextList&>(formatting)
                                                : static_cast<TTextList&>(model);
  TGraphStore store = c.Graph;
  TBenchView view(c.Method, list, c.Ends);
  const double heapBefore = HeapBytes();
  for (auto _ : state) {
    if (solver == TSolver::Engine) {
      RunSolve(store, view);
    } else {
      ReferenceCapped[c.Name] = !ReferenceSolve(store, view, c.Method, c.Ends);
    }
    if (kind == TListKind::Model) model.FlushPendingRows();
  }
  if (solver == TSolver::Engine && kind == TListKind::Count) {
    Walks[c.Name] = static_cast<double>(counting.Lines);
  }
  // Only lists of many lines tell the cost per line; a few lines are lost in the
  // buffer's first block. Routes differ in length, so they have no walk size to subtract.
  if (solver == TSolver::Engine && kind == TListKind::Model && state.iterations() == 1 &&
      model.LineCount() >= 100000 && c.Method != TSolveMethod::ShortestRoute) {
    const double heapGrowth = HeapBytes() - heapBefore;
    const std::size_t walkPoints =
        c.Method == TSolveMethod::AllPoints ? store.Points.size() : store.Connections.size() + 1;
    const double indexBytes =
        static_cast<double>(model.IndexWidth()) * static_cast<double>(walkPoints);
    ModelHeapBytesPerLine[c.Name] =
        heapGrowth / static_cast<double>(model.LineCount()) - indexBytes;
  }
}

void RegisterCase(const TBenchCase& c) {
  const bool large = c.Name.rfind("preset", 0) != 0;
  const std::pair<const char*, std::pair<TSolver, TListKind>> runs[] = {
      {"engine-count", {TSolver::Engine, TListKind::Count}},
      {"engine-format", {TSolver::Engine, TListKind::Format}},
      {"engine-model", {TSolver::Engine, TListKind::Model}},
      {"reference-count", {TSolver::Reference, TListKind::Count}},
      {"reference-model", {TSolver::Reference, TListKind::Model}},
  };
  for (const auto& [label, how] : runs) {
    const auto [solver, kind] = how;
    auto* b = benchmark::RegisterBenchmark(
        (c.Name + "/" + label).c_str(),
        [c, solver, kind](benchmark::State& state) { Solve(state, c, solver, kind); });
    b->Unit(benchmark::kMillisecond);
    if (large) b->Iterations(1);
  }
}

/// Jumps between the ends of the window's solution list holding the 3,628,800 point walks
/// of the complete graph on ten points, repainting the list each time: what a user
/// scrolling through the list waits for.
void JumpThroughLongList(benchmark::State& state) {
  const TBenchCase c = BenchCases()[2];
  TSolutionListModel model;
  TGraphStore store = c.Graph;
  TBenchView solveView(c.Method, model);
  RunSolve(store, solveView);
  model.FlushPendingRows();
  TListBox list;
  list.setModel(&model);
  list.setLayoutMode(QListView::Batched);  // as the window's solution list
  list.setBatchSize(20000);
  list.resize(462, 329);  // the solution list's size in the window
  list.show();
  // Let the batched layout of all lines finish before jumping (at most ten seconds).
  QElapsedTimer layout;
  layout.start();
  while (list.verticalScrollBar()->maximum() < model.rowCount() - 100 && layout.elapsed() < 10000) {
    QCoreApplication::processEvents();
  }
  state.counters["layout_ms"] = static_cast<double>(layout.elapsed());
  int row = 0;
  for (auto _ : state) {
    if (row == 0) {
      list.scrollToBottom();
    } else {
      list.scrollToTop();
    }
    row = 1 - row;
    const QPixmap shown = list.viewport()->grab();  // lays out and paints the visible lines
    benchmark::DoNotOptimize(shown.cacheKey());
  }
  state.counters["lines"] = static_cast<double>(model.rowCount());
  state.counters["scroll_range"] = list.verticalScrollBar()->maximum();
}

void PrintRatios(const std::vector<TBenchCase>& cases) {
  std::printf("\n%-18s %9s %11s %11s %11s %14s %14s %12s\n", "case", "walks", "ref/engine",
              "ref/engine", "model/count", "search ns/walk", "format ns/walk", "model B/line");
  std::printf("%-18s %9s %11s %11s %11s\n", "", "", "(count)", "(model)", "(engine)");
  for (const TBenchCase& c : cases) {
    const auto time = [&](const char* kind) { return SecondsPerRun[c.Name + "/" + kind]; };
    const auto ratio = [&](const char* reference, const char* engine) {
      char text[32];
      std::snprintf(text, sizeof text, "%s%.1f", ReferenceCapped[c.Name] ? ">" : "",
                    time(reference) / time(engine));
      return std::string(text);
    };
    const double walks = Walks[c.Name];
    const auto perWalk = [walks](double seconds) { return walks > 0 ? seconds / walks * 1e9 : 0; };
    const double count = time("engine-count");
    std::printf("%-18s %9.0f %11s %11s %11.2f %14.1f %14.1f", c.Name.c_str(), walks,
                ratio("reference-count", "engine-count").c_str(),
                ratio("reference-model", "engine-model").c_str(), time("engine-model") / count,
                perWalk(count), perWalk(time("engine-format") - count));
    if (ModelHeapBytesPerLine.count(c.Name) != 0) {
      std::printf(" %12.1f\n", ModelHeapBytesPerLine[c.Name]);
    } else {
      std::printf(" %12s\n", "-");
    }
  }
  std::printf(
      "\nref/engine: the plain reference search against the engine, both reporting every walk "
      "through the solve's reporting into the same list: one that only counts, and the "
      "window's solution list. '>' means the reference was stopped after %lld steps, so the "
      "true ratio is larger.\n"
      "model/count: the engine into the window's solution list against a counting list.\n"
      "search ns/walk: the engine's whole time per walk into a counting list; format ns/walk: "
      "what making each solution line's text adds.\n"
      "model B/line: heap growth of the window's solution list per line beyond the walk's own "
      "point indices (cases of at least 100,000 lines).\n",
      static_cast<long long>(ReferenceStepCap));
}

}  // namespace
}  // namespace kantenfuchs::bench

int main(int argc, char** argv) {
  // The solution list is a Qt model shown in a list view; no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  const std::vector<kantenfuchs::bench::TBenchCase> cases = kantenfuchs::bench::BenchCases();
  for (const auto& c : cases) kantenfuchs::bench::RegisterCase(c);
  benchmark::RegisterBenchmark("window/jump-through-3.6M-lines",
                               kantenfuchs::bench::JumpThroughLongList)
      ->Unit(benchmark::kMillisecond);
  kantenfuchs::bench::TCollectingReporter reporter(kantenfuchs::bench::SecondsPerRun);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  kantenfuchs::bench::PrintRatios(cases);
  benchmark::Shutdown();
  return 0;
}
