// The solution list with more lines than an int counts: a solve answered by a walk table
// shows every line at once; the keys, a typed number, the mouse and the scroll bar reach
// any line, and the drawing traces the walk of the line selected.
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <memory>
#include <string>

#include "drawing/graph_drawing.h"
#include "list/line_scroll.h"
#include "list/long_list_box.h"
#include "list/solution_list_model.h"
#include "tables/walk_table.h"
#include "window_driver.h"

namespace kantenfuchs {

using testing::Click;
using testing::TShownWindow;

namespace {

/// The complete graph on `points` points with every connection `copies` times, in the
/// window's store and lists; the first copy of each has length `firstLength`, the others 1.
void LoadCompleteGraph(TShownWindow& window, int points, int copies, int firstLength = 1) {
  ResetGraph(window.Store, points, points * (points - 1) / 2 * copies);
  std::int32_t index = 0;
  for (int copy = 0; copy < copies; ++copy) {
    for (std::int32_t a = 0; a < points; ++a) {
      for (std::int32_t b = a + 1; b < points; ++b) {
        UpdateConnection(window.Store, index++, a, b, copy == 0 ? firstLength : 1);
      }
    }
  }
  window.Form->RefreshLists();
}

const char* OptionOf(TSolveMethod method) {
  return method == TSolveMethod::AllEdges ? "RadioButton1" : "RadioButton2";
}

TLongListBox* SolutionList(const TShownWindow& window) {
  return window.Find<TLongListBox>("ListBox3");
}

/// Solves the point walks of the complete graph on ten points with every connection
/// tripled (10!·3^9 walks, far more than an int counts) and returns the solution list.
TLongListBox* SolveTripledCompleteTen(TShownWindow& window) {
  LoadCompleteGraph(window, 10, 3);
  Click(window.Find<QRadioButton>("RadioButton2"));
  Click(window.Find<QPushButton>("Button3"));
  return SolutionList(window);
}

TSolutionListModel* SolutionLines(const TShownWindow& window) {
  return dynamic_cast<TSolutionListModel*>(SolutionList(window)->model());
}

/// The line `line` of the solution list as a table of its own, built apart from the
/// window, says it must read.
QString ExpectedLine(const TWalkTable& table, const TGraphStore& store, const TWalkCount& line) {
  TTableWalk walk;
  table.Walk(line, walk);
  return QString::fromStdString(SolutionLine(CountText(line), TWalk{walk.Points, store.Points}));
}

/// Where the list shows line `line`: the top of its place in the viewport, or -1.
int ShownAt(const TLongListBox* list, const TWalkCount& line) {
  for (int y = 0; y < list->viewport()->height(); ++y) {
    const std::optional<TWalkCount> there = list->LineAt(QPoint(2, y));
    if (there && *there == line) return y;
  }
  return -1;
}

}  // namespace

class LongListTest : public QObject {
  Q_OBJECT

 private slots:
  void tableShowsEveryLineAtOnce_data();
  void tableShowsEveryLineAtOnce();
  void keysReachAnyLine_data();
  void keysReachAnyLine();
  void typedNumberSelectsItsLine_data();
  void typedNumberSelectsItsLine();
  void drawingTracesAnySelectedLine();
  void mouseSelectsBeyondAnInt();
  void scrollBarSpreadsOverTheLines_data();
  void scrollBarSpreadsOverTheLines();
  void scrollBarReachesEveryLine();
  void cancelKeepsTheExactCount();
  void solveAndLastLineTimes_data();
  void solveAndLastLineTimes();
};

void LongListTest::tableShowsEveryLineAtOnce_data() {
  QTest::addColumn<int>("points");
  QTest::addColumn<int>("copies");
  QTest::addColumn<bool>("tables");  // whether the list may show a walk table
  QTest::addColumn<QString>("count");

  QTest::newRow("two points, a table") << 2 << 1 << true << "2";
  QTest::newRow("two points, walk by walk") << 2 << 1 << false << "2";
  QTest::newRow("four points doubled, a table") << 4 << 2 << true << "192";
  QTest::newRow("four points doubled, walk by walk") << 4 << 2 << false << "192";
  QTest::newRow("ten points tripled, a table") << 10 << 3 << true << "71425670400";
}

void LongListTest::tableShowsEveryLineAtOnce() {
  QFETCH(int, points);
  QFETCH(int, copies);
  QFETCH(bool, tables);
  QFETCH(QString, count);

  TShownWindow window;
  LoadCompleteGraph(window, points, copies);
  TSolutionListModel* lines = SolutionLines(window);
  if (!tables) lines->SetTableBytes(0);
  Click(window.Find<QRadioButton>("RadioButton2"));
  QSignalSpy inserted(lines, &QAbstractItemModel::rowsInserted);
  Click(window.Find<QPushButton>("Button3"));

  QCOMPARE(window.Find<QLineEdit>("Edit6")->text(), count);
  const TWalkCount total = CountOfDecimal(count.toStdString());
  QCOMPARE(CountText(SolutionList(window)->LineTotal()), count.toStdString());
  // A table comes with every line at once and takes no memory per line; walk by walk the
  // lines are appended and kept.
  QCOMPARE(inserted.isEmpty(), tables);
  QCOMPARE(lines->UsedBytes() == 0, tables);
  QCOMPARE(lines->ExactCount().has_value(), tables);
  // Every line as the search finds it, also at the end of an int's rows and beyond.
  const std::unique_ptr<TWalkTable> table =
      BuildWalkTable(window.Store, TSolveMethod::AllPoints, {}, {});
  QVERIFY(table != nullptr);
  for (const TWalkCount& line : {TWalkCount(0), TWalkCount(total / 2), TWalkCount(total - 1)}) {
    QCOMPARE(SolutionList(window)->LineText(line), ExpectedLine(*table, window.Store, line));
  }
  QCOMPARE(lines->rowCount(), total < INT_MAX ? static_cast<int>(SmallCount(total)) : INT_MAX);
}

void LongListTest::keysReachAnyLine_data() {
  QTest::addColumn<int>("points");
  QTest::addColumn<int>("copies");
  QTest::addColumn<TSolveMethod>("method");
  QTest::addColumn<bool>("tables");

  QTest::newRow("five points, walk by walk") << 5 << 1 << TSolveMethod::AllPoints << false;
  QTest::newRow("five points, a table") << 5 << 1 << TSolveMethod::AllPoints << true;
  QTest::newRow("ten points tripled, 7e10 lines") << 10 << 3 << TSolveMethod::AllPoints << true;
  QTest::newRow("five points tripled, edge walks, 2e21 lines")
      << 5 << 3 << TSolveMethod::AllEdges << true;
}

void LongListTest::keysReachAnyLine() {
  QFETCH(int, points);
  QFETCH(int, copies);
  QFETCH(TSolveMethod, method);
  QFETCH(bool, tables);

  TShownWindow window;
  LoadCompleteGraph(window, points, copies);
  if (!tables) SolutionLines(window)->SetTableBytes(0);
  Click(window.Find<QRadioButton>(OptionOf(method)));
  Click(window.Find<QPushButton>("Button3"));
  const std::unique_ptr<TWalkTable> table = BuildWalkTable(window.Store, method, {}, {});
  QVERIFY(table != nullptr);
  const TWalkCount total = table->Count();
  QCOMPARE(SolutionList(window)->LineTotal(), total);
  QCOMPARE(window.Find<QLineEdit>("Edit6")->text().toStdString(), CountText(total));

  TLongListBox* list = SolutionList(window);
  QSignalSpy clicks(list, &TListBox::Click);
  list->setFocus();
  const int page =
      list->viewport()->height() / list->visualRect(list->model()->index(0, 0)).height();
  QVERIFY(page > 10);
  struct TStep {
    Qt::Key Key;
    TWalkCount Line;
  };
  const TStep steps[] = {
      {Qt::Key_End, total - 1},  {Qt::Key_Up, total - 2},        {Qt::Key_Down, total - 1},
      {Qt::Key_Down, total - 1}, {Qt::Key_PageUp, total - page}, {Qt::Key_PageDown, total - 1},
      {Qt::Key_Home, 0},         {Qt::Key_PageDown, page - 1},   {Qt::Key_Down, page},
      {Qt::Key_End, total - 1}};
  int moved = 0;
  TWalkCount before = -1;
  for (const TStep& step : steps) {
    QTest::keyClick(list, step.Key);
    QVERIFY(list->SelectedLine().has_value());
    QCOMPARE(*list->SelectedLine(), step.Line);
    if (step.Line != before) ++moved;
    before = step.Line;
    // In sight, where the list says it is, with its own text.
    const int y = ShownAt(list, step.Line);
    QVERIFY2(y >= 0, qPrintable(QString::fromStdString(CountText(step.Line))));
    QVERIFY(y + list->visualRect(list->model()->index(0, 0)).height() <=
            list->viewport()->height());
    QCOMPARE(list->LineText(step.Line), ExpectedLine(*table, window.Store, step.Line));
  }
  // Click tells of each move and of nothing else.
  QCOMPARE(clicks.size(), moved);
  // The last line ends the list: the bar stands at its end.
  QCOMPARE(list->verticalScrollBar()->value(), list->verticalScrollBar()->maximum());
  QCOMPARE(list->TopLine(), total - page);
}

void LongListTest::typedNumberSelectsItsLine_data() {
  QTest::addColumn<QStringList>("typed");  // runs of digits, a pause between two runs
  QTest::addColumn<QString>("line");       // the line selected at the end, or "" for none

  QTest::newRow("three billion") << QStringList{"3000000000"} << "3000000000";
  QTest::newRow("the last line") << QStringList{"71425670399"} << "71425670399";
  QTest::newRow("beyond the last line") << QStringList{"71425670400"} << "7142567040";
  QTest::newRow("leading zeros") << QStringList{"0042"} << "42";
  QTest::newRow("a pause starts anew") << QStringList{"12", "7"} << "7";
  QTest::newRow("a letter finds nothing") << QStringList{"x"} << "";
}

void LongListTest::typedNumberSelectsItsLine() {
  QFETCH(QStringList, typed);
  QFETCH(QString, line);

  TShownWindow window;
  TLongListBox* list = SolveTripledCompleteTen(window);
  list->setFocus();
  for (int run = 0; run < typed.size(); ++run) {
    if (run > 0) QTest::qWait(QApplication::keyboardInputInterval() + 100);
    QTest::keyClicks(list, typed[run]);
  }
  if (line.isEmpty()) {
    QVERIFY(!list->SelectedLine().has_value());
    return;
  }
  QVERIFY(list->SelectedLine().has_value());
  QCOMPARE(CountText(*list->SelectedLine()), line.toStdString());
  QVERIFY(ShownAt(list, *list->SelectedLine()) >= 0);
  QVERIFY(list->LineText(*list->SelectedLine()).startsWith(line + QStringLiteral(": Start=>")));
}

void LongListTest::drawingTracesAnySelectedLine() {
  TShownWindow window;
  TLongListBox* list = SolveTripledCompleteTen(window);
  const std::unique_ptr<TWalkTable> table =
      BuildWalkTable(window.Store, TSolveMethod::AllPoints, {}, {});
  const auto* drawing = window.Find<TGraphDrawing>("GraphDrawing");
  list->setFocus();

  const auto checkTraced = [&](const TWalkCount& line) {
    TTableWalk walk;
    table->Walk(line, walk);
    const std::vector<std::int32_t> traced = drawing->TracedConnections();
    QCOMPARE(traced.size() + 1, walk.Points.size());
    QCOMPARE(drawing->TracedStart(), walk.Points.front());
    // Each connection traced joins the points the walk goes between.
    for (std::size_t i = 0; i < traced.size(); ++i) {
      const TConnection& c = window.Store.Connections[static_cast<std::size_t>(traced[i])];
      const std::pair<int, int> ends = std::minmax(walk.Points[i], walk.Points[i + 1]);
      const std::pair<int, int> joined = std::minmax(c.FromPoint, c.ToPoint);
      QVERIFY(joined == ends);
    }
  };
  QTest::keyClicks(list, QStringLiteral("3000000000"));
  QCOMPARE(*list->SelectedLine(), TWalkCount(3'000'000'000UL));
  checkTraced(TWalkCount(3'000'000'000UL));
  QTest::keyClick(list, Qt::Key_End);
  checkTraced(table->Count() - 1);
  // Lines of an int's rows and beyond trace alike: the last of them and the first beyond.
  QTest::qWait(QApplication::keyboardInputInterval() + 100);
  QTest::keyClicks(list, QStringLiteral("2147483647"));
  checkTraced(TWalkCount(INT_MAX));
  QTest::keyClick(list, Qt::Key_Down);
  checkTraced(TWalkCount(INT_MAX) + 1);
  QCOMPARE(list->SelectedIndex(), -1);  // beyond the selection model's rows
}

void LongListTest::mouseSelectsBeyondAnInt() {
  TShownWindow window;
  TLongListBox* list = SolveTripledCompleteTen(window);
  list->setFocus();
  QTest::keyClick(list, Qt::Key_End);
  QSignalSpy clicks(list, &TListBox::Click);
  const QRect first = list->visualRect(list->model()->index(0, 0));
  const int height = first.height();
  // The second line in sight, then the one below it by dragging.
  const QPoint second(10, height + height / 2);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
  QCOMPARE(*list->SelectedLine(), list->TopLine() + 1);
  QCOMPARE(clicks.size(), 1);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
  QCOMPARE(clicks.size(), 1);  // the same line again is no change
  QCOMPARE(list->LineText(*list->SelectedLine()).section(QLatin1Char(':'), 0, 0).toStdString(),
           CountText(list->TopLine() + 1));
}

void LongListTest::scrollBarSpreadsOverTheLines_data() {
  QTest::addColumn<QString>("lastTop");

  QTest::newRow("none") << "0";
  QTest::newRow("a few") << "87";
  QTest::newRow("as many as the steps") << QString::number(TLineScroll::Steps);
  QTest::newRow("one beyond the steps") << QString::number(TLineScroll::Steps + 1LL);
  QTest::newRow("seven times ten to the ten") << "71425670370";
  QTest::newRow("two times ten to the twenty-one") << "1882490000000000000000";
}

void LongListTest::scrollBarSpreadsOverTheLines() {
  QFETCH(QString, lastTop);
  const TWalkCount last = CountOfDecimal(lastTop.toStdString());
  const int maximum = TLineScroll::Maximum(last);
  QCOMPARE(TLineScroll::Direct(last), last <= TLineScroll::Steps);
  QCOMPARE(TWalkCount(maximum), TLineScroll::Direct(last) ? last : TWalkCount(TLineScroll::Steps));
  // The ends are the ends.
  QCOMPARE(TLineScroll::TopOf(0, last), TWalkCount(0));
  QCOMPARE(TLineScroll::TopOf(maximum, last), last);
  QCOMPARE(TLineScroll::ValueOf(last, last), maximum);
  QCOMPARE(TLineScroll::ValueOf(0, last), 0);
  // Positions go on with the lines, and each is the least that shows its line or beyond.
  TWalkCount previous = -1;
  for (const int value : {0, 1, 2, maximum / 3, maximum / 2, maximum - 1, maximum}) {
    if (value < 0 || value > maximum) continue;
    const TWalkCount top = TLineScroll::TopOf(value, last);
    QVERIFY(top >= previous);
    previous = top;
    QVERIFY(top >= 0 && top <= last);
    QCOMPARE(TLineScroll::ValueOf(top, last) <= value, true);
    QCOMPARE(TLineScroll::TopOf(TLineScroll::ValueOf(top, last), last), top);
    const TWalkCount next = top + 1;
    if (next <= last) {
      const int at = TLineScroll::ValueOf(next, last);
      QVERIFY(TLineScroll::TopOf(at, last) >= next);
      QVERIFY(at == 0 || TLineScroll::TopOf(at - 1, last) < next);
    }
  }
}

void LongListTest::scrollBarReachesEveryLine() {
  TShownWindow window;
  TLongListBox* list = SolveTripledCompleteTen(window);
  QScrollBar* bar = list->verticalScrollBar();
  const TWalkCount total = list->LineTotal();
  const int page =
      list->viewport()->height() / list->visualRect(list->model()->index(0, 0)).height();
  QCOMPARE(bar->maximum(), TLineScroll::Steps);

  // An arrow moves by one line, the trough by a page, however many lines a position is.
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  QCOMPARE(list->TopLine(), TWalkCount(1));
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  QCOMPARE(list->TopLine(), TWalkCount(1 + page));
  bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
  QCOMPARE(list->TopLine(), TWalkCount(page));
  // The thumb dragged to the middle and to the end.
  bar->setValue(bar->maximum() / 2);
  QCOMPARE(list->TopLine(), TLineScroll::TopOf(bar->maximum() / 2, total - page));
  QVERIFY(list->TopLine() > total / 3 && list->TopLine() < total * 2 / 3);
  bar->setValue(bar->maximum());
  QCOMPARE(list->TopLine(), total - page);
  QCOMPARE(ShownAt(list, total - 1),
           (page - 1) * list->visualRect(list->model()->index(0, 0)).height());
  // At the end an arrow down changes nothing; up shows one line less of the end.
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  QCOMPARE(list->TopLine(), total - page);
  bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
  QCOMPARE(list->TopLine(), total - page - 1);
}

void LongListTest::cancelKeepsTheExactCount() {
  // Sums that straddle the 32-bit wrap leave the table no shortcut to the shortest walk:
  // it looks at the walks one by one, long enough for the progress display and a cancel.
  // The list already shows every walk then.
  TShownWindow window;
  LoadCompleteGraph(window, 10, 3, 400'000'000);
  Click(window.Find<QRadioButton>("RadioButton2"));
  QTimer canceller;
  canceller.setInterval(20);
  bool cancelled = false;
  QObject::connect(&canceller, &QTimer::timeout, [&] {
    auto* display = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    if (display == nullptr || cancelled) return;
    cancelled = true;
    QTest::keyClick(display, Qt::Key_Escape);
  });
  canceller.start();
  Click(window.Find<QPushButton>("Button3"));
  canceller.stop();

  QVERIFY(cancelled);
  QCOMPARE(window.Find<QLineEdit>("Edit6")->text(), QStringLiteral("71425670400"));
  QCOMPARE(SolutionList(window)->LineTotal(), TWalkCount(71425670400UL));
  QCOMPARE(window.Find<QLineEdit>("Edit9")->text(), QString());
}

void LongListTest::solveAndLastLineTimes_data() {
  QTest::addColumn<int>("points");
  QTest::addColumn<int>("copies");
  QTest::addColumn<TSolveMethod>("method");

  QTest::newRow("ten points doubled, point walks") << 10 << 2 << TSolveMethod::AllPoints;
  QTest::newRow("ten points tripled, point walks") << 10 << 3 << TSolveMethod::AllPoints;
  QTest::newRow("five points tripled, edge walks") << 5 << 3 << TSolveMethod::AllEdges;
}

void LongListTest::solveAndLastLineTimes() {
  // The figures are printed, not checked: a busy machine takes longer. The goal is a tenth
  // of a second for each.
  QFETCH(int, points);
  QFETCH(int, copies);
  QFETCH(TSolveMethod, method);

  TShownWindow window;
  LoadCompleteGraph(window, points, copies);
  Click(window.Find<QRadioButton>(OptionOf(method)));
  TLongListBox* list = SolutionList(window);
  QElapsedTimer clock;
  clock.start();
  Click(window.Find<QPushButton>("Button3"));
  list->viewport()->repaint();
  const qint64 solveUs = clock.nsecsElapsed() / 1000;

  list->setFocus();
  clock.restart();
  QTest::keyClick(list, Qt::Key_End);
  list->viewport()->repaint();
  const qint64 endUs = clock.nsecsElapsed() / 1000;
  const std::unique_ptr<TWalkTable> table = BuildWalkTable(window.Store, method, {}, {});
  const TWalkCount last = table->Count() - 1;
  QCOMPARE(window.Find<QLineEdit>("Edit6")->text().toStdString(), CountText(table->Count()));
  QCOMPARE(*list->SelectedLine(), last);
  QCOMPARE(list->LineText(last), ExpectedLine(*table, window.Store, last));
  qInfo("%s walks: solved and shown in %.1f ms, at the last line in %.1f ms",
        CountText(table->Count()).c_str(), static_cast<double>(solveUs) / 1000.0,
        static_cast<double>(endUs) / 1000.0);
}

}  // namespace kantenfuchs

QTEST_MAIN(kantenfuchs::LongListTest)
#include "long_list_test.moc"
