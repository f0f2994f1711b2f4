// A result view that keeps everything in memory, for tests of the solve.
#pragma once

#include <string>
#include <vector>

#include "memory_outputs.h"
#include "solve_run.h"

namespace kantenfuchs::testing {

/// A memory list that refuses lines once it holds `Capacity` of them.
class TLimitedList : public TMemoryList {
 public:
  void Append(std::string_view line) override {
    if (Lines.size() >= Capacity) throw TListRefusedError();
    TMemoryList::Append(line);
  }
  std::size_t Capacity = static_cast<std::size_t>(-1);
};

/// Records every output as the window's controls would show it, starting from the
/// window's start state (Edit6 "0", the other fields empty).
class TRecordingView : public TResultView {
 public:
  explicit TRecordingView(TSolveMethod method = TSolveMethod::AllEdges) : Method(method) {}

  TTextList& ListBox3() override { return Solutions; }
  TTextList& ListBox4() override { return StartPoints; }
  TTextField& Edit6() override { return Count; }
  TTextField& Edit8() override { return Length; }
  TTextField& Edit9() override { return Shortest; }
  bool MethodSelected(TSolveMethod method) const override { return method == Method; }
  TRouteEnds RouteEnds() const override { return Ends; }
  void ShowMessage(std::string_view text) override { Messages.emplace_back(text); }

  TSolveMethod Method;
  TRouteEnds Ends;  ///< a and b of the route search
  TLimitedList Solutions;
  TMemoryList StartPoints;
  TMemoryField Count{"0"};
  TMemoryField Length;
  TMemoryField Shortest;
  std::vector<std::string> Messages;
};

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
