// Undo and redo of the graph from the menu "Bearbeiten" and by their keys: every change
// comes back in order, with the lists and the count selectors, and the results stay.
#include <QMenu>
#include <QTemporaryDir>

#include "window_driver.h"

namespace kantenfuchs::testing {
namespace {

/// The graph as the window shows it.
struct TShownGraph {
  QStringList Points;
  QStringList Connections;
  int PointCount = 0;
  int ConnectionCount = 0;
  bool operator==(const TShownGraph&) const = default;
};

TShownGraph ReadGraph(const TShownWindow& window) {
  return {Lines(window.Find<QListView>("ListBox1")), Lines(window.Find<QListView>("ListBox2")),
          window.Find<QScrollBar>("ScrollBar1")->value(),
          window.Find<QScrollBar>("ScrollBar2")->value()};
}

/// The graph `graph` as undo or redo shows it: the count selectors show its counts (at
/// least 1, their least position).
TShownGraph Restored(TShownGraph graph) {
  graph.PointCount = std::max(1, static_cast<int>(graph.Points.size()));
  graph.ConnectionCount = std::max(1, static_cast<int>(graph.Connections.size()));
  return graph;
}

void RenamePoint(const TShownWindow& window, int row, const QString& name) {
  ClickLine(window.Find<QListView>("ListBox1"), row);
  PasteText(window.Find<QLineEdit>("Edit5"), name);
  Click(window.Find<QPushButton>("Button4"));
}

void SetConnection(const TShownWindow& window, int row, const char* from, const char* to,
                   const char* length) {
  ClickLine(window.Find<QListView>("ListBox2"), row);
  PasteText(window.Find<QLineEdit>("Edit3"), QString::fromLatin1(from));
  PasteText(window.Find<QLineEdit>("Edit4"), QString::fromLatin1(to));
  PasteText(window.Find<QLineEdit>("Edit7"), QString::fromLatin1(length));
  Click(window.Find<QPushButton>("Button2"));
}

/// Presses `key` with `modifiers` where the keyboard is, as a user would.
void Press(const TShownWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  window.Form->setFocus();
  QTest::keyClick(window.Form.get(), key, modifiers);
}

}  // namespace

class UndoHistoryTest : public QObject {
  Q_OBJECT

 private slots:
  void everyEditComesBackInOrder_data();
  void everyEditComesBackInOrder();
  void saveThatChangesNothingIsNoStep();
  void undoLeavesTheResults();
  void undoToTheSavedGraphClearsTheMark();
  void newEditDropsTheRedo();
  void editFieldsHoldNothingUndone_data();
  void editFieldsHoldNothingUndone();
};

void UndoHistoryTest::everyEditComesBackInOrder_data() {
  QTest::addColumn<bool>("byKeys");
  QTest::newRow("menu") << false;
  QTest::newRow("keys") << true;
}

void UndoHistoryTest::everyEditComesBackInOrder() {
  QFETCH(bool, byKeys);
  TShownWindow window;
  auto* undo = window.Find<QAction>("Undo1");
  auto* redo = window.Find<QAction>("Redo1");
  QVERIFY(!undo->isEnabled());
  QVERIFY(!redo->isEnabled());

  // Each edit, and the graph after it.
  QList<TShownGraph> states{ReadGraph(window)};
  SetCount(window.Find<QScrollBar>("ScrollBar1"), 3);
  SetCount(window.Find<QScrollBar>("ScrollBar2"), 2);
  Click(window.Find<QPushButton>("Button1"));
  states << ReadGraph(window);
  RenamePoint(window, 1, QStringLiteral("Bert"));
  states << ReadGraph(window);
  SetConnection(window, 0, "0", "2", "9");
  states << ReadGraph(window);
  Click(window.Find<QPushButton>("Button5"));
  states << ReadGraph(window);
  QCOMPARE(states[2].Points, (QStringList{"0: 0", "1: Bert", "2: 2"}));
  QCOMPARE(states[3].Connections, (QStringList{"0: 0 <=> 2", "1: -1 <=> -1"}));
  // The preset leaves the count selectors where they were; undo and redo set them.
  QCOMPARE(states[4].PointCount, 3);
  QVERIFY(undo->isEnabled());

  const auto doUndo = [&] {
    if (byKeys) {
      Press(window, Qt::Key_Z, Qt::ControlModifier);
    } else {
      undo->trigger();
    }
  };
  for (int step = 3; step >= 1; --step) {
    doUndo();
    QCOMPARE(ReadGraph(window), Restored(states[step]));
  }
  QCOMPARE(window.Store.Connections.size(), std::size_t{2});
  QCOMPARE(window.Find<QLineEdit>("Edit1")->text(), QStringLiteral("3"));
  doUndo();
  // Back to the empty start: the store has nothing, the selectors stay at their least.
  QCOMPARE(ReadGraph(window).Points, QStringList{});
  QVERIFY(!undo->isEnabled());
  QVERIFY(redo->isEnabled());

  // Redo by both of its keys in turn, or from the menu.
  for (int step = 1; step <= 4; ++step) {
    if (byKeys) {
      Press(window, step % 2 == 0 ? Qt::Key_Y : Qt::Key_Z,
            step % 2 == 0 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
    } else {
      redo->trigger();
    }
    QCOMPARE(ReadGraph(window), Restored(states[step]));
  }
  QCOMPARE(ReadGraph(window).PointCount, 5);
  QVERIFY(!redo->isEnabled());
  QCOMPARE(window.Store.Connections[0].Length, 1);  // the preset's
}

void UndoHistoryTest::saveThatChangesNothingIsNoStep() {
  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  Click(window.Find<QPushButton>("Button5"));   // the same graph again
  RenamePoint(window, 0, QStringLiteral("0"));  // the name it has
  SetConnection(window, 0, "1", "1", "5");      // equal ends: "SAVE" changes nothing
  window.Find<QAction>("Undo1")->trigger();
  // One step undone took the graph back to before the preset.
  QCOMPARE(ReadGraph(window).Points, QStringList{});
  QVERIFY(!window.Find<QAction>("Undo1")->isEnabled());
}

void UndoHistoryTest::undoLeavesTheResults() {
  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  RenamePoint(window, 0, QStringLiteral("Tür"));
  Click(window.Find<QPushButton>("Button3"));
  const QStringList solutions = Lines(window.Find<QListView>("ListBox3"));
  const QString count = window.Find<QLineEdit>("Edit6")->text();
  QCOMPARE(count, QStringLiteral("88"));

  window.Find<QAction>("Undo1")->trigger();
  QCOMPARE(Lines(window.Find<QListView>("ListBox1")).front(), QStringLiteral("0: 0"));
  QCOMPARE(Lines(window.Find<QListView>("ListBox3")), solutions);
  QCOMPARE(window.Find<QLineEdit>("Edit6")->text(), count);
}

void UndoHistoryTest::undoToTheSavedGraphClearsTheMark() {
  QTemporaryDir dir;
  TShownWindow window;
  TPathAnswers paths(*window.Form);
  Click(window.Find<QPushButton>("Button5"));
  RenamePoint(window, 1, QStringLiteral("Fenster"));
  paths.Answer(dir.filePath(QStringLiteral("haus.kfg")));
  ChooseEntry(window, "Save1");
  RenamePoint(window, 0, QStringLiteral("Tür"));
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – haus.kfg *"));
  window.Find<QAction>("Undo1")->trigger();
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – haus.kfg"));
  // Undo beyond the saved graph is a change again.
  window.Find<QAction>("Undo1")->trigger();
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – haus.kfg *"));
  window.Find<QAction>("Redo1")->trigger();
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – haus.kfg"));
  // Undoing the house itself gives back the graph before it, which had no file.
  window.Find<QAction>("Undo1")->trigger();
  window.Find<QAction>("Undo1")->trigger();
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs"));
}

void UndoHistoryTest::newEditDropsTheRedo() {
  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  RenamePoint(window, 0, QStringLiteral("A"));
  window.Find<QAction>("Undo1")->trigger();
  RenamePoint(window, 1, QStringLiteral("B"));
  QVERIFY(!window.Find<QAction>("Redo1")->isEnabled());
  window.Find<QAction>("Undo1")->trigger();
  QCOMPARE(Lines(window.Find<QListView>("ListBox1")).mid(0, 2), (QStringList{"0: 0", "1: 1"}));
}

void UndoHistoryTest::editFieldsHoldNothingUndone_data() {
  QTest::addColumn<bool>("redoToo");
  QTest::newRow("undo") << false;
  QTest::newRow("undo, then redo") << true;
}

void UndoHistoryTest::editFieldsHoldNothingUndone() {
  QFETCH(bool, redoToo);
  TShownWindow window;
  Click(window.Find<QPushButton>("Button5"));
  RenamePoint(window, 4, QStringLiteral("Dach"));
  SetConnection(window, 0, "0", "4", "9");
  window.Find<QAction>("Undo1")->trigger();
  if (redoToo) window.Find<QAction>("Redo1")->trigger();

  // Fields that still held "Dach", 0, 4 and 9 would bring a change back that was undone,
  // or show one that is not there; they are empty instead.
  for (const char* name : {"Edit5", "Edit3", "Edit4", "Edit7"}) {
    QVERIFY2(window.Find<QLineEdit>(name)->text().isEmpty(), name);
  }
  const TGraphStore shown = window.Store;
  Click(window.Find<QPushButton>("Button2"));
  Click(window.Find<QPushButton>("Button4"));
  QCOMPARE(window.Store.Connections[0].ToPoint, shown.Connections[0].ToPoint);
  QCOMPARE(window.Store.Connections[0].Length, redoToo ? 9 : 1);
  // A line clicked again shows the store as it is.
  ClickLine(window.Find<QListView>("ListBox2"), 0);
  QCOMPARE(window.Find<QLineEdit>("Edit4")->text(),
           redoToo ? QStringLiteral("4") : QStringLiteral("1"));
  QCOMPARE(window.Find<QLineEdit>("Edit7")->text(),
           redoToo ? QStringLiteral("9") : QStringLiteral("1"));
}

}  // namespace kantenfuchs::testing

QTEST_MAIN(kantenfuchs::testing::UndoHistoryTest)
#include "undo_history_test.moc"
