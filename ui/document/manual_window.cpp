/*
 * Wraps a text browser in a top-level window and loads the manual only when it is first shown.
 * Each showing checks the current language again, so after a change of language the next call
 * brings the other page.
 */
#include "document/manual_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace kantenfuchs {

TManualWindow::TManualWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("ManualWindow"));
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("ManualBrowser"));
  browser_->setOpenExternalLinks(true);
  browser_->document()->setDocumentMargin(12);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  setFocusProxy(browser_);

  // A column that reads well, as tall as the screen allows.
  QSize size(720, 820);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // At most nine tenths of the free screen: with 1366 by 768 available the limit is 1229 by 691,
    // and the window becomes 720 by 691.
    size = size.boundedTo(screen->availableSize() * 9 / 10);
  }
  resize(size);
}

QUrl TManualWindow::ManualUrl(TLanguage language) {
  return QUrl(language == TLanguage::English ? QStringLiteral("qrc:/manual/manual_en.html")
                                             : QStringLiteral("qrc:/manual/manual_de.html"));
}

void TManualWindow::ShowInFront() {
  const QUrl manual = ManualUrl(CurrentLanguage());
  // Following a link to a heading adds a fragment to the source. Compared without it, the page
  // counts as the same and the reader's place is kept.
  if (browser_->source().adjusted(QUrl::RemoveFragment) != manual) {
    browser_->setSource(manual);
    setWindowTitle(browser_->documentTitle());
    setAccessibleName(windowTitle());
  }
  show();
  raise();
  activateWindow();
  browser_->setFocus();
}

void TManualWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace kantenfuchs
