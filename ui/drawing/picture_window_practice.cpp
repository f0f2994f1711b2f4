// The practice mode in the picture window: "Ausprobieren" beside "Zeichnen", "Tipps", and
// the walk tried traced instead of any other while the mode is on.
#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "drawing/drawing_mode.h"
#include "drawing/graph_drawing.h"
#include "drawing/picture_window.h"
#include "drawing/point_drag.h"
#include "drawing/practice_mode.h"

namespace kantenfuchs {

void TPictureWindow::BuildPractice(QHBoxLayout* row) {
  // Ctrl+T: free in this window and in the main window, whose graph keys work here too.
  practise_ = AddAction(tr("Ausprobieren"), QStringLiteral("PicturePractise"),
                        QKeySequence(Qt::CTRL | Qt::Key_T));
  practise_->setCheckable(true);
  row->addWidget(ButtonFor(practise_));

  tips_ = new QCheckBox(tr("T&ipps"), this);
  tips_->setObjectName(QStringLiteral("PictureTips"));
  tips_->setAccessibleName(tr("Tipps"));
  tips_->setAccessibleDescription(
      tr("Schreibt an jeden möglichen nächsten Schritt, wie viele Wege durch ihn weitergehen"));
  tips_->setStyle(degrees_->style());  // its box grows with the controls, as theirs do
  tips_->hide();
  row->addWidget(tips_);
  row->addStretch(1);
}

void TPictureWindow::ConnectPractice(TPointDrag* pointDrag) {
  practice_ = TPracticeMode::Install(drawing_);
  connect(practise_, &QAction::toggled, this, [this, pointDrag](bool on) {
    pointDrag->Cancel();
    SetPractising(on);
  });
  connect(practice_, &TPracticeMode::Message, status_, &QLabel::setText);
  connect(practice_, &TPracticeMode::Traced, this, [this](const TWalkSteps& steps) {
    practiceWalk_ = steps;
    drawing_->TraceSteps(steps);
  });
  connect(tips_, &QCheckBox::toggled, practice_, &TPracticeMode::ShowTips);
}

void TPictureWindow::SetPractising(bool on) {
  if (on) draw_->setChecked(false);
  tips_->setVisible(on);
  practice_->SetActive(on);
  if (!on && practiceWalk_) {
    // Back to what the picture showed before: the small drawing's walk, or its own.
    practiceWalk_.reset();
    FollowSource();
  }
  ShowStatus();
}

void TPictureWindow::ShowStatus() {
  const bool practising = practise_->isChecked();
  status_->setVisible(practising || draw_->isChecked());
  status_->setAccessibleName(practising ? tr("Ausprobieren") : tr("Zeichnen"));
}

}  // namespace kantenfuchs
