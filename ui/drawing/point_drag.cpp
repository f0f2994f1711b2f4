/*
 * Turns a press, moves and a release of the left button, caught in an event filter on the drawing,
 * into one shift of a point. dragged_ holds the point's index while the drag lasts and tells the
 * handlers whether one is under way. moved_ and before_ outlive it, so an ending can still tell a
 * plain click from a shift and put the places back.
 */
#include "drawing/point_drag.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "drawing/graph_drawing.h"

namespace kantenfuchs {

TPointDrag::TPointDrag(TGraphDrawing* drawing) : QObject(drawing), drawing_(drawing) {
  connect(drawing, &TGraphDrawing::GraphChanged, this, &TPointDrag::LetGo);
}

TPointDrag* TPointDrag::Install(TGraphDrawing* drawing) {
  auto* drag = new TPointDrag(drawing);
  drawing->setMouseTracking(true);  // for the open hand before a button is pressed
  drawing->installEventFilter(drag);
  return drag;
}

void TPointDrag::ShowCursorAt(QPointF at) {
  if (drawing_->PointAt(at)) {
    drawing_->setCursor(Qt::OpenHandCursor);
  } else {
    drawing_->unsetCursor();
  }
}

void TPointDrag::LetGo() {
  if (!dragged_) return;
  dragged_.reset();
  drawing_->unsetCursor();
}

void TPointDrag::Cancel() {
  if (!dragged_) return;
  // The drag ends before the places are put back, so whatever PlacePoints sets off finds no point
  // held. LetGo leaves moved_ as it was, which the next line needs.
  LetGo();
  if (moved_) drawing_->PlacePoints(before_);
}

bool TPointDrag::eventFilter(QObject* watched, QEvent* event) {
  if (watched != drawing_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton || dragged_) return false;
      dragged_ = drawing_->PointAt(mouse->position());
      if (!dragged_) return false;
      // Keeps the point from jumping to the mouse: taken at (103, 48) with its middle at (100,
      // 50), the grip is (3, -2), and a move to (110, 60) puts the middle at (107, 62).
      grip_ = mouse->position() - drawing_->PointPlace(*dragged_);
      before_ = drawing_->PlacedPoints();
      moved_ = false;
      drawing_->setCursor(Qt::ClosedHandCursor);
      return true;
    }
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // A move without the button held: its release went elsewhere (a dialog opened), and
      // the point stays where it was left, as after a release.
      if (dragged_ && !(mouse->buttons() & Qt::LeftButton)) {
        LetGo();
        if (moved_) emit Dropped();
      }
      if (!dragged_) {
        ShowCursorAt(mouse->position());
        return false;
      }
      drawing_->MovePoint(*dragged_, mouse->position() - grip_);
      moved_ = true;
      return true;
    }
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton || !dragged_) return false;
      dragged_.reset();
      ShowCursorAt(mouse->position());
      if (moved_) emit Dropped();
      return true;
    }
    case QEvent::KeyPress:
      if (!dragged_ || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
      Cancel();
      return true;
    case QEvent::Hide:
      Cancel();  // its release goes elsewhere
      return false;
    case QEvent::Leave:
      // During a drag the closed hand stays, even when the mouse leaves the drawing.
      if (!dragged_) drawing_->unsetCursor();
      return false;
    default:
      return false;
  }
}

}  // namespace kantenfuchs
