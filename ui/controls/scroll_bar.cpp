#include "controls/scroll_bar.h"

#include <QKeyEvent>

namespace kantenfuchs {

TScrollBar::TScrollBar(QWidget* parent, int minimum, int maximum)
    : QScrollBar(Qt::Horizontal, parent) {
  setRange(minimum, maximum);
  setValue(minimum);
  setSingleStep(1);
  setPageStep(1);  // a trough click or PageDown moves by one, like an arrow
  setTracking(true);
  setFocusPolicy(Qt::StrongFocus);
}

void TScrollBar::keyPressEvent(QKeyEvent* event) {
  // QScrollBar inverts its keys for the sake of vertical bars, which turns Left into a step
  // forward on a horizontal one; the actions are named here instead.
  SliderAction action = SliderNoAction;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      action = SliderSingleStepSub;
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      action = SliderSingleStepAdd;
      break;
    case Qt::Key_PageUp:
      action = SliderPageStepSub;
      break;
    case Qt::Key_PageDown:
      action = SliderPageStepAdd;
      break;
    case Qt::Key_Home:
      action = SliderToMinimum;
      break;
    case Qt::Key_End:
      action = SliderToMaximum;
      break;
    default:
      QScrollBar::keyPressEvent(event);
      return;
  }
  triggerAction(action);
  event->accept();
}

}  // namespace kantenfuchs
