// The window under a real window manager (run by run_under_window_manager.sh): its outer
// size and place, frame and caption included, are those of the layout.
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

#include "graph_store.h"
#include "main_window.h"

namespace kantenfuchs {

/// Records the inner sizes at which the window was drawn.
class TPaintSizes : public QObject {
 public:
  QList<QSize> Sizes;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) Sizes << static_cast<QWidget*>(watched)->size();
    return false;
  }
};

class WindowFrameTest : public QObject {
  Q_OBJECT

 private slots:
  void outerSizeIncludesTheFrame();
};

void WindowFrameTest::outerSizeIncludesTheFrame() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    QSKIP("needs an X server with a window manager");
  }
  QStandardPaths::setTestModeEnabled(true);  // the window reads settings: not the user's
  TGraphStore store;
  TForm1 form(store);
  TPaintSizes paints;
  form.installEventFilter(&paints);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QTRY_VERIFY_WITH_TIMEOUT(!form.windowHandle()->frameMargins().isNull(), 5000);
  QTest::qWait(200);  // room for a late resize or a move to show

  const QMargins frame = form.windowHandle()->frameMargins();
  qInfo("frame %d, %d, %d, %d; outer %dx%d", frame.left(), frame.top(), frame.right(),
        frame.bottom(), form.frameGeometry().width(), form.frameGeometry().height());
  QCOMPARE(form.frameGeometry().size(), QSize(720, 784));
  QCOMPARE(form.frameGeometry().topLeft(), QPoint(239, 110));
  QCOMPARE(form.size(), QSize(720, 784).shrunkBy(frame));
  // Never drawn at the size it had before the frame was known.
  QVERIFY(!paints.Sizes.isEmpty());
  for (const QSize& size : paints.Sizes) QCOMPARE(size, form.size());
}

}  // namespace kantenfuchs

QTEST_MAIN(kantenfuchs::WindowFrameTest)
#include "window_frame_test.moc"
