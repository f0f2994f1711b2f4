// Trying a walk in the picture ("Ausprobieren"): a pupil's clicks on the house of Nikolaus
// from the start to "Geschafft", with the walks still possible after each step held against
// the solution list; dead ends and their reasons, Backspace and Escape, "Tipps", clicks the
// rules refuse, the mode beside "Zeichnen", and the graph changed while a walk is tried.
#include "drawing/practice_mode.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPainterPath>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "drawing/answer_panel.h"
#include "drawing/drawing_mode.h"
#include "drawing/graph_drawing.h"
#include "drawing/picture_window.h"
#include "drawing_script.h"
#include "list/long_list_box.h"
#include "list/solution_list_model.h"
#include "tables/walk_table.h"
#include "window_driver.h"

namespace kantenfuchs::testing {

class PracticeModeTest : public QObject {
  Q_OBJECT

 private slots:
  void clickedWalkIsNamed_data();
  void clickedWalkIsNamed();
  void deadEndsSayWhy_data();
  void deadEndsSayWhy();
  void backspaceAndEscape_data();
  void backspaceAndEscape();
  void tipsCountTheWalksAhead_data();
  void tipsCountTheWalksAhead();
  void refusedClicksChangeNothing_data();
  void refusedClicksChangeNothing();
  void oneModeAtATime_data();
  void oneModeAtATime();
  void changesStartAgain_data();
  void changesStartAgain();
  void withoutATableCountsAreEstimated();
  void aWalkOverAGraphGoneIsDropped();
  void controlsHaveAccessibleNames();
  void speaksEnglish();
};

namespace {

/// The picture window with the house of Nikolaus, in the practice mode.
TPictureWindow* PractiseOnTheHouse(const TShownWindow& window) {
  TPictureWindow* picture = OpenDrawing(window, false);
  Play(window, picture, QStringLiteral("H"));
  QTest::keyClick(picture, Qt::Key_T, Qt::ControlModifier);
  picture->Drawing()->setFocus();
  return picture;
}

/// Plays `script` as Play does, with one more step: "e K" clicks connection K a third of
/// the way along its line, away from where the house's diagonals cross.
void Practise(const TShownWindow& window, TPictureWindow* picture, const QString& script) {
  TGraphDrawing* drawing = picture->Drawing();
  for (const QString& step : script.split(u';', Qt::SkipEmptyParts)) {
    const QStringList words = step.trimmed().split(u' ');
    if (words[0] != u"e") {
      Play(window, picture, step);
      continue;
    }
    const auto connection = static_cast<std::size_t>(words[1].toInt());
    const QPointF at = drawing->LinePath(connection).pointAtPercent(0.3);
    QCOMPARE(drawing->ConnectionAt(at), std::optional(connection));
    QTest::mouseClick(drawing, Qt::LeftButton, {}, at.toPoint());
  }
}

QString Line(const TPictureWindow* picture) {
  return picture->DrawingStatus()->text();
}

TSolutionListModel* SolutionLines(const TShownWindow& window) {
  auto* lines = dynamic_cast<TSolutionListModel*>(window.Find<QListView>("ListBox3")->model());
  if (lines == nullptr) qFatal("the solution list keeps no walks");
  return lines;
}

/// The walks of the solution list, by line.
std::vector<TWalkSteps> ListedWalks(const TShownWindow& window) {
  const TSolutionListModel* lines = SolutionLines(window);
  std::vector<TWalkSteps> walks;
  for (TWalkCount line = 0; line < lines->LineTotal(); ++line) {
    walks.push_back(lines->LineConnectionsAt(line));
  }
  return walks;
}

/// How many of `walks` begin with `steps`.
int Beginning(const std::vector<TWalkSteps>& walks, const TWalkSteps& steps) {
  return static_cast<int>(std::count_if(walks.begin(), walks.end(), [&](const TWalkSteps& w) {
    return w.Start == steps.Start && steps.Connections.size() <= w.Connections.size() &&
           std::equal(steps.Connections.begin(), steps.Connections.end(), w.Connections.begin());
  }));
}

}  // namespace

void PracticeModeTest::clickedWalkIsNamed_data() {
  QTest::addColumn<QString>("clicks");  // after the start, one step each
  QTest::addColumn<bool>("solved");     // "Solve" ran before, so that the list holds the walks
  // clang-format off
  QTest::newRow("the first walk, connection by connection") << "s 0; e 0; e 3; e 1; e 2; e 5; e 6; e 7; e 4" << true;
  QTest::newRow("the last walk, point by point")             << "s 1; s 3; s 4; s 2; s 3; s 0; s 2; s 1; s 0" << true;
  QTest::newRow("points and connections mixed")              << "s 0; e 2; s 4; e 6; s 0; e 0; s 3; e 5; s 1" << true;
  QTest::newRow("mixed, nothing solved")                     << "s 0; e 2; s 4; e 6; s 0; e 0; s 3; e 5; s 1" << false;
  // clang-format on
}

void PracticeModeTest::clickedWalkIsNamed() {
  QFETCH(QString, clicks);
  QFETCH(bool, solved);
  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  // The listing the walks are held against: the solution list after "Solve", else every
  // line of the core's walk table, in the same order.
  const auto table = BuildWalkTable(window.Store, TSolveMethod::AllEdges, {}, {});
  TPictureWindow* picture = PractiseOnTheHouse(window);
  std::vector<TWalkSteps> walks;
  if (solved) {
    Click(window.Find<QPushButton>("Button3"));
    walks = ListedWalks(window);
    picture->Drawing()->setFocus();
  } else {
    for (TWalkCount line = 0; line < table->Count(); ++line) {
      TTableWalk walk;
      table->Walk(line, walk);
      walks.push_back({walk.Points.front(), walk.Connections});
    }
  }
  QCOMPARE(walks.size(), std::size_t{88});
  const TPracticeMode* practice = picture->Practice();
  QCOMPARE(Line(picture),
           QStringLiteral("Klicken Sie auf einen Punkt, um zu beginnen. 88 Wege sind möglich."));
  const QStringList steps = clicks.split(u';');
  for (int i = 0; i < steps.size(); ++i) {
    Practise(window, picture, steps[i]);
    const TWalkSteps walk = practice->Walk()->Walk().Steps();
    QCOMPARE(static_cast<int>(walk.Connections.size()), i);
    QCOMPARE(picture->Drawing()->StrokeCount(), i);
    QCOMPARE(picture->Drawing()->TracedStart(), walk.Start);
    const int ahead = Beginning(walks, walk);
    if (i + 1 < steps.size()) {
      QCOMPARE(Line(picture), ahead == 1 ? QStringLiteral("Noch ein Weg möglich")
                                         : QStringLiteral("Noch %1 Wege möglich").arg(ahead));
    }
  }
  // The walk's number is its line in the listing, and the one the core's table gives it.
  const TWalkSteps walk = practice->Walk()->Walk().Steps();
  const auto listed = std::find(walks.begin(), walks.end(), walk);
  QVERIFY(listed != walks.end());
  const auto line = static_cast<unsigned long>(listed - walks.begin());
  QCOMPARE(table->LineOf(walk), std::optional(TWalkCount(line)));
  QCOMPARE(Line(picture), QStringLiteral("Geschafft: Weg %1 von 88").arg(line));
  QVERIFY(!picture->Drawing()->DeadEndMark());
  // After a solve, the lists show that walk as picking its number beside the picture does.
  auto* list = window.Find<TLongListBox>("ListBox3");
  if (solved) {
    QCOMPARE(list->SelectedLine(), std::optional(TWalkCount(line)));
    QCOMPARE(picture->Answer()->WalkField()->text(), QStringLiteral("Weg %1 von 88").arg(line + 1));
  } else {
    QVERIFY(!list->SelectedLine());
  }
}

void PracticeModeTest::deadEndsSayWhy_data() {
  QTest::addColumn<QString>("clicks");
  QTest::addColumn<int>("strokes");
  QTest::addColumn<int>("deadEnd");  // the step marked: 0 the start, i the i-th stroke
  QTest::addColumn<QString>("line");
  // clang-format off
  QTest::newRow("the roof, then back to 1") << "s 0; e 0; e 3; e 6; e 7; e 4" << 5 << 5
    << "Schritt 5: Sackgasse: Von 1 führt keine übrige Verbindung weg; die übrigen liegen bei {0, 2, 3}.";
  QTest::newRow("a step after the dead end") << "s 2; e 6; e 7" << 2 << 0
    << "Start: Sackgasse: In den übrigen Verbindungen haben zwei Punkte ungeraden Grad (0 3, 1 3). "
       "Ein Weg über alle übrigen Verbindungen beginnt an einem von ihnen, nicht an 2.";
  QTest::newRow("the square first") << "s 0; e 0; e 3; e 1; e 2; e 4" << 5 << 5
    << "Schritt 5: Sackgasse: Von 1 führt keine übrige Verbindung weg; die übrigen liegen bei {2, 3, 4}.";
  // clang-format on
}

void PracticeModeTest::deadEndsSayWhy() {
  QFETCH(QString, clicks);
  QFETCH(int, strokes);
  QFETCH(int, deadEnd);
  QFETCH(QString, line);
  TShownWindow window;
  TPictureWindow* picture = PractiseOnTheHouse(window);
  Practise(window, picture, clicks);
  // Taken all the same, drawn as a dead end from that step on, and told why.
  QCOMPARE(picture->Drawing()->StrokeCount(), strokes);
  QCOMPARE(picture->Drawing()->DeadEndMark(), std::optional(std::size_t(deadEnd)));
  QCOMPARE(Line(picture), line);
  QCOMPARE(QString::fromStdString(picture->Practice()->Walk()->DeadEnd()->Reason.Text),
           line.section(QStringLiteral(": "), 1));
  // Drawn in the warning colour: the last stroke's number is painted in it.
  const QImage image = picture->Drawing()->grab().toImage();
  const QRectF number = picture->Drawing()->NumberBox(std::size_t(strokes - 1));
  const QColor corner =
      image.pixelColor((number.center() + QPointF(0, number.height() / 3 - 1)).toPoint());
  QVERIFY2(corner.red() > 200 && corner.green() < 60 && corner.blue() < 60,
           qPrintable(corner.name()));
}

void PracticeModeTest::backspaceAndEscape_data() {
  QTest::addColumn<QString>("clicks");  // one step each
  QTest::addColumn<QString>("keys");    // then
  QTest::addColumn<int>("steps");       // the steps left, the start counted
  QTest::addColumn<bool>("shown");      // the picture window still open
  // clang-format off
  QTest::newRow("one step back")              << "s 0; e 0; e 3"                << "Backspace"           << 2 << true;
  QTest::newRow("back past the dead end")     << "s 0; e 0; e 3; e 6; e 7; e 4" << "Backspace"           << 5 << true;
  QTest::newRow("back from a walk done")      << "s 0; e 0; e 3; e 1; e 2; e 5; e 6; e 7; e 4" << "Backspace Backspace" << 7 << true;
  QTest::newRow("back to before the start")   << "s 0"                          << "Backspace"           << 0 << true;
  QTest::newRow("Backspace before the start") << ""                             << "Backspace"           << 0 << true;
  QTest::newRow("Escape starts again")        << "s 0; e 0; e 3; e 6; e 7; e 4" << "Escape"              << 0 << true;
  QTest::newRow("then Escape closes")         << "s 0; e 0"                     << "Escape Escape"       << 0 << false;
  // clang-format on
}

void PracticeModeTest::backspaceAndEscape() {
  QFETCH(QString, clicks);
  QFETCH(QString, keys);
  QFETCH(int, steps);
  QFETCH(bool, shown);
  TShownWindow window;
  TPictureWindow* picture = PractiseOnTheHouse(window);
  // What the line and the picture said at each step on the way.
  QStringList lines{Line(picture)};
  std::vector<TWalkSteps> walks{{}};
  for (const QString& click : clicks.split(u';', Qt::SkipEmptyParts)) {
    Practise(window, picture, click);
    lines << Line(picture);
    walks.push_back(picture->Practice()->Walk()->Walk().Steps());
  }
  for (const QString& key : keys.split(u' ')) Practise(window, picture, QStringLiteral("k ") + key);
  QCOMPARE(picture->isVisible(), shown);
  const TWalkSteps walk = picture->Practice()->Walk()->Walk().Steps();
  QCOMPARE(walk, walks[std::size_t(steps)]);
  QCOMPARE(picture->Drawing()->TracedStart(), walk.Start);
  QCOMPARE(picture->Drawing()->TracedConnections(), walk.Connections);
  // A dead end taken back is no longer marked.
  QCOMPARE(picture->Drawing()->DeadEndMark().has_value(), steps == 6);
  if (shown) QCOMPARE(Line(picture), lines[steps]);
  if (!shown) return;
  // And on again from there, as if never taken back.
  Practise(window, picture, QStringLiteral("s 1"));
  QVERIFY(picture->Practice()->Walk()->Walk().Started());
}

void PracticeModeTest::tipsCountTheWalksAhead_data() {
  QTest::addColumn<QString>("clicks");
  QTest::addColumn<int>("tips");  // numbers written
  QTest::addColumn<int>("sum");   // their sum: the walks still possible
  QTest::newRow("before the start: every point") << "" << 5 << 88;
  QTest::newRow("at the start") << "s 0" << 3 << 44;
  QTest::newRow("after a step") << "s 0; e 0" << 2 << 12;
  QTest::newRow("a dead end") << "s 0; e 0; e 3; e 6; e 7; e 4" << 0 << 0;
  QTest::newRow("from an even point") << "s 2" << 4 << 0;
  QTest::newRow("the walk done") << "s 0; e 0; e 3; e 1; e 2; e 5; e 6; e 7; e 4" << 0 << 0;
}

void PracticeModeTest::tipsCountTheWalksAhead() {
  QFETCH(QString, clicks);
  QFETCH(int, tips);
  QFETCH(int, sum);
  TShownWindow window;
  TPictureWindow* picture = PractiseOnTheHouse(window);
  TPracticeMode* practice = picture->Practice();
  Practise(window, picture, clicks);
  QVERIFY(practice->Tips().empty());  // only when asked for
  QVERIFY(picture->Tips()->isVisible());
  Click(picture->Tips());
  const std::vector<TPracticeTip> written = practice->Tips();
  QCOMPARE(static_cast<int>(written.size()), tips);
  const std::vector<TNextStep>& next = practice->Walk()->Next();
  QCOMPARE(written.size(), next.size());
  const QImage image = picture->Drawing()->grab().toImage();
  QFont font = picture->Drawing()->NameFont();
  font.setBold(true);
  int total = 0;
  for (std::size_t i = 0; i < written.size(); ++i) {
    QCOMPARE(written[i].Connection, next[i].Connection);
    QCOMPARE(written[i].Point, next[i].Point);
    QVERIFY(next[i].Ahead.Exact);
    QCOMPARE(written[i].Text, QString::fromStdString(CountText(next[i].Ahead.Count)));
    total += written[i].Text.toInt();
    // On its connection, or beside its start point, in a box of its own colour; red where
    // no walk goes on.
    if (written[i].Connection >= 0) {
      QCOMPARE(written[i].At,
               *picture->Drawing()->ConnectionMiddle(std::size_t(written[i].Connection)));
    }
    const qreal padding =
        QFontMetricsF(font).horizontalAdvance(written[i].Text) / 2 + 2 * picture->Drawing()->Zoom();
    const QColor box = image.pixelColor((written[i].At - QPointF(padding, 0)).toPoint());
    const bool none = written[i].Text == u"0";
    QVERIFY2(none ? box.red() > 200 && box.green() < 60 : box.red() < 40 && box.blue() > 80,
             qPrintable(written[i].Text + QLatin1Char(' ') + box.name()));
  }
  // Together the walks still possible: every walk before the start.
  QCOMPARE(total, sum);
  const TTracedWalk& walk = *practice->Walk();
  if (!walk.Walk().Complete()) {
    const TWalksAhead& ahead = walk.Walk().Started() ? walk.Ahead() : walk.All();
    QCOMPARE(QString::number(total), QString::fromStdString(CountText(ahead.Count)));
  }
  Click(picture->Tips());
  QVERIFY(practice->Tips().empty());
}

void PracticeModeTest::refusedClicksChangeNothing_data() {
  QTest::addColumn<QString>("setUp");   // before the practice mode
  QTest::addColumn<QString>("clicks");  // the last one refused
  QTest::addColumn<int>("strokes");     // still traced
  QTest::addColumn<QString>("line");    // begins with
  // clang-format off
  QTest::newRow("a connection before the start") << "" << "e 0" << 0 << "Der Weg hat noch keinen Start.";
  QTest::newRow("a connection taken before")     << "" << "s 0; e 0; e 0" << 1 << "Verbindung 0 ist schon gegangen.";
  QTest::newRow("a connection elsewhere")        << "" << "s 0; e 5" << 0 << "Verbindung 5 führt nicht von 0 weg.";
  QTest::newRow("a point not joined")            << "" << "s 0; s 4" << 0 << "Keine Verbindung führt von 0 zu 4.";
  QTest::newRow("a point joined by a taken one") << "" << "s 0; s 1; s 0" << 1 << "Jede Verbindung von 1 zu 0 ist schon gegangen.";
  QTest::newRow("a point visited before")        << "M 2" << "s 0; s 1; s 0" << 1 << "0 ist schon besucht.";
  QTest::newRow("a walk done")                   << "" << "s 0; e 0; e 3; e 1; e 2; e 5; e 6; e 7; e 4; e 0" << 8 << "Verbindung 0 ist schon gegangen.";
  QTest::newRow("parallel ways to a point")      << "P" << "s 0; s 1" << 0 << "Mehrere Verbindungen führen von 0 nach 1: Klicken Sie auf die Verbindung, die der Weg nehmen soll.";
  // clang-format on
}

void PracticeModeTest::refusedClicksChangeNothing() {
  QFETCH(QString, setUp);
  QFETCH(QString, clicks);
  QFETCH(int, strokes);
  QFETCH(QString, line);
  TShownWindow window;
  TPictureWindow* picture = nullptr;
  if (setUp == u"P") {
    // Two points joined three times.
    BuildGraph(window, 2, {{0, 1}, {1, 0}, {0, 1}});
    picture = OpenDrawing(window, false);
    QTest::keyClick(picture, Qt::Key_T, Qt::ControlModifier);
  } else {
    picture = PractiseOnTheHouse(window);
    Play(window, picture, setUp);
  }
  const QStringList steps = clicks.split(u';');
  Practise(window, picture, steps.mid(0, steps.size() - 1).join(u';'));
  const TWalkSteps before = picture->Practice()->Walk()->Walk().Steps();
  const QString beforeLine = Line(picture);
  Practise(window, picture, steps.back());
  QCOMPARE(picture->Practice()->Walk()->Walk().Steps(), before);
  QCOMPARE(picture->Drawing()->StrokeCount(), strokes);
  QVERIFY2(Line(picture).startsWith(line), qPrintable(Line(picture)));
  // The walks still possible follow the reason, as before the click.
  QVERIFY2(Line(picture).endsWith(beforeLine), qPrintable(Line(picture)));
  // The connection clicked takes the walk where a point did not say which.
  if (setUp == u"P") {
    Practise(window, picture, QStringLiteral("c 2"));
    QCOMPARE(picture->Practice()->Walk()->Walk().Steps(), (TWalkSteps{0, {2}}));
  }
}

void PracticeModeTest::oneModeAtATime_data() {
  QTest::addColumn<QString>("keys");  // Ctrl+T, Ctrl+E, or a click on either button
  QTest::addColumn<bool>("practising");
  QTest::addColumn<bool>("drawing");
  // clang-format off
  QTest::newRow("practise")                 << "T"       << true  << false;
  QTest::newRow("practise, then draw")      << "T E"     << false << true;
  QTest::newRow("draw, then practise")      << "E T"     << true  << false;
  QTest::newRow("practise and leave")       << "T T"     << false << false;
  QTest::newRow("by the buttons")           << "t e t"   << true  << false;
  QTest::newRow("by the buttons, leave")    << "e t e e" << false << false;
  // clang-format on
}

void PracticeModeTest::oneModeAtATime() {
  QFETCH(QString, keys);
  QFETCH(bool, practising);
  QFETCH(bool, drawing);
  TShownWindow window;
  TPictureWindow* picture = OpenDrawing(window, false);
  Play(window, picture, QStringLiteral("H; k F5; W 42"));
  const std::vector<std::int32_t> traced = picture->Drawing()->TracedConnections();
  QCOMPARE(traced.size(), std::size_t{8});
  for (const QString& key : keys.split(u' ')) {
    if (key == u"T" || key == u"E") {
      QTest::keyClick(picture, key == u"T" ? Qt::Key_T : Qt::Key_E, Qt::ControlModifier);
    } else {
      Click(picture->findChild<QToolButton*>(key == u"t" ? QStringLiteral("PicturePractiseButton")
                                                         : QStringLiteral("PictureDrawButton")));
    }
    if (picture->Practice()->IsActive()) Practise(window, picture, QStringLiteral("s 0; e 0"));
  }
  QCOMPARE(picture->PractiseAction()->isChecked(), practising);
  QCOMPARE(picture->Practice()->IsActive(), practising);
  QCOMPARE(picture->DrawAction()->isChecked(), drawing);
  QCOMPARE(picture->Mode()->IsActive(), drawing);
  QCOMPARE(picture->Tips()->isVisible(), practising);
  QCOMPARE(picture->DrawingStatus()->isVisible(), practising || drawing);
  QCOMPARE(picture->DrawingStatus()->accessibleName(),
           practising ? QStringLiteral("Ausprobieren") : QStringLiteral("Zeichnen"));
  if (practising) {
    QCOMPARE(picture->Drawing()->StrokeCount(), 1);
  } else {
    // Out of the mode the picture shows again the walk it showed, unmarked.
    QCOMPARE(picture->Drawing()->TracedConnections(), traced);
    QVERIFY(!picture->Drawing()->DeadEndMark());
    QCOMPARE(picture->Answer()->WalkField()->text(), QStringLiteral("Weg 42 von 88"));
  }
}

void PracticeModeTest::changesStartAgain_data() {
  QTest::addColumn<QString>("change");  // while a walk is tried
  QTest::addColumn<bool>("restarted");
  QTest::addColumn<QString>("line");  // after the note, where restarted
  // clang-format off
  QTest::newRow("the preset again")        << "H"       << false << "";
  QTest::newRow("a and b, then edge walks") << "A; R 1" << true  << "Klicken Sie auf einen Punkt, um zu beginnen. 88 Wege sind möglich.";
  QTest::newRow("the form's method")       << "R 2"     << true  << "Klicken Sie auf einen Punkt, um zu beginnen. 36 Wege sind möglich.";
  QTest::newRow("the picture's method")    << "M 2"     << true  << "Klicken Sie auf einen Punkt, um zu beginnen. 36 Wege sind möglich.";
  QTest::newRow("routes without a and b")  << "M 3"     << true  << "Für einen Weg von a nach b erst a und b wählen.";
  QTest::newRow("a and b chosen")          << "M 3; A"  << true  << "Klicken Sie auf einen Punkt, um zu beginnen.";
  QTest::newRow("a connection removed")    << "k Ctrl+E; e 7; k Delete; k Ctrl+T; s 0; u" << true << "Klicken Sie auf einen Punkt, um zu beginnen. 88 Wege sind möglich.";
  QTest::newRow("an example opened")       << "X"       << true  << "Klicken Sie auf einen Punkt, um zu beginnen. Kein Weg ist möglich.";
  QTest::newRow("a new graph")             << "k Ctrl+N" << true << "Legen sie vorerst Punkte und Verbindungen fest";
  // clang-format on
}

void PracticeModeTest::changesStartAgain() {
  QFETCH(QString, change);
  QFETCH(bool, restarted);
  QFETCH(QString, line);
  TShownWindow window;
  TPictureWindow* picture = PractiseOnTheHouse(window);
  Practise(window, picture, QStringLiteral("s 0; e 0"));
  PressOnBoxes(window.Boxes, QStringLiteral("Verwerfen"));
  for (const QString& step : change.split(u';')) {
    if (step.trimmed() == u"A") {
      ChooseRow(window, "ComboBox1", 1);
      ChooseRow(window, "ComboBox2", 4);
      picture->Drawing()->setFocus();
    } else if (step.trimmed() == u"X") {
      OpenExample(window, QStringLiteral("Königsberger Brücken"));
    } else {
      Practise(window, picture, step);
    }
  }
  QVERIFY(picture->Practice()->IsActive());
  const QString note =
      QStringLiteral("Neu begonnen: Der Graph, die Methode oder a und b haben sich geändert.");
  if (!restarted) {
    QCOMPARE(picture->Practice()->Walk()->Walk().Steps(), (TWalkSteps{0, {0}}));
    QCOMPARE(Line(picture), QStringLiteral("Noch 12 Wege möglich"));
    return;
  }
  QVERIFY2(Line(picture).startsWith(note + QLatin1Char(' ') + line), qPrintable(Line(picture)));
  QCOMPARE(picture->Drawing()->StrokeCount(), 0);
  QVERIFY(!picture->Drawing()->DeadEndMark());
  // Sound on the new graph: a click on its first point starts there, or says why not.
  if (const TTracedWalk* walk = picture->Practice()->Walk()) {
    QVERIFY(!walk->Walk().Started());
    Practise(window, picture, QStringLiteral("s 0"));
    QVERIFY(walk->Walk().Started() || !Line(picture).startsWith(note));
    QVERIFY(!Line(picture).startsWith(note));  // the note goes with the next click
  }
}

void PracticeModeTest::withoutATableCountsAreEstimated() {
  TShownWindow window;
  SolutionLines(window)->SetQuickTableBytes(0);
  TPictureWindow* picture = PractiseOnTheHouse(window);
  QVERIFY2(Line(picture).startsWith(
               QStringLiteral("Klicken Sie auf einen Punkt, um zu beginnen. Etwa ")),
           qPrintable(Line(picture)));
  Practise(window, picture, QStringLiteral("s 0; e 0"));
  QVERIFY2(Line(picture).startsWith(QStringLiteral("Noch etwa ")), qPrintable(Line(picture)));
  Click(picture->Tips());
  for (const TPracticeTip& tip : picture->Practice()->Tips()) {
    QVERIFY2(tip.Text.startsWith(QStringLiteral("≈")), qPrintable(tip.Text));
  }
  // A dead end is certain without a table too.
  Practise(window, picture, QStringLiteral("e 3; e 6; e 7; e 4"));
  QVERIFY2(Line(picture).startsWith(QStringLiteral("Schritt 5: Sackgasse:")),
           qPrintable(Line(picture)));
  Practise(window, picture,
           QStringLiteral("k Escape; s 0; e 0; e 3; e 1; e 2; e 5; e 6; e 7; e 4"));
  QCOMPARE(Line(picture),
           QStringLiteral("Geschafft! Welcher Weg der Liste es ist, sagt nur eine Wegtabelle, und "
                          "für diesen Graphen wäre sie zu groß."));
}

void PracticeModeTest::aWalkOverAGraphGoneIsDropped() {
  // A picture of its own, that no window gives walks: the mode itself drops a walk whose
  // graph the picture no longer shows, and asks for another.
  TTestSettings settings;
  TGraphStore house;
  LoadHousePreset(house);
  TGraphDrawing source;
  source.ShowGraph(house);
  TPictureWindow picture(source, nullptr);
  picture.PractiseAction()->setChecked(true);
  TPracticeMode* practice = picture.Practice();
  practice->Practise(house, std::make_unique<TTracedWalk>(house, TSolveMethod::AllEdges,
                                                          TRouteEnds{}, TTracedWalk::TCounting{}));
  practice->ClickPoint(0);
  practice->ClickConnection(0);
  QCOMPARE(picture.Drawing()->StrokeCount(), 1);
  QSignalSpy outdated(practice, &TPracticeMode::Outdated);
  TGraphStore roofless = house;
  roofless.Connections.pop_back();
  source.ShowGraph(roofless);
  QCOMPARE(outdated.count(), 1);
  QVERIFY(practice->Walk() == nullptr);
  QCOMPARE(picture.Drawing()->StrokeCount(), 0);
  QCOMPARE(practice->Line(), QStringLiteral("Der Graph hat sich geändert."));
  practice->ClickConnection(1);  // nothing to take it, and nothing breaks
  QCOMPARE(picture.Drawing()->StrokeCount(), 0);
}

void PracticeModeTest::controlsHaveAccessibleNames() {
  TShownWindow window;
  TPictureWindow* picture = PractiseOnTheHouse(window);
  QCOMPARE(
      picture->findChild<QToolButton*>(QStringLiteral("PicturePractiseButton"))->accessibleName(),
      QStringLiteral("Ausprobieren"));
  QCOMPARE(picture->Tips()->accessibleName(), QStringLiteral("Tipps"));
  QVERIFY(!picture->Tips()->accessibleDescription().isEmpty());
  QCOMPARE(picture->DrawingStatus()->accessibleName(), QStringLiteral("Ausprobieren"));
  QCOMPARE(picture->PractiseAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
  // The main window's "Ansicht" entry opens the picture in the mode, with the same key, also
  // from the drawing mode.
  auto* entry = window.Form->findChild<QAction*>(QStringLiteral("Practise1"));
  QVERIFY(entry != nullptr);
  QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
  picture->DrawAction()->setChecked(true);
  QVERIFY(!picture->Practice()->IsActive());
  entry->trigger();
  QVERIFY(picture->Practice()->IsActive());
  QVERIFY(!picture->DrawAction()->isChecked());
}

void PracticeModeTest::speaksEnglish() {
  TShownWindow window(Qt::Key_Return, TLanguage::English);
  TPictureWindow* picture = PractiseOnTheHouse(window);
  QVERIFY2(Line(picture).startsWith(QStringLiteral("Click a point to start.")),
           qPrintable(Line(picture)));
  Practise(window, picture, QStringLiteral("s 1; s 0; s 2"));
  QCOMPARE(Line(picture), QStringLiteral("6 walks still possible"));
  Practise(window, picture, QStringLiteral("s 1; s 3; s 2; s 4; s 3; s 0"));
  const std::optional<TWalkCount>& line = picture->Practice()->Walk()->Line();
  QVERIFY(line.has_value());
  QCOMPARE(Line(picture),
           QStringLiteral("Done: walk %1 of 88").arg(QString::fromStdString(CountText(*line))));
  // The roof too early: back at 0, whose connections are all walked.
  QTest::keyClick(picture->Drawing(), Qt::Key_Escape);
  Practise(window, picture, QStringLiteral("s 1; s 0; s 2; s 4; s 3; s 0"));
  QCOMPARE(Line(picture),
           QStringLiteral("Step 5: Dead end: no connection left leads away from 0; the rest lie "
                          "at {1, 2, 3}."));
}

}  // namespace kantenfuchs::testing

QTEST_MAIN(kantenfuchs::testing::PracticeModeTest)
#include "practice_mode_test.moc"
