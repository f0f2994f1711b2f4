#include "controls/outer_size.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace kantenfuchs {

void TOuterSizeKeeper::Install(QWidget* window, QSize outer) {
  window->resize(outer);
  window->installEventFilter(new TOuterSizeKeeper(window, outer));
}

TOuterSizeKeeper::TOuterSizeKeeper(QWidget* window, QSize outer)
    : QObject(window), window_(window), outer_(outer) {}

bool TOuterSizeKeeper::FitToFrame() {
  const QWindow* handle = window_->windowHandle();
  if (handle == nullptr) return false;
  const QMargins frame = handle->frameMargins();
  if (frame.isNull()) return false;
  window_->resize(outer_.shrunkBy(frame));
  return true;
}

bool TOuterSizeKeeper::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) return false;
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Paint:
      // The window manager moves the window into its frame before it is first drawn; the
      // move is the first news of the frame the window gets.
      if (!fitted_ && FitToFrame()) {
        fitted_ = true;
        deleteLater();
      }
      break;
    default:
      break;
  }
  return false;
}

}  // namespace kantenfuchs
