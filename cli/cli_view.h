// The result view of the command line: solution lines go straight to an output stream
// as they are found, or come from a walk table afterwards; the other outputs are kept as the
// window's fields would hold them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "line_range.h"
#include "search/memory_outputs.h"
#include "search/solve_run.h"
#include "tables/table_plan.h"
#include "tables/walk_table.h"
#include "walk_steps.h"

namespace kantenfuchs {

/// Thrown by the list after the last line of its range: the solve has nothing more to
/// give the command line.
struct TLineRangeDone {};

/// The command line's solution list. It hands each walk to a sink and keeps nothing;
/// without a sink it takes tables, since no line is to be listed. With a range it takes
/// tables too, keeping the table for the lines to be taken from; without a table it hands
/// on only the walks in the range and stops the solve after the last.
class TStreamedList : public TTextList {
 public:
  /// Receives walk `number` of the solution list; may throw to stop the solve.
  using TSink = std::function<void(std::uint64_t number, const TWalk& walk)>;

  explicit TStreamedList(TSink sink, std::optional<TLineRange> range = std::nullopt)
      : sink_(std::move(sink)), range_(std::move(range)) {
    if (!range_) return;
    std::uint64_t value = 0;
    first_ = CountFits(range_->First, value) ? value : NeverReached;
    last_ = CountFits(range_->Last, value) ? value : NeverReached;
  }
  void Clear() override {
    Table.reset();
    Listed = 0;
  }
  void Append(std::string_view) override {}
  std::int32_t IndexOfIgnoringCase(std::string_view) const override { return -1; }
  void AppendSolution(std::uint64_t number, const TWalk& walk) override {
    Listed = number + 1;
    if (!sink_) return;
    if (range_ && number < first_) return;
    sink_(number, walk);
    if (range_ && number == last_) throw TLineRangeDone{};
  }
  bool ShowTable(std::shared_ptr<const TWalkTable> table,
                 const std::vector<TGraphPoint>&) override {
    if (sink_ && !range_) return false;
    Table = std::move(table);
    return true;
  }

  /// The table of the last solve, when it took one.
  std::shared_ptr<const TWalkTable> Table;
  /// Walks the search listed before a table took over (or in all, without one): those in
  /// the range went to the sink already.
  std::uint64_t Listed = 0;

 private:
  /// A bound beyond 64 bits: no enumeration gets there.
  static constexpr std::uint64_t NeverReached = UINT64_MAX;

  TSink sink_;
  std::optional<TLineRange> range_;
  std::uint64_t first_ = 0;
  std::uint64_t last_ = 0;
};

/// The command line's result view: one method, messages recorded instead of shown.
class TCliView : public TResultView {
 public:
  /// `heartbeat` is called now and then during the search and may throw to stop it.
  TCliView(TSolveMethod method, TStreamedList::TSink solutionSink, std::optional<TLineRange> range,
           std::function<void()> heartbeat)
      : method_(method),
        solutions_(std::move(solutionSink), std::move(range)),
        heartbeat_(std::move(heartbeat)) {}

  TTextList& ListBox3() override { return solutions_; }
  /// The table the solution list took, if any.
  const std::shared_ptr<const TWalkTable>& Table() const { return solutions_.Table; }
  /// Walks the search listed before the table took over; their lines are out already.
  std::uint64_t ListedBeforeTable() const { return solutions_.Listed; }
  TTextList& ListBox4() override { return StartPoints; }
  TTextField& Edit6() override { return Count; }
  TTextField& Edit8() override { return Length; }
  TTextField& Edit9() override { return Shortest; }
  bool MethodSelected(TSolveMethod method) const override { return method == method_; }
  TRouteEnds RouteEnds() const override { return Ends; }
  std::optional<std::vector<TWalkSteps>> Beginnings() const override { return Kept; }
  void ShowMessage(std::string_view text) override { Message = std::string(text); }
  void Heartbeat() override { heartbeat_(); }
  std::size_t WalkTableBytes() const override { return TableBytes; }

  // The outputs as the window's fields would show them, from the window's start state.
  TMemoryList StartPoints;
  TMemoryField Count{"0"};
  TMemoryField Length;
  TRouteField Shortest;
  std::optional<std::string> Message;
  TRouteEnds Ends;  ///< a and b of the route search, none unless given
  /// The beginnings of the walks the solve keeps (--prefix); every walk unless given.
  std::optional<std::vector<TWalkSteps>> Kept;
  /// The memory a walk table may take; 0 where the search is to list every walk.
  std::size_t TableBytes = MachineWalkTableBytes();

 private:
  TSolveMethod method_;
  TStreamedList solutions_;
  std::function<void()> heartbeat_;
};

}  // namespace kantenfuchs
