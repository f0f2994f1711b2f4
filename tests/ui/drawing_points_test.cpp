// Points drawn as people expect: a click puts the point where it was clicked, anywhere in
// the white area of a wide or tall picture, and nothing else moves; the small drawing and
// the files keep such points; the selection ring covers no label, and a start or end point
// of odd degree shows its diamond beside the other marks.
#include <QCheckBox>
#include <QTemporaryDir>
#include <cmath>

#include "drawing/drawing_mode.h"
#include "drawing/graph_drawing.h"
#include "drawing/graph_drawing_sizes.h"
#include "drawing/picture_window.h"
#include "drawing_places.h"
#include "drawing_script.h"
#include "window_driver.h"

namespace kantenfuchs::testing {
namespace {

/// The picture window of `window`, in the drawing mode or not, resized to `size` (at least
/// its least size); nothing when it did not take that size.
TPictureWindow* DrawingOfSize(const TShownWindow& window, QSize size, bool drawingMode = true) {
  TPictureWindow* picture = OpenDrawing(window, drawingMode);
  size = size.expandedTo(picture->minimumSize());
  picture->resize(size);
  if (!QTest::qWaitFor([&] { return picture->size() == size; })) return nullptr;
  return picture;
}

/// Why `a` and `b` are not the same shape (one scale for both directions, any shift), or
/// an empty text when they are.
QString OtherShape(const std::vector<QPointF>& a, const std::vector<QPointF>& b) {
  if (a.size() != b.size() || a.size() < 2) return QStringLiteral("other counts");
  const qreal scale = Distance(b[1], b[0]) / Distance(a[1], a[0]);
  for (std::size_t i = 0; i < a.size(); ++i) {
    const QPointF expected = b[0] + (a[i] - a[0]) * scale;
    if (Distance(expected, b[i]) > 1.5) {
      return QStringLiteral("point %1 at (%2, %3), not (%4, %5)")
          .arg(i)
          .arg(b[i].x())
          .arg(b[i].y())
          .arg(expected.x())
          .arg(expected.y());
    }
  }
  return {};
}

/// The labels `drawing` writes: names, tags, lengths and step numbers.
std::vector<QRectF> LabelBoxes(const TGraphDrawing* drawing, std::size_t points,
                               std::size_t connections) {
  std::vector<QRectF> boxes;
  for (std::size_t i = 0; i < points; ++i) {
    boxes.push_back(drawing->NameBox(i));
    if (!drawing->TagBox(i).isEmpty()) boxes.push_back(drawing->TagBox(i));
  }
  for (std::size_t i = 0; i < connections; ++i) {
    if (!drawing->LengthBox(i).isEmpty()) boxes.push_back(drawing->LengthBox(i));
  }
  for (int k = 0; k < drawing->ShownStrokes(); ++k) {
    boxes.push_back(drawing->NumberBox(static_cast<std::size_t>(k)));
  }
  return boxes;
}

}  // namespace

class DrawingPointsTest : public QObject {
  Q_OBJECT

 private slots:
  void aClickPutsThePointWhereItWasClicked_data();
  void aClickPutsThePointWhereItWasClicked();
  void pointsBesideTheSquareShowInTheSmallDrawing();
  void pointsBesideTheSquareSurviveSaveAndOpen();
  void theSelectionRingCoversNoLabel_data();
  void theSelectionRingCoversNoLabel();
  void theOddMarkShowsBesideTheStartAndEnd();

 private:
  QTemporaryDir dir_;
};

void DrawingPointsTest::aClickPutsThePointWhereItWasClicked_data() {
  QTest::addColumn<QSize>("size");  // of the picture window
  QTest::addColumn<bool>("right");
  QTest::addColumn<bool>("bottom");
  for (const auto& [shape, size] :
       {std::pair{"wide", QSize(1300, 520)}, std::pair{"tall", QSize(0, 1100)}}) {
    for (const bool bottom : {false, true}) {
      for (const bool right : {false, true}) {
        QTest::newRow(
            qPrintable(QStringLiteral("%1 picture, %2 %3 corner")
                           .arg(QString::fromLatin1(shape),
                                bottom ? QStringLiteral("bottom") : QStringLiteral("top"),
                                right ? QStringLiteral("right") : QStringLiteral("left"))))
            << size << right << bottom;
      }
    }
  }
}

void DrawingPointsTest::aClickPutsThePointWhereItWasClicked() {
  QFETCH(QSize, size);
  QFETCH(bool, right);
  QFETCH(bool, bottom);
  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  TPictureWindow* picture = DrawingOfSize(window, size);
  QVERIFY(picture != nullptr);
  TGraphDrawing* drawing = picture->Drawing();
  // The white area is wider (or higher) than the square of the points' places.
  const QRectF area = drawing->PictureArea();
  const QRectF frame = drawing->PlacingFrame();
  QVERIFY(area.width() > frame.width() + 100 || area.height() > frame.height() + 100);

  // A few pixels inside the corner of the white area.
  const QPoint click(static_cast<int>(right ? area.right() - 4 : area.left() + 4),
                     static_cast<int>(bottom ? area.bottom() - 4 : area.top() + 4));
  const std::vector<QPointF> before = Places(drawing, 5);
  QTest::mouseClick(drawing, Qt::LeftButton, {}, click);
  QCOMPARE(window.Find<QListView>("ListBox1")->model()->rowCount(), 6);
  QVERIFY2(Distance(drawing->PointPlace(5), click) <= 1.5,
           qPrintable(QStringLiteral("put at (%1, %2)")
                          .arg(drawing->PointPlace(5).x())
                          .arg(drawing->PointPlace(5).y())));
  for (std::size_t i = 0; i < 5; ++i) {
    QVERIFY2(Distance(drawing->PointPlace(i), before[i]) < 0.5,
             qPrintable(QStringLiteral("point %1 moved").arg(i)));
  }
  // A second click beside the first: again under the mouse, and nothing moves.
  const std::vector<QPointF> six = Places(drawing, 6);
  const QPoint beside = click + QPoint(right ? -60 : 60, bottom ? -60 : 60);
  QTest::mouseClick(drawing, Qt::LeftButton, {}, beside);
  QVERIFY(Distance(drawing->PointPlace(6), beside) <= 1.5);
  for (std::size_t i = 0; i < 6; ++i) QVERIFY(Distance(drawing->PointPlace(i), six[i]) < 0.5);
}

void DrawingPointsTest::pointsBesideTheSquareShowInTheSmallDrawing() {
  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  TPictureWindow* picture = DrawingOfSize(window, QSize(1300, 520));
  QVERIFY(picture != nullptr);
  TGraphDrawing* drawing = picture->Drawing();
  const QRectF area = drawing->PictureArea();
  for (const QPointF corner :
       {area.topLeft() + QPointF(4, 4), area.topRight() + QPointF(-4, 4),
        area.bottomLeft() + QPointF(4, -4), area.bottomRight() + QPointF(-4, -4)}) {
    QTest::mouseClick(drawing, Qt::LeftButton, {}, corner.toPoint());
  }
  QCOMPARE(drawing->PlacedPoints().size(), std::size_t{9});
  // The places of the corners lie beside the square, left and right of it.
  QVERIFY(drawing->PlacedPoints()[5].x() < -0.2 && drawing->PlacedPoints()[6].x() > 1.2);

  // The small drawing shows every point, whole, in the same shape.
  const auto* small = window.Find<TGraphDrawing>("GraphDrawing");
  const QRectF smallArea = small->PictureArea();
  for (std::size_t i = 0; i < 9; ++i) {
    const QRectF mark = small->PointMark(i).boundingRect();
    QVERIFY2(smallArea.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(mark),
             qPrintable(QStringLiteral("point %1 leaves the small drawing").arg(i)));
  }
  const QString other = OtherShape(Places(drawing, 9), Places(small, 9));
  QVERIFY2(other.isEmpty(), qPrintable(other));

  // So does the picture, made narrow: the points move in, the shape stays.
  const QSize narrowSize = QSize(0, 1100).expandedTo(picture->minimumSize());
  picture->resize(narrowSize);
  QVERIFY(QTest::qWaitFor([&] { return picture->size() == narrowSize; }));
  const QRectF narrow = drawing->PictureArea();
  for (std::size_t i = 0; i < 9; ++i) {
    QVERIFY2(narrow.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(drawing->PointPlace(i)),
             qPrintable(QStringLiteral("point %1 leaves the narrow picture").arg(i)));
  }
  const QString narrowOther = OtherShape(Places(small, 9), Places(drawing, 9));
  QVERIFY2(narrowOther.isEmpty(), qPrintable(narrowOther));
}

void DrawingPointsTest::pointsBesideTheSquareSurviveSaveAndOpen() {
  const QString path = dir_.filePath(QStringLiteral("breit.graphml"));
  std::vector<QPointF> placed;
  {
    TShownWindow window;
    TPathAnswers paths(*window.Form);
    Click(window.Find<QPushButton>("Button5"));
    TPictureWindow* picture = DrawingOfSize(window, QSize(1300, 520));
    QVERIFY(picture != nullptr);
    const QRectF area = picture->Drawing()->PictureArea();
    QTest::mouseClick(picture->Drawing(), Qt::LeftButton, {},
                      (area.topLeft() + QPointF(4, 4)).toPoint());
    QTest::mouseClick(picture->Drawing(), Qt::LeftButton, {},
                      (area.bottomRight() + QPointF(-4, -4)).toPoint());
    placed = picture->Drawing()->PlacedPoints();
    QVERIFY(placed[5].x() < 0 && placed[6].x() > 1);
    paths.Answer(path);
    ChooseEntry(window, "Save1");
    QVERIFY(window.Boxes.Shown().isEmpty());
  }
  QVERIFY(ReadFile(path).contains("<data key=\"places\">square</data>"));

  TShownWindow window;
  QVERIFY(window.Form->FileCommands().OpenFile(path));
  const std::vector<QPointF> opened = window.Find<TGraphDrawing>("GraphDrawing")->PlacedPoints();
  QCOMPARE(opened.size(), placed.size());
  for (std::size_t i = 0; i < placed.size(); ++i) {
    QVERIFY2(Distance(opened[i], placed[i]) < 1e-9, qPrintable(QString::number(i)));
  }
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – breit.graphml"));
}

void DrawingPointsTest::theSelectionRingCoversNoLabel_data() {
  QTest::addColumn<QString>("example");  // empty for the preset
  QTest::addColumn<bool>("degrees");
  QTest::addColumn<bool>("lengths");
  QTest::newRow("the house") << QString() << false << false;
  QTest::newRow("the house with degrees and lengths") << QString() << true << true;
  QTest::newRow("the bridges with names")
      << QStringLiteral("Königsberger Brücken") << false << false;
  QTest::newRow("the bridges with degrees and lengths")
      << QStringLiteral("Königsberger Brücken") << true << true;
}

void DrawingPointsTest::theSelectionRingCoversNoLabel() {
  QFETCH(QString, example);
  QFETCH(bool, degrees);
  QFETCH(bool, lengths);
  TShownWindow window;
  if (example.isEmpty()) {
    Click(window.Find<QPushButton>("Button5"));
  } else {
    OpenExample(window, example);
  }
  TPictureWindow* picture = DrawingOfSize(window, QSize(1000, 700));
  QVERIFY(picture != nullptr);
  if (degrees) picture->Degrees()->click();
  if (lengths) picture->findChild<QCheckBox*>(QStringLiteral("PictureLengths"))->click();
  TGraphDrawing* drawing = picture->Drawing();
  QCOMPARE(drawing->DegreesShown(), degrees);
  QCOMPARE(drawing->LengthsShown(), lengths);
  const auto points =
      static_cast<std::size_t>(window.Find<QListView>("ListBox1")->model()->rowCount());
  const auto connections =
      static_cast<std::size_t>(window.Find<QListView>("ListBox2")->model()->rowCount());

  // Each point selected in turn, as a click on it does.
  for (std::size_t p = 0; p < points; ++p) {
    QTest::mouseClick(drawing, Qt::LeftButton, {}, drawing->PointPlace(p).toPoint());
    QCOMPARE(picture->Mode()->Selected(), std::optional(TDrawnItem{TDrawnItem::TKind::Point, p}));
    const QPainterPath ring = drawing->SelectionRing(p);
    // The ring lies round every other mark of the point.
    QVERIFY(ring.contains(drawing->PointMark(p).boundingRect()));
    for (const QRectF& box : LabelBoxes(drawing, points, connections)) {
      QVERIFY2(!ring.intersects(box),
               qPrintable(QStringLiteral("the ring of point %1 covers the label at (%2, %3)")
                              .arg(p)
                              .arg(box.x())
                              .arg(box.y())));
    }
  }
}

void DrawingPointsTest::theOddMarkShowsBesideTheStartAndEnd() {
  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  // The odd points are a and b as well, their tags written beside them.
  ChooseRow(window, "ComboBox1", 1);
  ChooseRow(window, "ComboBox2", 2);
  TPictureWindow* picture = DrawingOfSize(window, QSize(1000, 700), false);
  QVERIFY(picture != nullptr);
  TGraphDrawing* drawing = picture->Drawing();
  QCOMPARE(drawing->MarkedRouteEnds(), std::pair(0, 1));
  // The house's walks lead from one of its odd points to the other; all strokes shown.
  Play(window, picture, QStringLiteral("M 1; k F5"));
  picture->Degrees()->click();
  QCOMPARE(drawing->StrokeCount(), 8);
  drawing->ShowStrokes(8);
  const auto start = static_cast<std::size_t>(drawing->TracedStart());
  const std::size_t end = start == 0 ? 1 : 0;
  const qreal zoom = drawing->Zoom();
  QVERIFY(zoom > 1);

  for (const auto& [point, covered] :
       {std::pair{start, StartRingRadius}, std::pair{end, PointRadius + 0.6}}) {
    const QPolygonF odd = drawing->OddMark(point);
    QCOMPARE(odd.size(), 4);
    const QPointF at = drawing->PointPlace(point);
    // Its corners reach beyond the start's ring, or the end's filled mark...
    for (const QPointF& corner : odd) {
      QVERIFY2(Distance(corner, at) - OddMarkPen * zoom / 2 > covered * zoom + 1,
               qPrintable(QStringLiteral("point %1").arg(point)));
    }
    // ... its sides pass clear of the filled mark, and no label covers it.
    const qreal side = Distance((odd[0] + odd[1]) / 2, at) - OddMarkPen * zoom / 2;
    QVERIFY2(side > (PointRadius + 0.6) * zoom, qPrintable(QString::number(side / zoom)));
    QPainterPath diamond;
    diamond.addPolygon(odd);
    diamond.closeSubpath();
    for (const QRectF& box : LabelBoxes(drawing, 5, 8)) {
      QVERIFY2(!diamond.intersects(box.adjusted(-OddMarkPen * zoom / 2, -OddMarkPen * zoom / 2,
                                                OddMarkPen * zoom / 2, OddMarkPen * zoom / 2)),
               qPrintable(QStringLiteral("a label covers the diamond of point %1").arg(point)));
    }
  }
  // The even points carry none.
  QVERIFY(drawing->OddMark(2).isEmpty());
}

}  // namespace kantenfuchs::testing

QTEST_MAIN(kantenfuchs::testing::DrawingPointsTest)
#include "drawing_points_test.moc"
