/*
 * Carries answers between the form and the picture's answer panel, and picks which walk the
 * picture traces. A solve requested in the panel runs the form's own handler, and ShowSolved then
 * copies the form's outputs and records the method and ends they belong to. Update compares the
 * present graph, method and ends with those records and either shows the form's outputs again or
 * has ShowQuickAnswer work out an answer. Both paths set table_, which decides whether TraceWalk
 * looks a walk up in the quick table or in the form's solution list.
 */
#include "picture_answers.h"

#include <QRadioButton>
#include <QStringList>

#include "controls/edit_field.h"
#include "controls/reason_label.h"
#include "controls/route_choice.h"
#include "drawing/answer_panel.h"
#include "drawing/picture_window.h"
#include "estimate/walk_estimate.h"
#include "facts/graph_facts.h"
#include "language.h"
#include "list/solution_list_model.h"
#include "list/text_list_model.h"
#include "main_window.h"
#include "tables/quick_answer.h"

namespace kantenfuchs {
namespace {

/// Probes of the estimate shown where no quick answer is: a few milliseconds on the largest
/// graphs, and within some percent.
constexpr std::uint64_t PanelEstimateProbes = 2000;

}  // namespace

// The picture is the QObject parent, so this object and its connections end with the picture.
TPictureAnswers::TPictureAnswers(TForm1& form, TPictureWindow& picture)
    : QObject(&picture), form_(form), picture_(picture) {
  TAnswerPanel* panel = picture_.Answer();
  panel->SetMethod(FormMethod());
  // RunHandler keeps an exception from the solve inside the form's error box instead of letting it
  // escape into the panel's signal.
  connect(panel, &TAnswerPanel::SolveRequested, this,
          [this] { form_.RunHandler(&TForm1::Button3Click); });
  connect(panel, &TAnswerPanel::MethodChosen, this, [this](TSolveMethod method) {
    QRadioButton* option = method == TSolveMethod::AllEdges    ? form_.RadioButton1
                           : method == TSolveMethod::AllPoints ? form_.RadioButton2
                                                               : form_.RadioButton3;
    // Checking an option that is already checked emits no toggled signal, so the two-way link
    // between form and panel comes to rest.
    option->setChecked(true);
  });
  connect(panel, &TAnswerPanel::WalkChosen, this, &TPictureAnswers::TraceWalk);
  // The form's options and the panel's stay in step, whichever the user chose in.
  for (QRadioButton* option : {form_.RadioButton1, form_.RadioButton2, form_.RadioButton3}) {
    // A switch toggles two options, one off and one on; only the one going on is followed, so the
    // panel updates once.
    connect(option, &QRadioButton::toggled, this, [this](bool on) {
      if (!on) return;
      picture_.Answer()->SetMethod(FormMethod());
      Update();
    });
  }
}

TSolveMethod TPictureAnswers::FormMethod() const {
  if (form_.RadioButton2->isChecked()) return TSolveMethod::AllPoints;
  if (form_.RadioButton3->isChecked()) return TSolveMethod::ShortestRoute;
  return TSolveMethod::AllEdges;
}

// Reads the texts already in the form's controls, so the solve must have filled them and
// solvedGraph_ first. Update also calls this to return to those outputs.
void TPictureAnswers::ShowSolved() {
  answered_ = true;
  // Without a table, TraceWalk takes its numbers as lines of the form's solution list.
  table_.reset();
  solvedMethod_ = FormMethod();
  solvedEnds_ = {form_.ComboBox1->ChosenPoint(), form_.ComboBox2->ChosenPoint()};
  const std::string count = form_.Edit6->Text();
  TPictureAnswer answer;
  answer.Count = GroupedCount(QString::fromStdString(count));
  QStringList starts;
  const TTextListModel& startLines = *form_.startPointLines_;
  for (int row = 0; row < startLines.rowCount(); ++row) {
    starts << startLines.data(startLines.index(row)).toString();
  }
  answer.StartPoints = starts.join(QStringLiteral(", "));
  answer.Length = QString::fromStdString(form_.Edit8->Text());
  answer.Reason = form_.ReasonLabel->Reason();
  answer.Walks = form_.solutionLines_->LineTotal();
  // The walk traced is the shortest; a small table names its number, in the same order.
  if (const auto quick = QuickAnswer(form_.solvedGraph_, solvedMethod_, solvedEnds_);
      quick && quick->Table && quick->Shortest && CountText(quick->Table->Count()) == count &&
      quick->Table->Count() == answer.Walks) {
    answer.Shown = quick->Shortest->Line + 1;
  }
  picture_.Answer()->ShowAnswer(answer);
  picture_.SetReason(answer.Reason);
  picture_.TraceOwnWalk(std::nullopt);
}

void TPictureAnswers::Update() {
  if (!answered_) return;
  const TSolveMethod method = FormMethod();
  const TRouteEnds ends{form_.ComboBox1->ChosenPoint(), form_.ComboBox2->ChosenPoint()};
  // The ends matter only to the route search: after a solve over all edges, choosing another a
  // still counts as the same question.
  const bool sameEnds = method != TSolveMethod::ShortestRoute ||
                        (ends.From == solvedEnds_.From && ends.To == solvedEnds_.To);
  if (method == solvedMethod_ && sameEnds && SameGraph(form_.store_, form_.solvedGraph_)) {
    ShowSolved();  // back to what the form shows (an undo, the method chosen again)
  } else {
    ShowQuickAnswer();
  }
}

void TPictureAnswers::ShowQuickAnswer() {
  const TGraphStore& graph = form_.store_;
  const TSolveMethod method = FormMethod();
  const TRouteEnds ends{form_.ComboBox1->ChosenPoint(), form_.ComboBox2->ChosenPoint()};
  table_.reset();
  TPictureAnswer answer;
  const std::optional<TQuickAnswer> quick =
      QuickAnswer(graph, method, ends, form_.solutionLines_->QuickTableBytes());
  // The order of the branches matters: quick is dereferenced only once it is known to hold a
  // value, and the table only once it is known to exist.
  if (!quick) {
    answer.Note = tr("Der Graph ist geändert. „Lösen“ gibt die neue Antwort.");
    if (const auto estimate = EstimateWalks(graph, method, ends, PanelEstimateProbes)) {
      answer.Note +=
          QLatin1Char(' ') + tr("Geschätzt: etwa %1 Wege.").arg(EstimatedCount(estimate->Value));
    }
  } else if (quick->Refusal) {
    answer.Note = CoreTextShown(std::string(*quick->Refusal).c_str());
    // A connection from a point to itself is named, as under "Solve".
    answer.Reason = QString::fromStdString(
        Explain(graph, method, OutcomeOfCount(""), ends, CoreTextLookup()).Text);
  } else if (!quick->Table) {
    answer.Note = tr("Für den kürzesten Weg a und b wählen.");
  } else {
    const std::string count = CountText(quick->Table->Count());
    answer.Count = GroupedCount(quick->Table->Count());
    QStringList starts;
    for (const std::int32_t point : quick->StartPoints) {
      starts << QString::fromStdString(graph.Points[static_cast<std::size_t>(point)].Name);
    }
    answer.StartPoints = starts.join(QStringLiteral(", "));
    if (quick->Shortest) {
      answer.Length = QString::number(quick->Shortest->Length);
      answer.Shown = quick->Shortest->Line + 1;
    }
    answer.Reason = QString::fromStdString(
        Explain(graph, method, OutcomeOfCount(count), ends, CoreTextLookup()).Text);
    answer.Walks = quick->Table->Count();
    // Must be set before TraceWalk below, which would otherwise look the number up in the form's
    // list.
    table_ = quick->Table;
  }
  picture_.Answer()->ShowAnswer(answer);
  picture_.SetReason(answer.Reason);
  if (answer.Shown > 0) {
    TraceWalk(answer.Shown);
  } else {
    // No drawing traces a walk of the graph before the change.
    picture_.TraceOwnWalk(TWalkSteps{});
  }
}

void TPictureAnswers::TraceWalk(const TWalkCount& number) {
  if (number < 1) return;
  const TWalkCount line = number - 1;
  if (table_ != nullptr) {
    if (line >= table_->Count()) return;
    TTableWalk walk;
    table_->Walk(line, walk);
    picture_.TraceOwnWalk(TWalkSteps{walk.Points.front(), walk.Connections});
  } else if (line < form_.solutionLines_->LineTotal()) {
    picture_.TraceOwnWalk(form_.solutionLines_->LineConnectionsAt(line));
  }
}

}  // namespace kantenfuchs
