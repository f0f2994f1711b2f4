// The drawing of the graph in step 3: it follows every change of the graph, draws the
// preset as a house and other graphs on a circle, traces the selected walk (or the
// shortest) connection by connection, plays it stroke by stroke and stays inside its area.
#include "drawing/graph_drawing.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <QToolButton>
#include <cmath>

#include "controls/list_box.h"
#include "window_driver.h"

namespace kantenfuchs {

using testing::Click;
using testing::ClickLine;
using testing::Lines;
using testing::SetCount;
using testing::TShownWindow;
using testing::TypeText;

namespace {

using testing::BuildGraph;
using testing::TEnds;

/// The graph the preset makes, with its connections in another order and some turned round.
const TEnds HouseRebuilt = {{4, 3}, {1, 0}, {2, 4}, {3, 1}, {2, 0}, {3, 2}, {2, 1}, {3, 0}};

TGraphDrawing* Drawing(const TShownWindow& window) {
  return window.Find<TGraphDrawing>("GraphDrawing");
}

QString Description(const TShownWindow& window) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Drawing(window));
  return accessible != nullptr ? accessible->text(QAccessible::Description) : QString();
}

QList<int> Traced(const TShownWindow& window) {
  const std::vector<std::int32_t> connections = Drawing(window)->TracedConnections();
  return {connections.begin(), connections.end()};
}

void RenamePoint(const TShownWindow& window, int point, const QString& name) {
  ClickLine(window.Find<QListView>("ListBox1"), point);
  TypeText(window.Find<QLineEdit>("Edit5"), name);
  Click(window.Find<QPushButton>("Button4"));
}

void Solve(const TShownWindow& window, const char* method) {
  Click(window.Find<QRadioButton>(method));
  Click(window.Find<QPushButton>("Button3"));
}

/// Selects line `row` of the solution list by mouse, or by keyboard from the top.
void SelectLine(const TShownWindow& window, int row, bool byKeyboard) {
  auto* list = window.Find<QListView>("ListBox3");
  if (!byKeyboard) {
    ClickLine(list, row);
    return;
  }
  list->setFocus();
  for (int step = 0; step <= row; ++step) QTest::keyClick(list, Qt::Key_Down);
}

qreal Distance(QPointF a, QPointF b) {
  return std::hypot(a.x() - b.x(), a.y() - b.y());
}

}  // namespace

class GraphDrawingTest : public QObject {
  Q_OBJECT

 private slots:
  void followsTheGraph();
  void presetShapeIsAHouse_data();
  void presetShapeIsAHouse();
  void pointsSpreadEvenly_data();
  void pointsSpreadEvenly();
  void parallelConnectionsAreSeparateCurves();
  void tracesTheSelectedLine_data();
  void tracesTheSelectedLine();
  void withoutSelectionTracesTheShortest();
  void aSolveForgetsTheWalkOfTheGraphBefore_data();
  void aSolveForgetsTheWalkOfTheGraphBefore();
  void theMessageOfARefusedSolveStandsOverClearedAnswers();
  void walkThatNoLongerFitsTracesNothing_data();
  void walkThatNoLongerFitsTracesNothing();
  void playDrawsStrokeByStroke();
  void pictureStaysInsideItsArea_data();
  void pictureStaysInsideItsArea();
};

void GraphDrawingTest::followsTheGraph() {
  TShownWindow window;
  TGraphDrawing* drawing = Drawing(window);
  QCOMPARE(drawing->parentWidget()->objectName(), QStringLiteral("GroupBox4"));
  QCOMPARE(drawing->geometry(), QRect(8, 96, 169, 201));
  // Inside its group, clear of the group's other controls.
  QVERIFY(QRect(QPoint(), drawing->parentWidget()->size()).contains(drawing->geometry()));
  for (const QWidget* other :
       drawing->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (other == drawing) continue;
    QVERIFY2(!other->geometry().intersects(drawing->geometry()), qPrintable(other->objectName()));
  }
  QCOMPARE(QAccessible::queryAccessibleInterface(drawing)->text(QAccessible::Name),
           QStringLiteral("Graph"));
  QCOMPARE(Description(window), QStringLiteral("0 Punkte, 0 Verbindungen"));

  Click(window.Find<QPushButton>("Button5"));
  QCOMPARE(Description(window), QStringLiteral("5 Punkte, 8 Verbindungen"));
  QVERIFY(drawing->DrawnAsHouse());

  SetCount(window.Find<QScrollBar>("ScrollBar1"), 4);
  SetCount(window.Find<QScrollBar>("ScrollBar2"), 3);
  Click(window.Find<QPushButton>("Button1"));
  QCOMPARE(Description(window), QStringLiteral("4 Punkte, 3 Verbindungen, 3 offen"));
  QCOMPARE(drawing->OpenConnections(), 3);
  QVERIFY(!drawing->DrawnAsHouse());

  // A SAVE that sets both ends draws the connection; one that sets a single end does not.
  ClickLine(window.Find<QListView>("ListBox2"), 0);
  TypeText(window.Find<QLineEdit>("Edit3"), "0");
  TypeText(window.Find<QLineEdit>("Edit4"), "3");
  Click(window.Find<QPushButton>("Button2"));
  ClickLine(window.Find<QListView>("ListBox2"), 1);
  TypeText(window.Find<QLineEdit>("Edit3"), "1");
  TypeText(window.Find<QLineEdit>("Edit4"), "9");
  Click(window.Find<QPushButton>("Button2"));
  QCOMPARE(Description(window), QStringLiteral("4 Punkte, 3 Verbindungen, 2 offen"));
  QVERIFY(drawing->ConnectionMiddle(0).has_value());
  QVERIFY(!drawing->ConnectionMiddle(1).has_value());

  SetCount(window.Find<QScrollBar>("ScrollBar1"), 1);
  SetCount(window.Find<QScrollBar>("ScrollBar2"), 1);
  Click(window.Find<QPushButton>("Button1"));
  QCOMPARE(Description(window), QStringLiteral("1 Punkt, 1 Verbindung, 1 offen"));
}

void GraphDrawingTest::presetShapeIsAHouse_data() {
  QTest::addColumn<QString>("change");
  QTest::addColumn<bool>("house");

  QTest::newRow("preset") << QString() << true;
  QTest::newRow("preset with a point renamed") << "rename" << true;
  QTest::newRow("same graph built by hand") << "rebuild" << true;
  QTest::newRow("roof moved") << "move roof" << false;
}

void GraphDrawingTest::presetShapeIsAHouse() {
  QFETCH(QString, change);
  QFETCH(bool, house);

  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  if (change == QLatin1String("rename")) RenamePoint(window, 4, "Dach");
  if (change == QLatin1String("rebuild")) BuildGraph(window, 5, HouseRebuilt);
  if (change == QLatin1String("move roof")) {
    ClickLine(window.Find<QListView>("ListBox2"), 7);
    TypeText(window.Find<QLineEdit>("Edit3"), "1");
    Click(window.Find<QPushButton>("Button2"));
  }

  const TGraphDrawing* drawing = Drawing(window);
  QCOMPARE(drawing->DrawnAsHouse(), house);
  if (!house) return;
  const auto at = [&](std::size_t point) { return drawing->PointPlace(point); };
  // The square stands on 0 and 1 with 2 above 0 and 3 above 1; the roof's tip 4 is
  // above the middle of the square.
  QCOMPARE(at(0).y(), at(1).y());
  QCOMPARE(at(2).y(), at(3).y());
  QCOMPARE(at(0).x(), at(2).x());
  QCOMPARE(at(1).x(), at(3).x());
  QVERIFY(at(0).x() < at(1).x());
  QVERIFY(at(2).y() < at(0).y());
  QCOMPARE(at(1).x() - at(0).x(), at(0).y() - at(2).y());
  QVERIFY(at(4).y() < at(2).y());
  QCOMPARE(at(4).x(), (at(0).x() + at(1).x()) / 2);
}

void GraphDrawingTest::pointsSpreadEvenly_data() {
  QTest::addColumn<int>("pointCount");
  for (int count = 1; count <= 10; ++count) {
    QTest::addRow("%d points", count) << count;
  }
}

void GraphDrawingTest::pointsSpreadEvenly() {
  QFETCH(int, pointCount);

  TShownWindow window;
  SetCount(window.Find<QScrollBar>("ScrollBar1"), pointCount);
  Click(window.Find<QPushButton>("Button1"));

  const TGraphDrawing* drawing = Drawing(window);
  const auto count = static_cast<std::size_t>(pointCount);
  QPointF centre;
  for (std::size_t i = 0; i < count; ++i) {
    QVERIFY(drawing->contentsRect().contains(drawing->PointPlace(i).toPoint()));
    centre += drawing->PointPlace(i) / pointCount;
  }
  // On a circle: all as far from the middle, neighbours all as far apart, none closer
  // than a point's mark is wide.
  const qreal radius = Distance(drawing->PointPlace(0), centre);
  const qreal spacing = Distance(drawing->PointPlace(0), drawing->PointPlace(1 % count));
  for (std::size_t i = 0; i < count; ++i) {
    QVERIFY(std::abs(Distance(drawing->PointPlace(i), centre) - radius) < 0.5);
    const qreal toNext = Distance(drawing->PointPlace(i), drawing->PointPlace((i + 1) % count));
    QVERIFY(std::abs(toNext - spacing) < 0.5);
    for (std::size_t j = 0; j < i; ++j) {
      QVERIFY(Distance(drawing->PointPlace(i), drawing->PointPlace(j)) >= 20);
    }
  }
}

void GraphDrawingTest::parallelConnectionsAreSeparateCurves() {
  TShownWindow window;
  BuildGraph(window, 3, {{0, 1}, {1, 0}, {0, 1}, {1, 2}});

  const TGraphDrawing* drawing = Drawing(window);
  const QPointF middles[] = {*drawing->ConnectionMiddle(0), *drawing->ConnectionMiddle(1),
                             *drawing->ConnectionMiddle(2)};
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t j = 0; j < i; ++j) QVERIFY(Distance(middles[i], middles[j]) >= 8);
  }
  // The middle one of three runs straight; a lone connection too.
  const QPointF halfway01 = (drawing->PointPlace(0) + drawing->PointPlace(1)) / 2;
  QVERIFY(Distance(middles[1], halfway01) < 0.5);
  const QPointF halfway12 = (drawing->PointPlace(1) + drawing->PointPlace(2)) / 2;
  QVERIFY(Distance(*drawing->ConnectionMiddle(3), halfway12) < 0.5);
}

void GraphDrawingTest::tracesTheSelectedLine_data() {
  QTest::addColumn<TEnds>("graph");  // empty: the preset
  QTest::addColumn<QString>("method");
  QTest::addColumn<QString>("route");
  QTest::addColumn<bool>("byKeyboard");
  QTest::addColumn<QList<int>>("connections");
  QTest::addColumn<int>("start");

  const TEnds house;
  const TEnds parallel = {{0, 1}, {1, 0}, {1, 2}, {2, 1}};
  QTest::newRow("edge walk, first line, mouse")
      << house << "RadioButton1"
      << "Start=>0=>1=>2=>0=>3=>2=>4=>3=>1" << false << QList<int>{0, 3, 1, 2, 5, 6, 7, 4} << 0;
  QTest::newRow("edge walk, last line, keyboard")
      << house << "RadioButton1"
      << "Start=>1=>3=>4=>2=>3=>0=>2=>1=>0" << true << QList<int>{4, 7, 6, 5, 2, 1, 3, 0} << 1;
  QTest::newRow("point walk, first line, keyboard")
      << house << "RadioButton2"
      << "Start=>0=>1=>2=>3=>4" << true << QList<int>{0, 3, 5, 7} << 0;
  QTest::newRow("point walk, last line, mouse")
      << house << "RadioButton2"
      << "Start=>4=>3=>2=>1=>0" << false << QList<int>{7, 5, 3, 0} << 4;
  // Each pair of parallel connections is used in the order of their numbers.
  QTest::newRow("edge walk over parallel connections")
      << parallel << "RadioButton1"
      << "Start=>0=>1=>2=>1=>0" << false << QList<int>{0, 2, 3, 1} << 0;
  QTest::newRow("point walk over parallel connections")
      << parallel << "RadioButton2"
      << "Start=>2=>1=>0" << true << QList<int>{2, 0} << 2;
}

void GraphDrawingTest::tracesTheSelectedLine() {
  QFETCH(TEnds, graph);
  QFETCH(QString, method);
  QFETCH(QString, route);
  QFETCH(bool, byKeyboard);
  QFETCH(QList<int>, connections);
  QFETCH(int, start);

  TShownWindow window;
  if (graph.isEmpty()) {
    Click(window.Find<QPushButton>("Button5"));
  } else {
    BuildGraph(window, 3, graph);
  }
  Solve(window, method.toLatin1().constData());
  const QStringList lines = Lines(window.Find<QListView>("ListBox3"));
  int row = 0;
  while (row < lines.size() && !lines[row].endsWith(": " + route)) ++row;
  QVERIFY2(row < lines.size(), qPrintable(route));

  SelectLine(window, row, byKeyboard);
  QCOMPARE(window.Find<TListBox>("ListBox3")->SelectedIndex(), row);
  const TGraphDrawing* drawing = Drawing(window);
  QCOMPARE(Traced(window), connections);
  QCOMPARE(drawing->TracedStart(), start);
  QCOMPARE(drawing->ShownStrokes(), static_cast<int>(connections.size()));
  QVERIFY(drawing->PlayButton()->isEnabled());
  QVERIFY2(Description(window).contains(". Weg: " + route + " über die Verbindungen "),
           qPrintable(Description(window)));
}

void GraphDrawingTest::aSolveForgetsTheWalkOfTheGraphBefore_data() {
  QTest::addColumn<QString>("next");
  QTest::addColumn<QString>("method");
  QTest::addColumn<QString>("message");
  QTest::newRow("Königsberg, no walk") << "Königsberger Brücken"
                                       << "RadioButton1"
                                       << "";
  QTest::newRow("Königsberg, walks through every point") << "Königsberger Brücken"
                                                         << "RadioButton2"
                                                         << "";
  QTest::newRow("refused after Create") << "Create"
                                        << "RadioButton1"
                                        << "Überprüfen sie ihre Verbindungen";
  QTest::newRow("routes with no a chosen") << ""
                                           << "RadioButton3"
                                           << "";
}

// A solve empties "Kürzester Weg" and "Strecke" when it starts, as it empties the list, the
// start points and the count: the house's shortest walk, through a point the graph solved
// next may not have, is neither shown nor traced beside the new count, nor beside a message.
void GraphDrawingTest::aSolveForgetsTheWalkOfTheGraphBefore() {
  QFETCH(QString, next);
  QFETCH(QString, method);
  QFETCH(QString, message);
  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  Solve(window, "RadioButton1");
  QCOMPARE(window.Find<QLineEdit>("Edit9")->text(),
           QStringLiteral("Start=>1=>3=>4=>2=>3=>0=>2=>1=>0"));
  QCOMPARE(window.Find<QLineEdit>("Edit8")->text(), QStringLiteral("8"));
  QVERIFY(!Traced(window).isEmpty());

  if (next == QLatin1String("Create")) {
    Click(window.Find<QPushButton>("Button1"));
  } else if (!next.isEmpty()) {
    OpenExample(window, next);
  }
  // What the window shows while the message is up.
  QStringList shownUnderTheBox;
  window.Boxes.WhileShown([&](QMessageBox&) {
    shownUnderTheBox << window.Find<QLineEdit>("Edit9")->text()
                     << window.Find<QLineEdit>("Edit8")->text()
                     << QString::number(Traced(window).size());
  });
  Solve(window, method.toLatin1().constData());
  QCOMPARE(window.Boxes.Texts(), message.isEmpty() ? QStringList{} : QStringList{message});
  if (!message.isEmpty()) QCOMPARE(shownUnderTheBox, (QStringList{"", "", "0"}));
  if (window.Find<QLineEdit>("Edit6")->text() == QLatin1String("0") || !message.isEmpty() ||
      method == QLatin1String("RadioButton3")) {
    QCOMPARE(window.Find<QLineEdit>("Edit9")->text(), QString());
    QCOMPARE(window.Find<QLineEdit>("Edit8")->text(), QString());
    QVERIFY(Traced(window).isEmpty());
    QCOMPARE(Drawing(window)->TracedStart(), -1);
    QVERIFY(!Drawing(window)->PlayButton()->isEnabled());
  } else {
    // Walks found: the shortest is the new graph's own, and so is the walk traced.
    QVERIFY(window.Find<QLineEdit>("Edit9")->text().contains(QStringLiteral("Kneiphof")));
    QVERIFY(!Traced(window).isEmpty());
  }
}

// The house's shortest walk through every point keeps its connections when connection 1,
// which it does not take, is made to join point 0 to itself ("SAVE" takes the end 0 but not
// the end 7, which is no point). The solve refuses the graph, and under its message the
// shortest walk is gone from the fields and from the drawing.
void GraphDrawingTest::theMessageOfARefusedSolveStandsOverClearedAnswers() {
  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  Solve(window, "RadioButton2");
  QCOMPARE(Traced(window), (QList<int>{0, 3, 5, 7}));
  ClickLine(window.Find<QListView>("ListBox2"), 1);
  TypeText(window.Find<QLineEdit>("Edit3"), QStringLiteral("7"));
  TypeText(window.Find<QLineEdit>("Edit4"), QStringLiteral("0"));
  Click(window.Find<QPushButton>("Button2"));
  QCOMPARE(Lines(window.Find<QListView>("ListBox2")).value(1), QStringLiteral("1: 0 <=> 0"));
  // The walk belongs to the graph before the change: no drawing traces it over this one.
  QVERIFY(Traced(window).isEmpty());
  QStringList shownUnderTheBox;
  window.Boxes.WhileShown([&](QMessageBox&) {
    shownUnderTheBox << window.Find<QLineEdit>("Edit9")->text()
                     << window.Find<QLineEdit>("Edit8")->text()
                     << QString::number(Traced(window).size());
  });
  Solve(window, "RadioButton2");
  QCOMPARE(window.Boxes.Texts(), QStringList{QStringLiteral("Überprüfen sie ihre Verbindungen")});
  QCOMPARE(shownUnderTheBox, (QStringList{"", "", "0"}));
  QVERIFY(Traced(window).isEmpty());
}

void GraphDrawingTest::withoutSelectionTracesTheShortest() {
  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  const QList<int> shortestEdgeWalk = {4, 7, 6, 5, 2, 1, 3, 0};  // Start=>1=>3=>4=>2=>3=>0=>2=>1=>0
  QVERIFY(Traced(window).isEmpty());
  QVERIFY(!Drawing(window)->PlayButton()->isEnabled());

  Solve(window, "RadioButton1");
  QCOMPARE(window.Find<QLineEdit>("Edit9")->text(),
           QStringLiteral("Start=>1=>3=>4=>2=>3=>0=>2=>1=>0"));
  QCOMPARE(Traced(window), shortestEdgeWalk);
  QCOMPARE(Drawing(window)->TracedStart(), 1);

  SelectLine(window, 0, false);
  QCOMPARE(Traced(window), (QList<int>{0, 3, 1, 2, 5, 6, 7, 4}));

  // A new solve empties the list and its selection; the shortest walk is traced again.
  Solve(window, "RadioButton1");
  QCOMPARE(window.Find<TListBox>("ListBox3")->SelectedIndex(), -1);
  QCOMPARE(Traced(window), shortestEdgeWalk);

  Solve(window, "RadioButton2");
  QCOMPARE(window.Find<QLineEdit>("Edit9")->text(), QStringLiteral("Start=>0=>1=>2=>3=>4"));
  QCOMPARE(Traced(window), (QList<int>{0, 3, 5, 7}));
}

void GraphDrawingTest::walkThatNoLongerFitsTracesNothing_data() {
  QTest::addColumn<QString>("change");
  QTest::addColumn<bool>("selected");  // a solution line, or else the shortest walk
  QTest::addColumn<bool>("fits");

  for (const bool selected : {true, false}) {
    const char* traced = selected ? "selected line" : "shortest walk";
    QTest::addRow("%s, Create with one point", traced) << "create 1" << selected << false;
    QTest::addRow("%s, Create with ten points", traced) << "create 10" << selected << false;
    QTest::addRow("%s, a connection moved", traced) << "move" << selected << false;
    // A renamed point makes another graph: its walks are told by other names.
    QTest::addRow("%s, a point renamed", traced) << "rename" << selected << false;
    QTest::addRow("%s, preset again", traced) << "preset" << selected << true;
  }
}

void GraphDrawingTest::walkThatNoLongerFitsTracesNothing() {
  QFETCH(QString, change);
  QFETCH(bool, selected);
  QFETCH(bool, fits);

  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  Solve(window, "RadioButton1");
  if (selected) SelectLine(window, 0, false);
  const QList<int> before = Traced(window);
  const int startBefore = Drawing(window)->TracedStart();
  QCOMPARE(before.size(), 8);

  if (change.startsWith(QLatin1String("create"))) {
    SetCount(window.Find<QScrollBar>("ScrollBar1"), change.mid(7).toInt());
    Click(window.Find<QPushButton>("Button1"));
  } else if (change == QLatin1String("move")) {
    ClickLine(window.Find<QListView>("ListBox2"), 0);  // 0 <=> 1, used by both walks
    TypeText(window.Find<QLineEdit>("Edit4"), "4");
    Click(window.Find<QPushButton>("Button2"));
  } else if (change == QLatin1String("rename")) {
    RenamePoint(window, 2, "Tor");
  } else {
    Click(window.Find<QPushButton>("Button5"));
  }

  // The results of the solve stay, whether or not the drawing can trace them.
  QCOMPARE(Lines(window.Find<QListView>("ListBox3")).size(), 88);
  QCOMPARE(window.Find<TListBox>("ListBox3")->SelectedIndex(), selected ? 0 : -1);
  const TGraphDrawing* drawing = Drawing(window);
  QCOMPARE(Traced(window), fits ? before : QList<int>());
  QCOMPARE(drawing->TracedStart(), fits ? startBefore : -1);
  QCOMPARE(drawing->PlayButton()->isEnabled(), fits);
  QCOMPARE(Description(window).contains(QStringLiteral("Weg:")), fits);
}

void GraphDrawingTest::playDrawsStrokeByStroke() {
  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  Solve(window, "RadioButton1");
  SelectLine(window, 0, true);

  // The play button follows every control of the four steps in tab order.
  TGraphDrawing* drawing = Drawing(window);
  window.Find<QWidget>("ComboBox2")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), drawing->PlayButton());
  QCOMPARE(drawing->PlayButton()->accessibleName(), QStringLiteral("Abspielen"));

  QTest::keyClick(drawing->PlayButton(), Qt::Key_Space);
  QList<int> seen{drawing->ShownStrokes()};
  QElapsedTimer clock;
  clock.start();
  while (drawing->ShownStrokes() < 8 && clock.elapsed() < 20 * TGraphDrawing::StrokeIntervalMs) {
    QTest::qWait(10);
    if (drawing->ShownStrokes() != seen.last()) seen << drawing->ShownStrokes();
  }
  QCOMPARE(seen, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  QCOMPARE(Traced(window), (QList<int>{0, 3, 1, 2, 5, 6, 7, 4}));
  // After play comes the button that opens the picture, then the window starts over.
  QTest::keyClick(drawing->PlayButton(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), drawing->PictureButton());
  QTest::keyClick(drawing->PictureButton(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), window.Find<QWidget>("Button1"));

  // Selecting another line while it plays shows that walk whole at once.
  drawing->PlayButton()->setFocus();
  QTest::keyClick(drawing->PlayButton(), Qt::Key_Space);
  QCOMPARE(drawing->ShownStrokes(), 0);
  SelectLine(window, 1, false);
  QCOMPARE(drawing->ShownStrokes(), 8);
  QTest::qWait(2 * TGraphDrawing::StrokeIntervalMs);
  QCOMPARE(drawing->ShownStrokes(), 8);
  // Line 1 is Start=>0=>1=>2=>0=>3=>4=>2=>3=>1.
  QCOMPARE(Traced(window), (QList<int>{0, 3, 1, 2, 7, 6, 5, 4}));
}

void GraphDrawingTest::pictureStaysInsideItsArea_data() {
  QTest::addColumn<QString>("graph");
  QTest::newRow("preset with a walk traced") << "preset";
  QTest::newRow("ten points with long names") << "long names";
  QTest::newRow("six parallel connections with a walk traced") << "parallel";
  QTest::newRow("connections left open") << "open";
}

void GraphDrawingTest::pictureStaysInsideItsArea() {
  QFETCH(QString, graph);

  TShownWindow window;
  testing::ShowDrawingTestGraph(window, graph);

  TGraphDrawing* drawing = Drawing(window);
  QImage image(drawing->size(), QImage::Format_ARGB32);
  image.fill(Qt::magenta);  // shows through wherever the drawing paints nothing
  // The picture alone, without the play button on it.
  drawing->render(&image, {}, {}, QWidget::DrawWindowBackground);
  const QRgb background = drawing->palette().color(QPalette::Base).rgb();
  const QRect inside = drawing->contentsRect();
  int painted = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (image.pixel(x, y) != background) ++painted;
    }
  }
  QVERIFY2(painted > 200, qPrintable(QString::number(painted)));

  // Nothing reaches the frame, and nothing is hidden under the play button.
  const QRect margin = inside.adjusted(1, 1, -1, -1);
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (margin.contains(x, y) && !drawing->PlayButton()->geometry().contains(x, y)) continue;
      QVERIFY2(image.pixel(x, y) == background, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
    }
  }
}

}  // namespace kantenfuchs

QTEST_MAIN(kantenfuchs::GraphDrawingTest)
#include "graph_drawing_test.moc"
