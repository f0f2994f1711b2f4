// A lesson held in the picture window alone: the graph drawn, solved there with "Lösen" as
// the form's "Solve" would be, its walks stepped through by number, and after each edit an
// answer at once where a small table gives one, the form's results marked as old.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include "controls/reason_label.h"
#include "drawing/answer_panel.h"
#include "drawing/drawing_mode.h"
#include "drawing/graph_drawing.h"
#include "drawing/picture_window.h"
#include "drawing_script.h"
#include "list/solution_list_model.h"
#include "window_driver.h"

namespace kantenfuchs::testing {

// Checks that the picture window and the form stay two views of one graph. Most tests play a short
// script of clicks and keys through Play and then compare fields, labels and traced strokes on
// both sides; the _data methods supply the scripts and the expected values. Apart from
// groupsTheDigits, which only formats text, each test or row builds its own TShownWindow, so no
// graph, answer or undo step passes from one to the next. The answer panel may be newer than the
// form's results after an edit, and Stale() on the form's reason label tells when.
class PictureLessonTest : public QObject {
  Q_OBJECT

 private slots:
  void answersInThePicture_data();
  void answersInThePicture();
  void methodsStayInStep_data();
  void methodsStayInStep();
  void slowAnswerAsksForSolve();
  void controlsHaveAccessibleNames();
  void wayIn_data();
  void wayIn();
  void keysInThePicture_data();
  void keysInThePicture();
  void newAsksAboutChanges();
  void titleNamesTheGraph();
  void escapeDropsTheSelectionFirst();
  void fullScreenReturnsToMaximised();
  void hintsNeverMoveThePicture_data();
  void hintsNeverMoveThePicture();
  void groupsTheDigits_data();
  void groupsTheDigits();
  void checkBoxesGrowWithTheControls();
};

namespace {

// Opens the picture without turning drawing on. A test that starts here has to switch it on before
// it puts points, as titleNamesTheGraph does with Ctrl+E.
TPictureWindow* OpenPicture(const TShownWindow& window) {
  return OpenDrawing(window, false);
}

TReasonLabel* FormReason(const TShownWindow& window) {
  return window.Find<TReasonLabel>("ReasonLabel");
}

}  // namespace

// The house has 5 points and 8 connections, so an edge walk has 8 strokes and a point walk 4.
// Edges are the method at the start, which is why only the rows for point walks choose one. Where
// the two stroke counts differ, the picture shows an answer that the form does not have yet.
void PictureLessonTest::answersInThePicture_data() {
  QTest::addColumn<QString>("script");
  QTest::addColumn<QString>("count");      // the picture's count
  QTest::addColumn<QString>("walk");       // the picture's walk traced
  QTest::addColumn<QString>("formCount");  // the form's Edit6
  QTest::addColumn<bool>("stale");         // the form's results marked as old
  QTest::addColumn<int>("strokes");        // strokes traced in the picture
  QTest::addColumn<int>("smallStrokes");   // strokes traced in the small drawing
  // clang-format off
  QTest::newRow("nothing solved yet")            << "H"                          << ""   << "Kein Weg"       << "0"  << false << 0 << 0;
  // Solving by edges traces the last walk, 88 of 88, while solving by points traces the first, as
  // in the next row.
  QTest::newRow("edge walks by F5")              << "H; k F5"                    << "88" << "Weg 88 von 88"  << "88" << false << 8 << 8;
  QTest::newRow("point walks chosen here")       << "H; M 2; k F5"               << "36" << "Weg 1 von 36"   << "36" << false << 4 << 4;
  QTest::newRow("the walk before by Page Up")    << "H; k F5; k PgUp"            << "88" << "Weg 87 von 88"  << "88" << false << 8 << 8;
  QTest::newRow("past the last walk stays")      << "H; k F5; k PgDown"          << "88" << "Weg 88 von 88"  << "88" << false << 8 << 8;
  QTest::newRow("any walk by its number")        << "H; k F5; W 42"              << "88" << "Weg 42 von 88"  << "88" << false << 8 << 8;
  QTest::newRow("Page Down onto the last walk")  << "H; k F5; W 87; k PgDown"    << "88" << "Weg 88 von 88"  << "88" << false << 8 << 8;
  QTest::newRow("Page Down from the first walk") << "H; M 2; k F5; k PgDown"     << "36" << "Weg 2 von 36"   << "36" << false << 4 << 4;
  // A number beyond the end is brought back to the last walk: 900 becomes 36. Page Down on the
  // last walk stays there in the same way.
  QTest::newRow("a number past the last")        << "H; M 2; k F5; W 900"        << "36" << "Weg 36 von 36"  << "36" << false << 4 << 4;
  // Deleting one of the 8 connections leaves 7 strokes and 84 walks in the picture. The form keeps
  // its 88, now marked as old, and the small drawing traces nothing because its walk belonged to
  // the graph before the edit.
  QTest::newRow("an edit answers at once")       << "H; k F5; c 0; k Delete"     << "84" << "Weg 84 von 84"  << "88" << true  << 7 << 0;
  // The new point is the sixth, so a point walk grows from 4 strokes to 5 while the count falls
  // from 36 to 24.
  QTest::newRow("a joined point answers at once") << "H; M 2; k F5; J 4 0.9 0.9"  << "24" << "Weg 1 von 24"   << "36" << true  << 5 << 0;
  // Going back to the solved graph makes the form's results valid again with no new solve: the
  // mark goes and both drawings trace 8 strokes.
  QTest::newRow("undo back to the solved graph") << "H; k F5; c 0; k Delete; k Ctrl+Z" << "88" << "Weg 88 von 88" << "88" << false << 8 << 8;
  QTest::newRow("solve after the edit")          << "H; k F5; c 0; k Delete; k F5" << "84" << "Weg 84 von 84" << "84" << false << 7 << 7;
  // Choosing another method is not an edit of the graph. The picture answers for edges with 88,
  // while the form keeps its 36 point walks, 4 strokes in the small drawing and no mark.
  QTest::newRow("the form's Solve fills it too") << "H; R 2; k F5; R 1"          << "88" << "Weg 88 von 88"  << "36" << false << 8 << 4;
  // clang-format on
}

// Compares both windows after the script. Where the form is stale it then solves for real and
// expects the picture's answer not to change, which ties the quick answer to the full one.
void PictureLessonTest::answersInThePicture() {
  QFETCH(QString, script);
  QFETCH(QString, count);
  QFETCH(QString, walk);
  QFETCH(QString, formCount);
  QFETCH(bool, stale);
  QFETCH(int, strokes);
  QFETCH(int, smallStrokes);
  TShownWindow window;
  TPictureWindow* picture = OpenDrawing(window);
  Play(window, picture, script);
  const TAnswerPanel* panel = picture->Answer();
  QCOMPARE(panel->CountField()->text(), count);
  QCOMPARE(panel->WalkField()->text(), walk);
  QCOMPARE(window.Find<QLineEdit>("Edit6")->text(), formCount);
  QCOMPARE(FormReason(window)->Stale(), stale);
  QCOMPARE(picture->Drawing()->StrokeCount(), strokes);
  QCOMPARE(window.Find<TGraphDrawing>("GraphDrawing")->StrokeCount(), smallStrokes);
  // The reason in the picture is the whole text, never cut.
  if (!stale && !formCount.isEmpty() && count == formCount) {
    // Reached only when both windows hold the same count. In the last row the picture has 88 and
    // the form 36, so their reasons may differ.
    QCOMPARE(panel->ReasonLabel()->text(), FormReason(window)->Reason());
  }
  QVERIFY(!panel->ReasonLabel()->text().endsWith(QStringLiteral("…")));
  // The reason under the picture, shown with the degrees, is that of the answer beside it.
  QCOMPARE(picture->Reason()->text(), panel->ReasonLabel()->text());
  // An answer given at once is the one "Solve" gives.
  if (stale) {
    // These texts are kept before F5, since solving fills the labels anew and a later reading
    // would compare the new answer with itself.
    const QString reason = panel->ReasonLabel()->text();
    const QString starts = panel->StartPointsLabel()->text();
    const QString length = panel->LengthLabel()->text();
    Play(window, picture, QStringLiteral("k F5"));
    QCOMPARE(panel->StartPointsLabel()->text(), starts);
    QCOMPARE(panel->LengthLabel()->text(), length);
    // The form catches up here: after the deleted connection, for example, Edit6 goes from 88 to
    // the 84 that the picture showed already.
    QCOMPARE(window.Find<QLineEdit>("Edit6")->text(), count);
    QCOMPARE(panel->CountField()->text(), count);
    QCOMPARE(panel->WalkField()->text(), walk);
    QCOMPARE(FormReason(window)->Reason(), reason);
    QVERIFY(!FormReason(window)->Stale());
  }
}

void PictureLessonTest::methodsStayInStep_data() {
  QTest::addColumn<QString>("script");
  QTest::addColumn<int>("method");  // the option checked in both windows, from 1
  QTest::newRow("start") << "" << 1;
  QTest::newRow("picture chooses points") << "M 2" << 2;
  QTest::newRow("picture chooses routes") << "H; M 3" << 3;
  QTest::newRow("form chooses points") << "R 2" << 2;
  QTest::newRow("form, then picture") << "R 3; M 1" << 1;
  QTest::newRow("picture, then form") << "M 2; R 3" << 3;
}

// Looks at all three options in each window, so a second option left checked fails as surely as
// the right one left unchecked.
void PictureLessonTest::methodsStayInStep() {
  QFETCH(QString, script);
  QFETCH(int, method);
  TShownWindow window;
  TPictureWindow* picture = OpenPicture(window);
  Play(window, picture, script);
  for (int i = 1; i <= 3; ++i) {
    const auto name = QStringLiteral("%1").arg(i);
    // qPrintable points into a temporary that lives until the end of this statement; kept in a
    // variable for later use, the pointer would dangle.
    QCOMPARE(
        window.Find<QRadioButton>(qPrintable(QStringLiteral("RadioButton") + name))->isChecked(),
        i == method);
    QCOMPARE(picture->findChild<QRadioButton*>(QStringLiteral("PictureMethod") + name)->isChecked(),
             i == method);
  }
}

// Solves the house first, so that there is an old answer of 88 that the edit could wrongly leave
// in the picture.
void PictureLessonTest::slowAnswerAsksForSolve() {
  TShownWindow window;
  TPictureWindow* picture = OpenDrawing(window);
  Play(window, picture, QStringLiteral("H; k F5"));
  // No table counts as quick now: an edit leaves the answer to "Lösen", with an estimate.
  auto* lines = dynamic_cast<TSolutionListModel*>(window.Find<QListView>("ListBox3")->model());
  // The cast gives null if the list has another kind of model, so this must hold before the limit
  // is set.
  QVERIFY(lines != nullptr);
  // The limit is set after the first solve and before the edit, so that it is the edit which finds
  // no table small enough.
  lines->SetQuickTableBytes(0);
  Play(window, picture, QStringLiteral("c 0; k Delete"));
  const TAnswerPanel* panel = picture->Answer();
  // An empty count, not the old 88: the picture shows no number that belongs to another graph,
  // while the form below keeps its own and marks it.
  QCOMPARE(panel->CountField()->text(), QString());
  QVERIFY2(panel->NoteLabel()->text().contains(QStringLiteral("„Lösen“")),
           qPrintable(panel->NoteLabel()->text()));
  QVERIFY2(panel->NoteLabel()->text().contains(QStringLiteral("Geschätzt: etwa")),
           qPrintable(panel->NoteLabel()->text()));
  QVERIFY(panel->NoteLabel()->isVisible());
  // No drawing traces a walk of the graph before the change.
  QCOMPARE(picture->Drawing()->StrokeCount(), 0);
  QCOMPARE(window.Find<TGraphDrawing>("GraphDrawing")->StrokeCount(), 0);
  QVERIFY(FormReason(window)->Stale());
  QVERIFY(FormReason(window)->text().startsWith(QStringLiteral("Vor der Änderung des Graphen:")));
  QCOMPARE(window.Find<QLineEdit>("Edit6")->text(), QStringLiteral("88"));
  // "Lösen" brings the answer.
  Click(panel->SolveButton());
  QCOMPARE(panel->CountField()->text(), QStringLiteral("84"));
  // isHidden asks about the label itself; isVisible would also be false if a window around it were
  // hidden.
  QVERIFY(panel->NoteLabel()->isHidden());
  QVERIFY(!FormReason(window)->Stale());
}

// The expected names are German because TShownWindow is built without a language here. The two
// fields must also be read-only, since they show results and take no input.
void PictureLessonTest::controlsHaveAccessibleNames() {
  TShownWindow window;
  TPictureWindow* picture = OpenPicture(window);
  const TAnswerPanel* panel = picture->Answer();
  QCOMPARE(panel->SolveButton()->accessibleName(), QStringLiteral("Lösen"));
  QCOMPARE(panel->MethodButton(TSolveMethod::AllEdges)->accessibleName(),
           QStringLiteral("Alle Kanten ablaufen"));
  QCOMPARE(panel->MethodButton(TSolveMethod::AllPoints)->accessibleName(),
           QStringLiteral("Alle Punkte ablaufen"));
  QCOMPARE(panel->MethodButton(TSolveMethod::ShortestRoute)->accessibleName(),
           QStringLiteral("Kürzester Weg von a nach b"));
  QCOMPARE(panel->CountField()->accessibleName(), QStringLiteral("Möglichkeiten"));
  QCOMPARE(panel->ReasonLabel()->accessibleName(), QStringLiteral("Begründung"));
  QCOMPARE(panel->WalkField()->accessibleName(), QStringLiteral("Weg"));
  for (const QLineEdit* field : {panel->CountField(), panel->WalkField()}) {
    QVERIFY(field->isReadOnly());
  }
}

// The menu entry for drawing and Ctrl+E turn drawing on. The other two ways depend on the graph:
// an empty one opens for drawing, the house opens for viewing.
void PictureLessonTest::wayIn_data() {
  QTest::addColumn<bool>("house");    // the house is loaded first
  QTest::addColumn<QString>("how");   // the way the picture is opened
  QTest::addColumn<bool>("drawing");  // it opens in the drawing mode
  QTest::newRow("Ansicht, Zeichnen") << false << "Draw1" << true;
  QTest::newRow("Ansicht, Zeichnen on the house") << true << "Draw1" << true;
  QTest::newRow("Ctrl+E in the form") << false << "Ctrl+E" << true;
  QTest::newRow("double-click on the empty drawing") << false << "double-click" << true;
  QTest::newRow("Bild on the empty graph") << false << "Picture1" << true;
  QTest::newRow("Bild on the house") << true << "Picture1" << false;
  QTest::newRow("double-click on the house") << true << "double-click" << false;
}

void PictureLessonTest::wayIn() {
  QFETCH(bool, house);
  QFETCH(QString, how);
  QFETCH(bool, drawing);
  TShownWindow window;
  if (house) Click(window.Find<QPushButton>("Button5"));
  auto* small = window.Find<TGraphDrawing>("GraphDrawing");
  QVERIFY(small->PictureButton()->toolTip().contains(QStringLiteral("Zeichnen")));
  // Any text other than the two handled here is taken as a menu entry's object name, so a new row
  // for an entry needs no new branch.
  if (how == u"double-click") {
    QTest::mouseDClick(small, Qt::LeftButton, {}, small->rect().center());
  } else if (how == u"Ctrl+E") {
    QTest::keyClick(window.Form.get(), Qt::Key_E, Qt::ControlModifier);
  } else {
    ChooseEntry(window, qPrintable(how));
  }
  TPictureWindow* picture = window.Form->PictureWindow();
  // The window is tested for null first, and a failed QVERIFY leaves the function, so the lines
  // below can use the pointer.
  QVERIFY(picture != nullptr && picture->isVisible());
  QCOMPARE(picture->Mode()->IsActive(), drawing);
  QCOMPARE(picture->DrawAction()->isChecked(), drawing);
  // The how-to hint is there at once.
  QCOMPARE(picture->DrawingStatus()->isVisible(), drawing);
  if (drawing) QVERIFY(picture->DrawingStatus()->text().contains(QStringLiteral("Klick")));
}

// Expected are the points and connections left in the store after the script; the loaded house has
// 5 and 8.
void PictureLessonTest::keysInThePicture_data() {
  QTest::addColumn<QString>("script");
  QTest::addColumn<int>("points");
  QTest::addColumn<int>("connections");
  QTest::newRow("Ctrl+Z undoes") << "p 0.5 0.5; p 0.2 0.2; k Ctrl+Z" << 1 << 0;
  QTest::newRow("Ctrl+Y redoes") << "p 0.5 0.5; k Ctrl+Z; k Ctrl+Y" << 1 << 0;
  QTest::newRow("Ctrl+Shift+Z redoes") << "p 0.5 0.5; k Ctrl+Z; k Ctrl+Shift+Z" << 1 << 0;
  // The join is an undo step of its own: one Ctrl+Z removes the connection and leaves both points.
  QTest::newRow("undo a join") << "p 0.2 0.5; p 0.8 0.5; j 0 1; k Ctrl+Z" << 2 << 0;
  QTest::newRow("Ctrl+N on the house") << "H; k Ctrl+N" << 0 << 0;
  // Emptying the graph can be undone like an edit, and a single step brings back all 5 points and
  // 8 connections.
  QTest::newRow("Ctrl+N, then undo") << "H; k Ctrl+N; k Ctrl+Z" << 5 << 8;
}

void PictureLessonTest::keysInThePicture() {
  QFETCH(QString, script);
  QFETCH(int, points);
  QFETCH(int, connections);
  TShownWindow window;
  TPictureWindow* picture = OpenDrawing(window);
  Play(window, picture, script);
  QCOMPARE(static_cast<int>(window.Store.Points.size()), points);
  QCOMPARE(static_cast<int>(window.Store.Connections.size()), connections);
  // The form and both drawings show it.
  QCOMPARE(window.Find<QListView>("ListBox1")->model()->rowCount(), points);
  // QCOMPARE needs the same type on both sides, hence the cast to the type of size().
  QCOMPARE(picture->Drawing()->CurrentPlaces().size(), static_cast<std::size_t>(points));
}

// The added point makes the house a changed graph of 6 points, which is what brings up the
// question. Six points afterwards show that cancelling stopped the command before it cleared
// anything.
void PictureLessonTest::newAsksAboutChanges() {
  // The box is closed with Escape: the user cancels, and the graph stays.
  TShownWindow window(Qt::Key_Escape);
  TPictureWindow* picture = OpenDrawing(window);
  Play(window, picture, QStringLiteral("H; p 0.1 0.1; k Ctrl+N"));
  QCOMPARE(window.Boxes.Texts(), QStringList{QStringLiteral("Änderungen speichern?")});
  QCOMPARE(window.Store.Points.size(), std::size_t{6});
  // The same from the form's "Program" menu.
  ChooseEntry(window, "New1");
  QCOMPARE(window.Boxes.Texts().size(), 2);
  QCOMPARE(window.Store.Points.size(), std::size_t{6});
}

// The title is "Bild" alone while the graph has no name. The star follows the state of the graph,
// not the number of edits: undoing the one change takes it away again.
void PictureLessonTest::titleNamesTheGraph() {
  TShownWindow window;
  TPictureWindow* picture = OpenPicture(window);
  QCOMPARE(picture->windowTitle(), QStringLiteral("Bild"));
  OpenExample(window, QStringLiteral("Königsberger Brücken"));
  QCOMPARE(picture->windowTitle(), QStringLiteral("Bild – Königsberger Brücken"));
  Play(window, picture, QStringLiteral("k Ctrl+E; p 0.05 0.05"));
  QCOMPARE(picture->windowTitle(), QStringLiteral("Bild – Königsberger Brücken *"));
  Play(window, picture, QStringLiteral("k Ctrl+Z"));
  QCOMPARE(picture->windowTitle(), QStringLiteral("Bild – Königsberger Brücken"));
}

// Escape has two steps here, first the selection and then the window. The key goes to the button,
// not to the drawing, so the order must hold wherever the keyboard focus is.
void PictureLessonTest::escapeDropsTheSelectionFirst() {
  TShownWindow window;
  TPictureWindow* picture = OpenDrawing(window);
  Play(window, picture, QStringLiteral("H; s 2"));
  QVERIFY(picture->Mode()->Selected().has_value());
  // The keyboard on the answer's button: Escape still drops the selection first.
  picture->Answer()->SolveButton()->setFocus();
  QTest::keyClick(picture->Answer()->SolveButton(), Qt::Key_Escape);
  QVERIFY(!picture->Mode()->Selected().has_value());
  QVERIFY(picture->isVisible());
  // The same key on the same button now closes the picture, as nothing is selected any more.
  QTest::keyClick(picture->Answer()->SolveButton(), Qt::Key_Escape);
  QVERIFY(!picture->isVisible());
}

// Escape in full screen only leaves full screen. The window must come back maximised, the state it
// had before F11, and must stay open.
void PictureLessonTest::fullScreenReturnsToMaximised() {
  TShownWindow window;
  TPictureWindow* picture = OpenPicture(window);
  picture->showMaximized();
  // A window system may apply a change of state later than the call, so each state is waited for
  // before the next key is sent.
  QTRY_VERIFY(picture->isMaximized());
  QTest::keyClick(picture, Qt::Key_F11);
  QTRY_VERIFY(picture->isFullScreen());
  QTest::keyClick(picture, Qt::Key_Escape);
  QTRY_VERIFY(!picture->isFullScreen());
  QVERIFY(picture->isMaximized());
  QVERIFY(picture->isVisible());
}

// Each script makes a hint or a reason appear, change or go away, which could take room from the
// drawing if the layout did not reserve it.
void PictureLessonTest::hintsNeverMoveThePicture_data() {
  QTest::addColumn<QString>("script");
  QTest::newRow("a point selected") << "s 0";
  QTest::newRow("a connection selected") << "c 3";
  QTest::newRow("a joined point put") << "J 1 .95 .95";
  QTest::newRow("the selection dropped") << "s 0; k Escape";
  QTest::newRow("the degrees with the reason") << "k F5; k Alt+G";
}

// The house is loaded before the first measurement, so that only the script's own effect on the
// layout is compared.
void PictureLessonTest::hintsNeverMoveThePicture() {
  QFETCH(QString, script);
  TShownWindow window;
  TPictureWindow* picture = OpenDrawing(window);
  picture->resize(900, 640);
  Play(window, picture, QStringLiteral("H"));
  // Layout changes are carried out by posted events. Without this call the first geometry could be
  // one that is about to change, and without the later one a shift caused by the script could be
  // missed.
  QCoreApplication::processEvents();
  const QRect before = picture->Drawing()->geometry();
  Play(window, picture, script);
  QCoreApplication::processEvents();
  QCOMPARE(picture->Drawing()->geometry(), before);
}

void PictureLessonTest::groupsTheDigits_data() {
  QTest::addColumn<bool>("english");
  QTest::addColumn<QString>("count");
  QTest::addColumn<QString>("shown");
  QTest::newRow("none") << false << "0"
                        << "0";
  QTest::newRow("three digits") << false << "999"
                                << "999";
  QTest::newRow("four digits, German") << false << "1000"
                                       << "1.000";
  QTest::newRow("millions, German") << false << "1857945600"
                                    << "1.857.945.600";
  QTest::newRow("millions, English") << true << "1857945600"
                                     << "1,857,945,600";
  // The plus sign is not a digit and must not shift the groups: 123456+ is split as 123 and 456,
  // with the sign put back at the end.
  QTest::newRow("a cancelled count keeps its mark") << false << "123456+"
                                                    << "123.456+";
  QTest::newRow("nothing") << false << ""
                           << "";
}

void PictureLessonTest::groupsTheDigits() {
  QFETCH(bool, english);
  QFETCH(QString, count);
  QFETCH(QString, shown);
  // The language needs a named object that lives through the comparison; an unnamed one would be
  // destroyed at the end of this line.
  const TInstalledLanguage language(english ? TLanguage::English : TLanguage::German);
  QCOMPARE(GroupedCount(count), shown);
}

// Measures the boxes at a small and at a large window size and expects them to grow about as much
// as ControlScale does.
void PictureLessonTest::checkBoxesGrowWithTheControls() {
  TShownWindow window;
  TPictureWindow* picture = OpenPicture(window);
  // The check box is passed to its own style, so that a size depending on the widget is the one
  // measured.
  const auto box = [picture](const QCheckBox* check) {
    return check->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, check);
  };
  picture->resize(700, 420);
  // Waits until the new size has been taken on, since the scale and the box read next are the base
  // for everything below.
  QTRY_COMPARE(picture->size(), QSize(700, 420));
  const qreal scale = picture->ControlScale();
  const int small = box(picture->Lengths());
  picture->resize(1900, 1040);
  QTRY_COMPARE(picture->size(), QSize(1900, 1040));
  const qreal grown = picture->ControlScale() / scale;
  // Guards the loop below: if the scale hardly grew, boxes that never change could pass there.
  QVERIFY2(grown > 1.5, qPrintable(QString::number(grown)));
  for (const QCheckBox* check : {picture->Lengths(), picture->Degrees()}) {
    // Five percent and the rounding down allow for whole pixels: a box of 16 at twice the scale
    // may measure 30 and not the full 32. The base comes from the Lengths box and serves for
    // Degrees too.
    QVERIFY2(
        box(check) >= std::floor(small * grown * 0.95),
        qPrintable(
            QStringLiteral("%1: %2 from %3").arg(check->objectName()).arg(box(check)).arg(small)));
  }
}

}  // namespace kantenfuchs::testing

// Creates the QApplication that the windows of all tests share; without one no widget can be
// built.
QTEST_MAIN(kantenfuchs::testing::PictureLessonTest)
#include "picture_lesson_test.moc"
