// A layer over the drawing for what only a mode shows (the drawing mode's selection and the
// line being drawn, the practice mode's tips).
#pragma once

#include <QWidget>

namespace kantenfuchs {

/// Painted over `drawing`, and transparent for the mouse, so that the drawing gets every
/// event; the mode that owns it keeps it as large as the drawing.
class TDrawingOverlay : public QWidget {
 public:
  explicit TDrawingOverlay(QWidget* drawing) : QWidget(drawing) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
  }
};

}  // namespace kantenfuchs
