// A horizontal count scroll bar: every position of its range reachable in steps of 1.
#pragma once

#include <QScrollBar>

namespace kantenfuchs {

/// QAbstractSlider already clamps a new position to the range and emits valueChanged only
/// on a real change (and while the thumb is dragged). This class sets the steps the window
/// wants, arrows, trough clicks and PageUp/PageDown all moving by 1, makes the bar a tab
/// stop, and gives the keys the directions of a desktop scroll bar: Left, Up and PageUp
/// go back, Right, Down and PageDown go on, Home and End go to the ends.
class TScrollBar : public QScrollBar {
 public:
  TScrollBar(QWidget* parent, int minimum, int maximum);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace kantenfuchs
