// Long solves: the progress display, cancelling by button or Esc, and what stays shown.
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QRegularExpression>

#include "window_driver.h"

namespace kantenfuchs::testing {
namespace {

/// Records every progress display the program shows.
class TProgressWatcher : public QObject {
 public:
  TProgressWatcher() { qApp->installEventFilter(this); }
  ~TProgressWatcher() override { qApp->removeEventFilter(this); }
  int DisplaysShown = 0;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Show && qobject_cast<QProgressDialog*>(object) != nullptr) {
      ++DisplaysShown;
    }
    return false;
  }
};

/// The complete graph on ten points with every connection twice: 1,857,945,600 point
/// walks, far more than any test waits for.
void LoadEndlessGraph(TShownWindow& window) {
  ResetGraph(window.Store, 10, 90);
  std::int32_t index = 0;
  for (int copy = 0; copy < 2; ++copy) {
    for (std::int32_t a = 0; a < 10; ++a) {
      for (std::int32_t b = a + 1; b < 10; ++b) UpdateConnection(window.Store, index++, a, b, 1);
    }
  }
  window.Form->RefreshLists();
}

}  // namespace

class LongSolveTest : public QObject {
  Q_OBJECT

 private slots:
  void cancelStopsTheSolve_data();
  void cancelStopsTheSolve();
  void shortSolveShowsNoProgress();
};

void LongSolveTest::cancelStopsTheSolve_data() {
  QTest::addColumn<bool>("byEscape");
  QTest::newRow("Abbrechen button") << false;
  QTest::newRow("Esc key") << true;
}

void LongSolveTest::cancelStopsTheSolve() {
  QFETCH(bool, byEscape);
  TShownWindow window;
  TProgressWatcher watcher;
  LoadEndlessGraph(window);
  Click(window.Find<QRadioButton>("RadioButton2"));

  // Cancels as soon as the display shows some walks; runs while the search lets the
  // event loop run.
  QString shownLabel;
  QElapsedTimer sinceCancel;
  QTimer canceller;
  canceller.setInterval(10);
  QObject::connect(&canceller, &QTimer::timeout, [&] {
    auto* display = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    if (display == nullptr || sinceCancel.isValid()) return;
    shownLabel = display->labelText();
    if (shownLabel.contains(QStringLiteral("Gefundene Wege: 0\n"))) return;
    sinceCancel.start();
    if (byEscape) {
      QTest::keyClick(display, Qt::Key_Escape);
    } else {
      auto* button = display->findChild<QPushButton*>();
      QCOMPARE(button->text(), QStringLiteral("Abbrechen"));
      Click(button);
    }
  });
  canceller.start();
  Click(window.Find<QPushButton>("Button3"));
  canceller.stop();

  QVERIFY2(sinceCancel.isValid(), "the progress display never showed walks");
  qInfo("the solve ended %lld ms after the cancel", static_cast<long long>(sinceCancel.elapsed()));
  QVERIFY(sinceCancel.elapsed() < 5000);
  QCOMPARE(watcher.DisplaysShown, 1);
  QVERIFY(shownLabel.contains(QStringLiteral("Startpunkt: 0")));
  QVERIFY(QApplication::activeModalWidget() == nullptr);

  // The walks found so far stay with their numbers; the count says it is not the whole.
  const QString count = window.Find<QLineEdit>("Edit6")->text();
  const QRegularExpressionMatch match =
      QRegularExpression(QStringLiteral("^(\\d+)\\+$")).match(count);
  QVERIFY2(match.hasMatch(), qPrintable(count));
  const QStringList lines = Lines(window.Find<QListView>("ListBox3"));
  QCOMPARE(lines.size(), match.captured(1).toInt());
  QCOMPARE(lines.first(), QStringLiteral("0: Start=>0=>1=>2=>3=>4=>5=>6=>7=>8=>9"));
  QVERIFY(
      lines.last().startsWith(QString::number(lines.size() - 1) + QStringLiteral(": Start=>0=>")));
  QCOMPARE(Lines(window.Find<QListView>("ListBox4")), QStringList{QStringLiteral("0")});
  // The list lays its lines out a batch at a time; then End reaches the last of them.
  auto* solutionList = window.Find<QListView>("ListBox3");
  QTRY_VERIFY_WITH_TIMEOUT(
      solutionList->verticalScrollBar()->maximum() >= static_cast<int>(lines.size()) - 30, 30000);
  solutionList->setFocus();
  QTest::keyClick(solutionList, Qt::Key_Home);  // the first key press selects a line
  QTest::keyClick(solutionList, Qt::Key_End);
  QCOMPARE(solutionList->currentIndex().row(), static_cast<int>(lines.size()) - 1);
  QCOMPARE(window.Find<QLineEdit>("Edit9")->text(),
           QStringLiteral("Start=>0=>1=>2=>3=>4=>5=>6=>7=>8=>9"));
  QCOMPARE(window.Find<QLineEdit>("Edit8")->text(), QStringLiteral("9"));

  // The store is clean and unchanged.
  QCOMPARE(window.Store.RouteLength, 0);
  for (const TGraphPoint& point : window.Store.Points) QVERIFY(!point.Visited);
  for (const TConnection& connection : window.Store.Connections) QVERIFY(!connection.Used);
  QCOMPARE(window.Store.Connections.size(), std::size_t{90});

  // The next solve runs in full.
  Click(window.Find<QPushButton>("Button5"));
  Click(window.Find<QRadioButton>("RadioButton1"));
  Click(window.Find<QPushButton>("Button3"));
  QCOMPARE(window.Find<QLineEdit>("Edit6")->text(), QStringLiteral("88"));
  QCOMPARE(Lines(window.Find<QListView>("ListBox3")).size(), 88);
  QCOMPARE(watcher.DisplaysShown, 1);
}

void LongSolveTest::shortSolveShowsNoProgress() {
  TShownWindow window;
  TProgressWatcher watcher;
  Click(window.Find<QPushButton>("Button5"));
  for (const char* option : {"RadioButton1", "RadioButton2"}) {
    Click(window.Find<QRadioButton>(option));
    Click(window.Find<QPushButton>("Button3"));
  }
  QCOMPARE(window.Find<QLineEdit>("Edit6")->text(), QStringLiteral("36"));
  QCOMPARE(watcher.DisplaysShown, 0);
}

}  // namespace kantenfuchs::testing

QTEST_MAIN(kantenfuchs::testing::LongSolveTest)
#include "long_solve_test.moc"
