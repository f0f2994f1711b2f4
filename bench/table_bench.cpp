// Walk tables against the searches, side by side in one run: summaries from a table
// against counting every walk, any line by its number, every line formatted in search
// order, and the command line's way of writing lines against a plain search that prints
// its lines. Prints the ratios and the tables' memory at the end.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "bench_graphs.h"
#include "collecting_reporter.h"
#include "cli_view.h"
#include "tables/count_cells.h"
#include "line_writer.h"
#include "search/memory_outputs.h"
#include "reference_search.h"
#include "tables/walk_table.h"
#include "tables/walk_table_kinds.h"

namespace kantenfuchs::bench {
namespace {

/// The walks of the doubled complete graph on ten points that its enumeration is timed
/// on; the time for all 1,857,945,600 is that time scaled by their number.
constexpr std::uint64_t PointPrefix = 20'000'000;

struct TEnough {};

/// A solution list that counts walks; it takes tables when told to, and with a limit it
/// stops the solve after that many walks.
class TCountingList : public TTextList {
 public:
  explicit TCountingList(bool takeTables = false, std::uint64_t limit = UINT64_MAX)
      : takeTables_(takeTables), limit_(limit) {}
  void Clear() override { Lines = 0; }
  void Append(std::string_view) override {}
  std::int32_t IndexOfIgnoringCase(std::string_view) const override { return -1; }
  void AppendSolution(std::uint64_t, const TWalk&) override {
    if (++Lines == limit_) throw TEnough{};
  }
  bool ShowTable(std::shared_ptr<const TWalkTable>, const std::vector<TGraphPoint>&) override {
    return takeTables_;
  }
  std::uint64_t Lines = 0;

 private:
  bool takeTables_;
  std::uint64_t limit_;
};

/// A solution list that formats each line with the command line's writer into a sink
/// that only counts the bytes.
class TFormattingList : public TCountingList {
 public:
  explicit TFormattingList(const std::vector<TGraphPoint>& points)
      : writer_(points, [this](std::string_view chunk) { Bytes += chunk.size(); }) {}
  void AppendSolution(std::uint64_t number, const TWalk& walk) override {
    writer_.Write(number, walk.PointIndices);
    ++Lines;
  }
  void Flush() { writer_.Flush(); }
  std::uint64_t Bytes = 0;

 private:
  TLineWriter writer_;
};

/// The result view of these benchmarks; with `tables` false every solve enumerates.
class TView : public TResultView {
 public:
  TView(TSolveMethod method, TTextList& solutions, bool tables)
      : method_(method), solutions_(solutions), tables_(tables) {}
  TTextList& ListBox3() override { return solutions_; }
  TTextList& ListBox4() override { return startPoints_; }
  TTextField& Edit6() override { return Count; }
  TTextField& Edit8() override { return length_; }
  TTextField& Edit9() override { return shortest_; }
  bool MethodSelected(TSolveMethod method) const override { return method == method_; }
  void ShowMessage(std::string_view text) override {
    std::fprintf(stderr, "unexpected message: %.*s\n", static_cast<int>(text.size()), text.data());
  }
  std::size_t WalkTableBytes() const override { return tables_ ? SparseWalkTableBytes : 0; }
  TMemoryField Count;

 private:
  TSolveMethod method_;
  TTextList& solutions_;
  bool tables_;
  TMemoryList startPoints_;
  TMemoryField length_;
  TRouteField shortest_;
};

std::map<std::string, double> Seconds;   // per iteration, by benchmark name
std::map<std::string, double> Counters;  // by name

/// The doubled complete graph on ten points.
TGraphStore DoubledComplete10() {
  std::vector<std::pair<int, int>> connections = Complete(10);
  const std::vector<std::pair<int, int>> once = connections;
  connections.insert(connections.end(), once.begin(), once.end());
  return MakeGraph(10, connections);
}

/// The complete graph on six points and its perfect matching 0-1, 2-3, 4-5 once more.
TGraphStore Complete6Matching() {
  std::vector<std::pair<int, int>> connections = Complete(6);
  connections.insert(connections.end(), {{0, 1}, {2, 3}, {4, 5}});
  return MakeGraph(6, connections);
}

/// The complete graph on five points and the ring 0-1-2-3-4-0 once more.
TGraphStore Complete5Ring() {
  std::vector<std::pair<int, int>> connections = Complete(5);
  connections.insert(connections.end(), {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}});
  return MakeGraph(5, connections);
}

/// The summary from a walk table: the solve with a list that takes tables.
void SummaryFromTable(benchmark::State& state, TGraphStore store, TSolveMethod method) {
  TCountingList list(true);
  TView view(method, list, true);
  for (auto _ : state) RunSolve(store, view);
  state.SetLabel("count " + view.Count.Text);
}

/// Counting every walk (or the first `limit`) with the search, as before tables.
void Enumerate(benchmark::State& state, const std::string& name, TGraphStore store,
               TSolveMethod method, std::uint64_t limit) {
  TCountingList list(false, limit);
  TView view(method, list, false);
  for (auto _ : state) {
    try {
      RunSolve(store, view);
    } catch (const TEnough&) {
    }
  }
  Counters[name + "/walks"] = static_cast<double>(list.Lines);
}

/// Any line by its number: Walk(k) for random k.
void LineByNumber(benchmark::State& state, const TGraphStore& store, TSolveMethod method) {
  const std::unique_ptr<TWalkTable> table = BuildWalkTable(store, method, {}, {});
  gmp_randclass random(gmp_randinit_default);
  random.seed(11);
  TTableWalk walk;
  std::vector<TWalkCount> lines;
  for (int i = 0; i < 4096; ++i) lines.push_back(random.get_z_range(table->Count()));
  std::size_t i = 0;
  for (auto _ : state) {
    table->Walk(lines[i++ % lines.size()], walk);
    benchmark::DoNotOptimize(walk.Points.data());
  }
}

enum class TLister { Table, Engine, Reference };

/// Every line formatted into a sink that counts bytes, in search order.
void FormatEveryLine(benchmark::State& state, const std::string& name, TGraphStore store,
                     TSolveMethod method, TLister lister) {
  TFormattingList list(store.Points);
  TView view(method, list, lister == TLister::Table);
  for (auto _ : state) {
    if (lister == TLister::Reference) {
      std::uint64_t number = 0;
      testing::ReferenceSearch(
          store, method,
          [&](std::span<const std::int32_t> walk, std::span<const std::int32_t> connections, auto) {
            list.AppendSolution(number++,
                                TWalk{walk, store.Points, connections, store.Connections});
          });
    } else {
      RunSolve(store, view);
    }
    list.Flush();
  }
  Counters[name + "/walks"] = static_cast<double>(list.Lines);
}

/// The command line's way of writing every line to /dev/null: its view, list and writer,
/// the chunks going out with write(2).
void CommandLineLines(benchmark::State& state, TGraphStore store, TSolveMethod method) {
  const int null = ::open("/dev/null", O_WRONLY);
  TLineWriter writer(store.Points, [null](std::string_view chunk) {
    benchmark::DoNotOptimize(::write(null, chunk.data(), chunk.size()));
  });
  const TStreamedList::TSink sink = [&writer](std::uint64_t number, const TWalk& walk) {
    writer.Write(number, walk.PointIndices);
  };
  TCliView view(method, sink, std::nullopt, [] {});
  for (auto _ : state) {
    RunSolve(store, view);
    writer.Flush();
  }
  ::close(null);
}

/// A plain search that prints its lines: the reference search, each walk's SolutionLine
/// written with stdio to /dev/null.
void ReferencePrintsLines(benchmark::State& state, TGraphStore store, TSolveMethod method) {
  std::FILE* null = std::fopen("/dev/null", "w");
  for (auto _ : state) {
    std::uint64_t number = 0;
    testing::ReferenceSearch(store, method, [&](std::span<const std::int32_t> walk, auto, auto) {
      const std::string line = SolutionLine(number++, TWalk{walk, store.Points});
      std::fwrite(line.data(), 1, line.size(), null);
      std::fputc('\n', null);
    });
    std::fflush(null);
  }
  std::fclose(null);
}

void Register() {
  const auto add = [](const std::string& name, auto&& run) {
    return benchmark::RegisterBenchmark(name.c_str(), run)->Unit(benchmark::kMillisecond);
  };
  const TGraphStore k10 = DoubledComplete10();
  const TGraphStore k6 = Complete6Matching();
  const TGraphStore k5 = Complete5Ring();
  const TSolveMethod points = TSolveMethod::AllPoints;
  const TSolveMethod edges = TSolveMethod::AllEdges;
  add("k10x2-points/summary-table", [=](auto& s) { SummaryFromTable(s, k10, points); });
  add("k10x2-points/enumerate-prefix", [=](auto& s) {
    Enumerate(s, "k10x2-points/enumerate-prefix", k10, points, PointPrefix);
  })->Iterations(1);
  add("k10x2-points/walk-k", [=](auto& s) {
    LineByNumber(s, k10, points);
  })->Unit(benchmark::kMicrosecond);
  add("k6m-edges/summary-table", [=](auto& s) { SummaryFromTable(s, k6, edges); });
  add("k6m-edges/enumerate", [=](auto& s) {
    Enumerate(s, "k6m-edges/enumerate", k6, edges, UINT64_MAX);
  })->Iterations(1);
  add("k5c5-edges/format-table", [=](auto& s) {
    FormatEveryLine(s, "k5c5-edges/format-table", k5, edges, TLister::Table);
  })->Iterations(1);
  add("k5c5-edges/format-engine", [=](auto& s) {
    FormatEveryLine(s, "k5c5-edges/format-engine", k5, edges, TLister::Engine);
  })->Iterations(1);
  add("k5c5-edges/format-reference", [=](auto& s) {
    FormatEveryLine(s, "k5c5-edges/format-reference", k5, edges, TLister::Reference);
  })->Iterations(1);
  add("k5c5-edges/cli-lines", [=](auto& s) { CommandLineLines(s, k5, edges); })->Iterations(1);
  add("k5c5-edges/reference-prints-lines", [=](auto& s) {
    ReferencePrintsLines(s, k5, edges);
  })->Iterations(1);
}

void PrintSummary() {
  const auto time = [](const std::string& name) { return Seconds[name]; };
  const auto verdict = [](double value, double target, bool atLeast) {
    return (atLeast ? value >= target : value <= target) ? "met" : "NOT met";
  };
  std::printf("\n");
  const double fullWalks = 1'857'945'600.0;
  const double prefixWalks = Counters["k10x2-points/enumerate-prefix/walks"];
  const double enumerateAll = time("k10x2-points/enumerate-prefix") * fullWalks / prefixWalks;
  const double k10Ratio = enumerateAll / time("k10x2-points/summary-table");
  std::printf(
      "doubled K10, point walks: enumeration of %.0f walks took %.3f s, scaled to all %.0f: "
      "%.1f s; summary from the table %.3f ms: %.0fx (target >= 1000x: %s)\n",
      prefixWalks, time("k10x2-points/enumerate-prefix"), fullWalks, enumerateAll,
      time("k10x2-points/summary-table") * 1e3, k10Ratio, verdict(k10Ratio, 1000, true));
  const double walkK = time("k10x2-points/walk-k") * 1e6;
  std::printf("doubled K10, point walks: any line by its number %.2f us (target <= 10 us: %s)\n",
              walkK, verdict(walkK, 10, false));
  const double k6Ratio = time("k6m-edges/enumerate") / time("k6m-edges/summary-table");
  std::printf(
      "K6 + matching, edge walks: enumeration of %.0f walks %.3f s, summary from the table "
      "%.3f ms: %.0fx (target >= 50x: %s)\n",
      Counters["k6m-edges/enumerate/walks"], time("k6m-edges/enumerate"),
      time("k6m-edges/summary-table") * 1e3, k6Ratio, verdict(k6Ratio, 50, true));
  const double lines = Counters["k5c5-edges/format-table/walks"];
  const double engineRatio = time("k5c5-edges/format-engine") / time("k5c5-edges/format-table");
  const double referenceRatio =
      time("k5c5-edges/format-reference") / time("k5c5-edges/format-table");
  std::printf(
      "K5 + C5, edge walks, %.0f lines formatted: table in order %.1f ns/line, engine %.1f, "
      "reference %.1f: engine/table %.2fx (target >= 2.5x: %s), reference/table %.1fx (target "
      ">= 12x: %s)\n",
      lines, time("k5c5-edges/format-table") / lines * 1e9,
      time("k5c5-edges/format-engine") / lines * 1e9,
      time("k5c5-edges/format-reference") / lines * 1e9, engineRatio,
      verdict(engineRatio, 2.5, true), referenceRatio, verdict(referenceRatio, 12, true));
  const double cliRatio = time("k5c5-edges/reference-prints-lines") / time("k5c5-edges/cli-lines");
  std::printf(
      "K5 + C5, edge walks, every line to /dev/null: command line's writer %.3f s, reference "
      "printing its lines %.3f s: %.1fx (target >= 5x: %s)\n",
      time("k5c5-edges/cli-lines"), time("k5c5-edges/reference-prints-lines"), cliRatio,
      verdict(cliRatio, 5, true));

  std::printf(
      "\nwalk table memory: %zu bytes per state of an edge table, %zu of a point or "
      "route table; limit %zu MiB\n",
      EdgeTableStateBytes, PointTableStateBytes, SparseWalkTableBytes >> 20);
  std::size_t points = 1;
  while ((points + 1) << (points + 1) <= SparseWalkTableBytes / PointTableStateBytes) ++points;
  std::printf("largest point table within the limit: %zu points, %zu states, %.1f MiB\n", points,
              points << points,
              static_cast<double>((points << points) * PointTableStateBytes) / (1 << 20));
  std::printf(
      "largest edge table with a cell per state within the limit: %zu states (points x "
      "product over pairs of connections + 1), e.g. 5 points and 20 single pairs: %zu "
      "states, %.1f MiB\n",
      SparseWalkTableBytes / EdgeTableStateBytes, std::size_t{5} << 20,
      static_cast<double>((std::size_t{5} << 20) * EdgeTableStateBytes) / (1 << 20));
  std::printf(
      "beyond that an edge table keeps only the states it reaches, %zu bytes each: at most "
      "%zu states\n",
      TCountCells::SparseEntryBytes, SparseWalkTableBytes / TCountCells::SparseEntryBytes);
  const std::pair<const char*, TGraphStore> tables[] = {
      {"doubled K10, point walks", DoubledComplete10()},
      {"K6 + matching, edge walks", Complete6Matching()},
      {"K5 + C5, edge walks", Complete5Ring()},
      {"K7, edge walks", MakeGraph(7, Complete(7))}};
  for (const auto& [name, store] : tables) {
    const TSolveMethod method = std::string(name).find("point") != std::string::npos
                                    ? TSolveMethod::AllPoints
                                    : TSolveMethod::AllEdges;
    const auto table = BuildWalkTable(store, method, {}, {});
    std::printf("  %-26s table %.2f MiB, %s walks\n", name,
                static_cast<double>(table->Bytes()) / (1 << 20), CountText(table->Count()).c_str());
  }
}

}  // namespace
}  // namespace kantenfuchs::bench

int main(int argc, char** argv) {
  using namespace kantenfuchs::bench;
  return RunBenchmarks(argc, argv, Seconds, Register, PrintSummary);
}
