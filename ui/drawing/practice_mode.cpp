/*
 * Lets the user try a walk by clicking points and connections, and writes at the possible next
 * steps how many walks go on through them. An event filter turns a press and release into
 * ClickPoint or ClickConnection, which extend the walk or refuse the step with a beep. Changed
 * then sends out the dead-end mark, the steps, the tips and the status line. Switching the mode on
 * drops any earlier walk, so the new one has to come through Practise while ActiveChanged is being
 * handled, or later.
 */
#include "drawing/practice_mode.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QWidget>
#include <utility>

#include "drawing/answer_panel.h"
#include "drawing/drawing_overlay.h"
#include "drawing/graph_drawing.h"
#include "drawing/graph_drawing_sizes.h"
#include "facts/step_reasons.h"
#include "language.h"

namespace kantenfuchs {
namespace {

/// The boxes of the tips: a colour of their own, apart from the walk's and the marks'.
const QColor TipColour(0, 105, 120);

}  // namespace

/// Paints the tips over the drawing. Transparent for the mouse, so the drawing gets every
/// event.
class TPracticeMode::TOverlay : public TDrawingOverlay {
 public:
  TOverlay(TPracticeMode& mode, TGraphDrawing* drawing) : TDrawingOverlay(drawing), mode_(mode) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    // Worked out anew at each paint, so an update() is enough to show a changed walk or moved
    // points.
    const std::vector<TPracticeTip> tips = mode_.Tips();
    if (tips.empty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = mode_.drawing_->NameFont();
    font.setBold(true);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const qreal zoom = mode_.drawing_->Zoom();
    for (const TPracticeTip& tip : tips) {
      // At zoom 1 a text 20 wide and 14 high gets a box of 28 by 16, whose corner radius of 8
      // makes its ends half circles.
      QRectF box(0, 0, metrics.horizontalAdvance(tip.Text) + 8 * zoom, metrics.height() + 2 * zoom);
      box.moveCenter(tip.At);
      // A step through which no walk goes on is marked as a dead end before it is taken.
      const bool none = tip.Text == QLatin1String("0");
      painter.setPen(QPen(palette().color(QPalette::Base), 1.5 * zoom));
      // Only an exact count can be the bare text "0". An estimate has "≈" in front, so an
      // estimated zero keeps the ordinary colour.
      painter.setBrush(none ? WarningColour : TipColour);
      painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
      painter.setPen(Qt::white);
      painter.drawText(box, Qt::AlignCenter, tip.Text);
    }
  }

 private:
  TPracticeMode& mode_;
};

TPracticeMode::TPracticeMode(TGraphDrawing* drawing) : QObject(drawing), drawing_(drawing) {
  overlay_ = new TOverlay(*this, drawing);
  overlay_->setGeometry(drawing->rect());
  overlay_->hide();
  connect(drawing, &TGraphDrawing::GraphChanged, this, &TPracticeMode::FollowGraphChange);
  // The tips move with the points and the picture's size.
  connect(drawing, &TGraphDrawing::ContentChanged, overlay_, qOverload<>(&QWidget::update));
}

TPracticeMode* TPracticeMode::Install(TGraphDrawing* drawing) {
  auto* mode = new TPracticeMode(drawing);
  // Qt asks the filter installed last first. Installed after the point drag, the mode takes the
  // mouse events while it is on, and no drag begins.
  drawing->installEventFilter(mode);
  return mode;
}

void TPracticeMode::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  pressed_ = false;
  // Cleared before ActiveChanged is sent, since a receiver may call Practise or Refuse from within
  // it; clearing later would lose what it gave.
  walk_.reset();
  refusal_.clear();
  note_.clear();
  overlay_->setVisible(active);
  overlay_->raise();
  drawing_->unsetCursor();
  drawing_->MarkDeadEnd(std::nullopt);
  emit ActiveChanged(active);
  if (!active) {
    line_.clear();
    emit Message(line_);
    return;
  }
  // The window gives the walk as the mode starts; without one there is nothing to try.
  if (!walk_ && refusal_.isEmpty()) Refuse(tr("Hier lässt sich kein Weg ausprobieren."));
}

// Takes over the walk and copies the graph's points and connections, so that names can be looked
// up without the caller's graph. The note leads the status line until the next click or step back.
// While the mode is off nothing is shown, and switching it on drops the walk again.
void TPracticeMode::Practise(const TGraphStore& graph, std::unique_ptr<TTracedWalk> walk,
                             const QString& note) {
  graph_.Points = graph.Points;
  graph_.Connections = graph.Connections;
  walk_ = std::move(walk);
  refusal_.clear();
  note_ = note;
  Changed();
}

// Leaves the mode on but without a walk: clicks then only show the reason again, until Practise
// brings a new walk.
void TPracticeMode::Refuse(const QString& why) {
  walk_.reset();
  refusal_ = why;
  Changed();
}

// SetActive leaves this choice alone, so it holds the next time the mode is switched on.
void TPracticeMode::ShowTips(bool shown) {
  tipsShown_ = shown;
  overlay_->update();
}

std::vector<TPracticeTip> TPracticeMode::Tips() const {
  std::vector<TPracticeTip> tips;
  if (!active_ || !tipsShown_ || !walk_) return tips;
  const std::size_t points = drawing_->CurrentPlaces().size();
  for (const TNextStep& next : walk_->Next()) {
    // A negative connection means that the step is a start at a point, so its tip goes to the
    // point and not to the middle of a line.
    TPracticeTip tip{next.Connection, next.Point, CountText(next.Ahead), {}};
    if (next.Connection >= 0) {
      const auto middle = drawing_->ConnectionMiddle(static_cast<std::size_t>(next.Connection));
      if (!middle) continue;
      tip.At = *middle;
    } else {
      // The index comes from the walk and the places from the drawing, so it is checked against
      // the drawing's points before PointPlace uses it.
      if (next.Point < 0 || static_cast<std::size_t>(next.Point) >= points) continue;
      // Above and to the right of a start point, clear of its marks.
      const qreal away = SelectionRingRadius * drawing_->Zoom();
      tip.At = drawing_->PointPlace(static_cast<std::size_t>(next.Point)) + QPointF(away, -away);
    }
    tips.push_back(std::move(tip));
  }
  return tips;
}

QString TPracticeMode::CountText(const TWalksAhead& ahead) {
  if (ahead.Exact) return GroupedCount(ahead.Count);
  return QStringLiteral("≈") + EstimatedCount(ahead.Estimate.Value);
}

QString TPracticeMode::PointName(std::int32_t point) const {
  if (point < 0 || static_cast<std::size_t>(point) >= graph_.Points.size()) {
    return QStringLiteral("?");
  }
  return QString::fromStdString(graph_.Points[static_cast<std::size_t>(point)].Name);
}

// The first click sets the start. Later ones look for the connection from the walk's current point
// to the one clicked and pass it to ClickConnection, which takes the step and reports a finished
// walk.
void TPracticeMode::ClickPoint(std::int32_t point) {
  note_.clear();
  if (!walk_) {
    Changed();
    return;
  }
  const TWalkRules& rules = walk_->Walk();
  TStepFault fault = TStepFault::None;
  if (!rules.Started()) {
    fault = walk_->Start(point);
  } else if (fault = rules.StepToFault(point); fault == TStepFault::None) {
    // The connections that may take the walk there: one is taken, of several the pupil
    // says which, as the walks over parallel connections are walks of their own.
    std::vector<std::int32_t> ways;
    for (const std::int32_t connection : rules.Next()) {
      if (rules.FarEnd(connection) == point) ways.push_back(connection);
    }
    // With two parallel connections from A to B, ways holds both and the walk stays at A until one
    // of the lines is clicked.
    if (ways.size() != 1) {
      QApplication::beep();
      Changed(tr("Mehrere Verbindungen führen von %1 nach %2: Klicken Sie auf die Verbindung, "
                 "die der Weg nehmen soll.")
                  .arg(PointName(rules.Current()), PointName(point)));
      return;
    }
    ClickConnection(ways.front());
    return;
  }
  if (fault != TStepFault::None) {
    QApplication::beep();
    // The -1 fills the connection's place, as this fault came from a point; ClickConnection does
    // the reverse.
    Changed(QString::fromStdString(walk_->FaultText(fault, point, -1)));
    return;
  }
  Changed();
}

void TPracticeMode::ClickConnection(std::int32_t connection) {
  note_.clear();
  if (!walk_) {
    Changed();
    return;
  }
  if (const TStepFault fault = walk_->Take(connection); fault != TStepFault::None) {
    QApplication::beep();
    Changed(QString::fromStdString(walk_->FaultText(fault, -1, connection)));
    return;
  }
  Changed();
  // Sent after Changed, so the full walk is traced and the status line written before a receiver
  // acts. A complete walk without a line number sends nothing.
  if (walk_->Walk().Complete() && walk_->Line()) emit Finished(*walk_->Line());
}

bool TPracticeMode::StepBack() {
  note_.clear();
  if (!walk_ || !walk_->Walk().Started()) return false;
  walk_->Back();
  Changed();
  return true;
}

// The result tells KeyEvent whether there was a walk to clear, and so whether Escape is used up
// here.
bool TPracticeMode::StartAgain() {
  note_.clear();
  if (!walk_ || !walk_->Walk().Started()) return false;
  walk_->Clear();
  Changed();
  return true;
}

// The order of the cases matters: no walk, not started, dead end, complete, and only then the
// count of walks ahead. A dead end is thus explained with its step and reason instead of a bare
// count of none.
QString TPracticeMode::StateText() const {
  if (!walk_) return refusal_;
  const TTracedWalk& walk = *walk_;
  if (!walk.Walk().Started()) {
    const TWalksAhead& all = walk.All();
    QString walks;
    if (!all.Exact) {
      walks = tr("Etwa %1 Wege sind möglich.").arg(EstimatedCount(all.Estimate.Value));
    } else if (all.Count == 0) {
      walks = tr("Kein Weg ist möglich.");
    } else if (all.Count == 1) {
      walks = tr("Ein Weg ist möglich.");
    } else {
      walks = tr("%1 Wege sind möglich.").arg(GroupedCount(all.Count));
    }
    return tr("Klicken Sie auf einen Punkt, um zu beginnen.") + QLatin1Char(' ') + walks;
  }
  if (const std::optional<TDeadEndStep> deadEnd = walk.DeadEnd()) {
    return QString::fromStdString(StepText(deadEnd->Step, deadEnd->Reason.Text, CoreTextLookup()));
  }
  if (walk.Walk().Complete()) {
    // "Weg 3 von 44" needs both the walk's own number and an exact total; if either is missing,
    // the text below says why no number is given.
    if (walk.Line() && walk.All().Exact) {
      return tr("Geschafft: Weg %1 von %2")
          .arg(GroupedCount(*walk.Line()), GroupedCount(walk.All().Count));
    }
    return tr(
        "Geschafft! Welcher Weg der Liste es ist, sagt nur eine Wegtabelle, und für "
        "diesen Graphen wäre sie zu groß.");
  }
  const TWalksAhead& ahead = walk.Ahead();
  if (!ahead.Exact) {
    // An estimate of zero does not prove that no walk is left, so the text says "wohl"; only the
    // exact count below says so outright.
    if (ahead.Estimate.Value <= 0) return tr("Wohl kein Weg mehr möglich (geschätzt)");
    return tr("Noch etwa %1 Wege möglich").arg(EstimatedCount(ahead.Estimate.Value));
  }
  if (ahead.Count == 0) return tr("Kein Weg mehr möglich");
  if (ahead.Count == 1) return tr("Noch ein Weg möglich");
  return tr("Noch %1 Wege möglich").arg(GroupedCount(ahead.Count));
}

// Joins the note, the text in `before` and the state with spaces and leaves out empty ones. After
// a refused step the line reads as the fault followed by the walks still possible.
void TPracticeMode::Changed(const QString& before) {
  if (!active_) return;
  QStringList parts;
  for (const QString& part : {note_, before, StateText()}) {
    if (!part.isEmpty()) parts << part;
  }
  line_ = parts.join(QLatin1Char(' '));
  std::optional<std::size_t> deadEnd;
  TWalkSteps steps;
  if (walk_) {
    steps = walk_->Walk().Steps();
    if (const auto step = walk_->DeadEnd()) deadEnd = step->Step;
  }
  drawing_->MarkDeadEnd(deadEnd);
  // Without a walk the steps are empty, which takes the walk tried before out of the picture.
  emit Traced(steps);
  overlay_->update();
  emit Message(line_);
}

void TPracticeMode::FollowGraphChange() {
  // The walk belonged to the graph before: its indices may name other points now. The
  // window gives a walk over the new graph at once.
  pressed_ = false;
  if (!active_ || !walk_) return;
  // Refuse comes before Outdated: a receiver that calls Practise at once then clears this refusal,
  // while the other order would throw its new walk away.
  Refuse(tr("Der Graph hat sich geändert."));
  emit Outdated();
}

bool TPracticeMode::eventFilter(QObject* watched, QEvent* event) {
  if (watched != drawing_) return false;
  // Done before the check of active_, so the overlay has the right size when the mode is next
  // switched on.
  if (event->type() == QEvent::Resize) overlay_->setGeometry(drawing_->rect());
  if (event->type() == QEvent::Hide) pressed_ = false;  // its release goes elsewhere
  if (!active_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      return MouseEvent(event);
    case QEvent::KeyPress:
      return KeyEvent(event);
    case QEvent::ContextMenu:
      return true;  // the drawing mode's menu edits; nothing here does
    default:
      return false;
  }
}

bool TPracticeMode::MouseEvent(QEvent* event) {
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPointF at = mouse->position();
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // Each click of a quick pair counts: a double-click is two clicks.
      if (mouse->button() == Qt::LeftButton) {
        pressed_ = true;
        pressAt_ = at;
      }
      // Other buttons are swallowed too, so that no press reaches the drawing or a filter behind
      // this one.
      return true;
    case QEvent::MouseMove:
      // Nothing is dragged here: the points stay where they are.
      if (mouse->buttons() == Qt::NoButton) {
        const bool onItem = drawing_->PointAt(at) || drawing_->ConnectionAt(at);
        drawing_->setCursor(onItem ? Qt::PointingHandCursor : Qt::ArrowCursor);
      }
      return true;
    case QEvent::MouseButtonRelease: {
      // A release counts only after a press seen here, and exchange uses that press up, so one
      // press gives at most one click.
      if (mouse->button() != Qt::LeftButton || !std::exchange(pressed_, false)) return true;
      // The distance is the sum of both directions: with a limit of 10, a release 4 right and 3
      // down is a click (7), one 6 right and 5 down is not (11).
      if ((at - pressAt_).manhattanLength() >= QApplication::startDragDistance()) return true;
      // A point before a connection: lines end under the points' marks.
      if (const auto point = drawing_->PointAt(pressAt_)) {
        ClickPoint(static_cast<std::int32_t>(*point));
      } else if (const auto line = drawing_->ConnectionAt(pressAt_)) {
        ClickConnection(static_cast<std::int32_t>(*line));
      }
      return true;
    }
    default:
      return false;
  }
}

bool TPracticeMode::KeyEvent(QEvent* event) {
  const auto* keys = static_cast<QKeyEvent*>(event);
  // A key with a modifier goes on unhandled, so shortcuts such as those with Ctrl keep working.
  if (keys->modifiers() != Qt::NoModifier) return false;
  switch (keys->key()) {
    case Qt::Key_Backspace:
      StepBack();
      // Used up even when there is no step to take back, unlike Escape below.
      return true;
    case Qt::Key_Escape:
      // With nothing to clear, Escape is the window's: it leaves full screen or closes.
      return StartAgain();
    default:
      return false;
  }
}

}  // namespace kantenfuchs
