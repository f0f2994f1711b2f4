// Steps 1 and 2 of the window: "Create", the preset, the point and connection lists, and
// the two "SAVE" buttons, driven by mouse and keyboard.
#include <QSignalSpy>
#include <QTest>

#include "controls/list_box.h"
#include "window_driver.h"

namespace kantenfuchs {

using testing::Click;
using testing::ClickLine;
using testing::Lines;
using testing::PasteText;
using testing::SetCount;
using testing::TShownWindow;
using testing::TypeText;

namespace {

// Each line reads index, colon, from-point, "<=>", to-point, in store order. The tests copy this
// list and swap in one expected line, so a changed preset has to be changed here too. Points 0 and
// 1 have three connections, 2 and 3 have four, and 4 has two, which is why walks over all
// connections start at 0 or 1.
const QStringList PresetConnectionLines = {"0: 0 <=> 1", "1: 0 <=> 2", "2: 0 <=> 3", "3: 1 <=> 2",
                                           "4: 1 <=> 3", "5: 2 <=> 3", "6: 2 <=> 4", "7: 3 <=> 4"};

}  // namespace

// QTest runs the private slots one after another, and a slot ending in _data fills the table for
// its namesake, which then runs once per row. Each test opens its own TShownWindow, so no graph,
// selection or field text carries over between rows. A test acts through the widgets, found by
// object name, and then compares list lines, field texts or window.Store.
class GraphEditingTest : public QObject {
  Q_OBJECT

 private slots:
  void createMakesFreshLists_data();
  void createMakesFreshLists();
  void presetFillsLists();
  void renamedPointShowsInRoutes();
  void pointNameIsCut_data();
  void pointNameIsCut();
  void saveWithoutSelectionChangesNothing_data();
  void saveWithoutSelectionChangesNothing();
  void connectionSave_data();
  void connectionSave();
  void secondSaveNeedsNewSelection();
  void keyboardSelectionFillsFields();
  void homeAndEndInAFreshList_data();
  void homeAndEndInAFreshList();
  void refillingRaisesNoClick();
};

// The values go to the two scroll bars, so a row has to stay within the range they accept.
void GraphEditingTest::createMakesFreshLists_data() {
  QTest::addColumn<int>("points");
  QTest::addColumn<int>("connections");
  QTest::newRow("4 points, 6 connections") << 4 << 6;
  QTest::newRow("smallest") << 1 << 1;
  QTest::newRow("largest") << 10 << 100;
}

void GraphEditingTest::createMakesFreshLists() {
  QFETCH(int, points);
  QFETCH(int, connections);

  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));  // a graph to be replaced
  SetCount(window.Find<QScrollBar>("ScrollBar1"), points);
  SetCount(window.Find<QScrollBar>("ScrollBar2"), connections);
  // Both counts have to be set before this click, because the new lists are built from them and
  // replace the preset loaded above.
  Click(window.Find<QPushButton>("Button1"));

  QStringList pointLines;
  // arg() replaces both occurrences of %1, so i = 2 gives "2: 2": a new point is named after its
  // index.
  for (int i = 0; i < points; ++i) pointLines << QStringLiteral("%1: %1").arg(i);
  QStringList connectionLines;
  // Here %1 occurs once, for the index. A new connection has -1 at both ends, which is no point's
  // index, until a save sets them.
  for (int i = 0; i < connections; ++i) connectionLines << QStringLiteral("%1: -1 <=> -1").arg(i);
  QCOMPARE(Lines(window.Find<QListView>("ListBox1")), pointLines);
  QCOMPARE(Lines(window.Find<QListView>("ListBox2")), connectionLines);
  // front() needs at least one connection, which the smallest row still provides. The list lines
  // do not show the length, so it is read from the store.
  QCOMPARE(window.Store.Connections.front().Length, 1);
}

void GraphEditingTest::presetFillsLists() {
  TShownWindow window;
  // The counts on the left need not match the preset.
  SetCount(window.Find<QScrollBar>("ScrollBar1"), 3);
  Click(window.Find<QPushButton>("Button5"));

  QCOMPARE(Lines(window.Find<QListView>("ListBox1")),
           (QStringList{"0: 0", "1: 1", "2: 2", "3: 3", "4: 4"}));
  QCOMPARE(Lines(window.Find<QListView>("ListBox2")), PresetConnectionLines);
  // Loading the preset leaves the count controls alone: five points are listed while ScrollBar1
  // and Edit1 stay at 3, and eight connections while Edit2 stays at 1.
  QCOMPARE(window.Find<QScrollBar>("ScrollBar1")->value(), 3);
  QCOMPARE(window.Find<QLineEdit>("Edit1")->text(), QStringLiteral("3"));
  QCOMPARE(window.Find<QLineEdit>("Edit2")->text(), QStringLiteral("1"));
}

void GraphEditingTest::renamedPointShowsInRoutes() {
  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  auto* points = window.Find<QListView>("ListBox1");
  // Selecting the line is what copies the name into Edit5 and tells the save which point to
  // change.
  ClickLine(points, 4);
  QCOMPARE(window.Find<QLineEdit>("Edit5")->text(), QStringLiteral("4"));
  TypeText(window.Find<QLineEdit>("Edit5"), "Dach");
  Click(window.Find<QPushButton>("Button4"));
  // The index before the colon stays, and the name after it is what the save replaces.
  QCOMPARE(Lines(points).at(4), QStringLiteral("4: Dach"));

  Click(window.Find<QPushButton>("Button3"));
  const QStringList edgeWalks = Lines(window.Find<QListView>("ListBox3"));
  QCOMPARE(edgeWalks.size(), 88);
  // The walk uses the eight preset connections once each: 0-1, 1-2, 2-0, 0-3, 3-2, 2-4, 4-3, 3-1.
  // Nine points are named for eight steps, and the new name stands where index 4 would.
  QCOMPARE(edgeWalks.first(), QStringLiteral("0: Start=>0=>1=>2=>0=>3=>2=>Dach=>3=>1"));
  for (const QString& line : edgeWalks) {
    // Point 4 has just two connections, 2-4 and 3-4, and is no possible start or end, so each walk
    // passes through it once and the name has an arrow on both sides. The second condition catches
    // a walk still printed with the old name.
    QVERIFY2(line.contains("=>Dach=>") && !line.contains("=>4"), qPrintable(line));
  }

  // This switches from walks over every connection to walks through every point. The lists change
  // with the next solve, hence the second click on Button3.
  Click(window.Find<QRadioButton>("RadioButton2"));
  Click(window.Find<QPushButton>("Button3"));
  QCOMPARE(Lines(window.Find<QListView>("ListBox3")).last(),
           QStringLiteral("35: Start=>Dach=>3=>2=>1=>0"));
  // A walk through every point can start at any of the five points here, so ListBox4 names them
  // all, again with the new name.
  QCOMPARE(Lines(window.Find<QListView>("ListBox4")), (QStringList{"0", "1", "2", "3", "Dach"}));
  QCOMPARE(window.Find<QLineEdit>("Edit9")->text(), QStringLiteral("Start=>0=>1=>2=>3=>Dach"));

  // A later rename leaves the lines of that solve as they were.
  ClickLine(points, 0);
  TypeText(window.Find<QLineEdit>("Edit5"), "Keller");
  Click(window.Find<QPushButton>("Button4"));
  QCOMPARE(Lines(window.Find<QListView>("ListBox3")).first(),
           QStringLiteral("0: Start=>0=>1=>2=>3=>Dach"));
}

// A name is stored with at most ten characters, and the rows sit on both sides of that limit.
// Shorter names, blanks and the empty name pass unchanged.
void GraphEditingTest::pointNameIsCut_data() {
  QTest::addColumn<int>("point");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("name");
  QTest::newRow("short") << 2 << "Dach"
                         << "Dach";
  QTest::newRow("exactly ten") << 2 << "Abcdefghij"
                               << "Abcdefghij";
  QTest::newRow("eleven cut to ten") << 2 << "Abcdefghijk"
                                     << "Abcdefghij";
  // The typed text has twelve characters and loses the last two. Ü and ä take two bytes each in
  // UTF-8, so a cut after ten bytes would leave "Überläng" instead of "Überlänge1".
  QTest::newRow("umlauts count as one character") << 2 << "Überlänge123"
                                                  << "Überlänge1";
  QTest::newRow("blanks kept") << 2 << " a b "
                               << " a b ";
  QTest::newRow("empty") << 2 << ""
                         << "";
  // This row and the next take the lowest and highest index of the preset, 0 and 4, to catch a
  // save that is off by one.
  QTest::newRow("first point") << 0 << "Erster"
                               << "Erster";
  QTest::newRow("last point") << 4 << "Dach"
                              << "Dach";
}

void GraphEditingTest::pointNameIsCut() {
  QFETCH(int, point);
  QFETCH(QString, typed);
  QFETCH(QString, name);

  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  ClickLine(window.Find<QListView>("ListBox1"), point);
  PasteText(window.Find<QLineEdit>("Edit5"), typed);
  Click(window.Find<QPushButton>("Button4"));

  // The store keeps the name as a std::string, and fromStdString reads it as UTF-8, so the umlaut
  // row also checks the encoding.
  QCOMPARE(QString::fromStdString(window.Store.Points[static_cast<std::size_t>(point)].Name), name);
  QCOMPARE(Lines(window.Find<QListView>("ListBox1")).at(point),
           QString::number(point) + ": " + name);
  // The field keeps what was typed.
  QCOMPARE(window.Find<QLineEdit>("Edit5")->text(), typed);

  // The walks through every point start at each of them; the name shows wherever the
  // point does.
  Click(window.Find<QRadioButton>("RadioButton2"));
  Click(window.Find<QPushButton>("Button3"));
  // The first walk visits the points in index order, so the expected texts come from joining this
  // list. With point 2 renamed to the empty text, that gives "Start=>0=>1=>=>3=>4".
  QStringList names{"0", "1", "2", "3", "4"};
  names[point] = name;
  QCOMPARE(Lines(window.Find<QListView>("ListBox4")), names);
  QCOMPARE(Lines(window.Find<QListView>("ListBox3")).first(), "0: Start=>" + names.join("=>"));
  QCOMPARE(window.Find<QLineEdit>("Edit9")->text(), "Start=>" + names.join("=>"));
}

void GraphEditingTest::saveWithoutSelectionChangesNothing_data() {
  QTest::addColumn<QString>("button");
  QTest::newRow("point SAVE") << "Button4";
  QTest::newRow("connection SAVE") << "Button2";
}

void GraphEditingTest::saveWithoutSelectionChangesNothing() {
  QFETCH(QString, button);

  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  // The four fields get values that differ from the preset, so a save that wrote to some line
  // anyway would show up in the comparisons below.
  TypeText(window.Find<QLineEdit>("Edit5"), "X");
  TypeText(window.Find<QLineEdit>("Edit3"), "4");
  TypeText(window.Find<QLineEdit>("Edit4"), "0");
  TypeText(window.Find<QLineEdit>("Edit7"), "9");
  const QStringList points = Lines(window.Find<QListView>("ListBox1"));
  auto* connections = window.Find<QListView>("ListBox2");
  // The spy is made after the preset is loaded, so the reset from that filling is not counted.
  QSignalSpy rebuilt(connections->model(), &QAbstractItemModel::modelReset);

  Click(window.Find<QPushButton>(qPrintable(button)));
  // Both rows expect one reset of the connection list, so the point button rebuilds it as well,
  // even with nothing selected. The rebuilt lines must equal the old ones.
  QCOMPARE(rebuilt.count(), 1);
  QCOMPARE(Lines(window.Find<QListView>("ListBox1")), points);
  QCOMPARE(Lines(connections), PresetConnectionLines);
  // The lines do not show lengths, so the 9 typed into Edit7 could only be noticed here.
  for (const TConnection& connection : window.Store.Connections) QCOMPARE(connection.Length, 1);
}

void GraphEditingTest::connectionSave_data() {
  QTest::addColumn<int>("line");
  // A null text leaves the field as the click on the line filled it.
  QTest::addColumn<QString>("from");
  QTest::addColumn<QString>("to");
  QTest::addColumn<QString>("length");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<int>("storedLength");

  // With 1 typed at both ends the whole save is dropped, the length included: the 9 is not stored
  // and the length stays 1.
  QTest::newRow("equal ends change nothing") << 0 << "1"
                                             << "1"
                                             << "9"
                                             << "0: 0 <=> 1" << 1;
  QTest::newRow("empty field reads as 0") << 3 << ""
                                          << "2"
                                          << "3"
                                          << "3: 0 <=> 2" << 3;
  // Valid ends are 0 to 4. The 7 is ignored and the old from-point 1 stays, but the other fields
  // are still saved, and the empty length becomes 0.
  QTest::newRow("end out of range kept") << 3 << "7"
                                         << "2"
                                         << ""
                                         << "3: 1 <=> 2" << 0;
  // The old from-point 2 stays while the to-point changes from 3 to 4, so a bad end does not stop
  // the other one from being saved.
  QTest::newRow("negative end kept") << 5 << "-1"
                                     << "4"
                                     << "5"
                                     << "5: 2 <=> 4" << 5;
  // The order of the ends is kept as typed instead of being sorted, and a negative length is
  // stored as it is.
  QTest::newRow("ends swapped") << 1 << "2"
                                << "0"
                                << "-4"
                                << "1: 2 <=> 0" << -4;
  // 2147483648 is one more than the largest 32-bit int and comes out as -2147483648. The expected
  // value is written as a subtraction because the literal 2147483648 does not fit an int.
  QTest::newRow("length wraps to negative") << 0 << QString() << QString() << "2147483648"
                                            << "0: 0 <=> 1" << (-2147483647 - 1);
  // Leading blanks are skipped, and "$" or "x" in front marks a hexadecimal number, so "x10" is
  // 16.
  QTest::newRow("blank, hexadecimal") << 7 << " 1"
                                      << "$0"
                                      << "x10"
                                      << "7: 1 <=> 0" << 16;
  // Reading stops at the first character that is no decimal digit. Without a prefix "a" is not a
  // hexadecimal digit, so "1a" gives 1 and not 26.
  QTest::newRow("digits before a bad character") << 6 << "1a"
                                                 << "3b"
                                                 << "7c"
                                                 << "6: 1 <=> 3" << 7;
}

void GraphEditingTest::connectionSave() {
  QFETCH(int, line);
  QFETCH(QString, from);
  QFETCH(QString, to);
  QFETCH(QString, length);
  QFETCH(QString, shown);
  QFETCH(int, storedLength);

  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  auto* connections = window.Find<QListView>("ListBox2");
  ClickLine(connections, line);
  const std::pair<const char*, QString> typed[] = {
      {"Edit3", from}, {"Edit4", to}, {"Edit7", length}};
  for (const auto& [edit, text] : typed) {
    // QString() is null but "" is not. An empty text is therefore typed and clears the field,
    // while a null one keeps the value that the click on the line put there.
    if (!text.isNull()) TypeText(window.Find<QLineEdit>(edit), text);
  }
  Click(window.Find<QPushButton>("Button2"));

  QStringList expected = PresetConnectionLines;
  // Comparing the whole list also proves that the other seven lines stay as they were.
  expected[line] = shown;
  QCOMPARE(Lines(connections), expected);
  QCOMPARE(window.Store.Connections[static_cast<std::size_t>(line)].Length, storedLength);
  // The save rebuilds the list and drops the selection. The click that follows is thus a new
  // selection and fills the fields again.
  QCOMPARE(window.Find<TListBox>("ListBox2")->SelectedIndex(), -1);

  // Selecting the line again shows what the store holds now.
  ClickLine(connections, line);
  const TConnection& saved = window.Store.Connections[static_cast<std::size_t>(line)];
  QCOMPARE(window.Find<QLineEdit>("Edit3")->text(), QString::number(saved.FromPoint));
  QCOMPARE(window.Find<QLineEdit>("Edit4")->text(), QString::number(saved.ToPoint));
  QCOMPARE(window.Find<QLineEdit>("Edit7")->text(), QString::number(storedLength));
}

void GraphEditingTest::secondSaveNeedsNewSelection() {
  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  ClickLine(window.Find<QListView>("ListBox2"), 2);
  TypeText(window.Find<QLineEdit>("Edit7"), "5");
  Click(window.Find<QPushButton>("Button2"));
  QCOMPARE(window.Store.Connections[2].Length, 5);

  // The first save dropped the selection, so this one has no line to write to. The length stays 5
  // although Edit7 says 6.
  TypeText(window.Find<QLineEdit>("Edit7"), "6");
  Click(window.Find<QPushButton>("Button2"));
  QCOMPARE(window.Store.Connections[2].Length, 5);

  // The point list follows the same rule: "Eins" is saved, and "Zwei" is ignored for lack of a
  // selection.
  ClickLine(window.Find<QListView>("ListBox1"), 1);
  TypeText(window.Find<QLineEdit>("Edit5"), "Eins");
  Click(window.Find<QPushButton>("Button4"));
  TypeText(window.Find<QLineEdit>("Edit5"), "Zwei");
  Click(window.Find<QPushButton>("Button4"));
  QCOMPARE(window.Store.Points[1].Name, std::string("Eins"));
}

void GraphEditingTest::keyboardSelectionFillsFields() {
  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  TypeText(window.Find<QLineEdit>("Edit7"), "8");  // a length the preset does not have
  auto* connections = window.Find<QListView>("ListBox2");
  connections->setFocus();
  // The lambda reads the fields anew at each call, so it can be used after every key.
  const auto fields = [&] {
    return QStringList{window.Find<QLineEdit>("Edit3")->text(),
                       window.Find<QLineEdit>("Edit4")->text(),
                       window.Find<QLineEdit>("Edit7")->text()};
  };

  QTest::keyClick(connections, Qt::Key_Down);
  QCOMPARE(fields(), (QStringList{"0", "1", "1"}));
  QTest::keyClick(connections, Qt::Key_End);
  QCOMPARE(fields(), (QStringList{"3", "4", "1"}));
  QTest::keyClick(connections, Qt::Key_Up);
  QCOMPARE(fields(), (QStringList{"2", "4", "1"}));

  auto* points = window.Find<QListView>("ListBox1");
  points->setFocus();
  QTest::keyClick(points, Qt::Key_Down);
  QTest::keyClick(points, Qt::Key_Down);
  QCOMPARE(window.Find<QLineEdit>("Edit5")->text(), QStringLiteral("1"));
}

void GraphEditingTest::homeAndEndInAFreshList_data() {
  QTest::addColumn<QString>("list");
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<int>("rows");
  QTest::addColumn<int>("row");
  // After the solved preset: 5 points, 8 connections, 88 walks from 2 start points.
  const std::pair<const char*, int> lists[] = {
      {"ListBox1", 5}, {"ListBox2", 8}, {"ListBox3", 88}, {"ListBox4", 2}};
  // Two rows per list make eight in all. Home expects row 0 and End the last row, such as 87 for
  // the 88 walks.
  for (const auto& [list, rows] : lists) {
    QTest::newRow((QByteArray(list) + ", Home").constData())
        << QString::fromLatin1(list) << Qt::Key_Home << rows << 0;
    QTest::newRow((QByteArray(list) + ", End").constData())
        << QString::fromLatin1(list) << Qt::Key_End << rows << rows - 1;
  }
}

void GraphEditingTest::homeAndEndInAFreshList() {
  QFETCH(QString, list);
  QFETCH(Qt::Key, key);
  QFETCH(int, rows);
  QFETCH(int, row);

  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  Click(window.Find<QPushButton>("Button3"));
  auto* lines = window.Find<TListBox>(qPrintable(list));
  QCOMPARE(lines->model()->rowCount(), rows);
  // The key has to work from a list without any selection, the state a fresh filling leaves
  // behind.
  QCOMPARE(lines->SelectedIndex(), -1);
  QSignalSpy clicks(lines, &TListBox::Click);

  lines->setFocus();
  QTest::keyClick(lines, key);
  QCOMPARE(lines->SelectedIndex(), row);
  QCOMPARE(lines->currentIndex().row(), row);
  // Going from no selection to a line counts as one change, so Click is raised once, for Home onto
  // row 0 too.
  QCOMPARE(clicks.count(), 1);
}

void GraphEditingTest::refillingRaisesNoClick() {
  TShownWindow window;
  auto* points = window.Find<TListBox>("ListBox1");
  auto* connections = window.Find<TListBox>("ListBox2");
  // The spies exist before the first filling, so a Click raised while lines are added would
  // already upset the counts below.
  QSignalSpy pointClicks(points, &TListBox::Click);
  QSignalSpy connectionClicks(connections, &TListBox::Click);

  Click(window.Find<QPushButton>("Button5"));
  ClickLine(points, 3);
  ClickLine(connections, 5);
  QCOMPARE(pointClicks.count(), 1);
  QCOMPARE(connectionClicks.count(), 1);
  ClickLine(points, 3);  // the same line again is no change
  QCOMPARE(pointClicks.count(), 1);

  TypeText(window.Find<QLineEdit>("Edit5"), "kept");
  // These four clicks refill lists by different routes: new graph, preset, and both saves without
  // a selection. The counts must stay at 1 throughout.
  Click(window.Find<QPushButton>("Button1"));
  Click(window.Find<QPushButton>("Button5"));
  Click(window.Find<QPushButton>("Button4"));
  Click(window.Find<QPushButton>("Button2"));
  QCOMPARE(pointClicks.count(), 1);
  QCOMPARE(connectionClicks.count(), 1);
  QCOMPARE(points->SelectedIndex(), -1);
  // Selecting a point overwrites Edit5, so the surviving text confirms that no refill acted like a
  // selection.
  QCOMPARE(window.Find<QLineEdit>("Edit5")->text(), QStringLiteral("kept"));
}

}  // namespace kantenfuchs

// The macro supplies main() with the application object the widgets need. The class has Q_OBJECT
// in a .cpp file, so its moc output has to be included below.
QTEST_MAIN(kantenfuchs::GraphEditingTest)
#include "graph_editing_test.moc"
