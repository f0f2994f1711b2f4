// The reason behind the last solve's outcome, under "Solve" and in the picture window.
#include <QRadioButton>
#include <string>

#include "controls/edit_field.h"
#include "controls/reason_label.h"
#include "controls/route_choice.h"
#include "drawing/picture_window.h"
#include "facts/graph_facts.h"
#include "language.h"
#include "main_window.h"

namespace kantenfuchs {

// The window marks a cancelled count as the core reads it.
static_assert(CancelledCountMark[0] == '+' && CancelledCountMark[1] == '\0');

void TForm1::ShowReason() {
  std::optional<TSolveMethod> method;
  if (RadioButton1->isChecked()) method = TSolveMethod::AllEdges;
  if (RadioButton2->isChecked()) method = TSolveMethod::AllPoints;
  if (RadioButton3->isChecked()) method = TSolveMethod::ShortestRoute;
  const std::string count = Edit6->Text();
  QString reason;
  // A graph the solve refused leaves the count empty; the reason names what it refused.
  if (method && (!count.empty() || SolveRefusal(solvedGraph_))) {
    // A count marked as cut short proves nothing about the walks not tried.
    const TExplanation explanation =
        Explain(solvedGraph_, *method, OutcomeOfCount(count),
                {ComboBox1->ChosenPoint(), ComboBox2->ChosenPoint()}, CoreTextLookup());
    reason = QString::fromStdString(explanation.Text);
  }
  ReasonLabel->SetReason(reason);
  if (picture_ != nullptr) picture_->SetReason(reason);
}

}  // namespace kantenfuchs
