// An option of a group in which only the selected option is a tab stop.
#pragma once

#include <QRadioButton>

namespace kantenfuchs {

/// A radio button that keeps Tab and Shift+Tab to the selected option of its group box:
/// the other options are reached with the arrow keys. Qt moves the tab stop only when an
/// option gains focus, so before that every option would stop Tab, and an option merely
/// pressed (not chosen) would take the stop away from the selected one.
class TOptionButton : public QRadioButton {
  Q_OBJECT

 public:
  explicit TOptionButton(const QString& caption, QWidget* parent = nullptr);

 protected:
  void focusInEvent(QFocusEvent* event) override;

 private:
  /// Makes the selected option of the group the only tab stop; with none selected, every
  /// option stays one.
  void PlaceTabStop();
};

}  // namespace kantenfuchs
