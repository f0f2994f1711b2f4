#include "picture_practice.h"

#include <QRadioButton>
#include <memory>

#include "controls/route_choice.h"
#include "drawing/answer_panel.h"
#include "drawing/graph_drawing.h"
#include "drawing/picture_window.h"
#include "drawing/practice_mode.h"
#include "facts/traced_walk.h"
#include "language.h"
#include "list/long_list_box.h"
#include "list/solution_list_model.h"
#include "main_window.h"
#include "tables/quick_answer.h"

namespace kantenfuchs {
namespace {

/// Probes of each estimate where no quick table counts: a click on the largest graphs then
/// costs some tens of milliseconds, for every step possible next, and the counts are told
/// as "etwa".
constexpr std::uint64_t PracticeEstimateProbes = 500;

}  // namespace

TPicturePractice::TPicturePractice(TForm1& form, TPictureWindow& picture)
    : QObject(&picture), form_(form), picture_(picture) {
  TPracticeMode* practice = picture_.Practice();
  connect(practice, &TPracticeMode::ActiveChanged, this, [this] { Follow(true); });
  connect(practice, &TPracticeMode::Finished, this, &TPicturePractice::SelectInLists);
  // The picture's graph may change before the form's signals below arrive.
  connect(practice, &TPracticeMode::Outdated, this, [this] { Follow(false, true); });
  // Every change of the graph reaches the small drawing; the method and a and b may not.
  connect(form_.GraphDrawing, &TGraphDrawing::ContentChanged, this, [this] { Follow(false); });
  for (QRadioButton* option : {form_.RadioButton1, form_.RadioButton2, form_.RadioButton3}) {
    connect(option, &QRadioButton::toggled, this, [this] { Follow(false); });
  }
  for (TPointChoice* end : {form_.ComboBox1, form_.ComboBox2}) {
    connect(end, &TPointChoice::Chosen, this, [this] { Follow(false); });
  }
}

void TPicturePractice::Follow(bool fresh, bool outdated) {
  TPracticeMode* practice = picture_.Practice();
  if (!practice->IsActive()) {
    given_ = false;
    return;
  }
  const TGraphStore& graph = form_.store_;
  const TSolveMethod method = picture_.Answer()->Method();
  // Only routes depend on a and b.
  const TRouteEnds ends =
      method == TSolveMethod::ShortestRoute
          ? TRouteEnds{form_.ComboBox1->ChosenPoint(), form_.ComboBox2->ChosenPoint()}
          : TRouteEnds{};
  const bool same = given_ && method == method_ && ends.From == ends_.From && ends.To == ends_.To &&
                    SameGraph(graph, graph_);
  if (same && !fresh && !outdated) return;
  const QString note =
      given_ && !fresh
          ? tr("Neu begonnen: Der Graph, die Methode oder a und b haben sich geändert.")
          : QString();
  given_ = true;
  graph_.Points = graph.Points;
  graph_.Connections = graph.Connections;
  method_ = method;
  ends_ = ends;

  // A table built at once where one is certain to be quick; otherwise the counts are
  // estimated, so that no click waits long.
  const std::optional<TQuickAnswer> quick =
      QuickAnswer(graph, method, ends, form_.solutionLines_->QuickTableBytes());
  const auto refuse = [&](const QString& why) {
    practice->Refuse(note.isEmpty() ? why : note + QLatin1Char(' ') + why);
  };
  if (quick && quick->Refusal) {
    refuse(CoreTextShown(std::string(*quick->Refusal).c_str()));
    return;
  }
  if (quick && !quick->Table) {
    refuse(tr("Für einen Weg von a nach b erst a und b wählen."));
    return;
  }
  TTracedWalk::TCounting counting;
  counting.Probes = PracticeEstimateProbes;
  if (quick) counting.Table = quick->Table;
  practice->Practise(
      graph, std::make_unique<TTracedWalk>(graph, method, ends, counting, CoreTextLookup()), note);
}

void TPicturePractice::SelectInLists(const TWalkCount& line) {
  // The list holds the walks of the graph solved last, in the order of the walk tables.
  const TTracedWalk* walk = picture_.Practice()->Walk();
  if (walk == nullptr || !form_.solved_ || !SameGraph(form_.store_, form_.solvedGraph_)) return;
  if (line >= form_.solutionLines_->LineTotal() ||
      !(form_.solutionLines_->LineConnectionsAt(line) == walk->Walk().Steps())) {
    return;
  }
  form_.ListBox3->SelectLine(line);
  TAnswerPanel* panel = picture_.Answer();
  if (panel->Answer().Walks == form_.solutionLines_->LineTotal()) {
    panel->ShowWalk(TWalkCount(line + 1));  // the panel counts its walks from 1
  }
}

}  // namespace kantenfuchs
