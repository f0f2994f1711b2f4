// A result view that keeps everything in memory, for tests of the solve.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "search/memory_outputs.h"
#include "search/solve_run.h"
#include "tables/table_plan.h"
#include "walk_steps.h"
#include "tables/walk_table.h"

namespace kantenfuchs::testing {

/// How a solve comes to its answers.
enum class TAnswerMode {
  Enumerate,     ///< by the searches, walk by walk (no table)
  TableInOrder,  ///< from a walk table, walk by walk in order
  TableAtOnce,   ///< from a walk table shown whole by the solution list
  /// by the searches until their first heartbeat, then from a walk table built there, walk
  /// by walk in order after the walks listed...
  ListThenTableInOrder,
  ListThenTableAtOnce,  ///< ...or shown whole by the solution list
};

/// A memory list that refuses lines once it holds `Capacity` of them, and that takes
/// walk tables when `TakesTables` is set.
class TLimitedList : public TMemoryList {
 public:
  void Clear() override {
    TMemoryList::Clear();
    Steps.clear();
    Table.reset();
  }
  void Append(std::string_view line) override {
    if (Lines.size() >= Capacity) throw TListRefusedError();
    TMemoryList::Append(line);
  }
  /// Keeps the walk's start and connections beside its line.
  void AppendSolution(std::uint64_t number, const TWalk& walk) override {
    TMemoryList::AppendSolution(number, walk);
    Steps.push_back({walk.PointIndices[0], {walk.Connections.begin(), walk.Connections.end()}});
  }
  bool ShowTable(std::shared_ptr<const TWalkTable> table,
                 const std::vector<TGraphPoint>& points) override {
    if (!TakesTables) return false;
    Table = std::move(table);
    TablePoints = points;
    return true;
  }
  /// Line `line` of a table shown whole, made as the window would make it.
  std::string TableLine(const TWalkCount& line) const {
    TTableWalk walk;
    Table->Walk(line, walk);
    return SolutionLine(CountText(line), TWalk{walk.Points, TablePoints});
  }
  /// Every line: those appended, or those of the table shown.
  std::vector<std::string> AllLines() const {
    if (!Table) return Lines;
    std::vector<std::string> lines;
    for (TWalkCount k = 0; k < Table->Count(); ++k) lines.push_back(TableLine(k));
    return lines;
  }

  /// The start and connections of every walk: those appended, or those of the table shown.
  std::vector<TWalkSteps> AllSteps() const {
    if (!Table) return Steps;
    std::vector<TWalkSteps> steps;
    TTableWalk walk;
    for (TWalkCount k = 0; k < Table->Count(); ++k) {
      Table->Walk(k, walk);
      steps.push_back({walk.Points[0], walk.Connections});
    }
    return steps;
  }

  std::vector<TWalkSteps> Steps;  ///< of the walks appended
  std::size_t Capacity = static_cast<std::size_t>(-1);
  bool TakesTables = false;
  std::shared_ptr<const TWalkTable> Table;
  std::vector<TGraphPoint> TablePoints;
};

/// Records every output as the window's controls would show it, starting from the
/// window's start state (Edit6 "0", the other fields empty).
class TRecordingView : public TResultView {
 public:
  explicit TRecordingView(TSolveMethod method = TSolveMethod::AllEdges,
                          TAnswerMode mode = TAnswerMode::TableInOrder)
      : Method(method), Mode(mode) {
    Solutions.TakesTables =
        mode == TAnswerMode::TableAtOnce || mode == TAnswerMode::ListThenTableAtOnce;
  }

  TTextList& ListBox3() override { return Solutions; }
  TTextList& ListBox4() override { return StartPoints; }
  TTextField& Edit6() override { return Count; }
  TTextField& Edit8() override { return Length; }
  TTextField& Edit9() override { return Shortest; }
  bool MethodSelected(TSolveMethod method) const override { return method == Method; }
  TRouteEnds RouteEnds() const override { return Ends; }
  std::optional<std::vector<TWalkSteps>> Beginnings() const override { return Kept; }
  void ShowMessage(std::string_view text) override { Messages.emplace_back(text); }
  std::size_t WalkTableBytes() const override {
    return Mode == TAnswerMode::Enumerate ? 0 : TableBytes;
  }
  /// Every table waits for the first walks in the modes that list first.
  std::size_t QuickWalkTableBytes() const override {
    return Mode == TAnswerMode::ListThenTableInOrder || Mode == TAnswerMode::ListThenTableAtOnce
               ? 0
               : TResultView::QuickWalkTableBytes();
  }
  /// Records how many lines the list held each time the solve showed what it had.
  void ShowReportedSoFar() override { LinesShownEarly.push_back(Solutions.Lines.size()); }
  void TableDidNotFit() override { ++TablesThatDidNotFit; }
  /// Records the count of each walk table that counted the walks.
  void TableCounted(const TWalkTable& table) override {
    TablesCounted.push_back(CountText(table.Count()));
  }

  TSolveMethod Method;
  TAnswerMode Mode;
  std::size_t TableBytes = MachineWalkTableBytes();  ///< the limit for a walk table
  TRouteEnds Ends;                                 ///< a and b of the route search
  std::optional<std::vector<TWalkSteps>> Kept;     ///< the beginnings of the walks kept
  TLimitedList Solutions;
  TMemoryList StartPoints;
  TMemoryField Count{"0"};
  TMemoryField Length;
  TMemoryField Shortest;
  std::vector<std::string> Messages;
  std::vector<std::size_t> LinesShownEarly;  ///< per call of ShowReportedSoFar
  int TablesThatDidNotFit = 0;
  std::vector<std::string> TablesCounted;  ///< per call of TableCounted
};

inline constexpr TAnswerMode AllAnswerModes[] = {
    TAnswerMode::Enumerate, TAnswerMode::TableInOrder, TAnswerMode::TableAtOnce,
    TAnswerMode::ListThenTableInOrder, TAnswerMode::ListThenTableAtOnce};
inline const char* ModeName(TAnswerMode mode) {
  switch (mode) {
    case TAnswerMode::Enumerate:
      return "enumerated";
    case TAnswerMode::TableInOrder:
      return "table in order";
    case TAnswerMode::TableAtOnce:
      return "table at once";
    case TAnswerMode::ListThenTableInOrder:
      return "listed, then table in order";
    case TAnswerMode::ListThenTableAtOnce:
      return "listed, then table at once";
  }
  return "?";
}

/// Makes a store from a point count and a list of {from, to, length} connections,
/// through the store's own operations.
struct TConnectionSpec {
  std::int32_t From;
  std::int32_t To;
  std::int32_t Length = 1;
};
inline TGraphStore MakeGraph(std::int32_t pointCount,
                             const std::vector<TConnectionSpec>& connections) {
  TGraphStore store;
  ResetGraph(store, pointCount, static_cast<std::int32_t>(connections.size()));
  for (std::size_t i = 0; i < connections.size(); ++i) {
    TConnection& c = store.Connections[i];
    c.FromPoint = connections[i].From;
    c.ToPoint = connections[i].To;
    c.Length = connections[i].Length;
  }
  return store;
}

}  // namespace kantenfuchs::testing
