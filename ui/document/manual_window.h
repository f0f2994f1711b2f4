// "Anleitung": the program's manual, one HTML page per language in the program's
// resources, in a window of its own beside the main window.
#pragma once

#include <QUrl>
#include <QWidget>

#include "language.h"

class QTextBrowser;

namespace kantenfuchs {

/// Shows the manual of the window's language. It does not block the main window, so the
/// user can read a step and do it; Escape closes it. Its title is the manual's own.
class TManualWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TManualWindow(QWidget* parent);

  /// Where the program's resources hold the manual of `language`.
  static QUrl ManualUrl(TLanguage language);

  QTextBrowser* Browser() const { return browser_; }
  /// Shows the window in front, or brings it there, with the manual of the language the
  /// window speaks now.
  void ShowInFront();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QTextBrowser* browser_ = nullptr;
};

}  // namespace kantenfuchs
