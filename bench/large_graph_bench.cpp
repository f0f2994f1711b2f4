// The largest graphs, side by side in one run: the time to the first line of a solve that
// lists first and tries its table after the first walks, against the table-first start
// it replaced (a table tried up to 64 MiB before the first walk); the exact count of the
// complete graph on eight points less a perfect matching with the table's limit following
// the machine, against the fixed 64 MiB; the table over classes of states against the
// plain table on that graph, and the classes of the complete graph on nine points and of
// the doubled complete graph on seven, which no plain table holds; and the estimator's
// error on graphs whose counts are known. Prints the ratios and figures at the end.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "bench_graphs.h"
#include "collecting_reporter.h"
#include "search/memory_outputs.h"
#include "tables/table_plan.h"
#include "estimate/walk_estimate.h"
#include "tables/walk_table.h"
#include "tables/walk_table_kinds.h"

namespace kantenfuchs::bench {
namespace {

struct TFirstLine {};

/// A solution list that stops the solve at its first line, or takes a table.
class TFirstLineList : public TTextList {
 public:
  void Clear() override {}
  void Append(std::string_view) override {}
  std::int32_t IndexOfIgnoringCase(std::string_view) const override { return -1; }
  void AppendSolution(std::uint64_t, const TWalk&) override { throw TFirstLine{}; }
  bool ShowTable(std::shared_ptr<const TWalkTable>, const std::vector<TGraphPoint>&) override {
    throw TFirstLine{};
  }
};

/// The result view of a solve that wants its first line; `tableBytes` 0 lists only.
class TView : public TResultView {
 public:
  TView(TTextList& solutions, std::size_t tableBytes)
      : solutions_(solutions), tableBytes_(tableBytes) {}
  TTextList& ListBox3() override { return solutions_; }
  TTextList& ListBox4() override { return startPoints_; }
  TTextField& Edit6() override { return count_; }
  TTextField& Edit8() override { return length_; }
  TTextField& Edit9() override { return shortest_; }
  bool MethodSelected(TSolveMethod method) const override {
    return method == TSolveMethod::AllEdges;
  }
  void ShowMessage(std::string_view) override {}
  std::size_t WalkTableBytes() const override { return tableBytes_; }

 private:
  TTextList& solutions_;
  std::size_t tableBytes_;
  TMemoryList startPoints_;
  TMemoryField count_, length_;
  TRouteField shortest_;
};

std::map<std::string, double> Seconds;  // per iteration, by benchmark name
std::map<std::string, std::string> Notes;

/// The complete graph on eight points less the matching 0-1, 2-3, 4-5, 6-7: 24 connections.
TGraphStore Complete8LessMatching() {
  std::vector<std::pair<int, int>> connections;
  for (const auto& [a, b] : Complete(8)) {
    if (!(a % 2 == 0 && b == a + 1)) connections.emplace_back(a, b);
  }
  return MakeGraph(8, connections);
}

/// The complete graph on seven points with every connection twice: 42 connections.
TGraphStore Complete7Doubled() {
  std::vector<std::pair<int, int>> connections = Complete(7);
  const std::vector<std::pair<int, int>> once = connections;
  connections.insert(connections.end(), once.begin(), once.end());
  return MakeGraph(7, connections);
}

/// What an edge table held: its count, its classes (0 for a plain one) and its memory.
struct TBuilt {
  std::string Count = "none";
  std::size_t Classes = 0;
  std::size_t Bytes = 0;
};
std::map<std::string, TBuilt> Built;

void Keep(const std::string& name, const std::unique_ptr<TWalkTable>& table) {
  if (table) Built[name] = {CountText(table->Count()), table->Classes(), table->Bytes()};
}

/// The edge table of `store` over classes of states, with as many as it may ever take.
void ClassTable(benchmark::State& state, const std::string& name, TGraphStore store) {
  for (auto _ : state) Keep(name, BuildClassTable(store, {}, MaxClassTableClasses));
}

/// The plain edge table of `store`, within the machine's memory share.
void PlainTable(benchmark::State& state, const std::string& name, TGraphStore store) {
  for (auto _ : state) Keep(name, BuildEdgeTable(store, {}, MachineWalkTableBytes()));
}

/// The solve as it starts now, until its first line.
void FirstLineNow(benchmark::State& state, TGraphStore store) {
  TFirstLineList list;
  TView view(list, MachineWalkTableBytes());
  for (auto _ : state) {
    try {
      RunSolve(store, view);
    } catch (const TFirstLine&) {
    }
  }
}

/// The table-first start: a table tried up to 64 MiB before anything, then, where it did
/// not fit, the search until its first line.
void FirstLineTableFirst(benchmark::State& state, TGraphStore store) {
  TFirstLineList list;
  TView view(list, 0);
  for (auto _ : state) {
    if (BuildWalkTable(store, TSolveMethod::AllEdges, {}, {}, SparseWalkTableBytes)) continue;
    try {
      RunSolve(store, view);
    } catch (const TFirstLine&) {
    }
  }
}

/// The edge table of `store` within `bytes`: its count and memory, or that it gave up.
void ExactCount(benchmark::State& state, const std::string& name, TGraphStore store,
                std::size_t bytes) {
  for (auto _ : state) {
    const auto table = BuildWalkTable(store, TSolveMethod::AllEdges, {}, {}, bytes);
    Notes[name] = table ? CountText(table->Count()) + " walks, " +
                              std::to_string(table->Bytes() >> 20) + " MiB"
                        : "no table (gave up)";
  }
}

void Register() {
  const auto add = [](const std::string& name, auto&& run) {
    return benchmark::RegisterBenchmark(name.c_str(), run)->Unit(benchmark::kMillisecond);
  };
  const TGraphStore k9 = MakeGraph(9, Complete(9));
  const TGraphStore k8m = Complete8LessMatching();
  add("first-line/k9-edges/now", [=](auto& s) { FirstLineNow(s, k9); })
      ->Unit(benchmark::kMicrosecond);
  add("first-line/k9-edges/table-first", [=](auto& s) { FirstLineTableFirst(s, k9); })
      ->Iterations(3);
  add("first-line/k8m-edges/now", [=](auto& s) { FirstLineNow(s, k8m); })
      ->Unit(benchmark::kMicrosecond);
  add("first-line/k8m-edges/table-first", [=](auto& s) { FirstLineTableFirst(s, k8m); })
      ->Iterations(3);
  add("exact/k8m-edges/64MiB",
      [=](auto& s) { ExactCount(s, "exact/k8m-edges/64MiB", k8m, SparseWalkTableBytes); })
      ->Iterations(1);
  add("exact/k8m-edges/machine",
      [=](auto& s) { ExactCount(s, "exact/k8m-edges/machine", k8m, MachineWalkTableBytes()); })
      ->Iterations(1);
  add("classes/k8m-edges/classes", [=](auto& s) { ClassTable(s, "classes/k8m-edges/classes", k8m); })
      ->Iterations(3);
  add("classes/k8m-edges/plain", [=](auto& s) { PlainTable(s, "classes/k8m-edges/plain", k8m); })
      ->Iterations(1);
  add("classes/k9-edges", [=](auto& s) { ClassTable(s, "classes/k9-edges", k9); })->Iterations(1);
  const TGraphStore k7x2 = Complete7Doubled();
  add("classes/k7x2-edges", [=](auto& s) { ClassTable(s, "classes/k7x2-edges", k7x2); })
      ->Iterations(1);
}

/// The table over classes against the plain table, and the counts no plain table reaches.
void PrintClassTables() {
  const auto time = [](const std::string& name) { return Seconds[name]; };
  const TBuilt& classes = Built["classes/k8m-edges/classes"];
  const TBuilt& plain = Built["classes/k8m-edges/plain"];
  const double classSeconds = time("classes/k8m-edges/classes");
  const double plainSeconds = time("classes/k8m-edges/plain");
  const std::size_t plainCells = EdgeTableStates(Complete8LessMatching());
  std::printf(
      "\nK8 less a matching, edge walks: by classes %.3f s, %zu classes, %.1f KiB, %s walks; "
      "plain table %.2f s, %zu MiB, %s walks: %.0fx faster, %.0fx less memory (a class %.1f us, "
      "a plain cell %.1f ns: %.0f cells to a class)\n",
      classSeconds, classes.Classes, static_cast<double>(classes.Bytes) / 1024,
      classes.Count.c_str(), plainSeconds, plain.Bytes >> 20, plain.Count.c_str(),
      plainSeconds / classSeconds,
      static_cast<double>(plain.Bytes) / static_cast<double>(classes.Bytes),
      classSeconds / static_cast<double>(classes.Classes) * 1e6,
      plainSeconds / static_cast<double>(plainCells) * 1e9,
      (classSeconds / static_cast<double>(classes.Classes)) /
          (plainSeconds / static_cast<double>(plainCells)));
  const TBuilt& k9 = Built["classes/k9-edges"];
  std::printf(
      "K9, edge walks by classes: %.2f s, %zu classes, %.1f MiB, %s walks (published "
      "32814722052764467200: %s; target <= 60 s: %s)\n",
      time("classes/k9-edges"), k9.Classes, static_cast<double>(k9.Bytes) / (1 << 20),
      k9.Count.c_str(), k9.Count == "32814722052764467200" ? "met" : "NOT met",
      time("classes/k9-edges") <= 60 ? "met" : "NOT met");
  const TBuilt& k7x2 = Built["classes/k7x2-edges"];
  const auto estimate = EstimateWalks(Complete7Doubled(), TSolveMethod::AllEdges);
  const double exact = k7x2.Count == "none" ? 0 : std::strtod(k7x2.Count.c_str(), nullptr);
  const double off = std::fabs(exact - static_cast<double>(estimate->Value));
  std::printf(
      "doubled K7, edge walks by classes: %.1f s, %zu classes, %.1f MiB, %s walks; the "
      "estimate %.4Lg ± %.2Lf %% (%llu probes) is off by %.1f standard errors (exact within 3: "
      "%s)\n",
      time("classes/k7x2-edges"), k7x2.Classes, static_cast<double>(k7x2.Bytes) / (1 << 20),
      k7x2.Count.c_str(), estimate->Value, estimate->RelativeUncertainty * 100,
      static_cast<unsigned long long>(estimate->Probes),
      off / static_cast<double>(estimate->StandardError),
      off <= 3 * static_cast<double>(estimate->StandardError) ? "met" : "NOT met");
}

/// Graphs whose walks are counted exactly (by a table, or published), for the estimator.
struct TKnown {
  const char* Name;
  TGraphStore Graph;
  TSolveMethod Method;
  long double Walks;
};

void PrintEstimates() {
  TGraphStore house;
  LoadHousePreset(house);
  std::vector<std::pair<int, int>> doubled = Complete(10);
  const std::vector<std::pair<int, int>> once = doubled;
  doubled.insert(doubled.end(), once.begin(), once.end());
  const TKnown known[] = {
      {"house, edge walks", house, TSolveMethod::AllEdges, 88},
      {"house, point walks", house, TSolveMethod::AllPoints, 36},
      {"K5, edge walks", MakeGraph(5, Complete(5)), TSolveMethod::AllEdges, 2640},
      {"K7, edge walks", MakeGraph(7, Complete(7)), TSolveMethod::AllEdges, 2729502720.0L},
      {"doubled K10, point walks", MakeGraph(10, doubled), TSolveMethod::AllPoints,
       1857945600.0L},
      {"K8 less a matching, edges", Complete8LessMatching(), TSolveMethod::AllEdges,
       44340019200.0L},
      {"K9, edge walks (published)", MakeGraph(9, Complete(9)), TSolveMethod::AllEdges,
       32814722052764467200.0L},
  };
  std::printf(
      "\nestimator, %llu probes: the estimate with seed 1 and its stated uncertainty; then, "
      "over seeds 1..20, how many lie within 2 and 3 stated standard errors of the count\n",
      static_cast<unsigned long long>(DefaultEstimateProbes));
  for (const TKnown& k : known) {
    const auto first = EstimateWalks(k.Graph, k.Method);
    int within2 = 0;
    int within3 = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      const auto e = EstimateWalks(k.Graph, k.Method, {}, DefaultEstimateProbes, seed);
      const long double off = std::fabs(e->Value - k.Walks);
      within2 += off <= 2 * e->StandardError ? 1 : 0;
      within3 += off <= 3 * e->StandardError ? 1 : 0;
    }
    std::printf("  %-28s count %.6Lg, estimate %.6Lg: off by %+.3Lf %%, stated ±%.3Lf %%; "
                "within 2 SE %d/20, within 3 SE %d/20\n",
                k.Name, k.Walks, first->Value, (first->Value / k.Walks - 1) * 100,
                first->RelativeUncertainty * 100, within2, within3);
  }
}

void PrintSummary() {
  const auto time = [](const std::string& name) { return Seconds[name]; };
  std::printf("\n");
  for (const char* graph : {"k9-edges", "k8m-edges"}) {
    const std::string base = std::string("first-line/") + graph;
    const double now = time(base + "/now");
    const double before = time(base + "/table-first");
    std::printf(
        "%s: time to the first line %.3f ms now, %.1f ms with the table first: %.0fx "
        "(target: now <= 100 ms: %s)\n",
        graph, now * 1e3, before * 1e3, before / now, now <= 0.1 ? "met" : "NOT met");
  }
  const double exact = time("exact/k8m-edges/machine");
  std::printf(
      "K8 less a matching, edge walks: table within 64 MiB %.2f s, %s; within the machine's "
      "share (%zu MiB) %.2f s, %s (target <= 10 s, 44340019200 walks: %s)\n",
      time("exact/k8m-edges/64MiB"), Notes["exact/k8m-edges/64MiB"].c_str(),
      MachineWalkTableBytes() >> 20, exact, Notes["exact/k8m-edges/machine"].c_str(),
      exact <= 10 && Notes["exact/k8m-edges/machine"].rfind("44340019200 ", 0) == 0 ? "met"
                                                                                  : "NOT met");
  const auto cells = [](std::size_t bytes) { return bytes / EdgeTableStateBytes; };
  const auto singlePairs = [&](std::size_t bytes, std::size_t points) {
    std::size_t pairs = 0;
    while ((points << (pairs + 1)) <= cells(bytes)) ++pairs;
    return pairs;
  };
  std::printf(
      "edge tables with a cell per state: within 64 MiB %zu states (8 points: up to %zu "
      "connections between distinct pairs), within the machine's share %zu states (8 points: "
      "up to %zu)\n",
      cells(SparseWalkTableBytes), singlePairs(SparseWalkTableBytes, 8),
      cells(MachineWalkTableBytes()), singlePairs(MachineWalkTableBytes(), 8));
  PrintClassTables();
  PrintEstimates();
}

}  // namespace
}  // namespace kantenfuchs::bench

int main(int argc, char** argv) {
  using namespace kantenfuchs::bench;
  return RunBenchmarks(argc, argv, Seconds, Register, PrintSummary);
}
