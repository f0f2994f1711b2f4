// Keeps a window's outer size, frame and caption included, as the layout gives it.
#pragma once

#include <QObject>
#include <QSize>

class QWidget;

namespace kantenfuchs {

/// Qt sizes a window by its inside; the frame comes on top. The frame's size is known only
/// once the window manager has put the window into it, after the window is shown, so this
/// watches the window until then and takes the frame off its inside once. The window
/// manager moves the window into the frame before the window is first drawn, so the
/// window is never drawn at the larger size. Without a window manager the window has no
/// frame and keeps the inside it was given.
class TOuterSizeKeeper : public QObject {
 public:
  /// Gives `window` the inner size `outer` and fits it to `outer` once its frame is known.
  static void Install(QWidget* window, QSize outer);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TOuterSizeKeeper(QWidget* window, QSize outer);
  /// Takes the frame off the inside once the frame is known; true when done.
  bool FitToFrame();

  QWidget* window_;
  QSize outer_;
  bool fitted_ = false;
};

}  // namespace kantenfuchs
