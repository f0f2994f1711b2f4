// The menu "Beispiele": the graphs that come with the program, listed by their titles and
// opened like any file, but not as a file to save over.
#include "document/example_menu.h"

#include <QMenu>
#include <QTemporaryDir>

#include "window_driver.h"

namespace kantenfuchs::testing {
namespace {

// Opens built-in graphs from the examples menu of a shown window and checks what the rest of the
// window makes of them. An entry is found by its visible text, null if there is none, and
// triggering it loads the graph; lists, scroll bars, title and solver result are then read back
// from the widgets. The window tests each build a window of their own, so no graph carries over
// between them. The test of an unusable folder needs no window and asks FindExamples directly.
QAction* ExampleEntry(const TShownWindow& window, const QString& title) {
  for (QAction* entry : window.Find<QMenu>("Examples1")->actions()) {
    if (entry->text() == title) return entry;
  }
  return nullptr;
}

}  // namespace

class ExampleMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void menuListsTheExamplesByTitle();
  void englishWindowListsThemInEnglish();
  void exampleOpensWithItsCounts_data();
  void exampleOpensWithItsCounts();
  void exampleIsNoFileToSaveOver();
  void folderWithoutGraphsListsNothing();
};

void ExampleMenuTest::menuListsTheExamplesByTitle() {
  TShownWindow window;
  QStringList titles;
  for (const QAction* entry : window.Find<QMenu>("Examples1")->actions()) titles << entry->text();
  // The comparison covers order and number as well as wording, so an example added, renamed or
  // sorted differently has to be entered here and in the English list.
  QCOMPARE(titles,
           (QStringList{"Haus vom Nikolaus", "Königsberger Brücken", "Petersen-Graph",
                        "Raute (zwei ungerade Punkte)", "Vollständiger Graph K5",
                        "Windmühle (drei Dreiecke an einem Punkt)", "Würfel"}));
}

// In the English window the menu and the titles are English, ordered as they read there,
// and an example opened is called by its English title.
void ExampleMenuTest::englishWindowListsThemInEnglish() {
  TShownWindow window(Qt::Key_Return, TLanguage::English);
  QCOMPARE(window.Find<QMenu>("Examples1")->title(), QStringLiteral("E&xamples"));
  QStringList titles;
  for (const QAction* entry : window.Find<QMenu>("Examples1")->actions()) titles << entry->text();
  QCOMPARE(titles, (QStringList{"Bridges of Königsberg", "Complete graph K5", "Cube",
                                "House of Nikolaus", "Petersen graph", "Rhombus (two odd points)",
                                "Windmill (three triangles at one point)"}));
  ExampleEntry(window, QStringLiteral("Bridges of Königsberg"))->trigger();
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – Bridges of Königsberg"));
  // The row shows the index and then the point's name, which stays "Kneiphof" in the English
  // window. On an empty list value(0) gives an empty string, so the test fails by comparison
  // instead of reading out of range.
  QCOMPARE(Lines(window.Find<QListView>("ListBox1")).value(0), QStringLiteral("0: Kneiphof"));
}

void ExampleMenuTest::exampleOpensWithItsCounts_data() {
  QTest::addColumn<QString>("title");
  QTest::addColumn<int>("points");
  QTest::addColumn<int>("connections");
  // An empty method means that the row checks the opening only and solves nothing; its count stays
  // empty too.
  QTest::addColumn<QString>("method");
  QTest::addColumn<QString>("walks");
  // Counts known from the literature: the cube has 144 Hamilton paths, Königsberg no
  // Euler walk; K5 has 264 Euler circuits, each passing every point twice, so 2 · 264
  // walks start at each of its 5 points.
  QTest::newRow("Würfel") << "Würfel" << 8 << 12 << "RadioButton2"
                          << "144";
  // All four points have an odd number of bridges (5, 3, 3 and 3), and a walk over every edge
  // allows at most two such points, hence 0.
  QTest::newRow("Königsberg") << "Königsberger Brücken" << 4 << 7 << "RadioButton1"
                              << "0";
  QTest::newRow("K5") << "Vollständiger Graph K5" << 5 << 10 << "RadioButton1"
                      << "2640";
  QTest::newRow("Petersen") << "Petersen-Graph" << 10 << 15 << ""
                            << "";
  // Two points have odd degree, so a walk over all edges starts at one and ends at the other.
  // Reversing it swaps them, which makes 88 out of 44 from each.
  QTest::newRow("Haus") << "Haus vom Nikolaus" << 5 << 8 << "RadioButton1"
                        << "88";
  QTest::newRow("Raute") << "Raute (zwei ungerade Punkte)" << 4 << 5 << ""
                         << "";
}

void ExampleMenuTest::exampleOpensWithItsCounts() {
  QFETCH(QString, title);
  QFETCH(int, points);
  QFETCH(int, connections);
  QFETCH(QString, method);
  QFETCH(QString, walks);
  TShownWindow window;
  QAction* entry = ExampleEntry(window, title);
  // Ends the row here when the title is missing from the menu, before the null entry would be
  // triggered.
  QVERIFY(entry != nullptr);
  entry->trigger();

  QVERIFY(window.Boxes.Shown().isEmpty());
  QCOMPARE(Lines(window.Find<QListView>("ListBox1")).size(), points);
  QCOMPARE(Lines(window.Find<QListView>("ListBox2")).size(), connections);
  // The scroll bars hold the counts that "Create" works from, so they have to follow the opened
  // graph just as the lists do.
  QCOMPARE(window.Find<QScrollBar>("ScrollBar1")->value(), points);
  QCOMPARE(window.Find<QScrollBar>("ScrollBar2")->value(), connections);
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – ") + title);
  if (method.isEmpty()) return;
  Click(window.Find<QRadioButton>(method.toLatin1().constData()));
  Click(window.Find<QPushButton>("Button3"));
  QCOMPARE(window.Find<QLineEdit>("Edit6")->text(), walks);
}

void ExampleMenuTest::exampleIsNoFileToSaveOver() {
  QTemporaryDir dir;
  TShownWindow window;
  TPathAnswers paths(*window.Form);
  ExampleEntry(window, QStringLiteral("Würfel"))->trigger();
  // An empty path means that the graph is tied to no file, which is why "Save" further down has to
  // ask.
  QCOMPARE(window.Form->FileCommands().Path(), QString());
  QVERIFY(!window.Form->FileCommands().HasUnsavedChanges());

  // A change is marked and asked about like that of a file; "Save" asks where.
  ClickLine(window.Find<QListView>("ListBox1"), 0);
  PasteText(window.Find<QLineEdit>("Edit5"), QStringLiteral("Ecke"));
  Click(window.Find<QPushButton>("Button4"));
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – Würfel *"));
  const QString path = dir.filePath(QStringLiteral("mein-wuerfel.graphml"));
  paths.Answer(path);
  ChooseEntry(window, "Save1");
  QCOMPARE(paths.Asked(), QList<TPathPurpose>{TPathPurpose::Save});
  // Once saved, the graph goes by its file's name instead of the example's title, and the mark of
  // the change is gone.
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – mein-wuerfel.graphml"));
  QVERIFY(QFileInfo::exists(path));
}

// Neither file may become a menu entry: the first has an ending that is no graph format's, the
// second has the right ending but XML that breaks off.
void ExampleMenuTest::folderWithoutGraphsListsNothing() {
  QTemporaryDir dir;
  QFile other(dir.filePath(QStringLiteral("liesmich.txt.bak")));
  QVERIFY(other.open(QIODevice::WriteOnly));
  QFile broken(dir.filePath(QStringLiteral("kaputt.graphml")));
  QVERIFY(broken.open(QIODevice::WriteOnly));
  broken.write("<graphml>");
  // Closing writes the buffered bytes out; before that the search could find the file still empty
  // and would test another case.
  broken.close();
  QVERIFY(FindExamples(dir.path()).empty());
}

}  // namespace kantenfuchs::testing

QTEST_MAIN(kantenfuchs::testing::ExampleMenuTest)
#include "example_menu_test.moc"
