// Drawing the graph in the picture window: gestures and keys make points and connections,
// every control of the form follows each edit, each edit is one step of undo, and outside
// the mode the picture behaves as it always did.
#include "drawing/drawing_mode.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <cmath>

#include "document/undo_history.h"
#include "drawing/graph_drawing.h"
#include "drawing/graph_layout.h"
#include "drawing/picture_window.h"
#include "drawing_script.h"
#include "graph_editing.h"
#include "search/solve_run.h"
#include "window_driver.h"

namespace kantenfuchs::testing {
namespace {

/// The store written out: point names, and connections as "FROM-TO:LENGTH".
QStringList Points(const TGraphStore& store) {
  // The names come in store order, so a position in the list is the point's index. After a removal
  // the list grows shorter and the names behind the gap move up, as in "1", "2", "3", "4" once
  // point 0 of five is gone.
  QStringList names;
  for (const TGraphPoint& p : store.Points) names << QString::fromStdString(p.Name);
  return names;
}
// The ends are written as point indexes and not as names, so a line changes when an earlier point
// is removed: "1-2:1" reads "0-1:1" once point 0 is gone. The order of the two ends is kept, so
// "1-0:1" and "0-1:1" differ.
QStringList Connections(const TGraphStore& store) {
  QStringList lines;
  for (const TConnection& c : store.Connections) {
    lines << QStringLiteral("%1-%2:%3").arg(c.FromPoint).arg(c.ToPoint).arg(c.Length);
  }
  return lines;
}

/// Every control of the form that shows the graph shows `store`.
void CheckFormFollows(const TShownWindow& window, const TGraphStore& store) {
  // The expected lines come from PointLine and ConnectionLine, so this helper checks that the
  // lists follow the store and not how a line is worded. By default a failed QCOMPARE returns from
  // this helper and not from the test that called it; the test goes on with its next line and
  // still counts as failed.
  QStringList pointLines;
  QStringList connectionLines;
  for (std::size_t i = 0; i < store.Points.size(); ++i) {
    pointLines << QString::fromStdString(PointLine(i, store.Points[i]));
  }
  for (std::size_t i = 0; i < store.Connections.size(); ++i) {
    connectionLines << QString::fromStdString(ConnectionLine(i, store.Connections[i]));
  }
  QCOMPARE(Lines(window.Find<QListView>("ListBox1")), pointLines);
  QCOMPARE(Lines(window.Find<QListView>("ListBox2")), connectionLines);
  // The sizes are turned into int once, since Qt's count() and value() are int and std::max needs
  // both its arguments of one type.
  const auto points = static_cast<int>(store.Points.size());
  const auto connections = static_cast<int>(store.Connections.size());
  QCOMPARE(window.Find<QLineEdit>("Edit1")->text(), QString::number(points));
  QCOMPARE(window.Find<QLineEdit>("Edit2")->text(), QString::number(connections));
  // An empty graph shows "0" in the edit field, but the scroll bar is expected at 1. One point
  // without connections gives "1" and "0" in the fields and 1 on both scroll bars.
  QCOMPARE(window.Find<QScrollBar>("ScrollBar1")->value(), std::max(points, 1));
  QCOMPARE(window.Find<QScrollBar>("ScrollBar2")->value(), std::max(connections, 1));
  // The route choices offer "none" and then every point by its name.
  for (const char* choice : {"ComboBox1", "ComboBox2"}) {
    auto* box = window.Find<QComboBox>(choice);
    QCOMPARE(box->count(), points + 1);
    // Row 0 is "none", so point i sits at row i + 1. mid(3) drops the first three characters of
    // the list line, the length of a start such as "2: ", which fits because ten points at most
    // keep the index to one digit. A point without a name leaves an empty text here, and any row
    // contains that.
    for (int i = 0; i < points; ++i) QVERIFY(box->itemText(i + 1).contains(pointLines[i].mid(3)));
  }
  const TGraphDrawing* small = window.Find<TGraphDrawing>("GraphDrawing");
  // One place per stored point: an edit that changed the store without the drawing's places, or
  // the other way round, is caught here.
  QCOMPARE(small->CurrentPlaces().size(), store.Points.size());
  QCOMPARE(small->OpenConnections(), 0);
}

// The history is found by its type among the children of the form. If there is none, qFatal ends
// the whole run, so the pointer returned is never null. The stack stays the property of the
// history and must not be deleted by the caller.
QUndoStack* UndoStack(const TShownWindow& window) {
  auto* history = window.Form->findChild<TUndoHistory*>();
  if (history == nullptr) qFatal("the window keeps no history");
  return &history->Stack();
}

// Asks through Qt's accessibility interface, as a screen reader does, and not through the drawing
// itself. A widget without such an interface gives an empty string, so the caller's comparison
// fails instead of the test crashing.
QString Description(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible != nullptr ? accessible->text(QAccessible::Description) : QString();
}

/// The selection as "point 2", "connection 0" or "none".
QString SelectionName(const TDrawingMode& mode) {
  // Written as text so that a data row can hold the expected selection and a failure prints it
  // readably. Points and connections are both counted from 0, so the word in front is what tells
  // point 0 from connection 0.
  const std::optional<TDrawnItem> selected = mode.Selected();
  if (!selected) return QStringLiteral("none");
  return (selected->Kind == TDrawnItem::TKind::Point ? QStringLiteral("point %1")
                                                     : QStringLiteral("connection %1"))
      .arg(selected->Index);
}

/// Makes `edit` happen while a gesture is under way in the picture, as it may come then:
///   key NAME   Delete, F2, Insert, Tab, Backtab, Escape or Return on the picture; "key menu"
///              is Shift+F10, whose menu is closed again
///   undo, redo by the main window's history
///   preset     the form's "Haus vom Nikolaus"
///   ends       the form joins connection 0 to points 0 and 2
///   rename     the form renames point 0 to "Insel"
///   open       "Open…" of a file that holds the points A, B and C, A and C joined, answered
///              by `answers`
///   leave      Ctrl+E, out of the drawing mode
///   close      the picture window closed, then opened again
void Interrupt(const TShownWindow& window, TPictureWindow* picture, TPathAnswers& answers,
               const QString& edit) {
  TGraphDrawing* drawing = picture->Drawing();
  // The first word chooses the kind of edit and the rest is its argument: "key Delete" gives "key"
  // and "Delete", while "undo" gives "undo" and an empty name.
  const QString what = edit.section(u' ', 0, 0);
  const QString name = edit.section(u' ', 1);
  // Built at the first call and shared by the later ones. "menu" is not among the names, because
  // it stands for a key with a modifier and for closing what it opens; that is why its branch
  // comes before the one for plain keys.
  static const QMap<QString, Qt::Key> keys{
      {QStringLiteral("Delete"), Qt::Key_Delete},   {QStringLiteral("F2"), Qt::Key_F2},
      {QStringLiteral("Insert"), Qt::Key_Insert},   {QStringLiteral("Tab"), Qt::Key_Tab},
      {QStringLiteral("Backtab"), Qt::Key_Backtab}, {QStringLiteral("Escape"), Qt::Key_Escape},
      {QStringLiteral("Return"), Qt::Key_Return}};
  if (what == u"key" && name == u"menu") {
    QTest::keyClick(drawing, Qt::Key_F10, Qt::ShiftModifier);
    // The menu has to be open when keyClick returns, so the picture must not run it in a blocking
    // loop: keyClick would then come back only after the menu was gone, and no popup would be
    // found. It is closed here so that the rest of the gesture meets no open popup.
    QWidget* menu = QApplication::activePopupWidget();
    QVERIFY(menu != nullptr);
    menu->close();
  } else if (what == u"key") {
    // A misspelt name in a data row fails here. Without the check, looking it up in the constant
    // map would quietly give key 0.
    QVERIFY2(keys.contains(name), qPrintable(edit));
    QTest::keyClick(drawing, keys[name]);
  } else if (what == u"undo") {
    // Called on the stack itself and not by a key, so the step is undone whatever has the keyboard
    // at that moment and whatever gesture is under way.
    UndoStack(window)->undo();
  } else if (what == u"redo") {
    UndoStack(window)->redo();
  } else if (what == u"preset") {
    window.Find<QPushButton>("Button5")->click();
  } else if (what == u"rename") {
    auto* list = window.Find<QListView>("ListBox1");
    list->setCurrentIndex(list->model()->index(0, 0));
    window.Find<QLineEdit>("Edit5")->setText(QStringLiteral("Insel"));
    window.Find<QPushButton>("Button4")->click();
  } else if (what == u"ends") {
    // The form joins connection 0 to points 0 and 2 instead.
    auto* list = window.Find<QListView>("ListBox2");
    // In the rows that use this edit, connection 0 joins points 0 and 1. Writing 0 and 2 therefore
    // leaves the numbers of points and connections as they were; only one end differs. This tests
    // that the mode notices a change of ends and not just a change of counts.
    list->setCurrentIndex(list->model()->index(0, 0));
    window.Find<QLineEdit>("Edit3")->setText(QStringLiteral("0"));
    window.Find<QLineEdit>("Edit4")->setText(QStringLiteral("2"));
    window.Find<QLineEdit>("Edit7")->setText(QStringLiteral("1"));
    window.Find<QPushButton>("Button2")->click();
  } else if (what == u"open") {
    // The directory and the file in it are deleted at the end of this branch, so the window must
    // have read the file completely by then. The title compared below shows that it was opened.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ab.kfg"));
    // Points are counted from 0 here, and a connection without a length gets 1: the rows expect
    // "0-2:1" from this file.
    WriteFile(path, "point A\npoint B\npoint C\nconnection 0 2\n");
    // The answer has to be ready before the menu entry is chosen, since the path is asked for
    // while ChooseEntry runs.
    answers.Answer(path);
    ChooseEntry(window, "Open1");
    QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – ab.kfg"));
  } else if (what == u"close") {
    // The old pointer is used again after the window is reopened, here and in the tests that call
    // this. Closing must therefore hide the picture window and not delete it, and "Picture1" must
    // show the same one.
    picture->close();
    ChooseEntry(window, "Picture1");
    QVERIFY(picture->isVisible());
  } else if (what == u"leave") {
    // Sent to the window and not to the drawing, so the key is tested as one of the whole window.
    // The check after it makes sure that the mode has ended before the caller goes on with its
    // gesture.
    QTest::keyClick(picture, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(!picture->Mode()->IsActive());
  } else {
    QFAIL(qPrintable(QStringLiteral("unknown edit ") + edit));
  }
}

/// Paints the picture with what the drawing mode marks over it, as the next frame would.
void Paint(TPictureWindow* picture) {
  // grab() paints the widget at once into a pixmap, so marks for a point or connection that no
  // longer exists are met here and not in some later frame. The pixmap's contents are not looked
  // at; what counts is that painting goes through.
  QVERIFY(!picture->Drawing()->grab().isNull());
}

}  // namespace

// The object holds no data: the windows, stores and stacks are local to the test functions, so no
// row depends on an earlier one. Qt Test pairs the functions by name. A function ending in _data
// fills a table, and the one without the ending runs once per row and fetches the columns by name
// and type. A renamed column must be changed in both.
class DrawingModeTest : public QObject {
  Q_OBJECT

 private slots:
  void gesturesMakeTheGraph_data();
  void gesturesMakeTheGraph();
  void eachEditIsOneStepOfUndo_data();
  void eachEditIsOneStepOfUndo();
  void limitsAreTold();
  void aDragBackToItsPointSaysWhy();
  void aDragIntoEmptySpaceIsOneStep();
  void aClickOnAConnectionSelectsThatOne_data();
  void aClickOnAConnectionSelectsThatOne();
  void aClickBesideACrossingSelectsTheNearerLine_data();
  void aClickBesideACrossingSelectsTheNearerLine();
  void undoDropsASelectionThatIsGone_data();
  void undoDropsASelectionThatIsGone();
  void aPointIsDescribedWithItsConnections_data();
  void aPointIsDescribedWithItsConnections();
  void keyboardAloneDrawsATriangle();
  void selectionIsNamedForScreenReaders();
  void contextMenusOfferTheEdits();
  void shiftDragMovesAPoint();
  void resultsStayUntilTheNextSolve();
  void routeEndsFollowTheirPoints();
  void removingAConnectionKeepsTheRouteEnds_data();
  void removingAConnectionKeepsTheRouteEnds();
  void removingAPointKeepsEveryOtherPlace_data();
  void removingAPointKeepsEveryOtherPlace();
  void escapeWithNothingSelectedIsTheWindows();
  void sharedNamesAreTold();
  void aGraphWithoutConnectionsIsSavedAndOpened();
  void outsideTheModeThePictureIsAsBefore();
  void arrangingUntanglesAndIsOneStep();
  void circlePlacesStartAtTheTop_data();
  void circlePlacesStartAtTheTop();
  void anEditDuringADragLeavesItSound_data();
  void anEditDuringADragLeavesItSound();
  void whatIsUnderWayFollowsTheGraph_data();
  void whatIsUnderWayFollowsTheGraph();
  void aPointMovedDuringAnEditIsLetGo_data();
  void aPointMovedDuringAnEditIsLetGo();
  void aLineWhoseReleaseWentElsewhereEnds();
  void theEditorGivesANameBackWhole_data();
  void theEditorGivesANameBackWhole();
};

// Steps are separated by semicolons. In these rows "p" puts a point at fractions of the drawing's
// width and height, "j" joins two points by index, "J" drags from a point to a place, "s" and "c"
// choose a point or a connection, "d" double-clicks a point, "k" presses a key, "t" types, "m"
// takes a menu entry by its object name and "u" undoes. "H" brings a graph of five points and
// eight connections.
void DrawingModeTest::gesturesMakeTheGraph_data() {
  QTest::addColumn<QString>("script");
  QTest::addColumn<QStringList>("points");
  QTest::addColumn<QStringList>("connections");
  // clang-format off
  QTest::newRow("a triangle from nothing")
      << "p .2 .2; p .8 .2; p .5 .8; j 0 1; j 1 2; j 2 0"
      << QStringList{"0", "1", "2"} << QStringList{"0-1:1", "1-2:1", "2-0:1"};
  // The second join is neither merged with the first nor refused, and it keeps the direction of
  // its drag: 1-0, not 0-1.
  QTest::newRow("joined twice is parallel")
      << "p .2 .5; p .8 .5; j 0 1; j 1 0"
      << QStringList{"0", "1"} << QStringList{"0-1:1", "1-0:1"};
  // Point 1 lies at .8 .5 and the release at .81 .51, a hundredth away in both directions and
  // still on the point. The result must be neither a loop nor a new point right beside the old
  // one.
  QTest::newRow("a drag back to its point makes nothing")
      << "p .2 .5; p .8 .5; J 1 .81 .51"
      << QStringList{"0", "1"} << QStringList{};
  // The release at .5 .9 hits no point, so a point is made there first. It gets index 1, and the
  // connection can then name it.
  QTest::newRow("a drag into empty space puts a joined point there")
      << "p .2 .5; J 0 .5 .9"
      << QStringList{"0", "1"} << QStringList{"0-1:1"};
  // The second and third drags start at the point that the drag before them made, so three drags
  // turn one point into four, joined in a row.
  QTest::newRow("a path is one drag per line")
      << "p .1 .1; J 0 .5 .1; J 1 .9 .1; J 2 .9 .9"
      << QStringList{"0", "1", "2", "3"} << QStringList{"0-1:1", "1-2:1", "2-3:1"};
  // No F2 is needed: letters typed while a new point is selected go into its name. After the drag
  // it is the new point and not the new connection that is selected, or "Ost" would have been
  // typed as a length. Return closes the editor before the next gesture.
  QTest::newRow("typing names the point just put")
      << "p .2 .5; t Nord; k Return; J 0 .8 .5; t Ost; k Return"
      << QStringList{"Nord", "Ost"} << QStringList{"0-1:1"};
  // The three connections at point 0 go with it. The other five lose 1 from both ends, so 1-2
  // becomes 0-1 and 3-4 becomes 2-3. The names stay, which is why the point at index 0 is now
  // called "1".
  QTest::newRow("removing point 0 renumbers the rest")
      << "H; s 0; k Delete"
      << QStringList{"1", "2", "3", "4"} << QStringList{"0-1:1", "0-2:1", "1-2:1", "1-3:1", "2-3:1"};
  // Just 2-4 and 3-4 end at point 4. No index lies behind it, so the six connections left keep
  // their numbers.
  QTest::newRow("removing the last point")
      << "H; s 4; k Delete"
      << QStringList{"0", "1", "2", "3"}
      << QStringList{"0-1:1", "0-2:1", "0-3:1", "1-2:1", "1-3:1", "2-3:1"};
  // Both 0-1 and 1-0 end at the removed point and must go together. A loop that stepped past the
  // neighbour of an erased entry would leave the second. The connection 1-2 stays and becomes 0-1.
  QTest::newRow("removing a point with parallel connections")
      << "p .2 .5; p .8 .5; p .5 .1; j 0 1; j 1 0; j 1 2; s 0; k Delete"
      << QStringList{"1", "2"} << QStringList{"0-1:1"};
  // Connection 7 is the last, 3-4. Its two points stay, although a connection goes when its point
  // does.
  QTest::newRow("removing a connection")
      << "H; c 7; k Delete"
      << QStringList{"0", "1", "2", "3", "4"}
      << QStringList{"0-1:1", "0-2:1", "0-3:1", "1-2:1", "1-3:1", "2-3:1", "2-4:1"};
  // The point just put is still selected, so F2 opens its name without a step that selects it
  // first.
  QTest::newRow("F2 renames a point, Enter takes it")
      << "p .5 .5; k F2; t Kneiphof; k Return"
      << QStringList{"Kneiphof"} << QStringList{};
  // "Suedufer-Ost" has twelve characters. The first ten, up to the "O", are kept and the last two
  // are refused.
  QTest::newRow("a name keeps ten characters")
      << "p .5 .5; k F2; t Suedufer-Ost; k Return"
      << QStringList{"Suedufer-O"} << QStringList{};
  // The first Escape drops the selection of the new point. The second closes the editor that the
  // double-click opened and throws its text away, so the point is still called "0".
  QTest::newRow("a double-click renames, Escape drops it")
      << "p .5 .5; k Escape; d 0; t Lomse; k Escape"
      << QStringList{"0"} << QStringList{};
  // After a join the new connection is selected, so F2 edits its length and not a name. A minus
  // sign is accepted, and negative lengths are stored.
  QTest::newRow("F2 on a new connection sets its length")
      << "p .2 .5; p .8 .5; j 0 1; k F2; t -7; k Return"
      << QStringList{"0", "1"} << QStringList{"0-1:-7"};
  // The letter is refused as it is typed, so the old text stays in the editor and Return takes the
  // 1 that was there.
  QTest::newRow("a length takes digits only")
      << "p .2 .5; p .8 .5; j 0 1; k F2; t x; k Return"
      << QStringList{"0", "1"} << QStringList{"0-1:1"};
  // Tab goes through the points first and the connections after them: point 0, point 1, connection
  // 0. Delete thus removes the connection and leaves both points.
  QTest::newRow("Tab selects, Delete removes")
      << "p .2 .5; p .8 .5; j 0 1; k Escape; k Tab; k Tab; k Tab; k Delete"
      << QStringList{"0", "1"} << QStringList{};
  // With nothing selected, Shift+Tab begins at the end. There are no connections, so the last item
  // is point 2.
  QTest::newRow("Shift+Tab goes back")
      << "p .2 .5; p .8 .5; p .5 .1; k Escape; k Backtab; k Delete"
      << QStringList{"0", "1"} << QStringList{};
  // Tab selects point 0, and going back from it wraps round to point 2, which is then removed.
  QTest::newRow("Shift+Tab on the first item goes round to the last")
      << "p .2 .5; p .8 .5; p .5 .1; k Escape; k Tab; k Backtab; k Delete"
      << QStringList{"0", "1"} << QStringList{};
  // The same the other way: Shift+Tab selects point 2, Tab wraps round to point 0, and "1" and "2"
  // are left.
  QTest::newRow("Tab on the last item goes round to the first")
      << "p .2 .5; p .8 .5; p .5 .1; k Escape; k Backtab; k Tab; k Delete"
      << QStringList{"1", "2"} << QStringList{};
  // A join started at point 0 already proposes the first other point, 1. One Tab moves the
  // proposal to point 2, and Enter joins 0-2. Without the Tab it would have been 0-1.
  QTest::newRow("Verbinden, Tab to the other point, Enter joins")
      << "p .2 .5; p .8 .5; p .5 .1; s 0; m DrawJoin; k Tab; k Return"
      << QStringList{"0", "1", "2"} << QStringList{"0-2:1"};
  // While joining, Tab and Shift+Tab step through the other points only.
  QTest::newRow("while joining, Tab passes over the connections")
      << "p .2 .5; p .8 .5; p .5 .1; j 0 1; j 1 2; s 0; m DrawJoin; k Tab; k Tab; k Return"
      << QStringList{"0", "1", "2"} << QStringList{"0-1:1", "1-2:1", "0-1:1"};
  // The points other than 2 are 0 and 1, and 0 is proposed first. Going back wraps round to 1, so
  // the join is 2-1. If connections were stepped through as well, the selection would land on one
  // of them.
  QTest::newRow("while joining, Shift+Tab passes over the connections")
      << "p .2 .5; p .8 .5; p .5 .1; j 0 1; j 1 2; s 2; m DrawJoin; k Backtab; k Return"
      << QStringList{"0", "1", "2"} << QStringList{"0-1:1", "1-2:1", "2-1:1"};
  // While joining, the proposed point 1 is the one marked. Escape has to bring the selection back
  // to point 0, because the Delete that follows removes what is selected: "1" being left shows
  // that point 0 was.
  QTest::newRow("Escape while joining selects the first point again")
      << "p .2 .5; p .8 .5; s 0; m DrawJoin; k Escape; k Delete"
      << QStringList{"1"} << QStringList{};
  // clang-format on
}

// The script is played in a new window with an empty graph. The store is compared before the form,
// so a wrong edit is reported as such and not as a form that shows the wrong thing.
void DrawingModeTest::gesturesMakeTheGraph() {
  QFETCH(QString, script);
  QFETCH(QStringList, points);
  QFETCH(QStringList, connections);
  TShownWindow window;
  TPictureWindow* picture = OpenDrawing(window);
  Play(window, picture, script);
  QCOMPARE(Points(window.Store), points);
  QCOMPARE(Connections(window.Store), connections);
  CheckFormFollows(window, window.Store);
  // The picture shows what the small drawing shows.
  QCOMPARE(picture->Drawing()->CurrentPlaces(),
           window.Find<TGraphDrawing>("GraphDrawing")->CurrentPlaces());
}

// "before" builds a graph and "edit" makes one change to it, however many gestures that takes. "s
// 4; k F2; t Dach; k Return" is four steps of the script, but selecting, opening the editor and
// typing must not put anything on the undo stack.
void DrawingModeTest::eachEditIsOneStepOfUndo_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("edit");
  QTest::addColumn<QString>("name");
  QTest::newRow("add a point") << "p .2 .5"
                               << "p .8 .5"
                               << "Punkt hinzufügen";
  QTest::newRow("remove a point") << "H"
                                  << "s 2; k Delete"
                                  << "Punkt löschen";
  QTest::newRow("join") << "p .2 .5; p .8 .5"
                        << "j 0 1"
                        << "Verbindung hinzufügen";
  QTest::newRow("remove a connection") << "H"
                                       << "c 6; k Delete"
                                       << "Verbindung löschen";
  QTest::newRow("rename") << "H"
                          << "s 4; k F2; t Dach; k Return"
                          << "Punkt umbenennen";
  QTest::newRow("set a length") << "H"
                                << "c 6; k F2; t 9; k Return"
                                << "Länge ändern";
}

void DrawingModeTest::eachEditIsOneStepOfUndo() {
  QFETCH(QString, before);
  QFETCH(QString, edit);
  QFETCH(QString, name);
  TShownWindow window;
  TPathAnswers answers(*window.Form);
  TPictureWindow* picture = OpenDrawing(window);
  Play(window, picture, before);
  // Saved, so that the title marks each change.
  QTemporaryDir dir;
  // The path is given before the menu entry is chosen, because saving asks for it at once. Saving
  // makes the present state the clean one, and the checks of the asterisk in the title below rest
  // on that.
  answers.Answer(dir.filePath(QStringLiteral("g.kfg")));
  ChooseEntry(window, "SaveAs1");
  QVERIFY(!window.Form->windowTitle().endsWith(u'*'));
  // A copy, since window.Store goes on changing with the edit and the undo. The places are copied
  // for the same reason.
  const TGraphStore was = window.Store;
  const std::vector<QPointF> wasPlaced = picture->Drawing()->CurrentPlaces();
  auto* stack = UndoStack(window);
  QVERIFY(stack != nullptr);
  const int steps = stack->index();
  Play(window, picture, edit);
  const TGraphStore after = window.Store;
  // Exactly one step more. An edit that removed a point and its connections in separate steps
  // would need more than one undo to come back and would fail here.
  QCOMPARE(stack->index(), steps + 1);
  QCOMPARE(stack->undoText(), name);
  QVERIFY(window.Form->windowTitle().endsWith(QStringLiteral(" *")));

  // One undo leads back to the saved state, so the asterisk must go too, and the names, the
  // connections, the form and the places must be what they were before the edit.
  stack->undo();
  QVERIFY(!window.Form->windowTitle().endsWith(u'*'));
  QCOMPARE(Points(window.Store), Points(was));
  QCOMPARE(Connections(window.Store), Connections(was));
  CheckFormFollows(window, window.Store);
  const std::vector<QPointF> undonePlaces = picture->Drawing()->CurrentPlaces();
  QCOMPARE(undonePlaces.size(), wasPlaced.size());
  // Places are fractions of the drawing, so 1e-3 is a thousandth of its width or height. The sizes
  // are compared first, which keeps the index within both lists.
  for (std::size_t i = 0; i < wasPlaced.size(); ++i) {
    QVERIFY(std::hypot(undonePlaces[i].x() - wasPlaced[i].x(),
                       undonePlaces[i].y() - wasPlaced[i].y()) < 1e-3);
  }
  // Redo is compared with the copy taken right after the edit. It has to bring back the same
  // numbering as well as the same number of items.
  stack->redo();
  QVERIFY(window.Form->windowTitle().endsWith(QStringLiteral(" *")));
  QCOMPARE(Points(window.Store), Points(after));
  QCOMPARE(Connections(window.Store), Connections(after));
  CheckFormFollows(window, window.Store);
}

void DrawingModeTest::limitsAreTold() {
  TShownWindow window;
  TPictureWindow* picture = OpenDrawing(window);
  // Insert names no place, so the drawing mode has to find a free one by itself. The loop below
  // compares all 45 pairs of the ten points and wants more than a tenth of the drawing between
  // them.
  for (int i = 0; i < 10; ++i) Play(window, picture, QStringLiteral("k Insert"));
  QCOMPARE(window.Store.Points.size(), std::size_t{10});
  // Ten points in free places: no two on one another.
  const std::vector<QPointF> places = picture->Drawing()->CurrentPlaces();
  for (std::size_t i = 0; i < places.size(); ++i) {
    for (std::size_t j = i + 1; j < places.size(); ++j) {
      QVERIFY(std::hypot(places[i].x() - places[j].x(), places[i].y() - places[j].y()) > 0.1);
    }
  }
  auto* stack = UndoStack(window);
  const int steps = stack->index();
  // The eleventh point is refused with a message and without a step on the stack, so there is
  // nothing for undo to take back.
  Play(window, picture, QStringLiteral("k Insert"));
  QCOMPARE(window.Store.Points.size(), std::size_t{10});
  QCOMPARE(stack->index(), steps);
  QCOMPARE(picture->DrawingStatus()->text(),
           QStringLiteral("Höchstens 10 Punkte: Es gibt schon 10."));
  QVERIFY(picture->DrawingStatus()->isVisible());

  // At 100 connections a join is refused in the same way.
  Click(window.Find<QPushButton>("Button5"));
  // The preset brings eight connections and 92 more make 100. They all join the same two points,
  // so parallel connections count towards the limit. The next join uses two other points, which
  // shows that the limit is for the whole graph and not for a pair.
  for (int i = 0; i < 92; ++i) Play(window, picture, QStringLiteral("j 0 1"));
  QCOMPARE(window.Store.Connections.size(), std::size_t{100});
  Play(window, picture, QStringLiteral("j 2 3"));
  QCOMPARE(window.Store.Connections.size(), std::size_t{100});
  QCOMPARE(picture->DrawingStatus()->text(),
           QStringLiteral("Höchstens 100 Verbindungen: Es gibt schon 100."));
}

void DrawingModeTest::aDragBackToItsPointSaysWhy() {
  TShownWindow window;
  TPictureWindow* picture = OpenDrawing(window);
  Play(window, picture, QStringLiteral("p .2 .5; p .8 .5"));
  auto* stack = UndoStack(window);
  const int steps = stack->index();
  // Point 1 is selected, being the last one put, and the drag starts on it. The refused join has
  // to leave that selection alone, which is compared at the end.
  const std::optional<TDrawnItem> selected = picture->Mode()->Selected();
  Play(window, picture, QStringLiteral("J 1 .81 .51"));
  QCOMPARE(window.Store.Connections.size(), std::size_t{0});
  QCOMPARE(stack->index(), steps);
  // Where a loop would be, the line under the controls says why none is made.
  QCOMPARE(picture->DrawingStatus()->text(),
           QStringLiteral("Eine Verbindung braucht zwei verschiedene Punkte."));
  QVERIFY(picture->Mode()->Selected() == selected);
}

void DrawingModeTest::aDragIntoEmptySpaceIsOneStep() {
  TShownWindow window;
  TPictureWindow* picture = OpenDrawing(window);
  Play(window, picture, QStringLiteral("p .2 .5"));
  auto* stack = UndoStack(window);
  const int steps = stack->index();
  // The drag makes a point and a connection but must be one step: the single undo further down
  // takes both away and leaves one point and no connection.
  Play(window, picture, QStringLiteral("J 0 .7 .3"));
  QCOMPARE(stack->index(), steps + 1);
  // The new point lies where the drag ended, and is selected, ready to be named.
  const QPointF place = picture->Drawing()->CurrentPlaces().at(1);
  QVERIFY2(std::abs(place.x() - 0.7) < 0.01 && std::abs(place.y() - 0.3) < 0.01,
           qPrintable(QStringLiteral("%1, %2").arg(place.x()).arg(place.y())));
  // The extra parentheses keep the comma inside the braces from being read as a separator of macro
  // arguments.
  QVERIFY((picture->Mode()->Selected() == TDrawnItem{TDrawnItem::TKind::Point, 1}));
  Play(window, picture, QStringLiteral("u"));
  QCOMPARE(window.Store.Points.size(), std::size_t{1});
  QCOMPARE(window.Store.Connections.size(), std::size_t{0});
  // At ten points the new point is refused, and so is its connection.
  Play(window, picture,
       QStringLiteral("p .1 .1; p .2 .1; p .3 .1; p .4 .1; p .5 .1; p .6 .1; "
                      "p .7 .1; p .8 .1; p .9 .1; J 0 .5 .9"));
  // Nine more points in a row along the top make ten. The drag then ends in free space and would
  // need an eleventh. Point and connection are refused together, since the connection would have
  // no second end.
  QCOMPARE(window.Store.Points.size(), std::size_t{10});
  QCOMPARE(window.Store.Connections.size(), std::size_t{0});
  QVERIFY2(picture->DrawingStatus()->text().startsWith(QStringLiteral("Höchstens 10 Punkte")),
           qPrintable(picture->DrawingStatus()->text()));
}

void DrawingModeTest::aClickOnAConnectionSelectsThatOne_data() {
  QTest::addColumn<QString>("example");
  QTest::addColumn<QString>("script");
  // (Not the Haus vom Nikolaus: its two diagonals cross at their middles.)
  QTest::newRow("parallel connections") << QString() << "p .2 .5; p .8 .5; j 0 1; j 1 0; j 0 1";
  // This row starts from an example file and plays no script, while the row above starts from an
  // empty graph and opens no example.
  QTest::newRow("Königsberger Brücken") << QStringLiteral("Königsberger Brücken") << QString();
}

void DrawingModeTest::aClickOnAConnectionSelectsThatOne() {
  QFETCH(QString, example);
  QFETCH(QString, script);
  TShownWindow window;
  if (!example.isEmpty()) OpenExample(window, example);
  TPictureWindow* picture = OpenDrawing(window);
  Play(window, picture, script);
  // Guards the loop below: with an empty graph it would check nothing and pass.
  QVERIFY(window.Store.Connections.size() >= 3);
  TDrawingMode* mode = picture->Mode();
  for (std::size_t k = 0; k < window.Store.Connections.size(); ++k) {
    QTest::keyClick(picture->Drawing(), Qt::Key_Escape);
    Play(window, picture, QStringLiteral("c %1").arg(k));
    const std::optional<TDrawnItem> selected = mode->Selected();
    // Parallel connections have the same two ends, so the place of the click is all that tells
    // them apart. They must be drawn on separate curves, and the search for the nearest one must
    // follow those curves and not the straight line between the points.
    QVERIFY2(selected == (TDrawnItem{TDrawnItem::TKind::Connection, k}),
             qPrintable(QStringLiteral("connection %1: %2").arg(k).arg(mode->SelectionText())));
  }
}

void DrawingModeTest::aClickBesideACrossingSelectsTheNearerLine_data() {
  QTest::addColumn<QString>("script");
  QTest::addColumn<int>("across");  ///< the connection drawn from left to right
  // A cross: points left, right, top and bottom, one line across and one down.
  const QString cross = QStringLiteral("p .2 .5; p .8 .5; p .5 .2; p .5 .8; ");
  // Both rows draw the same cross and differ in which line is joined first. A rule such as "the
  // first line in reach wins" would pass for some clicks but fail for others in either row.
  QTest::newRow("across joined first") << cross + "j 0 1; j 2 3" << 0;
  QTest::newRow("down joined first") << cross + "j 2 3; j 0 1" << 1;
}

void DrawingModeTest::aClickBesideACrossingSelectsTheNearerLine() {
  QFETCH(QString, script);
  QFETCH(int, across);
  TShownWindow window;
  TPictureWindow* picture = OpenDrawing(window);
  Play(window, picture, script);
  TGraphDrawing* drawing = picture->Drawing();
  // There are two connections, 0 and 1, so the one that is not across is 1 - across.
  const auto down = static_cast<std::size_t>(1 - across);
  const auto crossing = drawing->ConnectionMiddle(static_cast<std::size_t>(across));
  QVERIFY(crossing.has_value());
  QVERIFY(drawing->ConnectionMiddle(down).has_value());
  // The line across runs from .2 to .8 at height .5 and the line down from .2 to .8 at width .5,
  // so both have their middle at .5 .5. The middle of one can then stand for the crossing. The
  // check allows less than a pixel between the two.
  QVERIFY(std::hypot(crossing->x() - drawing->ConnectionMiddle(down)->x(),
                     crossing->y() - drawing->ConnectionMiddle(down)->y()) < 1);
  // Three pixels from the crossing along one line: within reach of both, nearer to it.
  const struct {
    // Counted in pixels from the crossing. At (3, 0) the click is on the line across and 3 pixels
    // from the line down; at (0, 3) it is the other way round.
    QPointF Offset;
    std::size_t Line;
  } clicks[] = {{{3, 0}, std::size_t(across)},
                {{-3, 0}, std::size_t(across)},
                {{0, 3}, down},
                {{0, -3}, down}};
  for (const auto& click : clicks) {
    // Two clicks in a row expect the same line. Without clearing the selection, a second click
    // that did nothing would pass on the result of the first.
    QTest::keyClick(drawing, Qt::Key_Escape);
    QTest::mouseClick(drawing, Qt::LeftButton, {}, (*crossing + click.Offset).toPoint());
    QVERIFY2(picture->Mode()->Selected() == (TDrawnItem{TDrawnItem::TKind::Connection, click.Line}),
             qPrintable(QStringLiteral("%1 %2: %3")
                            .arg(click.Offset.x())
                            .arg(click.Offset.y())
                            .arg(picture->Mode()->SelectionText())));
  }
}

void DrawingModeTest::undoDropsASelectionThatIsGone_data() {
  QTest::addColumn<QString>("script");
  // Undo removes point 1, the selected one, and leaves a graph with point 0 alone. A selection
  // kept as index 1 would then point past the end of the list.
  QTest::newRow("a new point") << "p .2 .5; p .8 .5";
  QTest::newRow("a new connection") << "p .2 .5; p .8 .5; j 0 1";
}

void DrawingModeTest::undoDropsASelectionThatIsGone() {
  QFETCH(QString, script);
  TShownWindow window;
  TPictureWindow* picture = OpenDrawing(window);
  Play(window, picture, script);
  TDrawingMode* mode = picture->Mode();
  QVERIFY(mode->Selected().has_value());  // what was made is selected
  auto* stack = UndoStack(window);
  stack->undo();
  // The status line must go back to the hint for an empty selection along with it, as it would
  // otherwise go on describing an item that is gone.
  QVERIFY2(!mode->Selected().has_value(), qPrintable(mode->SelectionText()));
  QVERIFY2(picture->DrawingStatus()->text().startsWith(QStringLiteral("Klick: neuer Punkt")),
           qPrintable(picture->DrawingStatus()->text()));
  // Delete then has nothing to remove, and refuses nothing.
  const TGraphStore was = window.Store;
  const int steps = stack->index();
  Play(window, picture, QStringLiteral("k Delete"));
  QCOMPARE(Points(window.Store), Points(was));
  QCOMPARE(Connections(window.Store), Connections(was));
  // No step is added by a Delete that removes nothing. A pushed step would also throw away the
  // undone one, and redo could no longer bring the point or connection back.
  QCOMPARE(stack->index(), steps);
  QVERIFY(picture->DrawingStatus()->text().startsWith(QStringLiteral("Klick: neuer Punkt")));
}

void DrawingModeTest::aPointIsDescribedWithItsConnections_data() {
  QTest::addColumn<QString>("script");
  QTest::addColumn<QString>("text");
  // The first number is the index and the text after the colon is the name, which for a new point
  // is that same number. Zero takes the plural, one the singular.
  QTest::newRow("none") << "p .5 .5; s 0"
                        << "Punkt 0: 0, 0 Verbindungen";
  QTest::newRow("one") << "p .2 .5; p .8 .5; j 0 1; s 0"
                       << "Punkt 0: 0, 1 Verbindung";
  // Both parallel connections are counted, although they lead to the same neighbour.
  QTest::newRow("two, parallel") << "p .2 .5; p .8 .5; j 0 1; j 1 0; s 1"
                                 << "Punkt 1: 1, 2 Verbindungen";
}

void DrawingModeTest::aPointIsDescribedWithItsConnections() {
  QFETCH(QString, script);
  QFETCH(QString, text);
  TShownWindow window;
  TPictureWindow* picture = OpenDrawing(window);
  Play(window, picture, script);
  // The whole word: "1 Verbindung" begins "1 Verbindungen" too.
  QVERIFY2(Description(picture->Drawing()).startsWith(text + QStringLiteral(". ")),
           qPrintable(Description(picture->Drawing())));
  QVERIFY2(picture->DrawingStatus()->text().startsWith(text + QStringLiteral(". ")),
           qPrintable(picture->DrawingStatus()->text()));
}

// The whole triangle is made with keys sent to the drawing, its menus and its editor. Three points
// come from Insert and three connections from the context menu, then one length is changed. The
// selection after each action decides what the next key does, so the order of the steps matters
// throughout.
void DrawingModeTest::keyboardAloneDrawsATriangle() {
  TShownWindow window;
  TPictureWindow* picture = OpenDrawing(window, false);
  // The mode is found by its name and its key.
  QAction* draw = picture->DrawAction();
  QCOMPARE(draw->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
  auto* button = picture->findChild<QToolButton*>(QStringLiteral("PictureDrawButton"));
  QVERIFY(button != nullptr);
  QCOMPARE(button->accessibleName(), QStringLiteral("Zeichnen"));
  QVERIFY(button->isCheckable() && !button->isChecked());
  QTest::keyClick(picture, Qt::Key_E, Qt::ControlModifier);
  QVERIFY(draw->isChecked() && button->isChecked());
  TGraphDrawing* drawing = picture->Drawing();
  // The editor gives the keyboard back to the picture later on, and the test compares the widget
  // with the focus. The focus therefore has to be on the drawing from the start.
  drawing->setFocus();
  TDrawingMode* mode = picture->Mode();
  QVERIFY(mode->IsActive());
  // stepsToOther counts the place among the other points from 1. The first of them is proposed as
  // soon as the join begins, so the loop presses Tab once less than that number: join(1) presses
  // none, join(2) one.
  const auto join = [&](int stepsToOther) {
    // The context menu of the selected point by Shift+F10, "Verbinden" (its second entry),
    // then Tab to the other point and Enter.
    QTest::keyClick(drawing, Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    // The menu opens with no entry chosen, so the first Down goes to "Umbenennen" and the second
    // to "Verbinden". A new entry put above these would change what this selects.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(mode->JoiningFrom().has_value());
    for (int i = 1; i < stepsToOther; ++i) QTest::keyClick(drawing, Qt::Key_Tab);
    QTest::keyClick(drawing, Qt::Key_Return);
    QVERIFY(!mode->JoiningFrom().has_value());
  };
  for (int i = 0; i < 3; ++i) QTest::keyClick(drawing, Qt::Key_Insert);
  QTest::keyClick(drawing, Qt::Key_Escape);
  QTest::keyClick(drawing, Qt::Key_Tab);  // point 0
  join(1);                                // 0 to 1
  // The join has left the new connection selected. Escape clears that, so the counting with Tab
  // starts again at point 0.
  QTest::keyClick(drawing, Qt::Key_Escape);
  QTest::keyClick(drawing, Qt::Key_Tab);
  QTest::keyClick(drawing, Qt::Key_Tab);  // point 1
  join(2);                                // to 2 (the points after 1: 0, 2)
  QTest::keyClick(drawing, Qt::Key_Escape);
  // The items are now points 0 to 2 and then connections 0 and 1. Three steps back from nothing
  // give connection 1, connection 0 and point 2.
  QTest::keyClick(drawing, Qt::Key_Backtab);  // the last item: connection 1
  QTest::keyClick(drawing, Qt::Key_Backtab);
  QTest::keyClick(drawing, Qt::Key_Backtab);  // point 2
  join(1);                                    // to 0
  QTest::keyClick(drawing, Qt::Key_F2);
  // The keys go to whatever has the focus, which has to be the editor that F2 opened. Its old text
  // is selected, so "4" replaces the 1 and does not make it 14.
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCOMPARE(Connections(window.Store), (QStringList{"0-1:1", "1-2:1", "2-0:4"}));
  QCOMPARE(Points(window.Store).size(), 3);
  QCOMPARE(QApplication::focusWidget(), drawing);  // the keyboard goes back to the picture

  // Escape while joining drops the join, and the picture keeps the keyboard.
  QTest::keyClick(drawing, Qt::Key_Tab);
  // Connection 2 was selected, the last item, so the Tab before this went round to point 0. That
  // matters because the menu of a connection has no entry for joining.
  QTest::keyClick(drawing, Qt::Key_F10, Qt::ShiftModifier);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu != nullptr);
  menu->findChild<QAction*>(QStringLiteral("DrawJoin"))->trigger();
  menu->close();
  QVERIFY(mode->JoiningFrom().has_value());
  // This Escape must be used up by the join. If it reached the window as well, the window would
  // close, which the last check of this test would show.
  QTest::keyClick(drawing, Qt::Key_Escape);
  QVERIFY(!mode->JoiningFrom().has_value());
  QCOMPARE(window.Store.Connections.size(), std::size_t{3});
  QVERIFY(picture->isVisible());
}

void DrawingModeTest::selectionIsNamedForScreenReaders() {
  TShownWindow window;
  OpenExample(window, QStringLiteral("Königsberger Brücken"));
  TPictureWindow* picture = OpenDrawing(window);
  TGraphDrawing* drawing = picture->Drawing();
  // Finds the index by name, so the test does not depend on the order of the points in the
  // example. A name that is not there ends the run through qFatal, which does not return; that is
  // why no value follows it.
  const auto pointNamed = [&](const char* name) {
    for (std::size_t i = 0; i < window.Store.Points.size(); ++i) {
      if (window.Store.Points[i].Name == name) return i;
    }
    qFatal("no point %s", name);
  };
  const std::size_t south = pointNamed("Südufer");
  QTest::mouseClick(drawing, Qt::LeftButton, {}, drawing->PointPlace(south).toPoint());
  const QString expected = QStringLiteral("Punkt %1: Südufer, 3 Verbindungen").arg(south);
  QVERIFY2(Description(drawing).startsWith(expected), qPrintable(Description(drawing)));
  QVERIFY(picture->DrawingStatus()->text().startsWith(expected));

  const TConnection& first = window.Store.Connections[0];
  // Both names are filled in by one call of arg(), so a percent sign with a digit in the first
  // name is not taken for the place of the second. The length then fills %3.
  const QString connection =
      QStringLiteral("Verbindung 0: %1 – %2, Länge %3")
          .arg(QString::fromStdString(window.Store.Points[std::size_t(first.FromPoint)].Name),
               QString::fromStdString(window.Store.Points[std::size_t(first.ToPoint)].Name))
          .arg(first.Length);
  // Selected through the mode and not by a click, which shows that the description follows the
  // selection itself and not the mouse.
  picture->Mode()->Select(TDrawnItem{TDrawnItem::TKind::Connection, 0});
  QVERIFY2(Description(drawing).startsWith(connection), qPrintable(Description(drawing)));

  // Outside the mode the description says what it said before.
  QTest::keyClick(picture, Qt::Key_E, Qt::ControlModifier);
  // Once the mode is left, the description gives the counts of the whole graph again and no longer
  // the connection that was selected.
  QVERIFY(Description(drawing).startsWith(QStringLiteral("4 Punkte, 7 Verbindungen")));
  QVERIFY(!picture->DrawingStatus()->isVisible());
}

void DrawingModeTest::contextMenusOfferTheEdits() {
  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  TPictureWindow* picture = OpenDrawing(window);
  TDrawingMode* mode = picture->Mode();
  // The menu is built but not shown, and its entries are read from its actions. The unique_ptr
  // deletes it at the end of the call; a QObject leaves its parent when it is deleted, so passing
  // the picture along does not lead to a second deletion.
  const auto entries = [&](std::optional<TDrawnItem> item) {
    std::unique_ptr<QMenu> menu(mode->MenuFor(item, QPointF(10, 10), picture));
    QStringList names;
    for (const QAction* action : menu->actions()) names << action->text();
    return names;
  };
  QCOMPARE(entries(TDrawnItem{TDrawnItem::TKind::Point, 1}),
           (QStringList{"Umbenennen", "Verbinden", "Löschen"}));
  QCOMPARE(entries(TDrawnItem{TDrawnItem::TKind::Connection, 2}),
           (QStringList{"Länge", "Löschen"}));
  QCOMPARE(entries(std::nullopt), QStringList{"Punkt hinzufügen"});

  // "Löschen" of a connection's menu removes that connection.
  std::unique_ptr<QMenu> menu(
      mode->MenuFor(TDrawnItem{TDrawnItem::TKind::Connection, 2}, QPointF(10, 10), picture));
  // An action can be triggered without its menu being open. Connection 2 of the preset is 0-3, the
  // one that is not in the list compared next.
  menu->findChild<QAction*>(QStringLiteral("DrawRemove"))->trigger();
  QCOMPARE(Connections(window.Store),
           (QStringList{"0-1:1", "0-2:1", "1-2:1", "1-3:1", "2-3:1", "2-4:1", "3-4:1"}));
}

void DrawingModeTest::shiftDragMovesAPoint() {
  TShownWindow window;
  TPictureWindow* picture = OpenDrawing(window);
  Play(window, picture, QStringLiteral("p .2 .5; p .8 .5"));
  TGraphDrawing* drawing = picture->Drawing();
  // Without Shift the same drag would make a line into empty space, with a new point and a
  // connection at its end. The check for no connections below tells the two apart.
  Drag(drawing, drawing->PointPlace(0).toPoint(), AtFraction(drawing, .5, .1), Qt::ShiftModifier);
  QCOMPARE(window.Store.Connections.size(), std::size_t{0});
  // Read from the small drawing, so the move has to reach the form as well. The tolerance of .02
  // leaves room for whole mouse pixels.
  const QPointF moved = window.Find<TGraphDrawing>("GraphDrawing")->CurrentPlaces()[0];
  QVERIFY2(std::abs(moved.x() - 0.5) < 0.02 && std::abs(moved.y() - 0.1) < 0.02,
           qPrintable(QStringLiteral("%1 %2").arg(moved.x()).arg(moved.y())));
}

void DrawingModeTest::resultsStayUntilTheNextSolve() {
  TShownWindow window;
  TPictureWindow* picture = OpenDrawing(window);
  Play(window, picture, QStringLiteral("p .2 .2; p .8 .2; p .5 .8; j 0 1; j 1 2; j 2 0"));
  Click(window.Find<QRadioButton>("RadioButton1"));
  Click(window.Find<QPushButton>("Button3"));
  auto* count = window.Find<QLineEdit>("Edit6");
  QCOMPARE(count->text(), QStringLiteral("6"));  // a closed triangle: 3 starts, 2 ways round
  // Taken as plain strings before the edit, so they can be compared with what the list shows
  // afterwards.
  const QStringList walks = Lines(window.Find<QListView>("ListBox3"));

  // Removing 0-1 opens the triangle. The six walks in the list belong to the graph that was solved
  // and not to the present one, and they stay until the solve button is pressed again.
  Play(window, picture, QStringLiteral("c 0; k Delete"));
  QCOMPARE(count->text(), QStringLiteral("6"));
  QCOMPARE(Lines(window.Find<QListView>("ListBox3")), walks);
  Click(window.Find<QPushButton>("Button3"));
  QCOMPARE(count->text(), QStringLiteral("2"));  // the path 1-2-0, from either end
}

void DrawingModeTest::routeEndsFollowTheirPoints() {
  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  ChooseRow(window, "ComboBox1", 4);  // a: point 3
  ChooseRow(window, "ComboBox2", 2);  // b: point 1
  TPictureWindow* picture = OpenDrawing(window);
  // With point 0 gone, point 3 has index 2 and point 1 has index 0. The choices are to stay with
  // the points and not with their rows, so a reads "2: 3", the new index and then the old name.
  Play(window, picture, QStringLiteral("s 0; k Delete"));
  auto* a = window.Find<QComboBox>("ComboBox1");
  auto* b = window.Find<QComboBox>("ComboBox2");
  QCOMPARE(a->currentText(), QStringLiteral("2: 3"));
  QCOMPARE(b->currentText(), QStringLiteral("0: 1"));
  QCOMPARE(picture->Drawing()->MarkedRouteEnds(), std::make_pair(2, 0));
  // The point chosen as b goes, and b names none; a point added later is not chosen.
  Play(window, picture, QStringLiteral("s 0; k Delete; p .5 .5"));
  // Index 0 was the point chosen as b, so b falls back to row 0, "none", and does not pass to the
  // point that now has index 0. Point a moves down once more, from 2 to 1. In the pair of marked
  // ends, -1 stands for none.
  QCOMPARE(b->currentIndex(), 0);
  QCOMPARE(a->currentText(), QStringLiteral("1: 3"));
  QCOMPARE(picture->Drawing()->MarkedRouteEnds(), std::make_pair(1, -1));
}

void DrawingModeTest::removingAConnectionKeepsTheRouteEnds_data() {
  QTest::addColumn<int>("connection");
  // Connection 1 is 0-2, away from both ends. Its number is lower than 3 and 4, so code that
  // treated it like a removed point would shift the ends to 2 and 3.
  QTest::newRow("one before both ends") << 1;
  // Connection 4 is 1-3 and ends at the point chosen as a. The point stays, so it stays chosen.
  QTest::newRow("one at a") << 4;
  // Connection 7 is 3-4 and joins the two chosen points themselves.
  QTest::newRow("the last") << 7;
}

// Connections are numbered apart from points: removing one leaves a and b on their points.
void DrawingModeTest::removingAConnectionKeepsTheRouteEnds() {
  QFETCH(int, connection);
  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  ChooseRow(window, "ComboBox1", 4);  // a: point 3
  ChooseRow(window, "ComboBox2", 5);  // b: point 4
  TPictureWindow* picture = OpenDrawing(window);
  Play(window, picture, QStringLiteral("c %1; k Delete").arg(connection));
  QCOMPARE(window.Store.Connections.size(), std::size_t{7});
  QCOMPARE(window.Find<QComboBox>("ComboBox1")->currentText(), QStringLiteral("3: 3"));
  QCOMPARE(window.Find<QComboBox>("ComboBox2")->currentText(), QStringLiteral("4: 4"));
  QCOMPARE(picture->Drawing()->MarkedRouteEnds(), std::make_pair(3, 4));
}

void DrawingModeTest::removingAPointKeepsEveryOtherPlace_data() {
  QTest::addColumn<int>("point");
  // The indexes of all the points left change by one, so places that kept their old index would
  // each show the neighbour's place.
  QTest::newRow("the first") << 0;
  QTest::newRow("one in the middle") << 2;
  QTest::newRow("the last") << 4;
}

// A point removed takes its place with it; every other point stays where it was drawn, in
// both drawings.
void DrawingModeTest::removingAPointKeepsEveryOtherPlace() {
  QFETCH(int, point);
  TShownWindow window;
  TPictureWindow* picture = OpenDrawing(window);
  Play(window, picture,
       QStringLiteral("p .1 .2; p .8 .1; p .5 .5; p .2 .9; p .9 .7; j 0 2; j 2 4"));
  std::vector<QPointF> places = picture->Drawing()->CurrentPlaces();
  QCOMPARE(places.size(), std::size_t{5});
  // The expected places are the old ones with a single entry taken out and the rest moved up, just
  // as the points are. Equality after the removal means that nothing was laid out anew.
  places.erase(places.begin() + point);
  Play(window, picture, QStringLiteral("s %1; k Delete").arg(point));
  QCOMPARE(window.Store.Points.size(), std::size_t{4});
  QCOMPARE(picture->Drawing()->CurrentPlaces(), places);
  QCOMPARE(window.Find<TGraphDrawing>("GraphDrawing")->CurrentPlaces(), places);
}

// With nothing selected and nothing under way, Escape is the picture window's again: it
// leaves full screen, then closes the window.
void DrawingModeTest::escapeWithNothingSelectedIsTheWindows() {
  TShownWindow window;
  TPictureWindow* picture = OpenDrawing(window);
  // The Escape at the end of the script drops the selection of the point last put. With it still
  // there, the first Escape below would clear the selection and leave the window in full screen.
  Play(window, picture, QStringLiteral("p .3 .5; p .7 .5; k Escape"));
  QTest::keyClick(picture, Qt::Key_F11);
  QVERIFY(picture->isFullScreen());
  // One Escape does one thing: this one leaves full screen with the window still open, and the
  // next closes it. The graph is left as it was by both.
  QTest::keyClick(picture->Drawing(), Qt::Key_Escape);
  QVERIFY(!picture->isFullScreen());
  QVERIFY(picture->isVisible());
  QTest::keyClick(picture->Drawing(), Qt::Key_Escape);
  QVERIFY(!picture->isVisible());
  QCOMPARE(window.Store.Points.size(), std::size_t{2});
}

// Points may share a name, or have none, as in the form; the line under the drawing says
// which two share one, until they no longer do.
void DrawingModeTest::sharedNamesAreTold() {
  TShownWindow window;
  TPictureWindow* picture = OpenDrawing(window);
  QLabel* status = picture->DrawingStatus();
  Play(window, picture, QStringLiteral("p .2 .5; p .8 .5; p .5 .1"));
  QVERIFY2(!status->text().contains(QStringLiteral("heißen gleich")), qPrintable(status->text()));
  Play(window, picture, QStringLiteral("s 2; k F2; t 0; k Return"));
  // Only the name is shared: the two points remain separate, at indexes 0 and 2, and the message
  // names them by index because the name no longer tells them apart.
  QCOMPARE(Points(window.Store), (QStringList{"0", "1", "0"}));
  QVERIFY2(status->text().startsWith(QStringLiteral("Punkte 0 und 2 heißen gleich: „0“. ")),
           qPrintable(status->text()));
  Play(window, picture, QStringLiteral("s 2; k F2; t Ost; k Return"));
  QVERIFY2(!status->text().contains(QStringLiteral("heißen gleich")), qPrintable(status->text()));
  // Two points without a name share the empty one.
  Play(window, picture,
       QStringLiteral("s 1; k F2; k Delete; k Return; s 2; k F2; k Delete; k Return; k Escape"));
  // The editor opens with its text selected, so Delete empties it and Return takes the empty name.
  // The message is expected even after the last Escape, so it does not depend on one of the two
  // points being selected.
  QCOMPARE(Points(window.Store), (QStringList{"0", "", ""}));
  QVERIFY2(status->text().startsWith(QStringLiteral("Punkte 1 und 2 heißen gleich: „“. ")),
           qPrintable(status->text()));
}

void DrawingModeTest::aGraphWithoutConnectionsIsSavedAndOpened() {
  TShownWindow window;
  TPathAnswers answers(*window.Form);
  TPictureWindow* picture = OpenDrawing(window);
  Play(window, picture, QStringLiteral("p .2 .5; k F2; t Insel; k Return; p .8 .5"));
  CheckFormFollows(window, window.Store);
  // The field has to show 0 here although the scroll bar beside it stands at 1.
  QCOMPARE(window.Find<QLineEdit>("Edit2")->text(), QStringLiteral("0"));

  // Solve gives the message for a graph without connections.
  window.Boxes.Forget();
  // The list of messages is cleared first, so the comparison that follows finds exactly one
  // message, the one from this click.
  Click(window.Find<QPushButton>("Button3"));
  QCOMPARE(window.Boxes.Texts(),
           QStringList{QString::fromUtf8(NoGraphMessage.data(), qsizetype(NoGraphMessage.size()))});

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("insel.graphml"));
  answers.Answer(path);
  ChooseEntry(window, "SaveAs1");
  QVERIFY(QFileInfo::exists(path));
  // Another window opens it as it was drawn.
  TShownWindow other;
  TPathAnswers otherAnswers(*other.Form);
  otherAnswers.Answer(path);
  ChooseEntry(other, "Open1");
  // Any message box while opening fails the test and prints its text, so a complaint about a file
  // without connections would be seen here.
  QVERIFY2(other.Boxes.Texts().isEmpty(), qPrintable(other.Boxes.Texts().join(u'\n')));
  QCOMPARE(Points(other.Store), (QStringList{"Insel", "1"}));
  QCOMPARE(other.Store.Connections.size(), std::size_t{0});
  CheckFormFollows(other, other.Store);
}

void DrawingModeTest::outsideTheModeThePictureIsAsBefore() {
  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  // Opened with false, which leaves the drawing mode off, as the two checks below confirm.
  TPictureWindow* picture = OpenDrawing(window, false);
  QVERIFY(!picture->DrawAction()->isChecked());
  QVERIFY(!picture->DrawingStatus()->isVisible());
  TGraphDrawing* drawing = picture->Drawing();
  auto* stack = UndoStack(window);
  const int steps = stack->index();
  // A click on empty space, a double-click on a point, Delete, F2 and Insert change nothing.
  QTest::mouseClick(drawing, Qt::LeftButton, {}, AtFraction(drawing, .05, .05));
  QTest::mouseDClick(drawing, Qt::LeftButton, {}, drawing->PointPlace(1).toPoint());
  for (Qt::Key key : {Qt::Key_Delete, Qt::Key_F2, Qt::Key_Insert}) QTest::keyClick(drawing, key);
  QCOMPARE(Points(window.Store), (QStringList{"0", "1", "2", "3", "4"}));
  QCOMPARE(window.Store.Connections.size(), std::size_t{8});
  QCOMPARE(stack->index(), steps);
  // The mode edits names in a line edit placed inside the drawing. None may exist here, so neither
  // the double-click nor F2 has opened one.
  QVERIFY(drawing->findChild<QLineEdit*>() == nullptr);
  // A drag from a point to another moves the point, as it always did, and joins nothing.
  Drag(drawing, drawing->PointPlace(4).toPoint(), drawing->PointPlace(0).toPoint());
  QCOMPARE(window.Store.Connections.size(), std::size_t{8});
  QCOMPARE(stack->undoText(), QStringLiteral("Move point"));
  // Escape closes the window, as before.
  QTest::keyClick(drawing, Qt::Key_Escape);
  QVERIFY(!picture->isVisible());
}

void DrawingModeTest::arrangingUntanglesAndIsOneStep() {
  TShownWindow window;
  TPictureWindow* picture = OpenDrawing(window);
  // A square drawn as a bow tie: its sides 0-1 and 2-3 cross.
  Play(window, picture,
       QStringLiteral("p .1 .1; p .9 .9; p .9 .1; p .1 .9; j 0 1; j 1 2; j 2 3; j 3 0"));
  auto* stack = UndoStack(window);
  const int steps = stack->index();
  // The Anordnen button offers both ways.
  auto* arrange = picture->findChild<QToolButton*>(QStringLiteral("PictureArrangeButton"));
  QVERIFY(arrange != nullptr);
  QVERIFY(arrange->isEnabled());
  QVERIFY(arrange->menu() != nullptr);
  QCOMPARE(arrange->menu()->actions(),
           (QList<QAction*>{picture->ArrangeCircleAction(), picture->ArrangeSpringAction()}));
  for (QAction* action : arrange->menu()->actions()) QVERIFY(action->isEnabled());
  picture->ArrangeSpringAction()->trigger();
  // All four places change in one step, and not in one step per point.
  QCOMPARE(stack->index(), steps + 1);
  QCOMPARE(stack->undoText(), QStringLiteral("Anordnen"));
  const std::vector<QPointF> places = window.Find<TGraphDrawing>("GraphDrawing")->PlacedPoints();
  QCOMPARE(places.size(), std::size_t{4});
  // Untangled: the sides 0-1 and 2-3 no longer cross; opposite corners lie farther apart
  // than the ends of a side.
  const auto distance = [&](int a, int b) {
    return std::hypot(places[a].x() - places[b].x(), places[a].y() - places[b].y());
  };
  // In a square the diagonal is about 1.41 times the side, so 1.2 leaves room for a figure that is
  // not quite regular. The bow tie would fail: there 0-2 is .8 long and 0-1 about 1.13.
  QVERIFY(distance(0, 2) > distance(0, 1) * 1.2);
  QVERIFY(distance(1, 3) > distance(1, 2) * 1.2);
  // The same graph is laid out alike every time.
  QCOMPARE(SpringPlaces(window.Store), std::optional(places));

  picture->ArrangeCircleAction()->trigger();
  // CirclePlaces is given nothing but the number of points, so the circle does not depend on how
  // they are joined.
  QCOMPARE(window.Find<TGraphDrawing>("GraphDrawing")->PlacedPoints(), CirclePlaces(4));
  // Undoes the circle alone and returns to the places of the spring layout. The two arrangements
  // are separate steps, not merged into one because they follow each other.
  stack->undo();
  QCOMPARE(window.Find<TGraphDrawing>("GraphDrawing")->PlacedPoints(), places);
}

void DrawingModeTest::circlePlacesStartAtTheTop_data() {
  QTest::addColumn<int>("count");
  QTest::addColumn<QList<QPointF>>("places");
  QTest::newRow("none") << 0 << QList<QPointF>{};
  // A single point goes to the middle, not to the top of the circle where the first point of two
  // or more lies.
  QTest::newRow("one, in the middle") << 1 << QList<QPointF>{{.5, .5}};
  QTest::newRow("two") << 2 << QList<QPointF>{{.5, 0}, {.5, 1}};
  // The places are fractions with y growing downwards, so .5, 0 is the top. A quarter turn per
  // point gives top, right, bottom and left.
  QTest::newRow("four, clockwise") << 4 << QList<QPointF>{{.5, 0}, {1, .5}, {.5, 1}, {0, .5}};
}

void DrawingModeTest::circlePlacesStartAtTheTop() {
  QFETCH(int, count);
  QFETCH(QList<QPointF>, places);
  const std::vector<QPointF> laid = CirclePlaces(static_cast<std::size_t>(count));
  // The sizes have to agree before the loop, which reads the expected places with an index taken
  // from the result.
  QCOMPARE(laid.size(), static_cast<std::size_t>(places.size()));
  for (std::size_t i = 0; i < laid.size(); ++i) {
    const QPointF expected = places[static_cast<qsizetype>(i)];
    // Sines and cosines of a quarter turn come out a tiny bit off 0 and 1 in floating point, so
    // the places are compared by distance and not for equality.
    QVERIFY2(
        std::hypot(laid[i].x() - expected.x(), laid[i].y() - expected.y()) < 1e-9,
        qPrintable(QStringLiteral("point %1 at %2 %3").arg(i).arg(laid[i].x()).arg(laid[i].y())));
  }
  // A graph of no point or of one is laid out alike both ways.
  if (count <= 1) {
    TGraphStore store;
    // Makes a graph with that number of points and no connections. For none or one there is
    // nothing to pull or push apart, so the spring layout must agree with the circle exactly.
    ResetGraph(store, count, 0);
    QCOMPARE(SpringPlaces(store), std::optional(laid));
  }
}

void DrawingModeTest::anEditDuringADragLeavesItSound_data() {
  QTest::addColumn<QString>("before");  ///< the script that draws the graph
  QTest::addColumn<int>("from");        ///< the point the line is drawn from
  QTest::addColumn<int>("onto");        ///< the point whose place, before the edit, it ends on
  QTest::addColumn<QString>("edit");    ///< what comes while the line is drawn
  QTest::addColumn<bool>("drawing");    ///< the line is still drawn after the edit
  QTest::addColumn<QStringList>("points");
  QTest::addColumn<QStringList>("connections");
  QTest::addColumn<QString>("selected");                   ///< after the release
  const QString two = QStringLiteral("p .2 .5; p .8 .5");  // point 1 selected
  // Point 0 is selected while the line runs from 1 to 3. Pressing on a point does not select it,
  // so Delete still takes point 0, which lies before both ends in the numbering. The ends would
  // then be 0 and 2.
  const QString corners = QStringLiteral("p .2 .2; p .8 .2; p .8 .8; p .2 .8; s 0");
  const QStringList house{"0", "1", "2", "3", "4"};
  const QStringList houseLines{"0-1:1", "0-2:1", "0-3:1", "1-2:1",
                               "1-3:1", "2-3:1", "2-4:1", "3-4:1"};
  // clang-format off
  QTest::newRow("Delete takes the point the line starts at")
      << two << 1 << 0 << "key Delete" << false << QStringList{"0"} << QStringList{} << "none";
  // Point 3 is point 2 once point 0 is gone: joining 1 to it would join the wrong points.
  QTest::newRow("Delete takes a point before both ends")
      << corners << 1 << 3 << "key Delete" << false << QStringList{"1", "2", "3"} << QStringList{} << "none";
  // Both ends keep their numbers here, and the line is ended all the same. The new point 2 is
  // selected, as after any Insert.
  QTest::newRow("Insert puts a point")
      << two << 0 << 1 << "key Insert" << false << QStringList{"0", "1", "2"} << QStringList{} << "point 2";
  // The editor opens on the selected point 1, not on point 0 where the line starts. The test
  // closes it with Escape at the end, so no name changes.
  QTest::newRow("F2 opens the editor")
      << two << 0 << 1 << "key F2" << false << QStringList{"0", "1"} << QStringList{} << "point 1";
  // Point 1 is the last item, so Tab goes round to point 0. With two items Shift+Tab arrives there
  // too.
  QTest::newRow("Tab selects the next item")
      << two << 0 << 1 << "key Tab" << false << QStringList{"0", "1"} << QStringList{} << "point 0";
  QTest::newRow("Shift+Tab selects the item before")
      << two << 0 << 1 << "key Backtab" << false << QStringList{"0", "1"} << QStringList{} << "point 0";
  // Escape takes back the latest thing under way and no more: the line ends, while the selection
  // of point 1 and the window stay.
  QTest::newRow("Escape ends the line, the selection stays")
      << two << 0 << 1 << "key Escape" << false << QStringList{"0", "1"} << QStringList{} << "point 1";
  QTest::newRow("Shift+F10 opens the menu")
      << two << 0 << 1 << "key menu" << false << QStringList{"0", "1"} << QStringList{} << "point 1";
  // The one row in which the line outlives the edit. The release then joins 0-1 as usual and
  // selects the new connection.
  QTest::newRow("Enter, with no join to take it, leaves the line")
      << two << 0 << 1 << "key Return" << true << QStringList{"0", "1"} << QStringList{"0-1:1"} << "connection 0";
  QTest::newRow("undo takes the point the line starts at")
      << two << 1 << 0 << "undo" << false << QStringList{"0"} << QStringList{} << "none";
  // The release falls where point 1 used to be, which is now empty space. A line still alive would
  // put a new point there and join it.
  QTest::newRow("undo takes the point the line ends at")
      << two << 0 << 1 << "undo" << false << QStringList{"0"} << QStringList{} << "none";
  // Undoing a name changes no index, so the selection of point 0 is kept. The line from the same
  // point is ended nevertheless.
  QTest::newRow("undo of a name keeps the shape")
      << two + "; s 0; k F2; t Insel; k Return" << 0 << 1 << "undo" << false
      << QStringList{"0", "1"} << QStringList{} << "point 0";
  // The undo at the end of the script has dropped the selection along with point 2. Redo brings
  // the point back but does not select it.
  QTest::newRow("redo brings a point back")
      << two + "; p .5 .1; u" << 0 << 1 << "redo" << false
      << QStringList{"0", "1", "2"} << QStringList{} << "none";
  // Points 0 and 1 exist in the preset too, but they are other points. The line must not join them
  // just because the numbers still fit.
  QTest::newRow("the form's preset replaces the graph")
      << two << 0 << 1 << "preset" << false << house << houseLines << "none";
  QTest::newRow("the form renames a point")
      << two << 0 << 1 << "rename" << false << QStringList{"Insel", "1"} << QStringList{} << "point 1";
  QTest::newRow("a file opened replaces the graph")
      << two << 0 << 1 << "open" << false << QStringList{"A", "B", "C"} << QStringList{"0-2:1"} << "none";
  // Leaving the mode ends the line and clears the selection, whereas closing the window, in the
  // next row, ends the line and keeps the selection.
  QTest::newRow("Ctrl+E leaves the mode")
      << two << 0 << 1 << "leave" << false << QStringList{"0", "1"} << QStringList{} << "none";
  QTest::newRow("the window closed and opened again")
      << two << 0 << 1 << "close" << false << QStringList{"0", "1"} << QStringList{} << "point 1";
  // clang-format on
}

void DrawingModeTest::anEditDuringADragLeavesItSound() {
  QFETCH(QString, before);
  QFETCH(int, from);
  QFETCH(int, onto);
  QFETCH(QString, edit);
  QFETCH(bool, drawing);
  QFETCH(QStringList, points);
  QFETCH(QStringList, connections);
  QFETCH(QString, selected);
  TShownWindow window;
  TPathAnswers answers(*window.Form);
  TPictureWindow* picture = OpenDrawing(window);
  Play(window, picture, before);
  TGraphDrawing* picturing = picture->Drawing();
  TDrawingMode* mode = picture->Mode();
  // Both places are fixed in pixels before the edit. Afterwards the indexes may name other points
  // or none, while the hand with the mouse goes on to where it was heading.
  const QPoint start = picturing->PointPlace(static_cast<std::size_t>(from)).toPoint();
  const QPoint end = picturing->PointPlace(static_cast<std::size_t>(onto)).toPoint();
  // The button held and the mouse moved a little: the line follows it.
  QTest::mousePress(picturing, Qt::LeftButton, {}, start);
  // 12 to the right and 9 down is a way of 15 pixels, enough for the press to count as a drag and
  // not as a click. The next check makes sure that a line is under way before the edit comes.
  QTest::mouseMove(picturing, start + QPoint(12, 9));
  QCOMPARE(mode->LineFrom(), std::optional(static_cast<std::size_t>(from)));

  Interrupt(window, picture, answers, edit);
  QCOMPARE(mode->LineFrom().has_value(), drawing);
  Paint(picture);
  QTest::mouseMove(picturing, (start + end) / 2);
  Paint(picture);
  // The rest of the gesture is played out whether or not the line still exists, with a repaint
  // after each move. Neither the later moves nor the release may use an index remembered from
  // before the edit.
  QTest::mouseMove(picturing, end);
  Paint(picture);
  QTest::mouseRelease(picturing, Qt::LeftButton, {}, end);
  Paint(picture);
  // Still open in the row with F2. Escape throws its text away, so the names compared below are
  // those of the store before the editor was opened.
  if (QLineEdit* editor = mode->Editor()) QTest::keyClick(editor, Qt::Key_Escape);

  QVERIFY(!mode->LineFrom().has_value());
  QCOMPARE(Points(window.Store), points);
  QCOMPARE(Connections(window.Store), connections);
  QCOMPARE(SelectionName(*mode), selected);
  // (The preset leaves the count selectors as they were, as it always did.)
  if (edit != u"preset") CheckFormFollows(window, window.Store);
  // Checked for the preset as well, which the check of the form above leaves out.
  QCOMPARE(picturing->CurrentPlaces().size(), window.Store.Points.size());
  QVERIFY(picture->isVisible());
}

void DrawingModeTest::whatIsUnderWayFollowsTheGraph_data() {
  QTest::addColumn<QString>("before");  ///< the script that draws the graph and starts it
  QTest::addColumn<QString>("edit");    ///< what changes the graph then (see Interrupt)
  QTest::addColumn<QString>("selected");
  QTest::addColumn<int>("joiningFrom");  ///< -1: no join under way
  QTest::addColumn<bool>("editing");     ///< the in-place editor is open
  QTest::addColumn<QStringList>("points");
  const QString three = QStringLiteral("p .2 .5; p .8 .5; p .5 .1");
  const QString named = QStringLiteral("p .2 .5; p .8 .5; s 0; k F2; t Insel; k Return");
  // clang-format off
  // The shape kept (the points, the ends of the connections): each index names the same item.
  QTest::newRow("a selection through undo of a name")
      << named + "; s 1" << "undo" << "point 1" << -1 << false << QStringList{"0", "1"};
  // The join starts at point 1 and proposes point 0, so point 0 is what counts as selected while
  // joiningFrom is 1. Both survive, because the undo touches a name and no index.
  QTest::newRow("a join through undo of a name")
      << named + "; s 1; m DrawJoin" << "undo" << "point 0" << 1 << false << QStringList{"0", "1"};
  // The undo changes the name of point 0 while the editor is open on point 1. The editor stays
  // open with the text "Neu" in it, which is later taken.
  QTest::newRow("the editor through undo of a name")
      << named + "; s 1; k F2; t Neu" << "undo" << "point 1" << -1 << true << QStringList{"0", "1"};
  // Points come back or go: an index may name another point now.
  QTest::newRow("a selection when undo puts a point back before it")
      << three + "; s 0; k Delete; s 1" << "undo" << "none" << -1 << false << QStringList{"0", "1", "2"};
  // Selecting and starting a join record no step, so undo takes the last point put. That is point
  // 2, where the join starts.
  QTest::newRow("a join when undo takes its first point")
      << three + "; s 2; m DrawJoin" << "undo" << "none" << -1 << false << QStringList{"0", "1"};
  // The join from point 2 proposes point 0, and Tab moves on to point 1, which Delete then
  // removes. Point 2 still exists, now at index 1, but the join is dropped and not renumbered.
  QTest::newRow("a join when Delete takes the point chosen")
      << three + "; s 2; m DrawJoin; k Tab" << "key Delete" << "none" << -1 << false << QStringList{"0", "2"};
  // The text typed so far goes with the editor: no other point may take the name "Neu".
  QTest::newRow("the editor when undo takes its point")
      << three + "; k F2; t Neu" << "undo" << "none" << -1 << false << QStringList{"0", "1"};
  // The points stay, but a connection now joins other points.
  QTest::newRow("a connection selected when the form changes its ends")
      << three + "; j 0 1; j 1 2; c 0" << "ends" << "none" << -1 << false << QStringList{"0", "1", "2"};
  // Points 0 to 2 are unchanged and the join would still make sense, but a change in what a
  // connection joins counts as a change of shape, and that ends everything under way.
  QTest::newRow("a join when the form changes a connection's ends")
      << three + "; j 0 1; s 2; m DrawJoin" << "ends" << "none" << -1 << false << QStringList{"0", "1", "2"};
  // Connection 0 joins points 0 and 1 before and after, so comparing this connection alone would
  // not show that the graph is a new one.
  QTest::newRow("a connection selected when the preset comes")
      << three + "; j 0 1" << "preset" << "none" << -1 << false << QStringList{"0", "1", "2", "3", "4"};
  // clang-format on
}

void DrawingModeTest::whatIsUnderWayFollowsTheGraph() {
  QFETCH(QString, before);
  QFETCH(QString, edit);
  QFETCH(QString, selected);
  QFETCH(int, joiningFrom);
  QFETCH(bool, editing);
  QFETCH(QStringList, points);
  TShownWindow window;
  TPathAnswers answers(*window.Form);
  TPictureWindow* picture = OpenDrawing(window);
  Play(window, picture, before);
  TDrawingMode* mode = picture->Mode();
  Interrupt(window, picture, answers, edit);
  Paint(picture);
  QCOMPARE(Points(window.Store), points);
  QCOMPARE(SelectionName(*mode), selected);
  // The data table holds -1 for no join, which is turned into an empty optional here.
  QCOMPARE(mode->JoiningFrom(),
           joiningFrom < 0 ? std::nullopt : std::optional(static_cast<std::size_t>(joiningFrom)));
  QCOMPARE(mode->Editor() != nullptr, editing);
  // What was kept still works: the join joins, the editor renames what it was opened on.
  const QStringList was = Connections(window.Store);
  // Enter takes the point that the join proposes, which is point 0 in the row that gets here:
  // started at 1, it adds "1-0:1" behind the connections there were.
  if (joiningFrom >= 0) {
    QTest::keyClick(picture->Drawing(), Qt::Key_Return);
    QCOMPARE(Connections(window.Store),
             was + QStringList{QStringLiteral("%1-0:1").arg(joiningFrom)});
  }
  if (editing) {
    // The editor was opened on point 1 in the row that gets here, so that point must receive the
    // name although the store changed in between.
    QTest::keyClick(mode->Editor(), Qt::Key_Return);
    QCOMPARE(QString::fromStdString(window.Store.Points[1].Name), QStringLiteral("Neu"));
  }
}

void DrawingModeTest::aPointMovedDuringAnEditIsLetGo_data() {
  QTest::addColumn<bool>("drawingMode");  ///< with Shift in the mode, else a plain drag
  QTest::addColumn<QString>("edit");
  QTest::addColumn<bool>("back");  ///< the point is back where it was taken
  QTest::addColumn<int>("points");
  // Undo removes point 1 while the mouse is holding it. There is no place to go back to, so "back"
  // is false and one point is left.
  QTest::newRow("undo takes the point") << true << "undo" << false << 1;
  // The point of the same number in the new graph is not moved on.
  QTest::newRow("the preset replaces the graph") << true << "preset" << false << 5;
  QTest::newRow("the preset replaces the graph, outside the mode")
      << false << "preset" << false << 5;
  QTest::newRow("undo takes the point, outside the mode") << false << "undo" << false << 1;
  // Escape cancels the move: the point returns to where it was taken and both points remain. In
  // the mode and outside it the key must be used up by that and not close the window as well.
  QTest::newRow("Escape puts it back") << true << "key Escape" << true << 2;
  QTest::newRow("Escape puts it back, outside the mode") << false << "key Escape" << true << 2;
  // Leaving the mode in the middle of a move cancels the move; it does not finish it at the place
  // reached.
  QTest::newRow("Ctrl+E puts it back") << true << "leave" << true << 2;
  QTest::newRow("the window closed puts it back") << true << "close" << true << 2;
  QTest::newRow("the window closed puts it back, outside the mode")
      << false << "close" << true << 2;
}

void DrawingModeTest::aPointMovedDuringAnEditIsLetGo() {
  QFETCH(bool, drawingMode);
  QFETCH(QString, edit);
  QFETCH(bool, back);
  QFETCH(int, points);
  TShownWindow window;
  TPathAnswers answers(*window.Form);
  TPictureWindow* picture = OpenDrawing(window);
  // The Escape at the end clears the selection, so an Escape that comes during the move has
  // nothing to act on but the move.
  Play(window, picture, QStringLiteral("p .2 .5; p .8 .5; k Escape"));
  // OpenDrawing has switched the mode on, and the same key switches it off again. Outside the mode
  // a plain drag moves a point; inside it, Shift is needed, which the modifiers chosen below allow
  // for.
  if (!drawingMode) QTest::keyClick(picture, Qt::Key_E, Qt::ControlModifier);
  TGraphDrawing* drawing = picture->Drawing();
  const std::vector<QPointF> places = drawing->CurrentPlaces();
  auto* stack = UndoStack(window);
  const int steps = stack->index();
  const Qt::KeyboardModifiers keys = drawingMode ? Qt::ShiftModifier : Qt::NoModifier;
  const QPoint start = drawing->PointPlace(1).toPoint();
  QTest::mousePress(drawing, Qt::LeftButton, keys, start);
  QTest::mouseMove(drawing, AtFraction(drawing, .6, .2));
  // Makes sure that the point has really been picked up. Otherwise the rows that want it back at
  // its old place would pass without a move.
  QVERIFY(drawing->CurrentPlaces() != places);  // it moves

  Interrupt(window, picture, answers, edit);
  // The places right after the edit are kept, so that the two mouse events that follow can be
  // shown to move nothing.
  const std::vector<QPointF> afterEdit = drawing->CurrentPlaces();
  QTest::mouseMove(drawing, AtFraction(drawing, .5, .9));
  QTest::mouseRelease(drawing, Qt::LeftButton, keys, AtFraction(drawing, .5, .9));
  QCOMPARE(window.Store.Points.size(), std::size_t(points));
  // No move is recorded, which would also drop what undo can redo.
  const int byEdit = edit == u"undo" ? -1 : edit == u"preset" ? 1 : 0;
  QCOMPARE(stack->index(), steps + byEdit);
  // Pushing a step on an undo stack drops the steps that could be redone. After the undo, redo
  // must still be possible, so the release must not have recorded a move, not even one of no
  // distance.
  QCOMPARE(stack->canRedo(), edit == u"undo");
  if (back) {
    // The small drawing is checked too: it may have followed the point during the move and has to
    // go back with it.
    QCOMPARE(window.Find<TGraphDrawing>("GraphDrawing")->CurrentPlaces(), places);
    QCOMPARE(drawing->CurrentPlaces(), places);
  } else {
    // The new graph of the preset also has a point 1. It must not jump to the mouse because the
    // old point 1 was being held.
    QCOMPARE(drawing->CurrentPlaces(), afterEdit);
  }
  QVERIFY(picture->isVisible());
}

// A menu or a dialog may take the release of a line drawn with the mouse: the next move
// without the button ends the line, so that no release after it joins from the old press.
void DrawingModeTest::aLineWhoseReleaseWentElsewhereEnds() {
  TShownWindow window;
  TPictureWindow* picture = OpenDrawing(window);
  Play(window, picture, QStringLiteral("p .2 .5; p .8 .5; k Escape"));
  TGraphDrawing* drawing = picture->Drawing();
  const QPoint from = drawing->PointPlace(0).toPoint();
  const QPoint to = drawing->PointPlace(1).toPoint();
  // The press and the first move are ordinary ones, so a line from point 0 is under way when the
  // button's release gets lost.
  QTest::mousePress(drawing, Qt::LeftButton, {}, from);
  QTest::mouseMove(drawing, (from + to) / 2);
  // The release went elsewhere; the mouse comes back with no button held.
  QMouseEvent move(QEvent::MouseMove, QPointF(to), drawing->mapToGlobal(QPointF(to)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  // The event is built by hand so that it reports no button as held. That state is the one sign of
  // the lost release, and the line has to end on this event and not wait for the next release.
  QApplication::sendEvent(drawing, &move);
  // Left is the button that caused this event, and none is held after it. The release lies on
  // point 1, so a line still alive would make the connection "0-1:1".
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(to), drawing->mapToGlobal(QPointF(to)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(drawing, &release);
  QCOMPARE(Connections(window.Store), QStringList());
  QCOMPARE(window.Store.Points.size(), std::size_t(2));
}

void DrawingModeTest::theEditorGivesANameBackWhole_data() {
  QTest::addColumn<QString>("name");    ///< as the file holds it
  QTest::addColumn<QString>("typing");  ///< "+TEXT" typed at the end, "=TEXT" over the whole
                                        ///< name, "@TEXT" at its start, "^TEXT" pasted over it
  QTest::addColumn<QString>("kept");
  const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");  // U+1F600, two UTF-16 units
  // The characters outside the basic plane take two UTF-16 units each: there are five of them, so
  // ten characters make fifteen units.
  const QString mixed = QString::fromUtf8("𝔘ä𝔫ö𝔦ü😀ß𝔠x");       // ten characters, fifteen units
  // Ten characters, but twenty UTF-16 units and forty bytes in UTF-8. A limit of ten that counted
  // units would keep five of them.
  const QString ten = face.repeated(10);
  // Ten characters in nineteen units. The single letter shifts the pairs by one, so a cut after
  // ten units would go through the middle of the fifth emoji.
  const QString aNine = QStringLiteral("a") + face.repeated(9);
  // clang-format off
  QTest::newRow("ten emoji, taken as they are")        << ten << "" << ten;
  QTest::newRow("a and nine emoji, taken as they are") << aNine << "" << aNine;
  QTest::newRow("letters of four bytes and umlauts")   << mixed << "" << mixed;
  // The name is already at its ten characters, so the new one is refused and the old text remains.
  QTest::newRow("an emoji more at the end is refused") << aNine << "+" + face << aNine;
  // Refusing matters most at the start: letting the new character in and cutting at the end would
  // lose the last one of the name.
  QTest::newRow("an emoji more at the start is refused") << aNine << "@" + face << aNine;
  QTest::newRow("eleven emoji typed keep ten")         << QStringLiteral("a") << "=" + face.repeated(11) << ten;
  // A paste that is too long is cut to ten whole characters and not refused as a whole.
  QTest::newRow("twelve emoji pasted keep ten")        << QStringLiteral("a") << "^" + face.repeated(12) << ten;
  QTest::newRow("an emoji for a letter")               << QStringLiteral("Lomse") << "+" + face << "Lomse" + face;
  // clang-format on
}

void DrawingModeTest::theEditorGivesANameBackWhole() {
  QFETCH(QString, name);
  QFETCH(QString, typing);
  QFETCH(QString, kept);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("name.kfg"));
  // The file is written by hand as UTF-8, so the name reaches the store by reading and not through
  // the editor that is tested afterwards. The second line adds a second point.
  WriteFile(path, "point " + name.toUtf8() + "\npoint b\n");
  TShownWindow window;
  TPathAnswers answers(*window.Form);
  answers.Answer(path);
  ChooseEntry(window, "Open1");
  QCOMPARE(QString::fromStdString(window.Store.Points[0].Name), name);
  TPictureWindow* picture = OpenDrawing(window);
  Play(window, picture, QStringLiteral("s 0; k F2"));
  QLineEdit* editor = picture->Mode()->Editor();
  QVERIFY(editor != nullptr);
  QCOMPARE(editor->text(), name);
  // Each character is one key, as an input method gives an emoji.
  const auto type = [editor](const QString& text) {
    // toUcs4 gives whole characters and not UTF-16 units. Sending the halves of an emoji as two
    // keys would test something that an input method does not do.
    for (const uint character : text.toUcs4()) {
      const QString one = QString::fromUcs4(reinterpret_cast<const char32_t*>(&character), 1);
      // There is no key code for such a character, so the event carries the text alone.
      QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, one, Qt::NoModifier);
    }
  };
  // An empty "typing" leaves an empty text and matches none of the branches, so Return takes the
  // name just as the editor opened with it.
  const QString text = typing.mid(1);
  if (typing.startsWith(u'+')) {
    QTest::keyClick(editor, Qt::Key_End);
    type(text);
  } else if (typing.startsWith(u'@')) {
    QTest::keyClick(editor, Qt::Key_Home);
    type(text);
  } else if (typing.startsWith(u'=')) {
    type(text);  // over the name, selected as the editor opens
  } else if (typing.startsWith(u'^')) {
    // Goes through the real clipboard and Ctrl+V, because a paste inserts all its text at once and
    // so meets the limit differently from single keys.
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
  }
  QTest::keyClick(editor, Qt::Key_Return);
  QCOMPARE(QString::fromStdString(window.Store.Points[0].Name), kept);
  // Saved and read again, the name is the same.
  const QString saved = dir.filePath(QStringLiteral("saved.graphml"));
  // The name was read from a .kfg file and is now saved as .graphml, so it has to pass through the
  // writer and the reader of that format without losing half a character.
  answers.Answer(saved);
  ChooseEntry(window, "SaveAs1");
  TShownWindow other;
  TPathAnswers otherAnswers(*other.Form);
  otherAnswers.Answer(saved);
  ChooseEntry(other, "Open1");
  QCOMPARE(QString::fromStdString(other.Store.Points[0].Name), kept);
}

}  // namespace kantenfuchs::testing

// Provides main() with an application object and runs the private slots of the class. Because the
// class with Q_OBJECT is declared in a .cpp file, the code that moc generates for it has to be
// included at the end of the same file.
QTEST_MAIN(kantenfuchs::testing::DrawingModeTest)
#include "drawing_mode_test.moc"
