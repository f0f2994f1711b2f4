// The picture window: opened from the menu, the button beside play and a double-click; it
// shows what the small drawing shows, steps through the traced walk by its controls and
// keys for every method, grows with the screen without leaving its frame, writes lengths,
// moves points in both drawings, saves, prints and names its controls for screen readers.
#include "drawing/picture_window.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <cmath>

#include "document/file_commands.h"
#include "drawing/graph_drawing.h"
#include "drawing/graph_drawing_sizes.h"
#include "window_driver.h"

namespace kantenfuchs::testing {
namespace {

TGraphDrawing* Small(const TShownWindow& window) {
  return window.Find<TGraphDrawing>("GraphDrawing");
}

/// Opens the picture window by its menu entry and waits until it has the keys.
TPictureWindow* OpenPicture(const TShownWindow& window) {
  ChooseEntry(window, "Picture1");
  TPictureWindow* picture = window.Form->PictureWindow();
  if (picture == nullptr) qFatal("the menu entry opened no picture window");
  // The offscreen platform leaves the first window active; a window manager would not.
  QApplication::setActiveWindow(picture);
  if (!QTest::qWaitForWindowActive(picture)) qWarning("the picture window did not become active");
  return picture;
}

/// The preset solved by `method`, line `line` of the solution list selected.
void SolvePreset(const TShownWindow& window, const char* method, int line) {
  Click(window.Find<QPushButton>("Button5"));
  if (QLatin1String(method) == QLatin1String("RadioButton3")) {
    // Routes from point 0 to point 4; entry 0 of a choice is "none".
    ChooseRow(window, "ComboBox1", 1);
    ChooseRow(window, "ComboBox2", 5);
  } else {
    Click(window.Find<QRadioButton>(method));
  }
  Click(window.Find<QPushButton>("Button3"));
  ClickLine(window.Find<QListView>("ListBox3"), line);
}

QString Description(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible != nullptr ? accessible->text(QAccessible::Description) : QString();
}

/// Whether the first `count` points of `a` and `b` form one shape: every distance between
/// two of them in the same ratio to the distance between points 0 and 1.
bool SameShape(const TGraphDrawing* a, const TGraphDrawing* b, std::size_t count) {
  const auto distance = [](const TGraphDrawing* drawing, std::size_t i, std::size_t j) {
    const QPointF apart = drawing->PointPlace(i) - drawing->PointPlace(j);
    return std::hypot(apart.x(), apart.y());
  };
  const qreal unitA = distance(a, 0, 1);
  const qreal unitB = distance(b, 0, 1);
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t j = i + 1; j < count; ++j) {
      const qreal ratio = (distance(a, i, j) / unitA) / (distance(b, i, j) / unitB);
      if (std::abs(ratio - 1) > 0.01) {
        qWarning("points %zu and %zu: %g", i, j, ratio);
        return false;
      }
    }
  }
  return true;
}

QString AccessibleName(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

/// The rows spanned by pixels of `colour` inside `box` of `image`: how tall a text is drawn.
int InkHeight(const QImage& image, const QRect& box, QColor colour) {
  int top = -1;
  int bottom = -1;
  for (int y = std::max(box.top(), 0); y <= std::min(box.bottom(), image.height() - 1); ++y) {
    for (int x = std::max(box.left(), 0); x <= std::min(box.right(), image.width() - 1); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
              std::abs(pixel.blue() - colour.blue()) <
          60) {
        if (top < 0) top = y;
        bottom = y;
        break;
      }
    }
  }
  return top < 0 ? 0 : bottom - top + 1;
}

}  // namespace

class PictureWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void opensFromTheWindow_data();
  void opensFromTheWindow();
  void stepsByKeys_data();
  void stepsByKeys();
  void stepsEveryMethod_data();
  void stepsEveryMethod();
  void playsToTheEndAndPauses();
  void playingStopsWithTheLastStroke();
  void followsTheSmallDrawing();
  void sameConnectionsFromTheOtherStartAreAnotherWalk();
  void draggedPointMovesInBothDrawings();
  void growsWithTheWindowInsideItsFrame_data();
  void growsWithTheWindowInsideItsFrame();
  void marksTheStartAndTheCurrentStroke();
  void writesLengthsOnTheConnections();
  void focusedControlsKeepTheirKeys();
  void fullScreenAndEscape();
  void savesAtWindowSizeOrLarger();
  void prints();
  void controlsGrowWithTheWindow_data();
  void controlsGrowWithTheWindow();
  void printsTheWayThePictureIsTurned_data();
  void printsTheWayThePictureIsTurned();
  void keepsTheKeyboardAfterItsDialogs_data();
  void keepsTheKeyboardAfterItsDialogs();
  void saveKeysOfThePicture_data();
  void saveKeysOfThePicture();
  void controlsHaveAccessibleNames();
};

void PictureWindowTest::opensFromTheWindow_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("menu shortcut") << "shortcut";
  QTest::newRow("button beside play") << "button";
  QTest::newRow("double-click on the drawing") << "double-click";
}

void PictureWindowTest::opensFromTheWindow() {
  QFETCH(QString, how);
  TShownWindow window;
  QVERIFY(!Small(window)->PictureButton()->isEnabled());  // nothing to show yet
  SolvePreset(window, "RadioButton1", 5);
  QCOMPARE(window.Form->PictureWindow(), nullptr);

  TGraphDrawing* small = Small(window);
  if (how == QLatin1String("shortcut")) {
    QTest::keyClick(window.Form.get(), Qt::Key_B, Qt::ControlModifier);
  } else if (how == QLatin1String("button")) {
    Click(small->PictureButton());
  } else {
    QTest::mouseDClick(small, Qt::LeftButton, {}, QPoint(8, 8));
  }
  TPictureWindow* picture = window.Form->PictureWindow();
  QVERIFY(picture != nullptr);
  QVERIFY(picture->isVisible());
  QCOMPARE(picture->windowTitle(), QStringLiteral("Bild"));
  TGraphDrawing* big = picture->Drawing();
  QCOMPARE(big->TracedConnections(), small->TracedConnections());
  QCOMPARE(big->TracedStart(), small->TracedStart());
  QVERIFY(big->DrawnAsHouse());
  QCOMPARE(big->ShownStrokes(), 8);
  QCOMPARE(picture->Counter()->text(), QStringLiteral("Schritt 8 von 8"));

  // Asked again, the same window comes back.
  ChooseEntry(window, "Picture1");
  QCOMPARE(window.Form->PictureWindow(), picture);
}

void PictureWindowTest::stepsByKeys_data() {
  QTest::addColumn<QList<int>>("keys");
  QTest::addColumn<int>("shown");
  QTest::addColumn<QString>("step");
  // The first edge walk of the preset, 0 1 2 0 3 2 4 3 1 over the connections
  // 0 3 1 2 5 6 7 4; a walk is shown whole when selected.
  QTest::newRow("selected") << QList<int>{} << 8 << "Schritt 8 von 8: 3 => 1 über Verbindung 4";
  QTest::newRow("Home") << QList<int>{Qt::Key_Home} << 0 << "Schritt 0 von 8: Start bei 0";
  QTest::newRow("Home, Right three times")
      << QList<int>{Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << 3
      << "Schritt 3 von 8: 2 => 0 über Verbindung 1";
  QTest::newRow("Left twice") << QList<int>{Qt::Key_Left, Qt::Key_Left} << 6
                              << "Schritt 6 von 8: 2 => 4 über Verbindung 6";
  QTest::newRow("Left at the start stays")
      << QList<int>{Qt::Key_Home, Qt::Key_Left} << 0 << "Schritt 0 von 8: Start bei 0";
  QTest::newRow("Right at the end stays")
      << QList<int>{Qt::Key_Right} << 8 << "Schritt 8 von 8: 3 => 1 über Verbindung 4";
  QTest::newRow("Home, End") << QList<int>{Qt::Key_Home, Qt::Key_End} << 8
                             << "Schritt 8 von 8: 3 => 1 über Verbindung 4";
  QTest::newRow("Home, Right, Home") << QList<int>{Qt::Key_Home, Qt::Key_Right, Qt::Key_Home} << 0
                                     << "Schritt 0 von 8: Start bei 0";
}

void PictureWindowTest::stepsByKeys() {
  QFETCH(QList<int>, keys);
  QFETCH(int, shown);
  QFETCH(QString, step);
  TShownWindow window;
  SolvePreset(window, "RadioButton1", 0);
  TPictureWindow* picture = OpenPicture(window);
  for (const int key : keys) QTest::keyClick(picture, static_cast<Qt::Key>(key));

  TGraphDrawing* big = picture->Drawing();
  QCOMPARE(big->ShownStrokes(), shown);
  QCOMPARE(picture->Counter()->text(), QStringLiteral("Schritt %1 von 8").arg(shown));
  QCOMPARE(big->StepText(), step);
  QVERIFY2(Description(big).startsWith(step + QStringLiteral(". ")), qPrintable(Description(big)));
  QCOMPARE(picture->PreviousAction()->isEnabled(), shown > 0);
  QCOMPARE(picture->FirstAction()->isEnabled(), shown > 0);
  QCOMPARE(picture->NextAction()->isEnabled(), shown < 8);
  QCOMPARE(picture->LastAction()->isEnabled(), shown < 8);
  // The small drawing keeps showing the whole walk.
  QCOMPARE(Small(window)->ShownStrokes(), 8);
}

void PictureWindowTest::stepsEveryMethod_data() {
  QTest::addColumn<QString>("method");
  QTest::addColumn<int>("line");
  QTest::addColumn<int>("strokes");
  QTest::newRow("edge walk, last line") << "RadioButton1" << 87 << 8;
  QTest::newRow("point walk") << "RadioButton2" << 7 << 4;
  QTest::newRow("route from 0 to 4") << "RadioButton3" << 1 << -1;
}

void PictureWindowTest::stepsEveryMethod() {
  QFETCH(QString, method);
  QFETCH(int, line);
  QFETCH(int, strokes);
  TShownWindow window;
  SolvePreset(window, method.toLatin1().constData(), line);
  const std::vector<std::int32_t> connections = Small(window)->TracedConnections();
  QVERIFY(!connections.empty());
  if (strokes >= 0) QCOMPARE(static_cast<int>(connections.size()), strokes);
  const auto count = static_cast<int>(connections.size());

  TPictureWindow* picture = OpenPicture(window);
  TGraphDrawing* big = picture->Drawing();
  QCOMPARE(big->MarkedRouteEnds(), Small(window)->MarkedRouteEnds());
  QTest::keyClick(picture, Qt::Key_Home);
  // Each step adds the walk's next connection, named in the description.
  for (int k = 1; k <= count; ++k) {
    QTest::keyClick(picture, Qt::Key_Right);
    QCOMPARE(big->ShownStrokes(), k);
    QCOMPARE(picture->Counter()->text(), QStringLiteral("Schritt %1 von %2").arg(k).arg(count));
    QVERIFY2(big->StepText().endsWith(QStringLiteral(" über Verbindung %1")
                                          .arg(connections[static_cast<std::size_t>(k - 1)])),
             qPrintable(big->StepText()));
  }
  for (int k = count - 1; k >= 0; --k) {
    QTest::keyClick(picture, Qt::Key_Left);
    QCOMPARE(big->ShownStrokes(), k);
  }
}

void PictureWindowTest::playsToTheEndAndPauses() {
  TShownWindow window;
  SolvePreset(window, "RadioButton1", 0);
  TPictureWindow* picture = OpenPicture(window);
  TGraphDrawing* big = picture->Drawing();
  picture->Speed()->setValue(TPictureWindow::FastestSpeed);
  QCOMPARE(big->StrokeInterval(), 10000 / TPictureWindow::FastestSpeed);

  // Played from the end, the walk starts over and runs to its end, one stroke at a time.
  QTest::keyClick(picture, Qt::Key_Space);
  QVERIFY(big->IsPlaying());
  QCOMPARE(picture->PlayAction()->text(), QStringLiteral("Anhalten"));
  QList<int> seen{big->ShownStrokes()};
  QElapsedTimer clock;
  clock.start();
  while (big->IsPlaying() && clock.elapsed() < 20 * big->StrokeInterval()) {
    QTest::qWait(5);
    if (big->ShownStrokes() != seen.last()) seen << big->ShownStrokes();
  }
  QCOMPARE(seen, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  QVERIFY(!big->IsPlaying());
  QCOMPARE(picture->PlayAction()->text(), QStringLiteral("Abspielen"));
  QCOMPARE(picture->Counter()->text(), QStringLiteral("Schritt 8 von 8"));

  // Paused, it keeps the strokes it shows; played again, it goes on from there.
  picture->Speed()->setValue(TPictureWindow::SlowestSpeed);
  QTest::keyClick(picture, Qt::Key_Home);
  QTest::keyClick(picture, Qt::Key_Right);
  QTest::keyClick(picture, Qt::Key_Right);
  QTest::keyClick(picture, Qt::Key_Space);
  QVERIFY(big->IsPlaying());
  QTest::keyClick(picture, Qt::Key_Space);
  QVERIFY(!big->IsPlaying());
  QCOMPARE(big->ShownStrokes(), 2);
  picture->Speed()->setValue(TPictureWindow::FastestSpeed);
  QTest::keyClick(picture, Qt::Key_Space);
  QTRY_COMPARE_WITH_TIMEOUT(big->ShownStrokes(), 3, 2000);
  QTest::keyClick(picture, Qt::Key_Left);  // a step stops the play
  QVERIFY(!big->IsPlaying());
  QCOMPARE(big->ShownStrokes(), 2);
}

// The stroke that completes the walk ends the play: it is shown as the play stops, not
// a stroke's time before.
void PictureWindowTest::playingStopsWithTheLastStroke() {
  TShownWindow window;
  SolvePreset(window, "RadioButton1", 0);
  TPictureWindow* picture = OpenPicture(window);
  TGraphDrawing* big = picture->Drawing();
  picture->Speed()->setValue(TPictureWindow::FastestSpeed);
  QList<QPair<int, bool>> states;  // strokes shown and playing, at each change
  QObject listener;
  connect(big, &TGraphDrawing::StrokesChanged, &listener,
          [&] { states << qMakePair(big->ShownStrokes(), big->IsPlaying()); });

  QTest::keyClick(picture, Qt::Key_Space);
  QTRY_VERIFY_WITH_TIMEOUT(!big->IsPlaying(), 5000);
  QList<QPair<int, bool>> expected;
  for (int k = 0; k < 8; ++k) expected << qMakePair(k, true);
  expected << qMakePair(8, false);
  QCOMPARE(states, expected);
  QCOMPARE(picture->PlayAction()->text(), QStringLiteral("Abspielen"));
  QCOMPARE(picture->Counter()->text(), QStringLiteral("Schritt 8 von 8"));
}

void PictureWindowTest::followsTheSmallDrawing() {
  TShownWindow window;
  SolvePreset(window, "RadioButton1", 0);
  TPictureWindow* picture = OpenPicture(window);
  TGraphDrawing* big = picture->Drawing();
  QTest::keyClick(picture, Qt::Key_Home);

  // Another line: the picture shows it whole.
  ClickLine(window.Find<QListView>("ListBox3"), 87);
  QCOMPARE(big->TracedConnections(), Small(window)->TracedConnections());
  QCOMPARE(big->ShownStrokes(), 8);
  // A renamed point is renamed in the picture, and the steps name it.
  QTest::keyClick(picture, Qt::Key_Home);
  window.Form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window.Form.get()));
  ClickLine(window.Find<QListView>("ListBox1"), 1);
  PasteText(window.Find<QLineEdit>("Edit5"), QStringLiteral("Dach"));
  Click(window.Find<QPushButton>("Button4"));
  // The graph is another now: the picture shows the new name and no walk of the old graph.
  QCOMPARE(big->ShownName(1), QStringLiteral("Dach"));
  QCOMPARE(big->StrokeCount(), 0);
  // Undone, the graph is the one solved, and line 87 is traced again: 1 3 4 2 3 0 2 1 0,
  // its last step over connection 0.
  ChooseEntry(window, "Undo1");
  QCOMPARE(big->StepText(), QStringLiteral("Schritt 8 von 8: 1 => 0 über Verbindung 0"));
  // "Create" leaves nothing to step through.
  Click(window.Find<QPushButton>("Button1"));
  QCOMPARE(big->StrokeCount(), 0);
  QCOMPARE(picture->Counter()->text(), QStringLiteral("Kein Weg"));
  QVERIFY(!picture->PlayAction()->isEnabled());
  QVERIFY(!picture->NextAction()->isEnabled());
}

// A walk is its start and its connections: the same connections from the other start are
// another walk, shown whole with its own steps.
void PictureWindowTest::sameConnectionsFromTheOtherStartAreAnotherWalk() {
  TShownWindow window;
  ShowDrawingTestGraph(window, QStringLiteral("parallel"));  // line 0: from 0 over 0 to 5
  TPictureWindow* picture = OpenPicture(window);
  TGraphDrawing* big = picture->Drawing();
  const std::vector<std::int32_t> connections{0, 1, 2, 3, 4, 5};
  QCOMPARE(big->TracedConnections(), connections);
  QCOMPARE(big->TracedStart(), 0);
  QTest::keyClick(picture, Qt::Key_Home);
  QTest::keyClick(picture, Qt::Key_Right);
  QCOMPARE(picture->Counter()->text(), QStringLiteral("Schritt 1 von 6"));

  // 6! walks start at point 0; line 720, the first from point 1, takes the same connections
  // in the same order.
  ClickLine(window.Find<QListView>("ListBox3"), 720);
  QCOMPARE(Small(window)->TracedStart(), 1);
  QCOMPARE(Small(window)->TracedConnections(), connections);
  QCOMPARE(big->TracedStart(), 1);
  QCOMPARE(big->TracedConnections(), connections);
  QCOMPARE(big->ShownStrokes(), 6);
  QCOMPARE(picture->Counter()->text(), QStringLiteral("Schritt 6 von 6"));
  QCOMPARE(big->StepText(), QStringLiteral("Schritt 6 von 6: 0 => 1 über Verbindung 5"));
  QTest::keyClick(picture, Qt::Key_Home);
  QCOMPARE(big->StepText(), QStringLiteral("Schritt 0 von 6: Start bei 1"));
}

void PictureWindowTest::draggedPointMovesInBothDrawings() {
  TShownWindow window;
  SolvePreset(window, "RadioButton1", 0);
  TPictureWindow* picture = OpenPicture(window);
  picture->resize(900, 700);
  TGraphDrawing* big = picture->Drawing();
  QTest::keyClick(picture, Qt::Key_Home);
  QTest::keyClick(picture, Qt::Key_Right);

  const QPoint from = big->PointPlace(4).toPoint();
  const QPoint to = big->PlacingFrame().topLeft().toPoint() + QPoint(40, 40);
  QTest::mousePress(big, Qt::LeftButton, {}, from);
  QTest::mouseMove(big, (from + to) / 2);
  QTest::mouseMove(big, to);
  QTest::mouseRelease(big, Qt::LeftButton, {}, to);

  // Both drawings keep the same places, as fractions of their frames; the step stays.
  TGraphDrawing* small = Small(window);
  QCOMPARE(small->PlacedPoints().size(), std::size_t{5});
  QCOMPARE(small->PlacedPoints(), big->PlacedPoints());
  QVERIFY(!small->DrawnAsHouse());
  QCOMPARE(big->ShownStrokes(), 1);
  QVERIFY(std::hypot(big->PointPlace(4).x() - to.x(), big->PointPlace(4).y() - to.y()) < 1.5);
  // The roof's tip went to the top left corner of the small drawing too.
  const QPointF tip = small->PointPlace(4);
  for (std::size_t i = 0; i < 4; ++i) {
    QVERIFY(tip.x() < small->PointPlace(i).x());
    QVERIFY(tip.y() < small->PointPlace(i).y());
  }
  // The two pictures differ in proportions, yet show one shape: a point dragged in either
  // keeps every distance in the same ratio in both.
  QVERIFY(SameShape(small, big, 5));
  const QPoint smallFrom = small->PointPlace(0).toPoint();
  const QPoint smallTo = (small->PlacingFrame().center() + QPointF(-20, 15)).toPoint();
  QTest::mousePress(small, Qt::LeftButton, {}, smallFrom);
  QTest::mouseMove(small, smallTo);
  QTest::mouseRelease(small, Qt::LeftButton, {}, smallTo);
  QCOMPARE(big->PlacedPoints(), small->PlacedPoints());
  QVERIFY(SameShape(small, big, 5));
  ChooseEntry(window, "Undo1");

  // Undone, the move alone is taken back: both are the house again.
  ChooseEntry(window, "Undo1");
  QCOMPARE(window.Store.Points.size(), std::size_t{5});
  QVERIFY(small->DrawnAsHouse());
  QVERIFY(big->DrawnAsHouse());
}

void PictureWindowTest::growsWithTheWindowInsideItsFrame_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QString>("graph");
  QTest::newRow("preset at 700 x 420") << QSize(700, 420) << "preset";
  QTest::newRow("preset at 1920 x 1080") << QSize(1920, 1080) << "preset";
  QTest::newRow("long names at 1920 x 1080") << QSize(1920, 1080) << "long names";
  QTest::newRow("parallel connections at 1920 x 1080") << QSize(1920, 1080) << "parallel";
  QTest::newRow("open connections at 1920 x 1080") << QSize(1920, 1080) << "open";
}

void PictureWindowTest::growsWithTheWindowInsideItsFrame() {
  QFETCH(QSize, size);
  QFETCH(QString, graph);
  const bool large = size.width() >= 1920;
  TShownWindow window;
  ShowDrawingTestGraph(window, graph);
  TPictureWindow* picture = OpenPicture(window);
  picture->resize(size);
  QTRY_COMPARE(picture->size(), size);
  picture->Lengths()->setChecked(true);
  // A walk half stepped, where there is one.
  QTest::keyClick(picture, Qt::Key_Home);
  for (int k = 0; k < picture->Drawing()->StrokeCount() / 2; ++k) {
    QTest::keyClick(picture, Qt::Key_Right);
  }

  TGraphDrawing* small = Small(window);
  TGraphDrawing* big = picture->Drawing();
  const int smallFont = QFontInfo(small->NameFont()).pixelSize();
  const int bigFont = QFontInfo(big->NameFont()).pixelSize();
  const QImage bigImage = big->grab().toImage();
  if (large) {
    // On a projector's screen the names are drawn several times as large, and so they read.
    QVERIFY2(big->Zoom() >= 3.5, qPrintable(QString::number(big->Zoom())));
    QVERIFY2(bigFont >= 3 * smallFont,
             qPrintable(QStringLiteral("%1 %2").arg(bigFont).arg(smallFont)));
  }
  // Names grow with the picture's zoom, which grows with its short side.
  // (Point sizes are rounded to whole pixels, so within a margin.)
  QVERIFY2(std::abs(bigFont - smallFont * big->Zoom()) <= 0.15 * smallFont * big->Zoom(),
           qPrintable(QStringLiteral("%1 %2 %3").arg(bigFont).arg(smallFont).arg(big->Zoom())));
  QVERIFY(big->Zoom() > 1);
  if (graph == QLatin1String("preset")) {
    // The roof's name as painted: its ink grows as the font does.
    const QColor text = big->palette().color(QPalette::Text);
    const int smallInk =
        InkHeight(small->grab().toImage(), small->NameBox(4).toAlignedRect(), text);
    const int bigInk = InkHeight(bigImage, big->NameBox(4).toAlignedRect(), text);
    QVERIFY(smallInk > 0);
    if (large) {
      QVERIFY2(bigInk >= 3 * smallInk && bigInk >= 24,
               qPrintable(QStringLiteral("%1 %2").arg(bigInk).arg(smallInk)));
    }
    // The house fills the picture.
    QVERIFY(big->DrawnBounds().height() > 0.85 * big->PictureArea().height());
  }

  // Everything stays inside the frame, clear of it: nothing is painted in the two pixels
  // along it. The picture area holds all but the count of open connections below it.
  const QRectF area = big->PictureArea();
  const QRect inside = big->contentsRect();
  const QRectF clear = QRectF(inside).adjusted(2, 2, -2, -2);
  QVERIFY(clear.contains(big->DrawnBounds()));
  if (big->OpenConnections() == 0) {
    QVERIFY2(
        area.contains(big->DrawnBounds()),
        qPrintable(QStringLiteral("%1 %2").arg(area.bottom()).arg(big->DrawnBounds().bottom())));
  }
  for (std::size_t i = 0; i < window.Store.Connections.size(); ++i) {
    if (!big->LengthBox(i).isEmpty()) QVERIFY(area.contains(big->LengthBox(i)));
  }
  const QColor empty = big->palette().color(QPalette::Base);
  int marked = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (clear.contains(QPointF(x + 0.5, y + 0.5))) continue;
      if (bigImage.pixelColor(x, y) != empty) ++marked;
    }
  }
  QCOMPARE(marked, 0);
}

void PictureWindowTest::marksTheStartAndTheCurrentStroke() {
  TShownWindow window;
  SolvePreset(window, "RadioButton1", 0);
  TPictureWindow* picture = OpenPicture(window);
  picture->resize(1200, 800);
  QTRY_COMPARE(picture->size(), QSize(1200, 800));
  TGraphDrawing* big = picture->Drawing();
  // The colour a fifth along the line of connection `line`, clear of numbers and arrows.
  const auto colourOn = [](TGraphDrawing* drawing, int line) {
    const QPointF at = drawing->LinePath(static_cast<std::size_t>(line)).pointAtPercent(0.2);
    return drawing->grab().toImage().pixelColor(at.toPoint());
  };
  const QList<int> walk{0, 3, 1, 2, 5, 6, 7, 4};
  for (const int shown : {0, 1, 4, 8}) {
    picture->Drawing()->ShowStrokes(shown);
    for (int k = 0; k < walk.size(); ++k) {
      const QColor expected = k + 1 == shown ? CurrentColour : k < shown ? TraceColour : LineColour;
      QCOMPARE(colourOn(big, walk[k]), expected);
    }
    // The start point is filled green until the walk comes back to it.
    const QColor start = big->grab().toImage().pixelColor(big->PointPlace(0).toPoint());
    QCOMPARE(start, shown == 0 ? StartColour : shown == 3 ? CurrentColour : StartColour);
  }
  // The small drawing marks no stroke apart.
  QCOMPARE(colourOn(Small(window), walk.back()), TraceColour);
}

void PictureWindowTest::writesLengthsOnTheConnections() {
  TShownWindow window;
  SolvePreset(window, "RadioButton1", 0);
  TPictureWindow* picture = OpenPicture(window);
  TGraphDrawing* big = picture->Drawing();
  QVERIFY(!big->LengthsShown());
  for (std::size_t i = 0; i < 8; ++i) QVERIFY(big->LengthBox(i).isEmpty());

  QTest::keyClick(picture->Lengths(), Qt::Key_Space);
  QVERIFY(big->LengthsShown());
  // Each beside its own connection: nearer its line than any other line.
  const auto apart = [&](QPointF at, std::size_t line) {
    qreal nearest = 1e9;
    const QPainterPath path = big->LinePath(line);
    for (int k = 0; k <= 200; ++k) {
      const QPointF on = path.pointAtPercent(k / 200.0);
      nearest = std::min(nearest, std::hypot(at.x() - on.x(), at.y() - on.y()));
    }
    return nearest;
  };
  for (std::size_t i = 0; i < 8; ++i) {
    QVERIFY(!big->LengthBox(i).isEmpty());
    const QPointF at = big->LengthBox(i).center();
    for (std::size_t other = 0; other < 8; ++other) {
      if (other != i) QVERIFY2(apart(at, i) < apart(at, other), qPrintable(QString::number(i)));
    }
    // and clear of the other lengths
    for (std::size_t other = 0; other < i; ++other) {
      QVERIFY(!big->LengthBox(i).intersects(big->LengthBox(other)));
    }
  }
  // The small drawing writes none.
  QVERIFY(!Small(window)->LengthsShown());
  QTest::keyClick(picture->Lengths(), Qt::Key_Space);
  QVERIFY(big->LengthBox(0).isEmpty());
}

void PictureWindowTest::focusedControlsKeepTheirKeys() {
  TShownWindow window;
  SolvePreset(window, "RadioButton1", 0);
  TPictureWindow* picture = OpenPicture(window);
  TGraphDrawing* big = picture->Drawing();
  QCOMPARE(QApplication::focusWidget(), big);
  QTest::keyClick(picture, Qt::Key_Home);

  // A focused slider moves by the arrows; the walk stays at its step.
  QSlider* speed = picture->Speed();
  speed->setFocus();
  const int before = speed->value();
  QTest::keyClick(speed, Qt::Key_Left);
  QCOMPARE(speed->value(), before - 1);
  QTest::keyClick(speed, Qt::Key_End);
  QCOMPARE(speed->value(), TPictureWindow::FastestSpeed);
  QCOMPARE(big->ShownStrokes(), 0);
  // Space presses a focused button instead of playing.
  auto* next = Control<QToolButton>(*picture, "PictureNextButton");
  next->setFocus();
  QTest::keyClick(next, Qt::Key_Space);
  QCOMPARE(big->ShownStrokes(), 1);
  QVERIFY(!big->IsPlaying());
  // On the picture the keys step and play.
  big->setFocus();
  QTest::keyClick(big, Qt::Key_Right);
  QCOMPARE(big->ShownStrokes(), 2);
  QTest::keyClick(big, Qt::Key_Space);
  QVERIFY(big->IsPlaying());
}

void PictureWindowTest::fullScreenAndEscape() {
  TShownWindow window;
  SolvePreset(window, "RadioButton1", 0);
  TPictureWindow* picture = OpenPicture(window);
  QTest::keyClick(picture, Qt::Key_F11);
  QVERIFY(picture->isFullScreen());
  QVERIFY(picture->FullScreenAction()->isChecked());
  QTest::keyClick(picture, Qt::Key_Escape);
  QVERIFY(!picture->isFullScreen());
  QVERIFY(!picture->FullScreenAction()->isChecked());
  QVERIFY(picture->isVisible());
  QTest::keyClick(picture, Qt::Key_Escape);
  QVERIFY(!picture->isVisible());
  QVERIFY(window.Form->isVisible());
}

void PictureWindowTest::savesAtWindowSizeOrLarger() {
  TShownWindow window;
  TPathAnswers paths(*window.Form);
  SolvePreset(window, "RadioButton1", 0);
  TPictureWindow* picture = OpenPicture(window);
  picture->resize(1500, 900);
  QTRY_COMPARE(picture->size(), QSize(1500, 900));
  const QSize drawn = picture->Drawing()->size();
  QTemporaryDir dir;
  paths.Answer(dir.filePath(QStringLiteral("haus.png")));
  paths.Answer(dir.filePath(QStringLiteral("haus.svg")));
  picture->SaveAction()->trigger();
  picture->SaveAction()->trigger();
  QCOMPARE(paths.Asked(),
           (QList<TPathPurpose>{TPathPurpose::ExportPicture, TPathPurpose::ExportPicture}));

  const QImage png(dir.filePath(QStringLiteral("haus.png")));
  QCOMPARE(png.size(), drawn);
  // The traced strokes are in it.
  int traced = 0;
  for (int y = 0; y < png.height(); y += 2) {
    for (int x = 0; x < png.width(); x += 2) {
      if (png.pixelColor(x, y) == QColor(214, 96, 0)) ++traced;
    }
  }
  QVERIFY(traced > 100);
  const QByteArray svg = ReadFile(dir.filePath(QStringLiteral("haus.svg")));
  QVERIFY(svg.contains(QByteArray("width=\"") + QByteArray::number(drawn.width())));

  // A small window is saved larger, so that the picture reads on paper.
  picture->resize(700, 420);
  QTRY_COMPARE(picture->size(), QSize(700, 420));
  paths.Answer(dir.filePath(QStringLiteral("klein.png")));
  picture->SaveAction()->trigger();
  const QImage small(dir.filePath(QStringLiteral("klein.png")));
  QVERIFY(small.width() >= picture->Drawing()->width() * 2);
  QCOMPARE(small.width() * picture->Drawing()->height(),
           small.height() * picture->Drawing()->width());

  // Cancelled, nothing is written.
  picture->SaveAction()->trigger();
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

void PictureWindowTest::prints() {
  TShownWindow window;
  SolvePreset(window, "RadioButton1", 0);
  TPictureWindow* picture = OpenPicture(window);
  QTemporaryDir dir;
  QString target;
  bool accept = true;
  picture->SetAskPrinter([&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(target);
    return accept;
  });

  target = dir.filePath(QStringLiteral("haus.pdf"));
  picture->PrintAction()->trigger();
  const QByteArray pdf = ReadFile(target);
  QVERIFY(pdf.startsWith("%PDF"));
  QVERIFY(pdf.size() > 2000);
  QVERIFY(window.Boxes.Shown().isEmpty());

  accept = false;  // the print dialog cancelled
  target = dir.filePath(QStringLiteral("abgebrochen.pdf"));
  picture->PrintAction()->trigger();
  QVERIFY(!QFile::exists(target));
  QVERIFY(window.Boxes.Shown().isEmpty());

  accept = true;  // a printer that cannot start says so
  target = dir.filePath(QStringLiteral("kein/ordner/haus.pdf"));
  picture->PrintAction()->trigger();
  QCOMPARE(window.Boxes.Shown().size(), 1);
}

void PictureWindowTest::controlsGrowWithTheWindow_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<qreal>("least");  // the least scale expected
  QTest::newRow("700 x 420") << QSize(700, 420) << 1.0;
  QTest::newRow("900 x 800, narrow for its height") << QSize(900, 800) << 1.0;
  QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 2.0;
  QTest::newRow("1920 x 540, wide and low") << QSize(1920, 540) << 1.0;
}

void PictureWindowTest::controlsGrowWithTheWindow() {
  QFETCH(QSize, size);
  QFETCH(qreal, least);
  TShownWindow window;
  SolvePreset(window, "RadioButton1", 0);
  TPictureWindow* picture = OpenPicture(window);
  picture->resize(700, 420);
  QTRY_COMPARE(picture->size(), QSize(700, 420));
  const int smallText = QFontInfo(picture->Counter()->font()).pixelSize();
  auto* play = Control<QToolButton>(*picture, "PicturePlayButton");
  const QSize smallIcon = play->iconSize();
  picture->resize(size);
  QTRY_COMPARE(picture->size(), size);

  // The step reads from the back of the room: the counter and the buttons grow.
  const qreal scale = picture->ControlScale();
  QVERIFY2(scale >= least, qPrintable(QString::number(scale)));
  // They grow half as fast as the picture, which grows with the window's short side: a wide
  // and low window keeps its height for the picture.
  const qreal most =
      std::max<qreal>(1, std::min(size.width(), size.height()) / (2 * TGraphDrawing::ZoomUnit));
  QVERIFY2(scale <= most + 0.01, qPrintable(QStringLiteral("%1 %2").arg(scale).arg(most)));
  QVERIFY(QFontInfo(picture->Counter()->font()).pixelSize() >= std::floor(smallText * scale));
  QVERIFY(play->iconSize().width() >= std::floor(smallIcon.width() * scale));
  // Every control stays whole in the window, and the counter shows its whole text.
  const QRect inside = picture->rect();
  for (QWidget* control : picture->findChildren<QWidget*>()) {
    if (control->isVisible() && control->parentWidget() == picture) {
      QVERIFY2(inside.contains(control->geometry()), qPrintable(control->objectName()));
    }
  }
  QTest::keyClick(picture, Qt::Key_End);
  QVERIFY(picture->Counter()->width() >=
          picture->Counter()->fontMetrics().horizontalAdvance(picture->Counter()->text()));
}

void PictureWindowTest::printsTheWayThePictureIsTurned_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<int>("orientation");
  QTest::newRow("full screen, wider than tall")
      << QSize(1920, 1080) << static_cast<int>(QPageLayout::Landscape);
  QTest::newRow("taller than wide") << QSize(700, 1000) << static_cast<int>(QPageLayout::Portrait);
  // The answer beside the picture takes more from the window's width than the control rows
  // take from its height: the picture is the taller.
  QTest::newRow("window a little wider than tall")
      << QSize(1000, 900) << static_cast<int>(QPageLayout::Portrait);
}

void PictureWindowTest::printsTheWayThePictureIsTurned() {
  QFETCH(QSize, size);
  QFETCH(int, orientation);
  TShownWindow window;
  SolvePreset(window, "RadioButton1", 0);
  TPictureWindow* picture = OpenPicture(window);
  picture->resize(size);
  QTRY_COMPARE(picture->size(), size);
  // The page is turned as the picture is, not as the window with its controls is.
  const QSize drawn = picture->Drawing()->size();
  QCOMPARE(drawn.width() > drawn.height(), orientation == QPageLayout::Landscape);
  QTemporaryDir dir;
  const QString target = dir.filePath(QStringLiteral("seite.pdf"));
  int offered = -1;
  picture->SetAskPrinter([&](QPrinter& printer) {
    offered = printer.pageLayout().orientation();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(target);
    return true;
  });
  picture->PrintAction()->trigger();
  // The dialog offers the page turned as the picture is, and the page is printed so.
  QCOMPARE(offered, orientation);
  const QByteArray pdf = ReadFile(target);
  const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
  const QRegularExpressionMatch box = mediaBox.match(QString::fromLatin1(pdf));
  QVERIFY(box.hasMatch());
  const bool across = box.captured(1).toDouble() > box.captured(2).toDouble();
  QCOMPARE(across, orientation == QPageLayout::Landscape);
}

void PictureWindowTest::keepsTheKeyboardAfterItsDialogs_data() {
  QTest::addColumn<bool>("print");
  QTest::addColumn<bool>("accept");
  QTest::newRow("save") << false << true;
  QTest::newRow("save cancelled") << false << false;
  QTest::newRow("print") << true << true;
  QTest::newRow("print cancelled") << true << false;
}

void PictureWindowTest::keepsTheKeyboardAfterItsDialogs() {
  QFETCH(bool, print);
  QFETCH(bool, accept);
  TShownWindow window;
  TPathAnswers paths(*window.Form);
  SolvePreset(window, "RadioButton1", 0);
  TPictureWindow* picture = OpenPicture(window);
  QTest::keyClick(picture, Qt::Key_F11);
  QTemporaryDir dir;
  // The dialog is over the picture; closing it, the desktop gives the keyboard to the
  // window behind, as it did to the main window when the dialog was over that one.
  QList<QWidget*> over;
  const auto closeDialogElsewhere = [&window] {
    window.Form->activateWindow();
    QTRY_VERIFY(window.Form->isActiveWindow());
    QTRY_COMPARE(QGuiApplication::focusWindow(), window.Form->windowHandle());
  };
  picture->SetAskPath([&](QWidget* parent) {
    const QString path = window.Form->FileCommands().AskPath()(TPathPurpose::ExportPicture, parent);
    over << parent;
    closeDialogElsewhere();
    return path;
  });
  picture->SetAskPrinter([&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("haus.pdf")));
    closeDialogElsewhere();
    return accept;
  });

  if (accept) paths.Answer(dir.filePath(QStringLiteral("haus.png")));
  if (print) {
    QTest::keyClick(picture, Qt::Key_P, Qt::ControlModifier);
  } else {
    QTest::keyClick(picture, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  }
  QTRY_VERIFY(picture->isActiveWindow());
  QVERIFY(picture->isFullScreen());
  QCOMPARE(
      QFile::exists(dir.filePath(print ? QStringLiteral("haus.pdf") : QStringLiteral("haus.png"))),
      accept);
  QCOMPARE(over, print ? QList<QWidget*>{} : QList<QWidget*>{picture});
  QCOMPARE(paths.AskedOver(), over);
  // The next key is the picture's again. Ctrl+S is the graph's "Save", as in the main
  // window: the graph has no file yet, so it asks where, over the picture, not the
  // picture's export again.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(over.size(), print ? 0 : 1);
  QCOMPARE(paths.Asked().last(), TPathPurpose::Save);
  QCOMPARE(paths.AskedOver().last(), picture);
  QTRY_VERIFY(picture->isActiveWindow());
}

void PictureWindowTest::saveKeysOfThePicture_data() {
  QTest::addColumn<QKeySequence>("key");
  QTest::addColumn<bool>("graphSaved");
  QTest::addColumn<bool>("pictureSaved");
  QTest::newRow("Ctrl+S saves the graph") << QKeySequence(Qt::CTRL | Qt::Key_S) << true << false;
  QTest::newRow("Ctrl+Shift+E saves the picture")
      << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E) << false << true;
}

void PictureWindowTest::saveKeysOfThePicture() {
  QFETCH(QKeySequence, key);
  QFETCH(bool, graphSaved);
  QFETCH(bool, pictureSaved);
  QTemporaryDir dir;
  const QString graph = dir.filePath(QStringLiteral("haus.graphml"));
  const QString image = dir.filePath(QStringLiteral("haus.png"));
  TShownWindow window;
  TPathAnswers paths(*window.Form);
  SolvePreset(window, "RadioButton1", 0);
  paths.Answer(graph);
  ChooseEntry(window, "SaveAs1");
  const QByteArray saved = ReadFile(graph);
  // A point dragged, so that the title is marked and "Save" has something to write.
  TPictureWindow* picture = OpenPicture(window);
  const QPoint point = picture->Drawing()->PointPlace(0).toPoint();
  QTest::mousePress(picture->Drawing(), Qt::LeftButton, {}, point);
  QTest::mouseMove(picture->Drawing(), point + QPoint(30, 20));
  QTest::mouseRelease(picture->Drawing(), Qt::LeftButton, {}, point + QPoint(30, 20));
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – haus.graphml *"));
  picture->SetAskPath([&](QWidget*) { return image; });

  QTest::keySequence(picture, key);
  QCOMPARE(window.Form->windowTitle().endsWith(u'*'), !graphSaved);
  QCOMPARE(ReadFile(graph) != saved, graphSaved);
  QCOMPARE(QFile::exists(image), pictureSaved);
  QCOMPARE(paths.Asked(), QList<TPathPurpose>{TPathPurpose::Save});  // only "Save as…" asked
  QTRY_VERIFY(picture->isActiveWindow());
  // The picture's button names its own key.
  const QString own =
      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E).toString(QKeySequence::NativeText);
  QVERIFY2(picture->SaveAction()->toolTip().endsWith(u'(' + own + u')'),
           qPrintable(picture->SaveAction()->toolTip()));
}

void PictureWindowTest::controlsHaveAccessibleNames() {
  TShownWindow window;
  SolvePreset(window, "RadioButton1", 0);
  TPictureWindow* picture = OpenPicture(window);
  const std::pair<const char*, const char*> names[] = {
      {"PictureFirstButton", "Anfang"},   {"PicturePreviousButton", "Zurück"},
      {"PicturePlayButton", "Abspielen"}, {"PictureNextButton", "Weiter"},
      {"PictureLastButton", "Ende"},      {"PictureSpeed", "Tempo"},
      {"PictureLengths", "Längen"},       {"PictureSaveButton", "Bild speichern"},
      {"PicturePrintButton", "Drucken"},  {"PictureFullScreenButton", "Vollbild"},
      {"PictureDrawing", "Bild"},
  };
  for (const auto& [object, name] : names) {
    QCOMPARE(AccessibleName(Control<QWidget>(*picture, object)), QString::fromUtf8(name));
  }
  QCOMPARE(AccessibleName(Small(window)->PictureButton()), QStringLiteral("Bild"));
  // The counter reads the step, and so does the drawing's description.
  QTest::keyClick(picture, Qt::Key_Home);
  for (int k = 0; k < 3; ++k) QTest::keyClick(picture, Qt::Key_Right);
  QCOMPARE(AccessibleName(picture->Counter()), QStringLiteral("Schritt 3 von 8"));
  QCOMPARE(picture->Counter()->text(), QStringLiteral("Schritt 3 von 8"));
  QVERIFY(Description(picture->Drawing())
              .startsWith(QStringLiteral("Schritt 3 von 8: 2 => 0 über Verbindung 1. ")));
  // Playing, the play button is named and described for what it does now, and back.
  auto* playButton = Control<QWidget>(*picture, "PicturePlayButton");
  const QString playDescription = Description(playButton);
  QVERIFY(playDescription.contains(QStringLiteral("Strich für Strich")));
  QTest::keyClick(picture, Qt::Key_Space);
  QCOMPARE(AccessibleName(playButton), QStringLiteral("Anhalten"));
  QVERIFY2(Description(playButton).startsWith(QStringLiteral("Hält")),
           qPrintable(Description(playButton)));
  QVERIFY(playButton->toolTip().startsWith(QStringLiteral("Anhalten")));
  QTest::keyClick(picture, Qt::Key_Space);
  QCOMPARE(AccessibleName(playButton), QStringLiteral("Abspielen"));
  QCOMPARE(Description(playButton), playDescription);
  QCOMPARE(AccessibleName(picture->Counter()), picture->Counter()->text());
}

}  // namespace kantenfuchs::testing

QTEST_MAIN(kantenfuchs::testing::PictureWindowTest)
#include "picture_window_test.moc"
