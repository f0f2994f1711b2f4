/*
 * Catches the drawing's mouse and key events in an event filter and turns them into graph edits. A
 * press is only noted when it comes; its release decides between a selection, a new point and a
 * join, which go to the edits object along with the places of the points. The answer is a refusal
 * text, empty on success. Selection, keyboard join, press and in-place editor are state shared by
 * the event handlers, the context menu and the overlay that paints them. They name items by index
 * alone, so they are compared with the graph again when the drawing signals a change. Edits must
 * be set before the mode can be switched on.
 */
#include "drawing/drawing_mode.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <utility>

#include "controls/name_validator.h"
#include "drawing/drawing_edits.h"
#include "drawing/drawing_overlay.h"
#include "drawing/graph_drawing.h"
#include "drawing/graph_drawing_sizes.h"

namespace kantenfuchs {
namespace {

QString Name(const TGraphStore& graph, std::int32_t point) {
  // Connection ends are signed indices. One outside the points, such as -1, or 5 in a graph of 5
  // points, reads as "?" instead of indexing past the vector.
  if (point < 0 || static_cast<std::size_t>(point) >= graph.Points.size())
    return QStringLiteral("?");
  return QString::fromStdString(graph.Points[static_cast<std::size_t>(point)].Name);
}

qreal Distance(QPointF a, QPointF b) {
  const QPointF apart = a - b;
  return std::hypot(apart.x(), apart.y());
}

/// Names need not differ, but a walk through two points of one name reads as if it passed
/// one twice: "Punkte 1 und 3 heißen gleich: „Ufer“." for the first two points that share a
/// name, or nothing where each name is a point's own.
QString SharedNameText(const TGraphStore& graph) {
  // Starts at 1, so an empty graph or a single point has no pair to compare. The pair with the
  // lowest second index wins: for the names A, B, B, A the text names points 1 and 2, not 0 and 3.
  for (std::size_t second = 1; second < graph.Points.size(); ++second) {
    for (std::size_t first = 0; first < second; ++first) {
      if (graph.Points[first].Name != graph.Points[second].Name) continue;
      return QCoreApplication::translate("kantenfuchs::TDrawingMode",
                                         "Punkte %1 und %2 heißen gleich: „%3“.")
          .arg(QString::number(first), QString::number(second),
               QString::fromStdString(graph.Points[first].Name));
    }
  }
  return {};
}

}  // namespace

/// Paints over the drawing what only the mode shows: the selection, and the line being
/// drawn from a point. Transparent for the mouse, so the drawing gets every event.
class TDrawingMode::TOverlay : public TDrawingOverlay {
 public:
  TOverlay(TDrawingMode& mode, TGraphDrawing* drawing) : TDrawingOverlay(drawing), mode_(mode) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    const TGraphDrawing& drawing = *mode_.drawing_;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal zoom = drawing.Zoom();
    const QColor mark = palette().color(QPalette::Highlight);
    // The selection: a wide band under a line, a thick ring round a point, edged in the
    // background colour so that it stands out on lines of any colour.
    // The ring lies round every other mark, and the labels keep clear of it
    // (TGraphDrawing::SelectionRing).
    const auto ring = [&](QPointF at, Qt::PenStyle style) {
      const qreal radius = SelectionRingRadius * zoom;
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(palette().color(QPalette::Base), SelectionRingWidth * zoom));
      painter.drawEllipse(at, radius, radius);
      painter.setPen(QPen(mark, 3 * zoom, style));
      painter.drawEllipse(at, radius, radius);
    };
    // Only items the drawing shows: the mode follows each change of the graph, and what it
    // keeps is checked again here, so that painting never reads an item that is gone.
    const auto shown = [this](std::size_t point) {
      return mode_.Shows({TDrawnItem::TKind::Point, point});
    };
    if (const auto selected = mode_.selected_; selected && mode_.Shows(*selected)) {
      if (selected->Kind == TDrawnItem::TKind::Point) {
        ring(drawing.PointPlace(selected->Index), Qt::SolidLine);
      } else {
        QColor band = mark;
        band.setAlpha(110);
        // The band is 8 wider than LineWidth, 4 more on each side at zoom 1. Its alpha of 110 out
        // of 255 lets the line's own colour show through.
        painter.setPen(QPen(band, (LineWidth + 8) * zoom, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(drawing.LinePath(selected->Index));
      }
    }
    // The line being drawn: from the pressed point to the mouse, or to the point it would
    // join; a keyboard join from its first point to the one chosen.
    std::optional<QPointF> from;
    std::optional<QPointF> to;
    if (mode_.dragging_ && shown(mode_.pressed_)) {
      from = drawing.PointPlace(mode_.pressed_);
      const auto target = drawing.PointAt(mode_.dragAt_);
      // Over the pressed point itself the line keeps following the mouse, and no ring is drawn:
      // only another point counts as a target.
      to = target && *target != mode_.pressed_ ? drawing.PointPlace(*target) : mode_.dragAt_;
      if (target && *target != mode_.pressed_) ring(*to, Qt::DashLine);
    } else if (mode_.joinFrom_ && shown(*mode_.joinFrom_)) {
      from = drawing.PointPlace(*mode_.joinFrom_);
      ring(*from, Qt::DashLine);
      // During a keyboard join the selection is the candidate for the other end. Without one, as
      // in a graph of a single point, only the ring round the first point is painted.
      if (mode_.selected_ && mode_.selected_->Kind == TDrawnItem::TKind::Point &&
          shown(mode_.selected_->Index)) {
        to = drawing.PointPlace(mode_.selected_->Index);
      }
    }
    if (from && to) {
      painter.setPen(QPen(mark, TraceWidth * zoom, Qt::DashLine, Qt::RoundCap));
      painter.drawLine(*from, *to);
    }
  }

 private:
  TDrawingMode& mode_;
};

TDrawingMode::TDrawingMode(TGraphDrawing* drawing) : QObject(drawing), drawing_(drawing) {
  overlay_ = new TOverlay(*this, drawing);
  overlay_->setGeometry(drawing->rect());
  overlay_->hide();
  // The two signals do different work: FollowGraphChange compares the whole shape and ends what
  // rests on old indices, while FollowGraph drops single items that are no longer shown and renews
  // the texts.
  connect(drawing, &TGraphDrawing::GraphChanged, this, &TDrawingMode::FollowGraphChange);
  connect(drawing, &TGraphDrawing::ContentChanged, this, &TDrawingMode::FollowGraph);
}

TDrawingMode* TDrawingMode::Install(TGraphDrawing* drawing) {
  auto* mode = new TDrawingMode(drawing);
  // Without the filter no event of the drawing would reach the mode. While it is off, only the
  // drawing's Resize and Hide are acted on.
  drawing->installEventFilter(mode);
  return mode;
}

void TDrawingMode::SetEdits(TDrawingEdits* edits) {
  edits_ = edits;
  // The next change of the graph is compared with this shape, so it has to be taken from the new
  // edits at once. The edits object is not owned here.
  shape_ = ShapeNow();
}

void TDrawingMode::SetActive(bool active) {
  // Switching on without edits is silently ignored, so IsActive stays false; switching off works
  // without them. Asking for the state already held sends no signals.
  if (active == active_ || (active && edits_ == nullptr)) return;
  active_ = active;
  // active_ is set before this, because CancelJoining may call Changed: when switching off, that
  // must already send an empty message and not another hint. Text in an open editor is dropped,
  // not taken.
  CloseEditor(false);
  CancelJoining();
  press_ = TPress::None;
  dragging_ = false;
  selected_.reset();
  shape_ = ShapeNow();
  overlay_->setVisible(active);
  overlay_->raise();
  drawing_->KeepRoomForSelection(active);
  if (active) {
    drawing_->setCursor(Qt::CrossCursor);
  } else {
    drawing_->unsetCursor();
  }
  Changed();
}

void TDrawingMode::Select(std::optional<TDrawnItem> item) {
  // The index may come from an older graph, so it is checked before it is kept. Changed follows
  // even when the selection stays the same.
  if (item && !Shows(*item)) item.reset();
  selected_ = item;
  Changed();
}

// A point must be both in the store and among the drawing's places, as the two lists can differ in
// length for a while. A connection must have a middle in the drawing; code that dereferences
// ConnectionMiddle for a selected item relies on this check.
bool TDrawingMode::Shows(const TDrawnItem& item) const {
  if (edits_ == nullptr) return false;
  const TGraphStore& graph = edits_->Graph();
  if (item.Kind == TDrawnItem::TKind::Point) {
    return item.Index < graph.Points.size() && item.Index < drawing_->CurrentPlaces().size();
  }
  return item.Index < graph.Connections.size() && drawing_->ConnectionMiddle(item.Index);
}

std::vector<TDrawnItem> TDrawingMode::Items() const {
  std::vector<TDrawnItem> items;
  if (edits_ == nullptr) return items;
  const TGraphStore& graph = edits_->Graph();
  for (std::size_t i = 0; i < graph.Points.size(); ++i) {
    // While joining, the first point is left out, so Tab never offers to join a point to itself.
    if (!joinFrom_ || i != *joinFrom_) items.push_back({TDrawnItem::TKind::Point, i});
  }
  // The test of joinFrom_ in the loop condition keeps connections out of the list for as long as a
  // join is under way.
  for (std::size_t i = 0; !joinFrom_ && i < graph.Connections.size(); ++i) {
    const TDrawnItem item{TDrawnItem::TKind::Connection, i};
    if (Shows(item)) items.push_back(item);
  }
  return items;
}

QString TDrawingMode::SelectionText() const {
  if (!selected_ || edits_ == nullptr) return {};
  const TGraphStore& graph = edits_->Graph();
  const auto index = static_cast<std::int32_t>(selected_->Index);
  if (selected_->Kind == TDrawnItem::TKind::Point) {
    const std::size_t ends = ConnectionsAt(graph, index);
    // Only exactly one connection takes the singular; a point without any reads "0 Verbindungen".
    return (ends == 1 ? tr("Punkt %1: %2, %3 Verbindung") : tr("Punkt %1: %2, %3 Verbindungen"))
        .arg(QString::number(index), Name(graph, index), QString::number(ends));
  }
  // The index is used unchecked here, so selected_ must have passed Shows for the present graph
  // before this is called.
  const TConnection& c = graph.Connections[selected_->Index];
  return tr("Verbindung %1: %2 – %3, Länge %4")
      .arg(QString::number(index), Name(graph, c.FromPoint), Name(graph, c.ToPoint),
           QString::number(c.Length));
}

// Brings everything that depends on the selection or the join up to date: description, overlay,
// hint and signal. Code that sets selected_ or joinFrom_ directly has to see to it that this runs
// afterwards.
void TDrawingMode::Changed() {
  drawing_->SetDescriptionLead(active_ ? SelectionText() : QString());
  overlay_->update();
  if (active_) {
    QString message;
    // The join is asked first, because a selection usually exists during a join too and would
    // otherwise bring up the hint about deleting and changing.
    if (joinFrom_) {
      message = tr("Verbinden: den anderen Punkt mit Tab wählen, Enter verbindet, Esc bricht ab.");
    } else if (selected_) {
      message = tr("%1. Entf löscht, F2 ändert.").arg(SelectionText());
    } else {
      message =
          tr("Klick: neuer Punkt. Ziehen von Punkt zu Punkt: Verbindung (mit Umschalt: "
             "verschieben). Klick auf Punkt oder Verbindung wählt; Tab wählt den nächsten.");
    }
    const QString shared = edits_ != nullptr ? SharedNameText(edits_->Graph()) : QString();
    emit Message(shared.isEmpty() ? message : shared + QLatin1Char(' ') + message);
  } else {
    emit Message(QString());
  }
  emit SelectionChanged();
}

// Names, lengths and places are left out on purpose of the comparison: renaming a point or setting
// a length gives an equal shape and keeps the selection. Two graphs of 3 points with the ends
// (0,1) and (1,2) compare equal whatever their names; removing one connection makes them differ.
TDrawingMode::TShape TDrawingMode::ShapeNow() const {
  TShape shape;
  if (edits_ == nullptr) return shape;
  const TGraphStore& graph = edits_->Graph();
  shape.Points = graph.Points.size();
  for (const TConnection& c : graph.Connections) shape.Ends.emplace_back(c.FromPoint, c.ToPoint);
  return shape;
}

void TDrawingMode::CancelPress() {
  // A press passed on to the drawing does not count as Pressing and stays as it is, so that its
  // moves and its release are still passed on too.
  if (!Pressing()) return;
  press_ = TPress::None;
  dragging_ = false;
  overlay_->update();
}

void TDrawingMode::FollowGraphChange() {
  // What a press would make on release (a point, a join, a selection) was aimed at the
  // graph as it was.
  CancelPress();
  const TShape shape = ShapeNow();
  if (shape != shape_) {
    CloseEditor(false);
    // Cleared directly and not through CancelJoining, which would select the old index again.
    // Changed is not called here; FollowGraph does that.
    joinFrom_.reset();
    selected_.reset();
  }
  shape_ = shape;
  // What the mouse rests on may be gone, or be something else now.
  if (active_ && drawing_->underMouse()) ShowCursorAt(drawing_->mapFromGlobal(QCursor::pos()));
}

void TDrawingMode::FollowGraph() {
  if (edited_ && !Shows(*edited_)) CloseEditor(false);
  // Reset without CancelJoining, since that would select the very point that is gone.
  if (joinFrom_ && !Shows({TDrawnItem::TKind::Point, *joinFrom_})) joinFrom_.reset();
  if (selected_ && !Shows(*selected_)) selected_.reset();
  if (active_) Changed();
}

// An empty answer from Edit means success. False covers both a refusal, which the user hears and
// reads, and missing edits, which stay silent; callers touch the selection only on true.
bool TDrawingMode::Make(const TGraphEdit& edit, std::vector<QPointF> places) {
  if (edits_ == nullptr) return false;
  const QString refusal = edits_->Edit(edit, std::move(places));
  if (refusal.isEmpty()) return true;
  QApplication::beep();
  emit Message(refusal);
  return false;
}

void TDrawingMode::AddPointAt(QPointF at) {
  std::vector<QPointF> places = drawing_->CurrentPlaces();
  // The new place goes last, since the new point takes the last index. The position is clamped to
  // the point area before it becomes a fraction, so a click at the very edge still gives a place
  // inside that area.
  places.push_back(drawing_->FractionAt(drawing_->ClampedToPointArea(at)));
  if (Make({TEditKind::AddPoint, -1, -1, {}, 0}, std::move(places))) {
    // Selecting has to wait until the edit is made: a new point changes the shape, and
    // FollowGraphChange clears the selection on that. The new point is the last one, index 4 after
    // adding to 4 points.
    Select(TDrawnItem{TDrawnItem::TKind::Point, edits_->Graph().Points.size() - 1});
  }
}

void TDrawingMode::AddJoinedPointAt(std::size_t from, QPointF at) {
  if (edits_ == nullptr) return;
  std::vector<QPointF> places = drawing_->CurrentPlaces();
  places.push_back(drawing_->FractionAt(drawing_->ClampedToPointArea(at)));
  // The size before the edit is the index the new point will get. With 4 points, the second edit
  // joins `from` to point 4, which exists only once the first edit is done, so the order in the
  // list matters.
  const auto added = static_cast<std::int32_t>(edits_->Graph().Points.size());
  const std::vector<TGraphEdit> edits{
      {TEditKind::AddPoint, -1, -1, {}, 0},
      {TEditKind::AddConnection, static_cast<std::int32_t>(from), added, {}, 0}};
  const QString refusal = edits_->EditAll(edits, std::move(places), tr("Punkt anhängen"));
  if (!refusal.isEmpty()) {
    QApplication::beep();
    emit Message(refusal);
    return;
  }
  // The new point is selected: typing names it.
  Select(TDrawnItem{TDrawnItem::TKind::Point, static_cast<std::size_t>(added)});
}

void TDrawingMode::AddPointInFreePlace() {
  const std::vector<QPointF> places = drawing_->CurrentPlaces();
  // The place of a coarse grid that lies farthest from every point.
  QPointF best(0.5, 0.5);
  // Any real distance beats -1, so the first candidate is always taken. Without points the loops
  // do not run and the middle, (0.5, 0.5), stays.
  qreal bestDistance = -1;
  constexpr int Steps = 8;
  for (int row = 0; row <= Steps && !places.empty(); ++row) {
    for (int column = 0; column <= Steps; ++column) {
      const QPointF candidate(static_cast<qreal>(column) / Steps, static_cast<qreal>(row) / Steps);
      // Starts above the diagonal of the unit square, about 1.41, so that a point inside the
      // square always lowers it.
      qreal nearest = 2;
      for (const QPointF& place : places) nearest = std::min(nearest, Distance(candidate, place));
      // The strict comparison keeps the first of equal candidates. With a single point in the
      // middle, all four corners are about 0.71 away, and the top left one, tried first, is
      // chosen.
      if (nearest > bestDistance) {
        bestDistance = nearest;
        best = candidate;
      }
    }
  }
  const QRectF frame = drawing_->PlacingFrame();
  // The width scales both directions, which takes the frame as square: in a frame 400 wide, (0.5,
  // 0.25) lies 200 to the right of its top left corner and 100 below it.
  AddPointAt(frame.topLeft() + best * frame.width());
}

void TDrawingMode::RemoveSelected() {
  if (!selected_) return;
  // A copy, because the edit may clear selected_ through FollowGraphChange while this method still
  // needs the item.
  const TDrawnItem item = *selected_;
  std::vector<QPointF> places = drawing_->CurrentPlaces();
  const auto index = static_cast<std::int32_t>(item.Index);
  if (item.Kind == TDrawnItem::TKind::Point) {
    // Places and points go by the same index, so the place of the removed point must go too.
    // Taking 1 out of places A, B, C leaves A, C for the points that are then 0 and 1. Removing a
    // connection leaves the places alone.
    if (item.Index < places.size()) places.erase(places.begin() + index);
    if (Make({TEditKind::RemovePoint, index, -1, {}, 0}, std::move(places))) Select(std::nullopt);
  } else if (Make({TEditKind::RemoveConnection, index, -1, {}, 0}, std::move(places))) {
    Select(std::nullopt);
  }
}

void TDrawingMode::Join(std::size_t from, std::size_t to) {
  // Comes before the edit, because its call of Changed sends a hint that would otherwise replace
  // the refusal. If a keyboard join is refused, its first point is left selected.
  CancelJoining();
  if (Make({TEditKind::AddConnection,
            static_cast<std::int32_t>(from),
            static_cast<std::int32_t>(to),
            {},
            0},
           drawing_->CurrentPlaces())) {
    Select(TDrawnItem{TDrawnItem::TKind::Connection, edits_->Graph().Connections.size() - 1});
  }
}

void TDrawingMode::StartJoining() {
  if (!selected_ || selected_->Kind != TDrawnItem::TKind::Point) return;
  joinFrom_ = selected_->Index;
  // With no selection Step begins at the front of the list, so the first candidate is the lowest
  // point other than the start: 1 when joining from 0, and 0 when joining from 2.
  selected_.reset();
  Step(true);
}

// Drops one thing for each call, in the same order as Escape in KeyEvent: the press, then the
// join, then the selection. A join thus takes two calls to clear, as ending it selects its first
// point again.
bool TDrawingMode::DropUnderway() {
  if (!active_) return false;
  if (Pressing()) {
    CancelPress();
  } else if (joinFrom_) {
    CancelJoining();
  } else if (selected_) {
    Select(std::nullopt);
  } else {
    return false;
  }
  return true;
}

void TDrawingMode::CancelJoining() {
  if (!joinFrom_) return;
  selected_ = TDrawnItem{TDrawnItem::TKind::Point, *joinFrom_};
  joinFrom_.reset();
  Changed();
}

void TDrawingMode::Step(bool forward) {
  const std::vector<TDrawnItem> items = Items();
  if (items.empty()) {
    Select(std::nullopt);
    return;
  }
  const auto at = selected_ ? std::find(items.begin(), items.end(), *selected_) : items.end();
  // No selection, or one that is not in the list, enters at the near end. Otherwise the step wraps
  // round: with points 0 and 1 and connection 0, forward from the connection leads to point 0, and
  // back from point 0 to the connection.
  if (at == items.end()) {
    Select(forward ? items.front() : items.back());
  } else if (forward) {
    Select(std::next(at) == items.end() ? items.front() : *std::next(at));
  } else {
    Select(at == items.begin() ? items.back() : *std::prev(at));
  }
}

void TDrawingMode::EditSelected() {
  if (!selected_ || edits_ == nullptr) return;
  // An editor still open is closed first and its text dropped, so that editor_ and edited_
  // describe just one editor at a time.
  CloseEditor(false);
  const TDrawnItem item = *selected_;
  const TGraphStore& graph = edits_->Graph();
  auto* editor = new QLineEdit(drawing_);
  editor->setObjectName(QStringLiteral("DrawingEditor"));
  editor->setFont(drawing_->NameFont());
  const QFontMetricsF metrics(editor->font());
  QRectF box;
  if (item.Kind == TDrawnItem::TKind::Point) {
    editor->setAccessibleName(tr("Name"));
    editor->setValidator(new TNameValidator(editor));
    editor->setText(QString::fromStdString(graph.Points[item.Index].Name));
    const qreal width = metrics.horizontalAdvance(QStringLiteral("MMMMMMMMMM")) * 0.8;
    box = QRectF(0, 0, width, metrics.height() * 1.6);
    box.moveCenter(drawing_->NameBox(item.Index).center());
  } else {
    editor->setAccessibleName(tr("Länge"));
    editor->setValidator(new QIntValidator(editor));
    editor->setText(QString::number(graph.Connections[item.Index].Length));
    // The longest text an int can have sets the width, with a tenth to spare, so that every length
    // fits.
    box = QRectF(0, 0, metrics.horizontalAdvance(QStringLiteral("-2147483648")) * 1.1,
                 metrics.height() * 1.6);
    box.moveCenter(*drawing_->ConnectionMiddle(item.Index));
  }
  // Whole inside the drawing, wherever the label is.
  const QRectF inside = drawing_->rect();
  // std::clamp needs its lower bound not to exceed the upper one, which the inner max ensures when
  // the box is larger than the drawing. For a box 160 wide in a drawing 100 wide, the upper bound
  // of -60 is raised to 0 and the box starts at the left edge.
  box.moveLeft(
      std::clamp(box.left(), inside.left(), std::max(inside.left(), inside.right() - box.width())));
  box.moveTop(
      std::clamp(box.top(), inside.top(), std::max(inside.top(), inside.bottom() - box.height())));
  editor->setGeometry(box.toAlignedRect());
  editor->selectAll();
  // Lets eventFilter see Escape before the editor does. Enter and the loss of focus arrive as
  // editingFinished instead and take the text.
  editor->installEventFilter(this);
  connect(editor, &QLineEdit::editingFinished, this, [this] { CloseEditor(true); });
  editor_ = editor;
  edited_ = item;
  editor->show();
  editor->setFocus(Qt::OtherFocusReason);
}

void TDrawingMode::CloseEditor(bool take) {
  if (!editor_) return;
  QLineEdit* editor = editor_;
  const std::optional<TDrawnItem> item = edited_;
  // Both members are cleared and the signal is disconnected before focus moves and the editor
  // hides. Losing focus can emit editingFinished, which would otherwise come back in here and make
  // the edit a second time, or take a text that was meant to be dropped.
  editor_ = nullptr;
  edited_.reset();
  editor->disconnect(this);
  editor->removeEventFilter(this);
  const QString text = editor->text();
  // The keyboard goes back to the picture, unless the user took it elsewhere.
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr || focus == editor || editor->hasFocus()) {
    drawing_->setFocus(Qt::OtherFocusReason);
  }
  editor->hide();
  // Not deleted at once, since this can run inside the editor's own signal or key event, which
  // still uses the object after returning.
  editor->deleteLater();
  if (!take || !item || !Shows(*item)) return;
  const auto index = static_cast<std::int32_t>(item->Index);
  if (item->Kind == TDrawnItem::TKind::Point) {
    Make({TEditKind::RenamePoint, index, -1, text.toStdString(), 0}, drawing_->CurrentPlaces());
  } else {
    bool number = false;
    const int length = text.toInt(&number);
    // Text that is no int, such as an empty one, makes no edit and leaves the length as it was.
    if (number) Make({TEditKind::SetLength, index, -1, {}, length}, drawing_->CurrentPlaces());
  }
  Changed();
}

QMenu* TDrawingMode::MenuFor(std::optional<TDrawnItem> item, QPointF at, QWidget* parent) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QStringLiteral("DrawingMenu"));
  const auto add = [menu](const QString& text, const char* name, QKeySequence key, auto slot) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) action->setShortcut(key);
    // With the menu as context object, the connections end when the menu is destroyed.
    QObject::connect(action, &QAction::triggered, menu, slot);
    return action;
  };
  if (!item) {
    add(tr("Punkt hinzufügen"), "DrawAddPoint", QKeySequence(Qt::Key_Insert),
        [this, at] { AddPointAt(at); });
    return menu;
  }
  // The actions below take no item and work on the selection, so the item must be selected before
  // one of them can be triggered. The menu for empty space returns earlier and leaves the
  // selection alone.
  Select(item);
  if (item->Kind == TDrawnItem::TKind::Point) {
    add(tr("Umbenennen"), "DrawRename", QKeySequence(Qt::Key_F2), [this] { EditSelected(); });
    add(tr("Verbinden"), "DrawJoin", QKeySequence(), [this] { StartJoining(); });
  } else {
    add(tr("Länge"), "DrawLength", QKeySequence(Qt::Key_F2), [this] { EditSelected(); });
  }
  add(tr("Löschen"), "DrawRemove", QKeySequence(QKeySequence::Delete),
      [this] { RemoveSelected(); });
  return menu;
}

void TDrawingMode::ShowCursorAt(QPointF at) {
  // Asks the same two questions as a press does, so the hand appears where a press takes hold of
  // an item, and the cross where a click puts a point.
  if (drawing_->PointAt(at) || drawing_->ConnectionAt(at)) {
    drawing_->setCursor(Qt::PointingHandCursor);
  } else {
    drawing_->setCursor(Qt::CrossCursor);
  }
}

bool TDrawingMode::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editor_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
      CloseEditor(false);
      return true;
    }
    return false;
  }
  if (watched != drawing_) return false;
  // Stands before the test of active_, so that the overlay already has the right size when the
  // mode is switched on after a resize.
  if (event->type() == QEvent::Resize) overlay_->setGeometry(drawing_->rect());
  if (event->type() == QEvent::Hide) CancelPress();  // its release goes elsewhere
  if (!active_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      return MouseEvent(event);
    case QEvent::KeyPress:
      return KeyEvent(event);
    case QEvent::ContextMenu: {
      CancelPress();
      const auto* request = static_cast<QContextMenuEvent*>(event);
      QPointF at = request->pos();
      std::optional<TDrawnItem> item;
      // A menu asked for by key belongs to the selected item and opens at that item, wherever the
      // mouse is. With nothing selected it is the menu for empty space.
      if (request->reason() == QContextMenuEvent::Keyboard) {
        item = selected_;
        if (item) {
          at = item->Kind == TDrawnItem::TKind::Point ? drawing_->PointPlace(item->Index)
                                                      : *drawing_->ConnectionMiddle(item->Index);
        }
      } else if (const auto point = drawing_->PointAt(at)) {
        item = TDrawnItem{TDrawnItem::TKind::Point, *point};
      } else if (const auto line = drawing_->ConnectionAt(at)) {
        item = TDrawnItem{TDrawnItem::TKind::Connection, *line};
      }
      QMenu* menu = MenuFor(item, at, drawing_);
      // popup returns at once while the menu is still open, so the menu has to delete itself when
      // it closes.
      menu->setAttribute(Qt::WA_DeleteOnClose);
      menu->popup(drawing_->mapToGlobal(at.toPoint()));
      return true;
    }
    default:
      return false;
  }
}

bool TDrawingMode::MouseEvent(QEvent* event) {
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPointF at = mouse->position();
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      // The right button is consumed here, as its menu comes through the ContextMenu event; other
      // buttons, such as the middle one, go on to the drawing.
      if (mouse->button() != Qt::LeftButton) return mouse->button() == Qt::RightButton;
      CancelJoining();
      const auto point = drawing_->PointAt(at);
      pressAt_ = at;
      dragging_ = false;
      if (point && (mouse->modifiers() & Qt::ShiftModifier)) {
        press_ = TPress::PassedOn;  // the point is moved, as outside the mode
        return false;
      }
      if (point) {
        press_ = TPress::Point;
        pressed_ = *point;
      } else if (const auto line = drawing_->ConnectionAt(at)) {
        press_ = TPress::Connection;
        pressed_ = *line;
      } else {
        press_ = TPress::Empty;
      }
      return true;
    }
    case QEvent::MouseMove:
      if (press_ == TPress::PassedOn) return false;
      // A move without the button held: the release went elsewhere (a menu or dialog took it).
      if (Pressing() && !(mouse->buttons() & Qt::LeftButton)) CancelPress();
      // Once begun, a drag stays one even if the mouse returns to where it started. The distance
      // is the sum of both directions: with a start distance of 10, a move by (6, 4) is enough.
      if (press_ == TPress::Point &&
          (dragging_ || (at - pressAt_).manhattanLength() >= QApplication::startDragDistance())) {
        dragging_ = true;
        dragAt_ = at;
        overlay_->update();
      } else if (press_ == TPress::None) {
        ShowCursorAt(at);
      }
      return true;
    case QEvent::MouseButtonRelease: {
      if (mouse->button() != Qt::LeftButton) return mouse->button() == Qt::RightButton;
      // The press is taken out of the members before anything is made from it, so the changes of
      // the graph that follow find no press under way.
      const TPress press = std::exchange(press_, TPress::None);
      const bool dragged = std::exchange(dragging_, false);
      // Compares only the two ends of the press. A press on a connection or on empty space that is
      // released farther away makes nothing.
      const bool click = (at - pressAt_).manhattanLength() < QApplication::startDragDistance();
      switch (press) {
        case TPress::PassedOn:
          return false;
        case TPress::Point:
          if (dragged) {
            // A drag ends on another point: joined; on empty space: a new point there,
            // joined; back on its own point: the refusal says why no loop is made.
            const auto target = drawing_->PointAt(at);
            overlay_->update();
            // Only points are looked for, so a drag that ends on a connection counts as ending on
            // empty space.
            if (target) {
              Join(pressed_, *target);
            } else {
              AddJoinedPointAt(pressed_, at);
            }
          } else {
            Select(TDrawnItem{TDrawnItem::TKind::Point, pressed_});
          }
          return true;
        case TPress::Connection:
          if (click) Select(TDrawnItem{TDrawnItem::TKind::Connection, pressed_});
          return true;
        case TPress::Empty:
          // The point goes where the button went down, so a small slip of the mouse before the
          // release does not shift it.
          if (click) AddPointAt(pressAt_);
          return true;
        case TPress::None:
          return true;
      }
      return true;
    }
    case QEvent::MouseButtonDblClick: {
      if (mouse->button() != Qt::LeftButton) return true;
      // Qt sends press, release, double-click, release. The first click has already selected an
      // item or put a point, which can now be edited here; with no press noted, the last release
      // does nothing.
      press_ = TPress::None;
      if (const auto point = drawing_->PointAt(at)) {
        Select(TDrawnItem{TDrawnItem::TKind::Point, *point});
        EditSelected();
      } else if (const auto line = drawing_->ConnectionAt(at)) {
        Select(TDrawnItem{TDrawnItem::TKind::Connection, *line});
        EditSelected();
      }
      return true;
    }
    default:
      return false;
  }
}

bool TDrawingMode::KeyEvent(QEvent* event) {
  const auto* keys = static_cast<QKeyEvent*>(event);
  const int key = keys->key();
  if (press_ == TPress::PassedOn && key == Qt::Key_Escape) return false;  // the move's own
  // Escape first ends a press or a line drawn with the mouse, the button still held.
  if (key == Qt::Key_Escape && Pressing()) {
    CancelPress();
    return true;
  }
  // One thing at a time: a key that acts ends a press under way before it acts (the context
  // menu ends it as it opens).
  const bool joinChosen = joinFrom_ && selected_ && selected_->Kind == TDrawnItem::TKind::Point;
  const bool acts = key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete ||
                    key == Qt::Key_F2 || key == Qt::Key_Insert ||
                    ((key == Qt::Key_Return || key == Qt::Key_Enter) && joinChosen);
  if (acts) CancelPress();
  // Typing while a point is selected renames it, from the first letter on (the keys above
  // type no letter).
  const QString text = keys->text();
  // Keys such as Tab or Escape give control characters, which are not printable. Space is left out
  // as well, and so are combinations with Ctrl, Alt or Meta; Shift is allowed, for capital
  // letters.
  const bool typed =
      !text.isEmpty() && text.front().isPrint() && !text.front().isSpace() &&
      !(keys->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (typed && selected_ && selected_->Kind == TDrawnItem::TKind::Point && !joinFrom_) {
    CancelPress();
    EditSelected();
    // EditSelected has selected the whole old name, so the insertion replaces it: typing S on
    // "Ufer" begins a name with S and does not append to the old one.
    if (editor_) editor_->insert(text);
    return true;
  }
  switch (key) {
    case Qt::Key_Tab:
      Step(true);
      return true;
    case Qt::Key_Backtab:
      Step(false);
      return true;
    case Qt::Key_Delete:
      RemoveSelected();
      return true;
    case Qt::Key_F2:
      EditSelected();
      return true;
    case Qt::Key_Insert:
      AddPointInFreePlace();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Only a join takes Enter: an editor that took its text passes its Enter on here.
      if (joinChosen) {
        Join(*joinFrom_, selected_->Index);
        return true;
      }
      return false;
    case Qt::Key_F10:
      if (keys->modifiers() & Qt::ShiftModifier) {
        // Sent through the mode's own filter, so that the key opens the menu the same way as a
        // context menu event from the keyboard. The position is (0, 0), so with nothing selected
        // the menu opens at the drawing's top left corner.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
        return eventFilter(drawing_, &request);
      }
      return false;
    case Qt::Key_Escape:
      // Escape first drops what is under way, then the selection; then it is the window's.
      if (joinFrom_) {
        CancelJoining();
        return true;
      }
      if (selected_) {
        Select(std::nullopt);
        return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace kantenfuchs
