// Points where the user puts them: a point of the drawing is dragged with the mouse and
// stays where it was dropped, scaled with the picture; the places belong to the graph as
// the window keeps it (re-solves, renames, undo, the modified mark) until "Create" or the
// preset lays the points out anew; GraphML keeps them and brings them back.
#include <QTemporaryDir>
#include <QToolButton>
#include <cmath>

#include "drawing/graph_drawing.h"
#include "drawing_places.h"
#include "window_driver.h"

namespace kantenfuchs::testing {
namespace {

// Drives a shown window through simulated mouse and button input and checks where the drawing then
// puts its points. The helpers find the drawing, drag a point, compare lists of places and build a
// small GraphML text. Two measures run side by side: `PointPlace` and `Places` give widget pixels,
// while `PlacedPoints` gives fractions of the picture and is empty as long as the layout is
// automatic. The tests use that emptiness to tell hand-placed points from computed ones. Each test
// or data row builds its own window, so only the temporary directory is shared.
TGraphDrawing* Drawing(const TShownWindow& window) {
  return window.Find<TGraphDrawing>("GraphDrawing");
}

/// Presses the mouse on point `point` of the drawing, moves it to `to` in two steps and
/// lets go there.
void Drag(TGraphDrawing* drawing, std::size_t point, QPoint to) {
  // The press lands on the rounded pixel of a fractional place, so a drop can be off by a fraction
  // of a pixel; callers compare it with a tolerance.
  const QPoint from = drawing->PointPlace(point).toPoint();
  QTest::mousePress(drawing, Qt::LeftButton, {}, from);
  QTest::mouseMove(drawing, (from + to) / 2);
  QTest::mouseMove(drawing, to);
  QTest::mouseRelease(drawing, Qt::LeftButton, {}, to);
}

/// Whether `a` and `b` are the same places, to a pixel's rounding.
bool SamePlaces(const std::vector<QPointF>& a, const std::vector<QPointF>& b) {
  // Two empty lists count as the same places, which the rows expecting no positions rely on.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The limit is in the unit of the arguments, pixels or fractions, and leaves room for
    // floating-point noise only. A fraction cut to six digits, say 0.123456789 to 0.123457, would
    // already differ by about 2e-7 and fail.
    if (Distance(a[i], b[i]) > 1e-9) return false;
  }
  return true;
}

// The row has to be chosen before the name is pasted and the button clicked, since the click acts
// on the current selection.
void RenamePoint(const TShownWindow& window, int row, const QString& name) {
  ClickLine(window.Find<QListView>("ListBox1"), row);
  PasteText(window.Find<QLineEdit>("Edit5"), name);
  Click(window.Find<QPushButton>("Button4"));
}

/// A triangle as GraphML, its nodes with `x` and `y` when `positions` holds three pairs.
QByteArray TriangleGraphMl(const QList<QPointF>& positions) {
  QByteArray text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n"
      "  <key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>\n"
      "  <key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"double\"/>\n"
      "  <graph edgedefault=\"undirected\">\n";
  for (int i = 0; i < 3; ++i) {
    text += "    <node id=\"n" + QByteArray::number(i) + "\">";
    // With any other count the nodes stay empty while the two keys are still declared, so the file
    // remains well formed but carries no positions.
    if (positions.size() == 3) {
      // The default format keeps six significant digits, enough for the values in the rows: 0.125
      // stays exact and 1e308 becomes "1e+308". NaN and infinity are written out as words, which
      // is how the unusable positions get into the file.
      text += "<data key=\"x\">" + QByteArray::number(positions[i].x()) + "</data>";
      text += "<data key=\"y\">" + QByteArray::number(positions[i].y()) + "</data>";
    }
    text += "</node>\n";
  }
  text +=
      "    <edge source=\"n0\" target=\"n1\"/>\n"
      "    <edge source=\"n1\" target=\"n2\"/>\n"
      "    <edge source=\"n2\" target=\"n0\"/>\n"
      "  </graph>\n"
      "</graphml>\n";
  return text;
}

}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in `_data` supplies the rows for the
// one with the same name before it. A new test with rows needs both names to match.
class PointPlacesTest : public QObject {
  Q_OBJECT

 private slots:
  void draggedPointStaysWhereDropped();
  void dropBeyondThePictureIsClamped();
  void pressBesideThePointsMovesNothing();
  void placesBelongToTheGraph_data();
  void placesBelongToTheGraph();
  void movingIsAChangeThatCanBeUndone();
  void placesSurviveSaveAndOpen_data();
  void placesSurviveSaveAndOpen();
  void fileWithPositionsOpensWithThem_data();
  void fileWithPositionsOpensWithThem();

 private:
  // Lives as long as the test object, thus through all tests, and removes its files at the end.
  // Files of different tests need different names, or one would overwrite the other.
  QTemporaryDir dir_;
};

void PointPlacesTest::draggedPointStaysWhereDropped() {
  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  TGraphDrawing* drawing = Drawing(window);
  const std::vector<QPointF> before = Places(drawing, 5);
  QVERIFY(drawing->PlacedPoints().empty());

  // An open hand over a point, none beside it; a closed hand while the point is held.
  QTest::mouseMove(drawing, before[4].toPoint());
  QCOMPARE(drawing->cursor().shape(), Qt::OpenHandCursor);
  // Halfway between points 0 and 3, a spot of the house with no point under it.
  QTest::mouseMove(drawing, (before[0] + before[3]).toPoint() / 2);
  QCOMPARE(drawing->cursor().shape(), Qt::ArrowCursor);
  QTest::mousePress(drawing, Qt::LeftButton, {}, before[4].toPoint());
  QCOMPARE(drawing->cursor().shape(), Qt::ClosedHandCursor);
  QTest::mouseRelease(drawing, Qt::LeftButton, {}, before[4].toPoint());

  // The roof's tip goes down into the square, near its right side; the other points stay.
  const QPoint target = ((before[1] + before[3]) / 2 + QPointF(-10, 0)).toPoint();
  Drag(drawing, 4, target);
  QVERIFY2(Distance(drawing->PointPlace(4), target) <= 1,
           qPrintable(QString::number(Distance(drawing->PointPlace(4), target))));
  // One drop turns the whole layout into placed points, so the four untouched ones must come out
  // where the automatic layout had them, within half a pixel.
  for (std::size_t i = 0; i < 4; ++i) QVERIFY(Distance(drawing->PointPlace(i), before[i]) < 0.5);
  // All five points are listed after a single drag, not just the one that moved.
  QCOMPARE(drawing->PlacedPoints().size(), std::size_t{5});
  QVERIFY(!drawing->DrawnAsHouse());
  QCOMPARE(drawing->cursor().shape(), Qt::OpenHandCursor);

  // A larger drawing shows the same shape larger: every place moves by one scale per axis.
  const std::vector<QPointF> small = Places(drawing, 5);
  // Taken before the resize: the fractions must not change with the widget's size, only the pixels
  // derived from them.
  const std::vector<QPointF> fractions = drawing->PlacedPoints();
  drawing->resize(drawing->width() * 2, drawing->height() * 2);
  const std::vector<QPointF> large = Places(drawing, 5);
  QVERIFY(SamePlaces(drawing->PlacedPoints(), fractions));
  // Each scale comes from a pair of points that lie apart on that axis: 0 and 1 across, 0 and 2
  // upright. A pair level on the axis would divide by zero.
  const qreal scaleX = (large[1].x() - large[0].x()) / (small[1].x() - small[0].x());
  const qreal scaleY = (large[0].y() - large[2].y()) / (small[0].y() - small[2].y());
  // Twice the widget need not mean exactly twice the picture, so the test asks only for more than
  // 1.9 and then holds every point to the scale it measured.
  QVERIFY2(scaleX > 1.9 && scaleY > 1.9,
           qPrintable(QStringLiteral("%1 %2").arg(scaleX).arg(scaleY)));
  // Offsets are taken from point 0, so a fixed margin around the picture cancels out. With a scale
  // of 2.05, an offset of 100 pixels has to become 205.
  for (std::size_t i = 0; i < 5; ++i) {
    QVERIFY(std::abs((large[i].x() - large[0].x()) - scaleX * (small[i].x() - small[0].x())) <
            1e-6);
    QVERIFY(std::abs((large[i].y() - large[0].y()) - scaleY * (small[i].y() - small[0].y())) <
            1e-6);
  }
  // Doubling and then halving whole numbers gives the exact former size, so the places must return
  // without any drift.
  drawing->resize(drawing->width() / 2, drawing->height() / 2);
  QVERIFY(SamePlaces(Places(drawing, 5), small));
}

void PointPlacesTest::dropBeyondThePictureIsClamped() {
  TShownWindow window;
  SetCount(window.Find<QScrollBar>("ScrollBar1"), 4);
  Click(window.Find<QPushButton>("Button1"));
  TGraphDrawing* drawing = Drawing(window);
  const QRect inside = drawing->contentsRect();

  // The targets lie 40 pixels outside opposite corners, so both axes are clamped at both ends:
  // fractions run from 0 at the left and top to 1 at the right and bottom.
  Drag(drawing, 1, QPoint(inside.right() + 40, inside.bottom() + 40));
  Drag(drawing, 3, QPoint(inside.left() - 40, inside.top() - 40));
  QCOMPARE(drawing->PlacedPoints()[1], QPointF(1, 1));
  QCOMPARE(drawing->PlacedPoints()[3], QPointF(0, 0));
  // The marks stay whole inside the frame and above the play button.
  for (const std::size_t point : {std::size_t{1}, std::size_t{3}}) {
    const QPointF place = drawing->PointPlace(point);
    // Five pixels are kept free on every side of the place, so a mark of that radius is not cut
    // off by the frame.
    QVERIFY(inside.adjusted(5, 5, -5, -5).contains(place.toPoint()));
    QVERIFY(place.y() + 5 < drawing->PlayButton()->y());
  }
}

void PointPlacesTest::pressBesideThePointsMovesNothing() {
  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  TGraphDrawing* drawing = Drawing(window);
  const std::vector<QPointF> before = Places(drawing, 5);
  const QPoint beside = ((before[0] + before[3]) / 2).toPoint();
  QTest::mousePress(drawing, Qt::LeftButton, {}, beside);
  // The pointer moves while the button is held, so a press that had wrongly caught a point would
  // show up as a shifted place.
  QTest::mouseMove(drawing, beside + QPoint(30, 30));
  QTest::mouseRelease(drawing, Qt::LeftButton, {}, beside + QPoint(30, 30));
  QVERIFY(SamePlaces(Places(drawing, 5), before));
  QVERIFY(drawing->PlacedPoints().empty());
}

// `kept` says whether the hand-placed layout outlives the change. Creating with five points is
// listed although the count stays the same, to show that the layout is dropped by the action and
// not by a differing size.
void PointPlacesTest::placesBelongToTheGraph_data() {
  QTest::addColumn<QString>("change");
  QTest::addColumn<bool>("kept");
  QTest::newRow("solve") << "solve" << true;
  QTest::newRow("rename") << "rename" << true;
  QTest::newRow("connection saved") << "connection" << true;
  QTest::newRow("Create with as many points") << "create 5" << false;
  QTest::newRow("Create with another count") << "create 4" << false;
  QTest::newRow("preset") << "preset" << false;
}

void PointPlacesTest::placesBelongToTheGraph() {
  QFETCH(QString, change);
  QFETCH(bool, kept);

  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  TGraphDrawing* drawing = Drawing(window);
  const std::vector<QPointF> house = Places(drawing, 5);
  Drag(drawing, 4, (house[0] + QPointF(20, -20)).toPoint());
  // Both measures are recorded: the fractions show that the stored places survive, the pixels that
  // they are also drawn in the same spots.
  const std::vector<QPointF> placed = drawing->PlacedPoints();
  const std::vector<QPointF> moved = Places(drawing, 5);

  if (change == QLatin1String("solve")) {
    Click(window.Find<QPushButton>("Button3"));
    // Without a traced connection the solve would have had no effect, and the places would be
    // unchanged for the wrong reason.
    QVERIFY(!drawing->TracedConnections().empty());
  } else if (change == QLatin1String("rename")) {
    RenamePoint(window, 2, QStringLiteral("Giebel"));
  } else if (change == QLatin1String("connection")) {
    ClickLine(window.Find<QListView>("ListBox2"), 0);
    PasteText(window.Find<QLineEdit>("Edit7"), QStringLiteral("3"));
    Click(window.Find<QPushButton>("Button2"));
  } else if (change.startsWith(QLatin1String("create"))) {
    // The count is the last character of the row's text, so "create 4" gives 4; this reads single
    // digits only.
    SetCount(window.Find<QScrollBar>("ScrollBar1"), change.back().digitValue());
    Click(window.Find<QPushButton>("Button1"));
  } else {
    Click(window.Find<QPushButton>("Button5"));
  }

  if (kept) {
    QVERIFY(SamePlaces(drawing->PlacedPoints(), placed));
    QVERIFY(SamePlaces(Places(drawing, 5), moved));
    return;
  }
  QVERIFY(drawing->PlacedPoints().empty());
  if (change == QLatin1String("preset")) {
    QVERIFY(drawing->DrawnAsHouse());
    QVERIFY(SamePlaces(Places(drawing, 5), house));
  } else {
    // On a circle again: every point as far from the middle.
    const std::size_t count = window.Store.Points.size();
    QPointF middle;
    // The mean of points spaced evenly on a circle is its centre, so summing each place divided by
    // the count yields the middle without asking the drawing for it.
    for (const QPointF& place : Places(drawing, count)) middle += place / count;
    // Point 0 sets the radius, and the others may differ from it by less than half a pixel.
    const qreal radius = Distance(drawing->PointPlace(0), middle);
    for (const QPointF& place : Places(drawing, count)) {
      QVERIFY(std::abs(Distance(place, middle) - radius) < 0.5);
    }
  }
}

void PointPlacesTest::movingIsAChangeThatCanBeUndone() {
  const QString path = dir_.filePath("bewegt.graphml");
  TShownWindow window;
  TPathAnswers paths(*window.Form);
  Click(window.Find<QPushButton>("Button5"));
  paths.Answer(path);
  // Saving first gives the title a file name and marks the house layout as the unmodified state,
  // to which the later undo steps are compared.
  ChooseEntry(window, "Save1");
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – bewegt.graphml"));
  TGraphDrawing* drawing = Drawing(window);
  const std::vector<QPointF> house = Places(drawing, 5);

  Drag(drawing, 2, (house[2] + QPointF(-15, 10)).toPoint());
  // Recorded between the two drops, because this is the state that the first undo and the later
  // redo must each bring back.
  const std::vector<QPointF> placed = drawing->PlacedPoints();
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – bewegt.graphml *"));
  Drag(drawing, 3, (house[3] + QPointF(15, 10)).toPoint());

  // One step per drop, back to the house and forward again.
  ChooseEntry(window, "Undo1");
  QVERIFY(SamePlaces(drawing->PlacedPoints(), placed));
  ChooseEntry(window, "Undo1");
  QVERIFY(drawing->PlacedPoints().empty());
  QVERIFY(drawing->DrawnAsHouse());
  QVERIFY(SamePlaces(Places(drawing, 5), house));
  // Undoing both drops reaches the saved state again, so the modified mark has to vanish too.
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – bewegt.graphml"));
  ChooseEntry(window, "Redo1");
  QVERIFY(SamePlaces(drawing->PlacedPoints(), placed));
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – bewegt.graphml *"));
}

// `move` decides whether points are dragged before saving, `kept` whether the file carries places.
// They differ only for the graph text, where dragged places are lost on saving.
void PointPlacesTest::placesSurviveSaveAndOpen_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("move");
  QTest::addColumn<bool>("kept");
  QTest::newRow("GraphML, points moved") << "gezogen.graphml" << true << true;
  QTest::newRow("GraphML, automatic layout") << "rund.graphml" << false << false;
  QTest::newRow("graph text, which has no positions") << "gezogen.kfg" << true << false;
}

void PointPlacesTest::placesSurviveSaveAndOpen() {
  QFETCH(QString, name);
  QFETCH(bool, move);
  QFETCH(bool, kept);
  const QString path = dir_.filePath(name);

  std::vector<QPointF> placed;
  {
    // The saving window ends with this block, so whatever the second window shows can only have
    // come from the file.
    TShownWindow window;
    TPathAnswers paths(*window.Form);
    SetCount(window.Find<QScrollBar>("ScrollBar1"), 4);
    SetCount(window.Find<QScrollBar>("ScrollBar2"), 1);
    Click(window.Find<QPushButton>("Button1"));
    ClickLine(window.Find<QListView>("ListBox2"), 0);
    PasteText(window.Find<QLineEdit>("Edit3"), QStringLiteral("0"));
    PasteText(window.Find<QLineEdit>("Edit4"), QStringLiteral("2"));
    Click(window.Find<QPushButton>("Button2"));
    TGraphDrawing* drawing = Drawing(window);
    if (move) {
      Drag(drawing, 0, (drawing->PointPlace(0) + QPointF(-30, 17)).toPoint());
      Drag(drawing, 2, (drawing->PointPlace(2) + QPointF(21, -33)).toPoint());
    }
    // Stays empty when nothing was dragged.
    placed = drawing->PlacedPoints();
    paths.Answer(path);
    ChooseEntry(window, "Save1");
    QVERIFY(window.Boxes.Shown().isEmpty());
  }
  // The key for x stands in the file only if there are hand-placed points to keep; an automatic
  // layout is not written out.
  QCOMPARE(ReadFile(path).contains("attr.name=\"x\""), kept);

  TShownWindow window;
  // Another drawing's places, to see that the file's replace them or none remain.
  SetCount(window.Find<QScrollBar>("ScrollBar1"), 4);
  Click(window.Find<QPushButton>("Button1"));
  Drag(Drawing(window), 1, QPoint(20, 20));
  QVERIFY(window.Form->FileCommands().OpenFile(path));
  if (kept) {
    QVERIFY(SamePlaces(Drawing(window)->PlacedPoints(), placed));
  } else {
    QVERIFY(Drawing(window)->PlacedPoints().empty());
  }
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – ") + name);
}

void PointPlacesTest::fileWithPositionsOpensWithThem_data() {
  QTest::addColumn<QList<QPointF>>("positions");
  QTest::addColumn<QList<QPointF>>("places");
  // Positions that all lie between 0 and 1 are taken as they stand, even though they do not fill
  // the picture.
  QTest::newRow("fractions of the picture") << QList<QPointF>{{0.25, 0.5}, {0.75, 0.125}, {1, 1}}
                                            << QList<QPointF>{{0.25, 0.5}, {0.75, 0.125}, {1, 1}};
  // Both axes are divided by the larger extent and the shorter one is centred. Here x spans 400
  // and y spans 200, so y fills half the picture and starts at 0.25; the point (300, 250) becomes
  // 200/400 = 0.5 and 0.25 + 200/400 = 0.75.
  QTest::newRow("another program's pixels, wider than high")
      << QList<QPointF>{{100, 50}, {500, 50}, {300, 250}}
      << QList<QPointF>{{0, 0.25}, {1, 0.25}, {0.5, 0.75}};
  // The same rule with the axes swapped and negative values: x spans 100 of 200 and starts at
  // 0.25, so (60, 0) becomes 0.25 + 100/200 = 0.75 and 100/200 = 0.5.
  QTest::newRow("another program's pixels, higher than wide")
      << QList<QPointF>{{-40, -100}, {-40, 100}, {60, 0}}
      << QList<QPointF>{{0.25, 0}, {0.25, 1}, {0.75, 0.5}};
  QTest::newRow("no positions") << QList<QPointF>{} << QList<QPointF>{};
  // Positions that cannot be drawn leave the automatic layout.
  QTest::newRow("a position that is no number")
      << QList<QPointF>{{0.25, 0.5}, {qQNaN(), 0.125}, {1, 1}} << QList<QPointF>{};
  QTest::newRow("an infinite position")
      << QList<QPointF>{{0.25, 0.5}, {0.75, -qInf()}, {1, 1}} << QList<QPointF>{};
  // Each value is finite, but their distance of 2e308 exceeds the range of a double, so the extent
  // overflows to infinity.
  QTest::newRow("positions too far apart to scale")
      << QList<QPointF>{{-1e308, 0}, {1e308, 0}, {0, 1}} << QList<QPointF>{};
}

void PointPlacesTest::fileWithPositionsOpensWithThem() {
  QFETCH(QList<QPointF>, positions);
  QFETCH(QList<QPointF>, places);
  const QString path = dir_.filePath(QStringLiteral("dreieck.graphml"));
  WriteFile(path, TriangleGraphMl(positions));

  TShownWindow window;
  // The window starts with the five-point house, so the opened triangle has to replace a graph of
  // another size.
  Click(window.Find<QPushButton>("Button5"));
  QVERIFY(window.Form->FileCommands().OpenFile(path));
  // Unusable positions do not make the file fail: it opens without a message box, merely without
  // placed points.
  QVERIFY(window.Boxes.Shown().isEmpty());
  QVERIFY(SamePlaces(Drawing(window)->PlacedPoints(), {places.begin(), places.end()}));
  // Opening is no change.
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – dreieck.graphml"));
}

}  // namespace kantenfuchs::testing

// Supplies `main` and runs the class above. The moc file has to be included after it because a
// class with `Q_OBJECT` is defined in this source file and not in a header.
QTEST_MAIN(kantenfuchs::testing::PointPlacesTest)
#include "point_places_test.moc"
