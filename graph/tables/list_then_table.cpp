#include "tables/list_then_table.h"

#include <memory>
#include <utility>

#include "tables/table_solve.h"
#include "tables/walk_table.h"
#include "tables/walks_beginning_with.h"

namespace kantenfuchs {
namespace {

/// Thrown from the search's heartbeat once the table is built: the search ends there.
struct TTableBuilt {
  std::shared_ptr<const TWalkTable> Table;
};

/// The solve's view, passed on unchanged, except that its first heartbeat tries the table.
class TTableTryingView final : public TResultView {
 public:
  TTableTryingView(TResultView& view, const TGraphStore& graph, TSolveMethod method,
                   TRouteEnds ends, const std::vector<TWalkSteps>* beginnings)
      : view_(view), graph_(graph), method_(method), ends_(ends), beginnings_(beginnings) {}

  TTextList& ListBox3() override { return view_.ListBox3(); }
  TTextList& ListBox4() override { return view_.ListBox4(); }
  TTextField& Edit6() override { return view_.Edit6(); }
  TTextField& Edit8() override { return view_.Edit8(); }
  TTextField& Edit9() override { return view_.Edit9(); }
  bool MethodSelected(TSolveMethod method) const override { return view_.MethodSelected(method); }
  TRouteEnds RouteEnds() const override { return view_.RouteEnds(); }
  std::optional<std::vector<TWalkSteps>> Beginnings() const override { return view_.Beginnings(); }
  void ShowMessage(std::string_view text) override { view_.ShowMessage(text); }
  std::size_t WalkTableBytes() const override { return view_.WalkTableBytes(); }
  std::size_t QuickWalkTableBytes() const override { return view_.QuickWalkTableBytes(); }
  void ShowReportedSoFar() override { view_.ShowReportedSoFar(); }
  void TableDidNotFit() override { view_.TableDidNotFit(); }
  void TableCounted(const TWalkTable& table) override { view_.TableCounted(table); }

  void Heartbeat() override {
    view_.Heartbeat();
    if (tried_) return;
    tried_ = true;
    view_.ShowReportedSoFar();
    std::shared_ptr<const TWalkTable> table = BuildWalkTable(
        graph_, method_, ends_, [this] { view_.Heartbeat(); }, view_.WalkTableBytes());
    if (table && beginnings_)
      table = WalksBeginningWith(std::move(table), graph_, method_, ends_, *beginnings_);
    if (table) throw TTableBuilt{std::move(table)};
    view_.TableDidNotFit();
  }

 private:
  TResultView& view_;
  const TGraphStore& graph_;
  TSolveMethod method_;
  TRouteEnds ends_;
  const std::vector<TWalkSteps>* beginnings_;
  bool tried_ = false;
};

}  // namespace

void ListThenTable(TGraphStore& store, TResultView& view, TSolveMethod method, TRouteEnds ends,
                   const std::function<void(TResultView&)>& search,
                   std::optional<std::int32_t> everyWalksLength,
                   const std::vector<TWalkSteps>* beginnings) {
  // The table is made from the graph as it was before the search: the marks and the
  // running length of a search under way are no part of it.
  const TGraphStore graph = store;
  TTableTryingView trying(view, graph, method, ends, beginnings);
  try {
    search(trying);
  } catch (TTableBuilt& built) {
    // The search has cleared its marks on the way out; the length is the table's again.
    store.RouteLength = graph.RouteLength;
    AnswerFromTable(store, view, std::move(built.Table), everyWalksLength, store.SolutionCount);
  }
}

}  // namespace kantenfuchs
