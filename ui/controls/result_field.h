// A result field that shows the whole of its text, however narrow it is.
#pragma once

#include <QObject>

class QLineEdit;

namespace kantenfuchs {

/// The result fields are disabled: greyed, no input, no cursor, not scrollable, so the end
/// of a long walk is out of sight. This gives such a field its whole text as tooltip and
/// as accessible description, and a context menu with "Kopieren" that puts the text on
/// the clipboard. The field stays disabled; the menu is opened from the field's context
/// menu event, which Qt still passes to event filters of a disabled widget.
class TResultFieldCopy : public QObject {
 public:
  /// Watches `field` for as long as it lives.
  static void Install(QLineEdit* field);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit TResultFieldCopy(QLineEdit* field);
  void ShowWholeText();

  QLineEdit* field_;
};

}  // namespace kantenfuchs
