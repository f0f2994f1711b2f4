// Long solves: the progress display, cancelling by button or Esc, and what stays shown.
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "list/solution_list_model.h"
#include "list/solve_progress.h"
#include "search/memory_outputs.h"
#include "window_driver.h"

Q_DECLARE_METATYPE(kantenfuchs::TLanguage)

namespace kantenfuchs::testing {
namespace {

/// The ends of each connection of a graph, in index order.
using TEnds = QList<QPair<int, int>>;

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
  // A walk table would answer at once; without one the search lists walk after walk.
  dynamic_cast<TSolutionListModel*>(window.Find<QListView>("ListBox3")->model())->SetTableBytes(0);
}

/// The complete graph on ten points with every connection twice, the first copy of length
/// 400,000,000 and the second of length 1, with the list's walk table: 1,857,945,600 point
/// walks, whose sums straddle the 32-bit wrap in every part of them, so that the table walks
/// branch by branch to find the shortest.
void LoadLengthsAcrossTheWrap(TShownWindow& window) {
  ResetGraph(window.Store, 10, 90);
  std::int32_t index = 0;
  for (int copy = 0; copy < 2; ++copy) {
    for (std::int32_t a = 0; a < 10; ++a) {
      for (std::int32_t b = a + 1; b < 10; ++b)
        UpdateConnection(window.Store, index++, a, b, copy == 0 ? 400'000'000 : 1);
    }
  }
  window.Form->RefreshLists();
}

/// The complete graph on nine points, about 3.3·10^19 edge walks, with the list's walk table
/// turned off.
void LoadCompleteGraph9(TShownWindow& window) {
  ResetGraph(window.Store, 9, 36);
  std::int32_t index = 0;
  for (std::int32_t a = 0; a < 9; ++a) {
    for (std::int32_t b = a + 1; b < 9; ++b) UpdateConnection(window.Store, index++, a, b, 1);
  }
  window.Form->RefreshLists();
  dynamic_cast<TSolutionListModel*>(window.Find<QListView>("ListBox3")->model())->SetTableBytes(0);
}

/// Pixel rows of the list's drawing that hold text: dark pixels on the light list.
int TextPixelRows(QListView* list) {
  const QImage image = list->viewport()->grab().toImage();
  int rows = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 100) {
        ++rows;
        break;
      }
    }
  }
  return rows;
}

/// Takes key presses posted from another thread, as the desktop's keys arrive, and hands
/// each to the modal widget that is up when the window reads its events.
class TKeyToModalWidget : public QObject {
 protected:
  bool event(QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::event(event);
    if (QWidget* modal = QApplication::activeModalWidget()) {
      const auto* key = static_cast<QKeyEvent*>(event);
      QKeyEvent press(QEvent::KeyPress, key->key(), key->modifiers());
      QApplication::sendEvent(modal, &press);
    }
    return true;
  }
};

/// What the solution list showed at one moment.
struct TListSeen {
  int Rows = -1;
  int TextRows = -1;
  QString TopLine;
};

TListSeen LookAt(QListView* list) {
  TListSeen seen;
  seen.Rows = list->model()->rowCount();
  seen.TextRows = TextPixelRows(list);
  seen.TopLine = list->indexAt(QPoint(2, 2)).data().toString();
  return seen;
}

}  // namespace

class LongSolveTest : public QObject {
  Q_OBJECT

 private slots:
  void cancelStopsTheSolve_data();
  void cancelStopsTheSolve();
  void shortSolveShowsNoProgress();
  void listShowsLinesDuringTheSolve();
  void firstLinesShowBeforeTheTable_data();
  void firstLinesShowBeforeTheTable();
  void listShowsLinesUnderTheErrorBox();
  void cancelAnswersQuickly();
  void displayTellsTheEstimatedCount_data();
  void displayTellsTheEstimatedCount();
  void displayTellsWhileATableCounts();
  void windowTellsTheDisplayWhileATableCounts();
  void displayTellsTheExactCount_data();
  void displayTellsTheExactCount();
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
  // The list can be scrolled to its last line at once, and End reaches it.
  auto* solutionList = window.Find<QListView>("ListBox3");
  QVERIFY(solutionList->verticalScrollBar()->maximum() >= static_cast<int>(lines.size()) - 30);
  solutionList->setFocus();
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

void LongSolveTest::listShowsLinesDuringTheSolve() {
  TShownWindow window;
  LoadEndlessGraph(window);
  Click(window.Find<QRadioButton>("RadioButton2"));
  auto* list = window.Find<QListView>("ListBox3");

  // Looks at the list twice while the display is up (after the first lines reached the
  // list and again later), then cancels.
  QList<TListSeen> seen;
  QElapsedTimer sinceDisplay;
  QTimer looker;
  looker.setInterval(20);
  QObject::connect(&looker, &QTimer::timeout, [&] {
    auto* display = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    if (display == nullptr) return;
    if (!sinceDisplay.isValid()) sinceDisplay.start();
    // Soon after the display shows: on a fast machine the list's 1 GiB is full within
    // about three seconds, and the solve then ends with the error box.
    if (sinceDisplay.elapsed() >= 400 * (seen.size() + 1)) seen << LookAt(list);
    if (seen.size() == 2) QTest::keyClick(display, Qt::Key_Escape);
  });
  looker.start();
  Click(window.Find<QPushButton>("Button3"));
  looker.stop();

  QCOMPARE(seen.size(), 2);
  for (const TListSeen& moment : seen) {
    QVERIFY(moment.Rows > 0);
    QCOMPARE(moment.TopLine, QStringLiteral("0: Start=>0=>1=>2=>3=>4=>5=>6=>7=>8=>9"));
    // A full list of a dozen and more lines of text, not an empty box.
    QVERIFY2(moment.TextRows > 100, qPrintable(QString::number(moment.TextRows)));
  }
  QVERIFY(seen[1].Rows > seen[0].Rows);
}

/// Counts the paintings of the solution list while it shows lines the search listed, not
/// yet a table.
class TListedLinesPainted : public QObject {
 public:
  explicit TListedLinesPainted(QListView* list)
      : list_(list), model_(dynamic_cast<TSolutionListModel*>(list->model())) {
    list_->viewport()->installEventFilter(this);
  }
  int Paintings = 0;
  int Rows = 0;  ///< the rows at the last of them

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !model_->ExactCount() && model_->rowCount() > 0) {
      ++Paintings;
      Rows = model_->rowCount();
    }
    return false;
  }

 private:
  QListView* list_;
  TSolutionListModel* model_;
};

void LongSolveTest::firstLinesShowBeforeTheTable_data() {
  QTest::addColumn<int>("points");
  QTest::addColumn<TEnds>("connections");
  QTest::addColumn<bool>("everyTableSlow");
  QTest::addColumn<QString>("count");
  QTest::addColumn<QString>("topLine");

  // The complete graph on five points with one more 0-1 and 1-2 connection: 27,072 edge
  // walks, past the search's first heartbeat, in a small table that counts as slow here.
  TEnds fiveAndTwo;
  for (int a = 0; a < 5; ++a) {
    for (int b = a + 1; b < 5; ++b) fiveAndTwo << qMakePair(a, b);
  }
  fiveAndTwo << qMakePair(0, 1) << qMakePair(1, 2);
  QTest::newRow("every table counts as slow") << 5 << fiveAndTwo << true << "27072"
                                              << "0: Start=>0=>1=>2=>0=>3=>1=>4=>0=>1=>2=>3=>4=>2";
  // The complete graph on seven points less the triangle 0-1-2: a table of 14 MiB, past
  // what the window builds before the first walk.
  TEnds sevenLessATriangle;
  for (int a = 0; a < 7; ++a) {
    for (int b = a + 1; b < 7; ++b) {
      if (b > 2) sevenLessATriangle << qMakePair(a, b);
    }
  }
  QTest::newRow("a table past the window's quick size")
      << 7 << sevenLessATriangle << false << "20376576"
      << "0: Start=>0=>3=>1=>4=>0=>5=>1=>6=>2=>3=>4=>2=>5=>3=>6=>4=>5=>6=>0";
}

// A walk table that is not sure to be quick is built only once the search has listed its
// first walks, and the window shows those first: the list is painted with them before the
// table takes over and shows every walk.
void LongSolveTest::firstLinesShowBeforeTheTable() {
  QFETCH(int, points);
  QFETCH(TEnds, connections);
  QFETCH(bool, everyTableSlow);
  QFETCH(QString, count);
  QFETCH(QString, topLine);
  TShownWindow window;
  ResetGraph(window.Store, points, static_cast<std::int32_t>(connections.size()));
  for (int i = 0; i < connections.size(); ++i) {
    UpdateConnection(window.Store, i, connections[i].first, connections[i].second, 1);
  }
  window.Form->RefreshLists();
  auto* list = window.Find<QListView>("ListBox3");
  auto* solutions = dynamic_cast<TSolutionListModel*>(list->model());
  if (everyTableSlow) solutions->SetQuickTableBytes(0);
  TListedLinesPainted painted(list);
  Click(window.Find<QRadioButton>("RadioButton1"));
  Click(window.Find<QPushButton>("Button3"));

  QVERIFY(painted.Paintings > 0);
  QVERIFY(painted.Rows > 0 && painted.Rows < count.toInt());
  QCOMPARE(solutions->ExactCount().value_or(""), count.toStdString());
  QCOMPARE(window.Find<QLineEdit>("Edit6")->text(), count);
  QCOMPARE(LookAt(list).TopLine, topLine);
}

void LongSolveTest::listShowsLinesUnderTheErrorBox() {
  TShownWindow window;
  LoadEndlessGraph(window);
  Click(window.Find<QRadioButton>("RadioButton2"));
  auto* list = window.Find<QListView>("ListBox3");
  auto* solutions = dynamic_cast<TSolutionListModel*>(list->model());
  QVERIFY(solutions != nullptr);
  // Room for three million walks of ten one-byte points.
  solutions->SetCapacityBytes(30'000'000);

  QList<TListSeen> seen;
  window.Boxes.WhileShown([&](QMessageBox&) { seen << LookAt(list); });
  Click(window.Find<QPushButton>("Button3"));

  QCOMPARE(window.Boxes.Texts(), QStringList{"Zeile kann nicht eingefügt werden."});
  QCOMPARE(seen.size(), 1);
  QCOMPARE(seen[0].Rows, 3'000'000);
  QCOMPARE(seen[0].TopLine, QStringLiteral("0: Start=>0=>1=>2=>3=>4=>5=>6=>7=>8=>9"));
  QVERIFY2(seen[0].TextRows > 100, qPrintable(QString::number(seen[0].TextRows)));
}

void LongSolveTest::cancelAnswersQuickly() {
  // Esc at several moments of a long solve, sent as the desktop sends it: queued from
  // outside at any moment, taken when the window next reads its events. The time from
  // then to the end of "Solve" is reported. The goal is a tenth of a second; the bound
  // here leaves room for a busy machine and catches a cancel that waits on the whole list
  // or on the walks' memory being moved (past fifty million lines).
  using Clock = std::chrono::steady_clock;
  qint64 longest = 0;
  QStringList figures;
  for (const int cancelAtMs : {700, 1100, 1600, 2300, 3100}) {
    TShownWindow window;
    LoadEndlessGraph(window);
    Click(window.Find<QRadioButton>("RadioButton2"));
    // A budget that the lines of these few seconds stay well within, however fast.
    auto* solutions =
        dynamic_cast<TSolutionListModel*>(window.Find<QListView>("ListBox3")->model());
    solutions->SetCapacityBytes(std::size_t{4} << 30);
    std::atomic<bool> displayShown = false;
    QTimer finder;
    finder.setInterval(5);
    QObject::connect(&finder, &QTimer::timeout, [&] {
      if (qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()) != nullptr) {
        displayShown = true;
      }
    });
    TKeyToModalWidget keys;
    const Clock::time_point start = Clock::now();
    std::atomic<Clock::time_point::rep> pressedAt = 0;
    std::thread user([&] {
      std::this_thread::sleep_until(start + std::chrono::milliseconds(cancelAtMs));
      while (!displayShown) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      pressedAt = Clock::now().time_since_epoch().count();
      QCoreApplication::postEvent(&keys,
                                  new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    });
    finder.start();
    Click(window.Find<QPushButton>("Button3"));
    const Clock::time_point ended = Clock::now();
    finder.stop();
    user.join();
    QVERIFY(window.Find<QLineEdit>("Edit6")->text().endsWith(QLatin1Char('+')));
    const qint64 latency = std::chrono::duration_cast<std::chrono::milliseconds>(
                               ended - Clock::time_point(Clock::duration(pressedAt.load())))
                               .count();
    longest = std::max(longest, latency);
    figures << QStringLiteral("%1 ms (at %2 ms, %3 lines)")
                   .arg(latency)
                   .arg(cancelAtMs)
                   .arg(window.Find<QListView>("ListBox3")->model()->rowCount());
  }
  qInfo("cancel took %s; longest %lld ms", qPrintable(figures.join(", ")),
        static_cast<long long>(longest));
  QVERIFY2(longest < 1000, qPrintable(figures.join(", ")));
}

void LongSolveTest::displayTellsTheEstimatedCount_data() {
  QTest::addColumn<TLanguage>("language");
  QTest::addColumn<bool>("pointWalks");
  QTest::addColumn<QString>("found");
  QTest::addColumn<QString>("count");
  QTest::addColumn<QString>("rate");
  // The seed and the number of probes are fixed: the same figures on every run. The rate
  // depends on the machine, so its figure is a pattern.
  QTest::newRow("German") << TLanguage::German << false << "Gefundene Wege: "
                          << "Anzahl: etwa 3,3·10^19 Wege, ±0,79 %"
                          << "^Bei diesem Tempo noch etwa (\\d+|\\d,\\d·10\\^\\d+) Jahre$";
  QTest::newRow("English") << TLanguage::English << false << "Walks found: "
                           << "Count: about 3.3·10^19 walks, ±0.79 %"
                           << "^At this rate about (\\d+|\\d\\.\\d·10\\^\\d+) years to go$";
  // The estimate is of the search that runs: the point walks of the doubled complete graph
  // on ten points, which every probe counts exactly, not its edge walks.
  QTest::newRow("point walks") << TLanguage::German << true << "Gefundene Wege: "
                               << "Anzahl: etwa 1,9·10^9 Wege, ±0 %"
                               << "^Bei diesem Tempo noch etwa \\d+ (s|min|h|Tage)$";
}

void LongSolveTest::displayTellsTheEstimatedCount() {
  QFETCH(TLanguage, language);
  QFETCH(bool, pointWalks);
  QFETCH(QString, found);
  QFETCH(QString, count);
  QFETCH(QString, rate);
  TShownWindow window(Qt::Key_Return, language);
  if (pointWalks) {
    LoadEndlessGraph(window);
    Click(window.Find<QRadioButton>("RadioButton2"));
  } else {
    LoadCompleteGraph9(window);
    Click(window.Find<QRadioButton>("RadioButton1"));
  }

  // Reads the display once a line follows the count, which comes with the first walks, then
  // cancels; two seconds after the display showed, before the list's memory runs out, it
  // cancels all the same.
  const QString countStart = count.section(QLatin1Char(' '), 0, 0);
  QString shownLabel;
  QElapsedTimer sinceDisplay;
  bool cancelled = false;
  QTimer reader;
  reader.setInterval(10);
  QObject::connect(&reader, &QTimer::timeout, [&] {
    auto* display = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    if (display == nullptr || cancelled) return;
    if (!sinceDisplay.isValid()) sinceDisplay.start();
    shownLabel = display->labelText();
    if (shownLabel.section(QLatin1Char('\n'), -2, -2).startsWith(countStart) ||
        sinceDisplay.hasExpired(2'000)) {
      cancelled = true;
      QTest::keyClick(display, Qt::Key_Escape);
    }
  });
  reader.start();
  Click(window.Find<QPushButton>("Button3"));
  reader.stop();

  qInfo("the display showed:\n%s", qPrintable(shownLabel));
  const QStringList lines = shownLabel.split(QLatin1Char('\n'));
  QVERIFY2(lines.size() >= 5, qPrintable(shownLabel));
  QVERIFY2(lines.first().startsWith(found), qPrintable(lines.first()));
  QCOMPARE(lines[lines.size() - 2], count);
  QVERIFY2(QRegularExpression(rate).match(lines.last()).hasMatch(), qPrintable(lines.last()));
  QVERIFY(window.Find<QLineEdit>("Edit6")->text().endsWith(QLatin1Char('+')));
}

/// The view of an edge-walk solve whose outputs go nowhere, for the progress alone.
class TEdgeWalkView : public TResultView {
 public:
  TTextList& ListBox3() override { return lines_; }
  TTextList& ListBox4() override { return lines_; }
  TTextField& Edit6() override { return field_; }
  TTextField& Edit8() override { return field_; }
  TTextField& Edit9() override { return field_; }
  bool MethodSelected(TSolveMethod method) const override {
    return method == TSolveMethod::AllEdges;
  }
  void ShowMessage(std::string_view) override {}

 private:
  TMemoryList lines_;
  TMemoryField field_;
};

// While a walk table counts the walks, the listing waits: the display says that the walks
// are being counted instead of how long listing them would take, and says the time again
// once the table did not fit and the listing goes on.
void LongSolveTest::displayTellsWhileATableCounts() {
  TShownWindow window;
  LoadCompleteGraph9(window);
  window.Store.SolutionCount = 400;
  TEdgeWalkView view;
  TSolveProgress progress(window.Form.get(), window.Store, {});
  const auto labelAfter = [&](bool counting) {
    progress.SetCounting(counting);
    // Each update comes at least UpdateEveryMs after the one before.
    QTest::qWait(2 * TSolveProgress::UpdateEveryMs);
    progress.Poll(view);
    auto* display = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    return display == nullptr ? QString() : display->labelText().section(QLatin1Char('\n'), -1);
  };
  QTest::qWait(TSolveProgress::ShowAfterMs);
  QCOMPARE(labelAfter(true), QStringLiteral("Die Wege werden gezählt …"));
  QVERIFY2(labelAfter(false).startsWith(QStringLiteral("Bei diesem Tempo noch etwa")),
           qPrintable(labelAfter(false)));
  QCOMPARE(labelAfter(true), QStringLiteral("Die Wege werden gezählt …"));
}

/// Holds the window up once, for `pause`, when the solution list is first painted after
/// being armed: the first walks of a solve are painted before its walk table is built, so
/// that building it takes past the time the progress display waits.
class TPauseAtFirstPainting : public QObject {
 public:
  TPauseAtFirstPainting(QListView* list, int pauseMs) : list_(list), pauseMs_(pauseMs) {
    list_->viewport()->installEventFilter(this);
  }
  bool Armed = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (Armed && event->type() == QEvent::Paint && list_->model()->rowCount() > 0) {
      Armed = false;
      QThread::msleep(static_cast<unsigned long>(pauseMs_));
    }
    return false;
  }

 private:
  QListView* list_;
  int pauseMs_;
};

// While the window's walk table is built after the first walks, the window's own progress
// display says that the walks are being counted, not how long listing them would take.
void LongSolveTest::windowTellsTheDisplayWhileATableCounts() {
  TShownWindow window;
  // The complete graph on seven points less the triangle 0-1-2: an edge table of 14 MiB,
  // past what the window builds before the first walk.
  ResetGraph(window.Store, 7, 18);
  std::int32_t index = 0;
  for (std::int32_t a = 0; a < 7; ++a) {
    for (std::int32_t b = std::max(a + 1, 3); b < 7; ++b) {
      UpdateConnection(window.Store, index++, a, b, 1);
    }
  }
  QCOMPARE(index, 18);
  window.Form->RefreshLists();
  auto* list = window.Find<QListView>("ListBox3");
  TPauseAtFirstPainting pause(list, static_cast<int>(TSolveProgress::ShowAfterMs) + 100);
  QStringList lastLines;
  QTimer reader;
  reader.setInterval(0);
  QObject::connect(&reader, &QTimer::timeout, [&] {
    auto* display = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    if (display != nullptr) lastLines << display->labelText().section(QLatin1Char('\n'), -1);
  });
  Click(window.Find<QRadioButton>("RadioButton1"));
  pause.Armed = true;
  reader.start();
  Click(window.Find<QPushButton>("Button3"));
  reader.stop();

  QCOMPARE(window.Find<QLineEdit>("Edit6")->text(), QStringLiteral("20376576"));
  QVERIFY(!pause.Armed);
  QVERIFY(!lastLines.isEmpty());
  QCOMPARE(lastLines.front(), QStringLiteral("Die Wege werden gezählt …"));
  QCOMPARE(lastLines.back(), QStringLiteral("Die Wege werden gezählt …"));
}

void LongSolveTest::displayTellsTheExactCount_data() {
  QTest::addColumn<TLanguage>("language");
  QTest::addColumn<QString>("count");
  QTest::newRow("German") << TLanguage::German << "Anzahl: 1857945600 Wege (genau)";
  QTest::newRow("English") << TLanguage::English << "Count: 1857945600 walks (exact)";
}

// Once a walk table has counted the walks, the display tells their exact count instead of
// the estimate, while the table still looks for the shortest walk.
void LongSolveTest::displayTellsTheExactCount() {
  QFETCH(TLanguage, language);
  QFETCH(QString, count);
  TShownWindow window(Qt::Key_Return, language);
  LoadLengthsAcrossTheWrap(window);
  Click(window.Find<QRadioButton>("RadioButton2"));
  QString shownLabel;
  QTimer reader;
  reader.setInterval(10);
  QObject::connect(&reader, &QTimer::timeout, [&] {
    auto* display = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    if (display == nullptr || !shownLabel.isEmpty()) return;
    shownLabel = display->labelText();
    QTest::keyClick(display, Qt::Key_Escape);
  });
  reader.start();
  Click(window.Find<QPushButton>("Button3"));
  reader.stop();
  qInfo("the display showed:\n%s", qPrintable(shownLabel));
  QCOMPARE(shownLabel.section(QLatin1Char('\n'), -1), count);
  QVERIFY2(
      !shownLabel.contains(QStringLiteral("etwa")) && !shownLabel.contains(QStringLiteral("about")),
      qPrintable(shownLabel));
}

}  // namespace kantenfuchs::testing

QTEST_MAIN(kantenfuchs::testing::LongSolveTest)
#include "long_solve_test.moc"
