// Enter on a focused button presses it, as the desktop's own buttons do outside dialogs.
#pragma once

#include <QObject>

class QAbstractButton;

namespace kantenfuchs {

/// Qt presses a focused push button with Enter only in a dialog; in the main window it
/// takes Space alone. This filter lets Enter (main keyboard or keypad) press `button` too;
/// a key held down presses it once.
class TEnterPressesButton : public QObject {
 public:
  /// Watches `button` for as long as it lives.
  static void Install(QAbstractButton* button);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit TEnterPressesButton(QAbstractButton* button);

  QAbstractButton* button_;
};

}  // namespace kantenfuchs
