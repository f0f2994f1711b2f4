// Where the drawings write their labels: for a table of graphs, in the small drawing and in
// the picture full screen, no name, tag, length or step number covers another label, a
// point's mark, an arrow or the stroke being explained, and every one lies in the picture.
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "drawing/graph_drawing.h"
#include "drawing/graph_drawing_sizes.h"
#include "drawing/label_placement.h"
#include "drawing/picture_window.h"
#include "window_driver.h"

namespace kantenfuchs::testing {
namespace {

/// A label as the drawing placed it, with what it says for the messages.
struct TShownLabel {
  QString What;
  QRectF Box;
};

std::vector<TShownLabel> ShownLabels(const TGraphDrawing& drawing, std::size_t points,
                                     std::size_t connections) {
  std::vector<TShownLabel> labels;
  for (std::size_t i = 0; i < points; ++i) {
    labels.push_back({QStringLiteral("name %1").arg(i), drawing.NameBox(i)});
    if (!drawing.TagBox(i).isEmpty()) {
      labels.push_back({QStringLiteral("tag %1").arg(i), drawing.TagBox(i)});
    }
  }
  for (std::size_t i = 0; i < connections; ++i) {
    if (!drawing.LengthBox(i).isEmpty()) {
      labels.push_back({QStringLiteral("length %1").arg(i), drawing.LengthBox(i)});
    }
  }
  for (int k = 0; k < drawing.ShownStrokes(); ++k) {
    labels.push_back(
        {QStringLiteral("number %1").arg(k + 1), drawing.NumberBox(static_cast<std::size_t>(k))});
  }
  return labels;
}

QString Shown(const QRectF& box) {
  return QStringLiteral("(%1,%2 %3x%4)")
      .arg(box.x(), 0, 'f', 1)
      .arg(box.y(), 0, 'f', 1)
      .arg(box.width(), 0, 'f', 1)
      .arg(box.height(), 0, 'f', 1);
}

/// Every way a label of `drawing` covers what it must not, and every mark that leaves the
/// picture; empty when none does.
QStringList Collisions(const TGraphDrawing& drawing, std::size_t points, std::size_t connections) {
  QStringList found;
  const std::vector<TShownLabel> labels = ShownLabels(drawing, points, connections);
  const QRectF frame = drawing.PictureArea();
  const QPainterPath current = drawing.CurrentStrokeArea();
  const QString currentNumber = QStringLiteral("number %1").arg(drawing.ShownStrokes());
  for (std::size_t a = 0; a < labels.size(); ++a) {
    const TShownLabel& label = labels[a];
    if (!frame.contains(label.Box)) found << label.What + QStringLiteral(" leaves the picture");
    for (std::size_t b = a + 1; b < labels.size(); ++b) {
      if (label.Box.intersects(labels[b].Box)) {
        found << label.What + QStringLiteral(" covers ") + labels[b].What + Shown(label.Box) +
                     Shown(labels[b].Box);
      }
    }
    for (std::size_t i = 0; i < points; ++i) {
      if (drawing.PointMark(i).intersects(label.Box)) {
        found << label.What + QStringLiteral(" covers the mark of point %1").arg(i);
      }
    }
    for (int k = 0; k < drawing.ShownStrokes(); ++k) {
      if (drawing.ArrowHead(static_cast<std::size_t>(k)).boundingRect().intersects(label.Box) &&
          QPolygonF(label.Box).intersects(drawing.ArrowHead(static_cast<std::size_t>(k)))) {
        found << label.What + QStringLiteral(" covers the arrow of stroke %1").arg(k + 1);
      }
    }
    // The stroke being explained carries its own number and nothing else.
    if (label.What != currentNumber && current.intersects(label.Box)) {
      found << label.What + QStringLiteral(" covers the current stroke");
    }
  }
  // The marks stay whole in the picture too, a start point's ring as well.
  for (std::size_t i = 0; i < points; ++i) {
    const QRectF mark = drawing.PointMark(i).boundingRect();
    if (!frame.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(mark)) {
      found << QStringLiteral("the mark of point %1 leaves the picture").arg(i) + Shown(mark);
    }
  }
  return found;
}

/// The preset solved with its first walk selected, in a picture window of 1920 x 1080;
/// nothing when the window did not take that size.
TGraphDrawing* FirstWalkOfThePresetAtFullScreen(const TShownWindow& window) {
  Click(window.Find<QPushButton>("Button5"));
  Click(window.Find<QPushButton>("Button3"));
  ClickLine(window.Find<QListView>("ListBox3"), 0);
  ChooseEntry(window, "Picture1");
  TPictureWindow* picture = window.Form->PictureWindow();
  picture->resize(1920, 1080);
  if (!QTest::qWaitFor([&] { return picture->size() == QSize(1920, 1080); })) return nullptr;
  return picture->Drawing();
}

}  // namespace

class DrawingLabelsTest : public QObject {
  Q_OBJECT

 private slots:
  void labelsCoverNothing_data();
  void labelsCoverNothing();
  void placementTakesTheFirstClearPlace();
  void placesAroundKeepTheGapFromTheMark_data();
  void placesAroundKeepTheGapFromTheMark();
  void placesAlongStartOnTheSideAsked_data();
  void placesAlongStartOnTheSideAsked();
  void currentArrowStandsOut();
  void currentNumberSitsEarlyOnItsStroke();
  void currentNumberIsPaintedOverTheOthers();
  void numbersFollowTheWalkShown();
};

void DrawingLabelsTest::labelsCoverNothing_data() {
  QTest::addColumn<QString>("graph");
  QTest::addColumn<bool>("lengths");
  QTest::addColumn<int>("strokes");  // shown in the picture; -1 for all
  for (const char* graph : {"house", "parallel", "near the frame", "route", "K5"}) {
    for (const int strokes : {-1, 1, 3}) {
      QTest::newRow(
          qPrintable(QStringLiteral("%1, %2 strokes")
                         .arg(QString::fromLatin1(graph))
                         .arg(strokes < 0 ? QStringLiteral("all") : QString::number(strokes))))
          << QString::fromLatin1(graph) << (QByteArray(graph) != "route") << strokes;
    }
  }
}

void DrawingLabelsTest::labelsCoverNothing() {
  QFETCH(QString, graph);
  QFETCH(bool, lengths);
  QFETCH(int, strokes);
  TShownWindow window;
  const auto solveFirstLine = [&window](const char* method) {
    Click(window.Find<QRadioButton>(method));
    Click(window.Find<QPushButton>("Button3"));
    ClickLine(window.Find<QListView>("ListBox3"), 0);
  };
  if (graph == QLatin1String("house")) {
    Click(window.Find<QPushButton>("Button5"));
    solveFirstLine("RadioButton1");
  } else if (graph == QLatin1String("parallel")) {
    // Three points joined by parallel and curved connections, each of its own length.
    BuildGraph(window, 3, {{0, 1}, {1, 0}, {0, 1}, {1, 2}, {2, 1}, {0, 2}, {2, 0}});
    for (int i = 0; i < 7; ++i) {
      ClickLine(window.Find<QListView>("ListBox2"), i);
      TypeText(window.Find<QLineEdit>("Edit7"), QString::number(10 * i + 3));
      Click(window.Find<QPushButton>("Button2"));
    }
    solveFirstLine("RadioButton1");
  } else if (graph == QLatin1String("near the frame")) {
    // Points on every edge and in every corner of the frame, with long names.
    BuildGraph(window, 8, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 0}, {0, 4}});
    for (int i = 0; i < 8; ++i) {
      ClickLine(window.Find<QListView>("ListBox1"), i);
      TypeText(window.Find<QLineEdit>("Edit5"), QStringLiteral("Rand%1").arg(i));
      Click(window.Find<QPushButton>("Button4"));
    }
    window.Find<TGraphDrawing>("GraphDrawing")
        ->PlacePoints({{0, 0}, {0.5, 0}, {1, 0}, {1, 0.5}, {1, 1}, {0.5, 1}, {0, 1}, {0, 0.5}});
    solveFirstLine("RadioButton2");
  } else if (graph == QLatin1String("route")) {
    Click(window.Find<QPushButton>("Button5"));
    ChooseRow(window, "ComboBox1", 1);
    ChooseRow(window, "ComboBox2", 5);
    Click(window.Find<QPushButton>("Button3"));
    ClickLine(window.Find<QListView>("ListBox3"), 0);
  } else {
    OpenExample(window, QStringLiteral("Vollständiger Graph K5"));
    solveFirstLine("RadioButton1");
  }
  const std::size_t points = window.Store.Points.size();
  const std::size_t connections = window.Store.Connections.size();
  QVERIFY(points > 0);

  auto* small = window.Find<TGraphDrawing>("GraphDrawing");
  QVERIFY(small->StrokeCount() > 0);
  const QStringList smallCollisions = Collisions(*small, points, connections);
  QVERIFY2(smallCollisions.isEmpty(), qPrintable(smallCollisions.join(QLatin1Char('\n'))));

  ChooseEntry(window, "Picture1");
  TPictureWindow* picture = window.Form->PictureWindow();
  picture->resize(1920, 1080);
  QTRY_COMPARE(picture->size(), QSize(1920, 1080));
  TGraphDrawing* big = picture->Drawing();
  if (lengths) picture->Lengths()->setChecked(true);
  big->ShowStrokes(strokes < 0 ? big->StrokeCount() : strokes);
  const QStringList bigCollisions = Collisions(*big, points, connections);
  QVERIFY2(bigCollisions.isEmpty(), qPrintable(bigCollisions.join(QLatin1Char('\n'))));
  if (graph == QLatin1String("route")) {
    QVERIFY(!big->TagBox(0).isEmpty());
    QVERIFY(!big->TagBox(4).isEmpty());
  }
}

void DrawingLabelsTest::placementTakesTheFirstClearPlace() {
  TLabelPlacement placement(QRectF(0, 0, 100, 100));
  QPainterPath mark;
  mark.addEllipse(QPointF(50, 50), 5, 5);
  placement.Keep(mark);
  const QSizeF size(10, 10);
  // The first place covers the mark, the second is clear.
  const std::vector<QPointF> around{{50, 50}, {70, 50}, {30, 50}};
  QCOMPARE(placement.Place(size, around), QRectF(65, 45, 10, 10));
  // Now the second covers the first label: the third is taken.
  QCOMPARE(placement.Place(size, around), QRectF(25, 45, 10, 10));
  // Nothing is clear: the place that covers least, moved inside the frame.
  const std::vector<QPointF> crowded{{50, 50}, {68, 50}, {104, 2}};
  QCOMPARE(placement.Place(size, crowded), QRectF(90, 0, 10, 10));
  // A line to keep off where possible: a place beside it is taken before one on it.
  QPainterPath line;
  line.addRect(QRectF(0, 80, 100, 2));
  placement.Prefer(line);
  const std::vector<QPointF> byTheLine{{50, 81}, {50, 70}};
  QCOMPARE(placement.Place(size, byTheLine, true), QRectF(45, 65, 10, 10));
  QCOMPARE(placement.Place(size, byTheLine, false), QRectF(45, 76, 10, 10));
}

void DrawingLabelsTest::placesAroundKeepTheGapFromTheMark_data() {
  QTest::addColumn<QSizeF>("size");
  QTest::addColumn<QPointF>("direction");
  // Boxes wider than tall and taller than wide, to each side of the mark; the direction
  // need not be of length 1.
  for (const auto& [shape, size] :
       {std::pair{"wide", QSizeF(40, 12)}, std::pair{"tall", QSizeF(8, 30)}}) {
    for (const auto& [side, direction] :
         {std::pair{"right", QPointF(1, 0)}, std::pair{"below", QPointF(0, 2)},
          std::pair{"left", QPointF(-3, 0)}, std::pair{"above", QPointF(0, -0.5)}}) {
      QTest::newRow(
          qPrintable(QStringLiteral("%1 box %2").arg(QLatin1String(shape), QLatin1String(side))))
          << size << direction;
    }
  }
}

void DrawingLabelsTest::placesAroundKeepTheGapFromTheMark() {
  QFETCH(QSizeF, size);
  QFETCH(QPointF, direction);
  const QPointF centre(200, 150);
  const qreal radius = 9;
  const qreal gap = 3;
  std::vector<QPointF> places;
  // A place that repeats the one before adds nothing; the others are all different.
  for (const QPointF& place : PlacesAround(centre, size, direction, radius, gap)) {
    if (places.empty() || place != places.back()) places.push_back(place);
  }
  // Eight places a turn, the second eight twice as far out.
  QCOMPARE(places.size(), std::size_t{16});
  // How far the box centred on `at` stays from the middle of the mark.
  const auto clearance = [&](QPointF at) {
    const QRectF box(at - QPointF(size.width() / 2, size.height() / 2), size);
    const qreal dx = std::max({box.left() - centre.x(), qreal{0}, centre.x() - box.right()});
    const qreal dy = std::max({box.top() - centre.y(), qreal{0}, centre.y() - box.bottom()});
    return std::hypot(dx, dy);
  };
  const QPointF unit = direction / std::hypot(direction.x(), direction.y());
  // The turn from `direction` of each place, in eighths: first straight on, then to either
  // side, last straight back.
  const std::array<int, 8> turns{0, 1, 1, 2, 2, 3, 3, 4};
  int turnsToOneSide = 0;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const qreal distance = (i < 8 ? 1 : 2) * (radius + gap);
    const QPointF apart = places[i] - centre;
    const QString where = QStringLiteral("place %1 at %2,%3").arg(i).arg(apart.x()).arg(apart.y());
    // Every box keeps the gap from the mark ...
    QVERIFY2(clearance(places[i]) >= distance - 1e-9,
             qPrintable(where + QStringLiteral(": %1").arg(clearance(places[i]))));
    // ... and one straight beside, above or below it keeps no more than that.
    if (std::abs(apart.x()) < 1e-9 || std::abs(apart.y()) < 1e-9) {
      QVERIFY2(std::abs(clearance(places[i]) - distance) < 1e-9,
               qPrintable(where + QStringLiteral(": %1").arg(clearance(places[i]))));
    }
    const qreal length = std::hypot(apart.x(), apart.y());
    const qreal cosine = std::clamp(QPointF::dotProduct(apart, unit) / length, qreal{-1}, qreal{1});
    const qreal turn = std::acos(cosine) / (std::numbers::pi / 4);
    QVERIFY2(std::abs(turn - turns[i % 8]) < 1e-6,
             qPrintable(where + QStringLiteral(": %1").arg(turn)));
    if (apart.x() * unit.y() - apart.y() * unit.x() > 1e-6) ++turnsToOneSide;
  }
  // The turns go to both sides alike.
  QCOMPARE(turnsToOneSide, 6);
}

void DrawingLabelsTest::placesAlongStartOnTheSideAsked_data() {
  QTest::addColumn<QPointF>("from");
  QTest::addColumn<QPointF>("to");
  QTest::addColumn<QPointF>("side");
  QTest::newRow("rightwards, above") << QPointF(10, 100) << QPointF(190, 100) << QPointF(0, -1);
  QTest::newRow("rightwards, below") << QPointF(10, 100) << QPointF(190, 100) << QPointF(0, 1);
  QTest::newRow("leftwards, above") << QPointF(190, 100) << QPointF(10, 100) << QPointF(0, -1);
  QTest::newRow("downwards, right") << QPointF(100, 10) << QPointF(100, 190) << QPointF(1, 0);
  QTest::newRow("upwards, right") << QPointF(100, 190) << QPointF(100, 10) << QPointF(1, 0);
  QTest::newRow("slanting, below left") << QPointF(20, 20) << QPointF(180, 140) << QPointF(-1, 1);
  QTest::newRow("slanting, above right") << QPointF(20, 20) << QPointF(180, 140) << QPointF(1, -1);
}

void DrawingLabelsTest::placesAlongStartOnTheSideAsked() {
  QFETCH(QPointF, from);
  QFETCH(QPointF, to);
  QFETCH(QPointF, side);
  QPainterPath path(from);
  path.lineTo(to);
  const QSizeF size(24, 10);
  const qreal gap = 4;
  const std::array<qreal, 2> along{0.5, 0.25};
  const QPointF unit = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
  const QPointF normal(-unit.y(), unit.x());
  // How far the box centred on `at` stays from the line on the side of `towards`: the
  // distance of its corner nearest the line, negative where it crosses the line.
  const auto clearance = [&](QPointF at, QPointF towards) {
    const QRectF box(at - QPointF(size.width() / 2, size.height() / 2), size);
    qreal least = std::numeric_limits<qreal>::infinity();
    for (const QPointF& corner :
         {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
      least = std::min(least, QPointF::dotProduct(corner - from, towards));
    }
    return least;
  };
  const QPointF preferred = QPointF::dotProduct(normal, side) > 0 ? normal : -normal;

  for (const bool onThePath : {true, false}) {
    const std::vector<QPointF> places = PlacesAlong(path, size, along, side, gap, onThePath);
    QCOMPARE(places.size(), onThePath ? std::size_t{10} : std::size_t{8});
    std::size_t next = 0;
    for (const qreal distance : {gap, 2.5 * gap}) {
      for (const qreal part : along) {
        const QPointF at = from + (to - from) * part;
        const QString where = QStringLiteral("%1 along, %2 away").arg(part).arg(distance);
        if (onThePath && distance == gap) {
          QVERIFY2(std::hypot(places[next].x() - at.x(), places[next].y() - at.y()) < 1e-6,
                   qPrintable(where));
          ++next;
        }
        // First on the side asked for, then on the other, each `distance` clear of the line
        // beside the same point of it.
        for (const QPointF& towards : {preferred, -preferred}) {
          const QPointF place = places[next++];
          QVERIFY2(std::abs(clearance(place, towards) - distance) < 1e-6,
                   qPrintable(where + QStringLiteral(": %1").arg(clearance(place, towards))));
          QVERIFY2(std::abs(QPointF::dotProduct(place - at, unit)) < 1e-6, qPrintable(where));
        }
      }
    }
  }
}

void DrawingLabelsTest::currentArrowStandsOut() {
  TShownWindow window;
  TGraphDrawing* big = FirstWalkOfThePresetAtFullScreen(window);
  if (big == nullptr) QFAIL("the picture window did not take the size of a full screen");
  big->ShowStrokes(3);
  const QRectF older = big->ArrowHead(0).boundingRect();
  const QRectF current = big->ArrowHead(2).boundingRect();
  QVERIFY2(
      std::max(current.width(), current.height()) >= 1.5 * std::max(older.width(), older.height()),
      qPrintable(QStringLiteral("%1 %2").arg(Shown(current), Shown(older))));
  // At full screen an arrow a finger wide.
  QVERIFY(std::max(current.width(), current.height()) >= 40);
  QVERIFY(big->CurrentStrokeArea().contains(current.center()));
}

void DrawingLabelsTest::currentNumberSitsEarlyOnItsStroke() {
  // In a picture of 1920 x 1080 there is room: the number of the stroke being explained sits
  // on it before its middle, in the direction it is walked, whichever way its line runs.
  TShownWindow window;
  TGraphDrawing* big = FirstWalkOfThePresetAtFullScreen(window);
  if (big == nullptr) QFAIL("the picture window did not take the size of a full screen");
  const std::vector<std::int32_t> walk = big->TracedConnections();
  QCOMPARE(walk.size(), std::size_t{8});
  const auto distance = [](QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
  };
  std::int32_t from = big->TracedStart();
  int againstTheLine = 0;
  for (std::size_t k = 0; k < walk.size(); ++k) {
    const auto line = static_cast<std::size_t>(walk[k]);
    const TConnection& connection = window.Store.Connections[line];
    const std::int32_t to =
        connection.FromPoint == from ? connection.ToPoint : connection.FromPoint;
    if (from > to) ++againstTheLine;  // its line runs from the lower-numbered end
    big->ShowStrokes(static_cast<int>(k) + 1);
    const QPointF number = big->NumberBox(k).center();
    qreal offTheLine = std::numeric_limits<qreal>::infinity();
    for (int i = 0; i <= 400; ++i) {
      offTheLine =
          std::min(offTheLine, distance(number, big->LinePath(line).pointAtPercent(i / 400.0)));
    }
    const QPointF start = big->PointPlace(static_cast<std::size_t>(from));
    const QPointF end = big->PointPlace(static_cast<std::size_t>(to));
    QVERIFY2(offTheLine < 2,
             qPrintable(QStringLiteral("stroke %1: %2").arg(k + 1).arg(offTheLine)));
    QVERIFY2(distance(number, start) < 0.49 * distance(start, end),
             qPrintable(QStringLiteral("stroke %1: %2 of %3")
                            .arg(k + 1)
                            .arg(distance(number, start))
                            .arg(distance(start, end))));
    from = to;
  }
  QVERIFY(againstTheLine > 0);
}

void DrawingLabelsTest::currentNumberIsPaintedOverTheOthers() {
  // Two points close together, joined twelve times: the numbers cannot all keep clear of
  // each other. Where the number of the stroke being explained meets an older one, it is
  // the one seen.
  TShownWindow window;
  TEnds ends;
  for (int i = 0; i < 12; ++i) ends.push_back(i % 2 == 0 ? qMakePair(0, 1) : qMakePair(1, 0));
  BuildGraph(window, 2, ends);
  Click(window.Find<QRadioButton>("RadioButton1"));
  Click(window.Find<QPushButton>("Button3"));
  ClickLine(window.Find<QListView>("ListBox3"), 0);
  ChooseEntry(window, "Picture1");
  TPictureWindow* picture = window.Form->PictureWindow();
  picture->resize(700, 420);
  QTRY_COMPARE(picture->size(), QSize(700, 420));
  TGraphDrawing* big = picture->Drawing();
  big->PlacePoints({{0.475, 0.5}, {0.525, 0.5}});
  // A number's badge as painted, a pixel inside its edge.
  const auto badge = [big](std::size_t k) {
    const QRectF box = big->NumberBox(k).adjusted(1, 1, -1, -1);
    QPainterPath path;
    path.addRoundedRect(box, box.height() / 2, box.height() / 2);
    return path;
  };
  int shared = 0;
  for (int shown = 2; shown <= big->StrokeCount(); ++shown) {
    big->ShowStrokes(shown);
    const QImage image = big->grab().toImage();
    const auto current = static_cast<std::size_t>(shown - 1);
    for (std::size_t older = 0; older < current; ++older) {
      const QPainterPath both = badge(current).intersected(badge(older));
      const QRect pixels = both.boundingRect().toAlignedRect();
      for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
          if (!both.contains(QPointF(x + 0.5, y + 0.5))) continue;
          ++shared;
          QVERIFY2(image.pixelColor(x, y) != TraceColour,
                   qPrintable(QStringLiteral("step %1: number %2 over number %3 at %4,%5")
                                  .arg(shown)
                                  .arg(older + 1)
                                  .arg(shown)
                                  .arg(x)
                                  .arg(y)));
        }
      }
    }
  }
  // The numbers did meet.
  QVERIFY2(shared >= 50, qPrintable(QString::number(shared)));
}

void DrawingLabelsTest::numbersFollowTheWalkShown() {
  // The numbers of a walk are placed for it, also where another walk of as many strokes was
  // shown before it.
  const auto numberBoxes = [](const TShownWindow& window) {
    const auto* small = window.Find<TGraphDrawing>("GraphDrawing");
    std::vector<QRectF> boxes;
    for (int k = 0; k < small->ShownStrokes(); ++k) {
      boxes.push_back(small->NumberBox(static_cast<std::size_t>(k)));
    }
    return boxes;
  };
  std::vector<QRectF> second;
  {
    TShownWindow window;
    Click(window.Find<QPushButton>("Button5"));
    Click(window.Find<QPushButton>("Button3"));
    ClickLine(window.Find<QListView>("ListBox3"), 1);
    second = numberBoxes(window);
  }
  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  Click(window.Find<QPushButton>("Button3"));
  ClickLine(window.Find<QListView>("ListBox3"), 0);
  const std::vector<QRectF> first = numberBoxes(window);
  QCOMPARE(first.size(), second.size());
  QVERIFY(first != second);
  ClickLine(window.Find<QListView>("ListBox3"), 1);
  QCOMPARE(numberBoxes(window), second);
}

}  // namespace kantenfuchs::testing

QTEST_MAIN(kantenfuchs::testing::DrawingLabelsTest)
#include "drawing_labels_test.moc"
