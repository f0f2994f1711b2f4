// The drawing traces the very connections of the selected walk, and of the shortest walk
// while none is selected, also where parallel connections join the same two points: for
// every line, enumerated or from a walk table, and after a point is renamed.
#include <QAction>
#include <QComboBox>
#include <QTest>
#include <span>
#include <string>
#include <vector>

#include "drawing/graph_drawing.h"
#include "list/long_list_box.h"
#include "list/solution_list_model.h"
#include "reference_search.h"
#include "walk_steps.h"
#include "window_driver.h"

namespace kantenfuchs {

using testing::Click;
using testing::ClickLine;
using testing::TShownWindow;
using testing::TypeText;

namespace {

using testing::BuildGraph;
using testing::TEnds;

/// Chooses entry `row` of a route end by keyboard.
void Choose(QComboBox* choice, int row) {
  choice->setFocus();
  QTest::keyClick(choice, Qt::Key_Home);
  for (int i = 0; i < row; ++i) QTest::keyClick(choice, Qt::Key_Down);
}

/// The walks of the plain search on the window's graph, and the one the reporting rule
/// keeps as the shortest: the last edge walk, else the first of least length (the lengths
/// here are all 1, so the first).
struct TExpected {
  std::vector<TWalkSteps> Walks;
  TWalkSteps Shortest;
};

TExpected Expected(const TGraphStore& graph, TSolveMethod method, TRouteEnds ends) {
  TExpected expected;
  std::int64_t best = 0;  // of the first walk, once there is one
  testing::ReferenceSearch(
      graph, method,
      [&](std::span<const std::int32_t> walk, std::span<const std::int32_t> connections,
          std::int64_t length) {
        expected.Walks.push_back({walk[0], {connections.begin(), connections.end()}});
        if (method == TSolveMethod::AllEdges || expected.Walks.size() == 1 || length < best) {
          best = length;
          expected.Shortest = expected.Walks.back();
        }
      },
      INT64_MAX, ends);
  return expected;
}

TWalkSteps Traced(const TGraphDrawing* drawing) {
  return {drawing->TracedStart(), drawing->TracedConnections()};
}

}  // namespace

class ExactTraceTest : public QObject {
  Q_OBJECT

 private slots:
  void tracesTheConnectionsOfEveryLine_data();
  void tracesTheConnectionsOfEveryLine();
};

void ExactTraceTest::tracesTheConnectionsOfEveryLine_data() {
  QTest::addColumn<int>("pointCount");
  QTest::addColumn<TEnds>("ends");
  QTest::addColumn<QString>("method");
  QTest::addColumn<int>("from");  // route ends, as entries of the choices
  QTest::addColumn<int>("to");
  QTest::addColumn<bool>("tables");

  const TEnds three = {{0, 1}, {1, 0}, {0, 1}};
  const TEnds house = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}, {2, 4}, {3, 4}, {1, 0}};
  const TEnds square = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {1, 0}, {3, 2}};
  for (const bool tables : {false, true}) {
    const char* mode = tables ? "table" : "enumerated";
    QTest::addRow("three between two, edges, %s", mode)
        << 2 << three << "RadioButton1" << 0 << 0 << tables;
    QTest::addRow("three between two, points, %s", mode)
        << 2 << three << "RadioButton2" << 0 << 0 << tables;
    QTest::addRow("house doubled, edges, %s", mode)
        << 5 << house << "RadioButton1" << 0 << 0 << tables;
    QTest::addRow("house doubled, points, %s", mode)
        << 5 << house << "RadioButton2" << 0 << 0 << tables;
    QTest::addRow("square doubled, route, %s", mode)
        << 4 << square << "RadioButton3" << 1 << 3 << tables;
  }
}

void ExactTraceTest::tracesTheConnectionsOfEveryLine() {
  QFETCH(int, pointCount);
  QFETCH(TEnds, ends);
  QFETCH(QString, method);
  QFETCH(int, from);
  QFETCH(int, to);
  QFETCH(bool, tables);

  TShownWindow window;
  auto* lines = window.Find<TLongListBox>("ListBox3");
  auto* model = dynamic_cast<TSolutionListModel*>(window.Find<QListView>("ListBox3")->model());
  QVERIFY(model != nullptr);
  if (!tables) model->SetTableBytes(0);
  BuildGraph(window, pointCount, ends);
  TSolveMethod solveMethod = TSolveMethod::AllEdges;
  TRouteEnds routeEnds;
  if (method == QLatin1String("RadioButton3")) {
    Choose(window.Find<QComboBox>("ComboBox1"), from);
    Choose(window.Find<QComboBox>("ComboBox2"), to);
    solveMethod = TSolveMethod::ShortestRoute;
    routeEnds = {from - 1, to - 1};
  } else {
    Click(window.Find<QRadioButton>(method.toLatin1().constData()));
    if (method == QLatin1String("RadioButton2")) solveMethod = TSolveMethod::AllPoints;
  }
  Click(window.Find<QPushButton>("Button3"));
  const TExpected expected = Expected(window.Store, solveMethod, routeEnds);
  QVERIFY(expected.Walks.size() > 1);
  QCOMPARE(lines->LineTotal(), TWalkCount(static_cast<unsigned long>(expected.Walks.size())));
  QCOMPARE(model->ExactCount().has_value(), tables);

  const auto* drawing = window.Find<TGraphDrawing>("GraphDrawing");
  QCOMPARE(Traced(drawing), expected.Shortest);
  // A renamed point makes another graph: no walk of the graph solved is traced over it.
  // Undone, the graph is the one solved again, and so is the walk traced.
  ClickLine(window.Find<QListView>("ListBox1"), 1);
  TypeText(window.Find<QLineEdit>("Edit5"), QStringLiteral("Dach"));
  Click(window.Find<QPushButton>("Button4"));
  QCOMPARE(drawing->TracedStart(), -1);
  window.Find<QAction>("Undo1")->trigger();
  QCOMPARE(Traced(drawing), expected.Shortest);
  lines->setFocus();
  for (std::size_t line = 0; line < expected.Walks.size(); ++line) {
    QTest::keyClick(lines, Qt::Key_Down);
    QCOMPARE(*lines->SelectedLine(), TWalkCount(static_cast<unsigned long>(line)));
    QCOMPARE(Traced(drawing), expected.Walks[line]);
    QCOMPARE(model->LineConnectionsAt(TWalkCount(static_cast<unsigned long>(line))),
             expected.Walks[line]);
  }
}

}  // namespace kantenfuchs

QTEST_MAIN(kantenfuchs::ExactTraceTest)
#include "exact_trace_test.moc"
