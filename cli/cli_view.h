// The result view of the command line: solution lines go straight to an output stream
// as they are found; the other outputs are kept as the window's fields would hold them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "memory_outputs.h"
#include "solve_run.h"

namespace kantenfuchs {

/// A solution list that hands each line to a sink and keeps nothing, or, without a sink,
/// drops its lines without formatting them.
class TStreamedList : public TTextList {
 public:
  using TSink = std::function<void(std::string_view line)>;
  explicit TStreamedList(TSink sink) : sink_(std::move(sink)) {}
  void Clear() override {}
  void Append(std::string_view line) override {
    if (sink_) sink_(line);
  }
  std::int32_t IndexOfIgnoringCase(std::string_view) const override { return -1; }
  void AppendSolution(std::uint64_t number, const TWalk& walk) override {
    if (sink_) sink_(SolutionLine(number, walk));
  }

 private:
  TSink sink_;
};

/// The command line's result view: one method, messages recorded instead of shown.
class TCliView : public TResultView {
 public:
  /// `heartbeat` is called now and then during the search and may throw to stop it.
  TCliView(TSolveMethod method, TStreamedList::TSink solutionSink, std::function<void()> heartbeat)
      : method_(method), solutions_(std::move(solutionSink)), heartbeat_(std::move(heartbeat)) {}

  TTextList& ListBox3() override { return solutions_; }
  TTextList& ListBox4() override { return StartPoints; }
  TTextField& Edit6() override { return Count; }
  TTextField& Edit8() override { return Length; }
  TTextField& Edit9() override { return Shortest; }
  bool MethodSelected(TSolveMethod method) const override { return method == method_; }
  TRouteEnds RouteEnds() const override { return Ends; }
  void ShowMessage(std::string_view text) override { Message = std::string(text); }
  void Heartbeat() override { heartbeat_(); }

  // The outputs as the window's fields would show them, from the window's start state.
  TMemoryList StartPoints;
  TMemoryField Count{"0"};
  TMemoryField Length;
  TRouteField Shortest;
  std::optional<std::string> Message;
  TRouteEnds Ends;  ///< a and b of the route search, none unless given

 private:
  TSolveMethod method_;
  TStreamedList solutions_;
  std::function<void()> heartbeat_;
};

}  // namespace kantenfuchs
