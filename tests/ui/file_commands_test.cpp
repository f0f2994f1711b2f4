// Opening and saving graphs from the window: the menu entries and their keys, the title
// and its mark of unsaved changes, the question before changes are lost, a failed open
// that changes nothing, and a file dropped on the window.
#include <sys/stat.h>

#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include "drawing/graph_drawing.h"
#include "drawing/picture_window.h"
#include "graph_file_io.h"
#include "store_file.h"
#include "window_driver.h"

// Plays a user who opens, edits, saves, undoes and leaves graphs in a shown window, and checks
// both the window and the files on disk. TPathAnswers takes the place of the file dialogs: a test
// sets a path before the step that asks for one and later reads which purposes were asked. The
// window records its message boxes, and PressOnBoxes sets the button pressed on those to come.
// Equal snapshots from ReadState show that a step changed nothing. The test functions share one
// temporary folder, so files of earlier tests may still lie there.
Q_DECLARE_METATYPE(kantenfuchs::TLanguage)

namespace kantenfuchs::testing {
namespace {

/// A triangle with named points, a parallel connection and lengths, in both formats.
constexpr char TriangleText[] =
    "point Anna\npoint Bert\npoint Cäsar\n"
    "connection 0 1 4\nconnection 1 2 5\nconnection 2 0 6\nconnection 0 1 7\n";
// Nodes a, b and c become points 0, 1 and 2 in the order they stand here. One set of expected
// values checks both formats, so this graph and the text above must be changed together.
constexpr char TriangleGraphMl[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n"
    "  <key id=\"d0\" for=\"node\" attr.name=\"name\" attr.type=\"string\"/>\n"
    "  <key id=\"d1\" for=\"edge\" attr.name=\"length\" attr.type=\"int\"/>\n"
    "  <graph edgedefault=\"undirected\">\n"
    "    <node id=\"a\"><data key=\"d0\">Anna</data></node>\n"
    "    <node id=\"b\"><data key=\"d0\">Bert</data></node>\n"
    "    <node id=\"c\"><data key=\"d0\">Cäsar</data></node>\n"
    "    <edge source=\"a\" target=\"b\"><data key=\"d1\">4</data></edge>\n"
    "    <edge source=\"b\" target=\"c\"><data key=\"d1\">5</data></edge>\n"
    "    <edge source=\"c\" target=\"a\"><data key=\"d1\">6</data></edge>\n"
    "    <edge source=\"a\" target=\"b\"><data key=\"d1\">7</data></edge>\n"
    "  </graph>\n"
    "</graphml>\n";

/// What the window shows of its graph and results, and its title.
struct TWindowState {
  QStringList Points;
  QStringList Connections;
  // Both counts are read from the scroll bars, not from the lists, so a bar that fails to follow
  // the graph shows up as a difference.
  int PointCount = 0;
  int ConnectionCount = 0;
  QString Edit1;
  QStringList Solutions;
  QString Count;
  // Carries the file's name and the " *" of unsaved changes, so comparing two states also compares
  // the tie to a file and its mark.
  QString Title;
  // Compares member by member; a field added to the struct joins the comparison by itself, but
  // ReadState has to fill it.
  bool operator==(const TWindowState&) const = default;
};

TWindowState ReadState(const TShownWindow& window) {
  // The values go to the fields by position. Several neighbours have the same type, so a swapped
  // pair would still compile and compare the wrong things.
  return {Lines(window.Find<QListView>("ListBox1")),
          Lines(window.Find<QListView>("ListBox2")),
          window.Find<QScrollBar>("ScrollBar1")->value(),
          window.Find<QScrollBar>("ScrollBar2")->value(),
          window.Find<QLineEdit>("Edit1")->text(),
          Lines(window.Find<QListView>("ListBox3")),
          window.Find<QLineEdit>("Edit6")->text(),
          window.Form->windowTitle()};
}

/// Renames point `row` through the point list and its "SAVE".
void RenamePoint(const TShownWindow& window, int row, const QString& name) {
  // The click selects the point that the edit field and the button then act on, so it has to come
  // first.
  ClickLine(window.Find<QListView>("ListBox1"), row);
  PasteText(window.Find<QLineEdit>("Edit5"), name);
  Click(window.Find<QPushButton>("Button4"));
}

}  // namespace

class FileCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls the slot ending in _data first and then runs its namesake once per row. Only the
  // names tie the two together, so they must be renamed as a pair.
  void openShowsTheGraph_data();
  void openShowsTheGraph();
  void failedOpenChangesNothing_data();
  void failedOpenChangesNothing();
  void fileErrorsSpeakTheWindowsLanguage_data();
  void fileErrorsSpeakTheWindowsLanguage();
  void saveWritesTheFormatOfTheExtension_data();
  void saveWritesTheFormatOfTheExtension();
  void saveAsMovesTheTie();
  void failedSaveKeepsTheFile();
  void writesThroughLinks_data();
  void writesThroughLinks();
  void leavingAsksAboutChanges_data();
  void leavingAsksAboutChanges();
  void closingAsksWhateverChangedTheGraph_data();
  void closingAsksWhateverChangedTheGraph();
  void theHouseStartsAGraphOfItsOwn();
  void openingAnotherFileAsksFirst();
  void undoingAnOpenGivesBackTheFile();
  void changedBackIsUnchanged();
  void droppedFileIsOpened();
  void openShowsEveryGraphFileFirst();
  void dialogsSitOverTheWindow_data();
  void dialogsSitOverTheWindow();

 private:
  // Lives as long as the test object, so files outlast the row and the function that wrote them; a
  // test that depends on a file being absent removes it first.
  QTemporaryDir dir_;
  QString Path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }
};

void FileCommandsTest::openShowsTheGraph_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("content");
  QTest::newRow("graph text") << "dreieck.kfg" << QByteArray(TriangleText);
  QTest::newRow("GraphML") << "dreieck.graphml" << QByteArray(TriangleGraphMl);
}

void FileCommandsTest::openShowsTheGraph() {
  QFETCH(QString, name);
  QFETCH(QByteArray, content);
  const QString path = dir_.filePath(name);
  WriteFile(path, content);
  TShownWindow window;
  TPathAnswers paths(*window.Form);
  // The house is built and solved first, so that there is a graph to replace and there are results
  // whose survival can be checked.
  Click(window.Find<QPushButton>("Button5"));
  Click(window.Find<QPushButton>("Button3"));
  const TWindowState before = ReadState(window);

  // The path has to be set before the key is pressed, because the question for it comes while the
  // key is being handled.
  paths.Answer(path);
  QTest::keyClick(window.Form.get(), Qt::Key_O, Qt::ControlModifier);

  QCOMPARE(paths.Asked(), QList<TPathPurpose>{TPathPurpose::Open});
  QVERIFY(window.Boxes.Shown().isEmpty());
  const TWindowState after = ReadState(window);
  QCOMPARE(after.Points, (QStringList{"0: Anna", "1: Bert", "2: Cäsar"}));
  QCOMPARE(after.Connections,
           (QStringList{"0: 0 <=> 1", "1: 1 <=> 2", "2: 2 <=> 0", "3: 0 <=> 1"}));
  QCOMPARE(after.PointCount, 3);
  QCOMPARE(after.ConnectionCount, 4);
  QCOMPARE(after.Edit1, QStringLiteral("3"));
  // Connections 0 and 3 join the same two points and look alike in the list. Only the length tells
  // them apart, 4 for the first and 7 for this one.
  QCOMPARE(window.Store.Connections[3].Length, 7);
  // The results stay, as after "Create".
  QCOMPARE(after.Solutions, before.Solutions);
  QCOMPARE(after.Count, before.Count);
  // The name stands without " *": a graph just opened counts as unchanged.
  QCOMPARE(after.Title, QStringLiteral("Kantenfuchs – ") + name);
  // The drawing and the route choices follow.
  QCOMPARE(window.Find<QComboBox>("ComboBox1")->count(), 4);
}

void FileCommandsTest::failedOpenChangesNothing_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<QString>("reason");
  QByteArray elevenPoints;
  // Eleven points are one more than the 10 allowed. The connection added below is valid, so the
  // number of points is the only thing wrong with the file.
  for (int i = 0; i < 11; ++i) elevenPoints += "point P\n";
  elevenPoints += "connection 0 1\n";
  // The reason is looked for as a part of the box's text. Where it names a line, as ":1:" here,
  // the file's lines are counted from 1.
  QTest::newRow("not a graph") << "brief.kfg" << QByteArray("Liebe Grüße\n")
                               << "brief.kfg:1: Keine Graphdatei";
  QTest::newRow("more than 10 points") << "gross.kfg" << elevenPoints << "höchstens 10";
  // The file has only point 0, so end 5 names nothing. The connection stands on the second line,
  // hence ":2:".
  QTest::newRow("end names no point") << "offen.kfg" << QByteArray("point A\nconnection 0 5\n")
                                      << "offen.kfg:2: Das Ende 5 ist kein Punkt";
  QTest::newRow("broken XML") << "kaputt.graphml" << QByteArray("<graphml><graph>") << "kaputt";
  // The empty name marks the row for which no file is written; the test then asks for a path where
  // nothing exists.
  QTest::newRow("missing file") << "" << QByteArray() << "fehlt.kfg";
  // A pipe that no program writes to would keep the window waiting for good.
  QTest::newRow("pipe without a writer")
      << "rohr.kfg" << QByteArray("<fifo>") << "keine gewöhnliche Datei";
  // 1 << 20 is 1048576 bytes, exactly 1 MiB, so one more byte is the smallest file over the limit.
  QTest::newRow("larger than any graph file")
      << "gross.graphml" << QByteArray((1 << 20) + 1, ' ') << "größer als jede Graphdatei (1 MiB)";
}

void FileCommandsTest::failedOpenChangesNothing() {
  QFETCH(QString, name);
  QFETCH(QByteArray, content);
  QFETCH(QString, reason);
  QString path = dir_.filePath(name);
  if (name.isEmpty()) {
    path = Path("fehlt.kfg");
  } else if (content == "<fifo>") {
    // mkfifo fails on a path that already exists, so anything left there has to go first.
    QFile::remove(path);
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  } else {
    WriteFile(path, content);
  }
  TShownWindow window;
  TPathAnswers paths(*window.Form);
  Click(window.Find<QPushButton>("Button5"));
  Click(window.Find<QPushButton>("Button3"));
  const TWindowState before = ReadState(window);
  // Kept apart from the state, which does not cover the menu: a failed open must not change
  // whether there is something to undo.
  const bool couldUndo = window.Find<QAction>("Undo1")->isEnabled();

  paths.Answer(path);
  ChooseEntry(window, "Open1");

  // Exactly one box is expected. The check also guards front() below, since it ends the test when
  // no box was shown.
  QCOMPARE(window.Boxes.Shown().size(), 1);
  const TShownBox& box = window.Boxes.Shown().front();
  QCOMPARE(box.Icon, QMessageBox::Critical);
  // The box has to name the file by its whole path, not just by its last part.
  QVERIFY2(box.Text.contains(path), qPrintable(box.Text));
  QVERIFY2(box.Text.contains(reason), qPrintable(box.Text));
  QCOMPARE(ReadState(window), before);
  // The house is tied to no file, so its title is the bare program name. As the states are equal,
  // the file that failed to open has not slipped into the title.
  QCOMPARE(before.Title, QStringLiteral("Kantenfuchs"));
  QCOMPARE(window.Find<QAction>("Undo1")->isEnabled(), couldUndo);
  // Nothing is marked as changed: leaving asks nothing.
  QVERIFY(!window.Form->FileCommands().HasUnsavedChanges());
}

void FileCommandsTest::fileErrorsSpeakTheWindowsLanguage_data() {
  QTest::addColumn<TLanguage>("language");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("content");  ///< of the file opened; empty to save instead
  QTest::addColumn<QString>("said");        ///< after the file's path
  // The faulty connection is on the third line, which both languages report as ":3:". With points
  // 0 and 1 only, end 5 names none.
  const QByteArray endNamesNoPoint("point a\npoint b\nconnection 0 5\n");
  const QByteArray edgeEndNamesNoPoint(
      "<graphml><graph><node id=\"a\"/><edge source=\"a\" target=\"x\"/></graph></graphml>");
  // The key "l" declares the edge's data to be its length, so "1.5" is read as a length and
  // refused as no whole number. The XML is all one line, hence ":1:".
  const QByteArray halfALength(
      "<graphml><key id=\"l\" for=\"edge\" attr.name=\"length\"/><graph><node id=\"a\"/>"
      "<node id=\"b\"/><edge source=\"a\" target=\"b\"><data key=\"l\">1.5</data></edge>"
      "</graph></graphml>");
  const auto german = TLanguage::German;
  const auto english = TLanguage::English;
  // clang-format off
  QTest::newRow("German, graph text")  << german  << "kaputt.kfg"     << endNamesNoPoint     << ":3: Das Ende 5 ist kein Punkt.";
  QTest::newRow("English, graph text") << english << "kaputt.kfg"     << endNamesNoPoint     << ":3: the end 5 names no point.";
  QTest::newRow("German, GraphML")     << german  << "kante.graphml"  << edgeEndNamesNoPoint << ":1: Das Ende 'x' der Kante ist kein Punkt.";
  QTest::newRow("English, GraphML")    << english << "kante.graphml"  << edgeEndNamesNoPoint << ":1: the edge's end 'x' names no point.";
  QTest::newRow("German, a length")    << german  << "laenge.graphml" << halfALength         << ":1: Die Länge '1.5' ist keine ganze Zahl.";
  QTest::newRow("English, a length")   << english << "laenge.graphml" << halfALength         << ":1: the length '1.5' is not a whole number.";
  QTest::newRow("German, saved as GraphML")  << german  << "offen.graphml" << QByteArray()
      << ": Verbindung 0 hat ein offenes Ende, das GraphML nicht ausdrücken kann; speichern Sie den Graphen als Graphtext (.kfg), der es behält.";
  QTest::newRow("English, saved as GraphML") << english << "offen.graphml" << QByteArray()
      << ": connection 0 has an unset end, which GraphML cannot express; save the graph as graph text (.kfg), which keeps it.";
  // clang-format on
}

// An error of a graph file is told in the window's language: German in the German window,
// and in the English one as the command line tells it.
void FileCommandsTest::fileErrorsSpeakTheWindowsLanguage() {
  QFETCH(TLanguage, language);
  QFETCH(QString, name);
  QFETCH(QByteArray, content);
  QFETCH(QString, said);
  const QString path = Path(name.toUtf8().constData());
  TShownWindow window(Qt::Key_Return, language);
  TPathAnswers paths(*window.Form);
  // Set ahead of the branches because each of them asks for a path exactly once, one to save and
  // the other to open.
  paths.Answer(path);
  // Filled by calling the file functions directly on the same input, to have the wording that the
  // English window must repeat.
  TFileError error;
  if (content.isEmpty()) {
    // "Create": two points and a connection whose ends are not set yet.
    SetCount(window.Find<QScrollBar>("ScrollBar1"), 2);
    Click(window.Find<QPushButton>("Button1"));
    ChooseEntry(window, "SaveAs1");
    // Repeats the window's save outside the window, with the same graph and format. It has to fail
    // as well, for the unset end, and leaves its reason in `error`.
    QVERIFY(!SaveGraphFile(QFile::encodeName(path).toStdString(),
                           GraphFileFromStore(window.Store, {}), TGraphFormat::GraphMl, error));
  } else {
    WriteFile(path, content);
    ChooseEntry(window, "Open1");
    // Reads with the limits of the window, so that the file is refused here for the same reason as
    // there.
    QVERIFY(!ReadGraphFile(QFile::encodeName(path).toStdString(), WindowLimits, error));
  }
  // Comparing whole lists also demands that there was no second box. The text is the path directly
  // followed by the message, as in "…kaputt.kfg:3: …".
  QCOMPARE(window.Boxes.Texts(), QStringList{path + said});
  if (language == TLanguage::English) {
    // The error's own text has no full stop at the end and the box adds one. The German text is
    // compared with the table only, since error.Text() is English.
    QCOMPARE(window.Boxes.Texts(), QStringList{QString::fromStdString(error.Text()) + "."});
  }
}

// `start` is how the saved file must begin, which is enough to tell the formats apart: graph text
// opens with the first point, GraphML with the XML declaration. In the last row 251 letters and
// the 4 of ".kfg" make the 255 bytes.
void FileCommandsTest::saveWritesTheFormatOfTheExtension_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("start");
  QTest::newRow("graph text") << "haus.kfg" << QByteArray("point 0\n");
  QTest::newRow("GraphML") << "haus.graphml" << QByteArray("<?xml");
  QTest::newRow("no extension: graph text") << "haus" << QByteArray("point 0\n");
  // The longest name a folder holds: the save must not need a longer one on the way.
  QTest::newRow("name of 255 bytes")
      << QString(251, QLatin1Char('h')) + ".kfg" << QByteArray("point 0\n");
}

void FileCommandsTest::saveWritesTheFormatOfTheExtension() {
  QFETCH(QString, name);
  QFETCH(QByteArray, start);
  const QString path = dir_.filePath(name);
  // A file left from an earlier test could satisfy the checks below even if this save wrote
  // nothing.
  QFile::remove(path);
  TShownWindow window;
  TPathAnswers paths(*window.Form);
  Click(window.Find<QPushButton>("Button5"));
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs"));

  // "Save" of a graph tied to no file asks where, as "Save as…" does.
  paths.Answer(path);
  QTest::keyClick(window.Form.get(), Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(paths.Asked(), QList<TPathPurpose>{TPathPurpose::Save});
  QVERIFY(window.Boxes.Shown().isEmpty());
  QVERIFY(ReadFile(path).startsWith(start));
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – ") + name);

  // Row 4 is the last of the house's five points; the file read back below is checked for this
  // name at the same index.
  RenamePoint(window, 4, QStringLiteral("Dach"));
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – ") + name + " *");

  // Now "Save" writes to the same file without asking, and the mark goes.
  QTest::keyClick(window.Form.get(), Qt::Key_S, Qt::ControlModifier);
  // Still the one question from the first save, so the second one went to the known path without
  // asking.
  QCOMPARE(paths.Asked().size(), 1);
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – ") + name);
  TFileError error;
  const auto saved = ReadGraphFile(QFile::encodeName(path).toStdString(), WindowLimits, error);
  QVERIFY2(saved.has_value(), error.Text().c_str());
  // Compares the file with the window's graph itself and not with what the lists show, so lengths
  // and the rest that a graph file holds are covered too.
  QVERIFY(*saved == GraphFileFromStore(window.Store));
  QCOMPARE(saved->PointNames[4], std::string("Dach"));
}

void FileCommandsTest::saveAsMovesTheTie() {
  const QString first = Path("erst.kfg");
  const QString second = Path("dann.graphml");
  TShownWindow window;
  TPathAnswers paths(*window.Form);
  Click(window.Find<QPushButton>("Button5"));
  paths.Answer(first);
  ChooseEntry(window, "Save1");
  // Taken before the rename, so that a later save reaching the first file would show as a
  // difference.
  const QByteArray firstContent = ReadFile(first);
  RenamePoint(window, 0, QStringLiteral("Tür"));

  paths.Answer(second);
  // Ctrl+Shift+S is "Save as…": it asks although the graph already has a file, and from then on
  // the new file is the one "Save" writes to.
  QTest::keyClick(window.Form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(paths.Asked(), (QList<TPathPurpose>{TPathPurpose::Save, TPathPurpose::Save}));
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – dann.graphml"));
  QCOMPARE(ReadFile(first), firstContent);
  QVERIFY(ReadFile(second).contains("Tür"));
  // The tie has moved to the second file, while the first keeps the bytes of its own save.
  QCOMPARE(window.Form->FileCommands().Path(), second);

  // "Save as…" cancelled changes nothing.
  RenamePoint(window, 1, QStringLiteral("Fenster"));
  // An answer serves one question, and none was set since `second`. This dialog therefore comes
  // back without a path, which counts as cancelled.
  ChooseEntry(window, "SaveAs1");
  // Cancelling neither saves the rename nor drops the tie, so the title keeps both the file's name
  // and the mark.
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – dann.graphml *"));
  QVERIFY(!ReadFile(second).contains("Fenster"));
}

void FileCommandsTest::failedSaveKeepsTheFile() {
  // GraphML cannot keep a connection with an unset end.
  const QString path = Path("alt.graphml");
  // The path already holds a file, so the failing save has something it could destroy.
  WriteFile(path, "alter Inhalt");
  TShownWindow window;
  TPathAnswers paths(*window.Form);
  SetCount(window.Find<QScrollBar>("ScrollBar1"), 2);
  // "Create" leaves the ends of the new connection unset, which is what makes each GraphML save in
  // this test fail.
  Click(window.Find<QPushButton>("Button1"));

  paths.Answer(path);
  ChooseEntry(window, "SaveAs1");
  QCOMPARE(window.Boxes.Shown().size(), 1);
  QCOMPARE(window.Boxes.Shown().front().Icon, QMessageBox::Critical);
  QVERIFY2(window.Boxes.Shown().front().Text.contains("alt.graphml"),
           qPrintable(window.Boxes.Shown().front().Text));
  QCOMPARE(ReadFile(path), QByteArray("alter Inhalt"));
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs"));
  // The pattern also matches longer and hidden names that begin like the file, so a count of 1
  // means that the failed save left no half-written file beside it.
  QCOMPARE(QDir(dir_.path()).entryList({"alt.graphml*"}, QDir::Files | QDir::Hidden).size(), 1);

  // A long name is wrapped in the box, which stays on the screen.
  const QString longName = Path(qPrintable(QString(240, QLatin1Char('W')) + ".graphml"));
  // 240 letters and the 8 of ".graphml" make 248, still a valid file name, so it is again the
  // unset end that stops the save.
  paths.Answer(longName);
  ChooseEntry(window, "SaveAs1");
  // The list keeps the box of the first failure, so the new one is the second and stands at the
  // back.
  QCOMPARE(window.Boxes.Shown().size(), 2);
  QVERIFY2(window.Boxes.Shown().back().Text.contains(longName),
           qPrintable(window.Boxes.Shown().back().Text));
  QVERIFY(window.Boxes.Shown().back().FitsTheScreen);
}

void FileCommandsTest::writesThroughLinks_data() {
  QTest::addColumn<QString>("entry");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("start");
  QTest::newRow("save, graph text") << "SaveAs1"
                                    << "verweis.kfg" << QByteArray("point 0\n");
  QTest::newRow("save, GraphML") << "SaveAs1"
                                 << "verweis.graphml" << QByteArray("<?xml");
  QTest::newRow("export walks") << "ExportWalks1"
                                << "verweis.csv" << QByteArray("number,walk");
  // These are the first four bytes of a PNG file. "P" is no hexadecimal digit, so the escape ends
  // after 89.
  QTest::newRow("export picture") << "ExportPicture1"
                                  << "verweis.png" << QByteArray("\x89PNG");
}

void FileCommandsTest::writesThroughLinks() {
  // The link sits in one folder and names a file in another, which keeps its permissions.
  QFETCH(QString, entry);
  QFETCH(QString, name);
  QFETCH(QByteArray, start);
  QTemporaryDir folder;
  // The target lies in another folder and under another name than the link, so a file written
  // beside the link or in its place cannot pass for it.
  const QString target = folder.filePath(QStringLiteral("ziel-") + name);
  WriteFile(target, "alt");
  // Read and write for the owner and read for the group is the mode expected again below; a target
  // replaced by a newly made file could lose it.
  QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
  const QString link = Path(qPrintable(name));
  // QFile::link does not replace an existing entry, so an older one of that name is removed first.
  // Removing a link leaves its target alone.
  QFile::remove(link);
  QVERIFY(QFile::link(target, link));
  TShownWindow window;
  TPathAnswers paths(*window.Form);
  Click(window.Find<QPushButton>("Button5"));
  // Solves the house, so that the export of walks has something to write; the other entries do not
  // need it.
  Click(window.Find<QPushButton>("Button3"));

  paths.Answer(link);
  ChooseEntry(window, qPrintable(entry));

  QVERIFY2(window.Boxes.Shown().isEmpty(), qPrintable(window.Boxes.Texts().join('\n')));
  // The entry must still be a link, and the next check that it names the same file: a save that
  // put a new file over the link would fail here.
  QVERIFY(QFileInfo(link).isSymLink());
  QCOMPARE(QFileInfo(link).symLinkTarget(), target);
  QVERIFY2(ReadFile(target).startsWith(start), ReadFile(target).left(40).constData());
  // Owner, group and others, leaving out the bits of the user who runs the test.
  const auto shared =
      QFile::permissions(target) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
  QCOMPARE(shared, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
  // Only the target itself may be there afterwards, with no temporary file left over from the
  // writing, hidden ones included.
  QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void FileCommandsTest::leavingAsksAboutChanges_data() {
  QTest::addColumn<bool>("tied");
  QTest::addColumn<bool>("changed");
  QTest::addColumn<bool>("byMenu");
  QTest::addColumn<QString>("answer");
  QTest::addColumn<bool>("asked");
  QTest::addColumn<bool>("closed");
  QTest::addColumn<bool>("savedChange");
  QTest::addColumn<bool>("saveFails");  // a folder stands where the file was
  // Without a file the graph the house button made is the one to keep: a change of it is
  // asked about too, and "Speichern" asks where.
  QTest::newRow("no file, nothing changed")
      << false << false << true << "" << false << true << false << false;
  QTest::newRow("no file, Close, Discard")
      << false << true << true << "Verwerfen" << true << true << false << false;
  QTest::newRow("no file, close button, Cancel")
      << false << true << false << "Abbrechen" << true << false << false << false;
  QTest::newRow("no file, close button, Save")
      << false << true << false << "Speichern" << true << true << true << false;
  // `tied` rows save the house to a file before any change, so here the graph equals its file and
  // leaving asks nothing.
  QTest::newRow("saved, nothing changed")
      << true << false << true << "" << false << true << false << false;
  QTest::newRow("changed, Save") << true << true << true << "Speichern" << true << true << true
                                 << false;
  QTest::newRow("changed, Discard")
      << true << true << true << "Verwerfen" << true << true << false << false;
  QTest::newRow("changed, Cancel")
      << true << true << true << "Abbrechen" << true << false << false << false;
  QTest::newRow("changed, close button, Cancel")
      << true << true << false << "Abbrechen" << true << false << false << false;
  QTest::newRow("changed, close button, Save")
      << true << true << false << "Speichern" << true << true << true << false;
  // Esc cancels; a save that fails keeps the window and its changes after its error.
  QTest::newRow("changed, Esc") << true << true << true << "Esc" << true << false << false << false;
  QTest::newRow("changed, close button, Esc")
      << true << true << false << "Esc" << true << false << false << false;
  QTest::newRow("changed, Save fails")
      << true << true << true << "Speichern" << true << false << false << true;
  QTest::newRow("changed, close button, Save fails")
      << true << true << false << "Speichern" << true << false << false << true;
}

void FileCommandsTest::leavingAsksAboutChanges() {
  QFETCH(bool, tied);
  QFETCH(bool, changed);
  QFETCH(bool, byMenu);
  QFETCH(QString, answer);
  QFETCH(bool, asked);
  QFETCH(bool, closed);
  QFETCH(bool, savedChange);
  QFETCH(bool, saveFails);
  const QString path = Path("frage.kfg");
  // The path may hold an empty folder from a row that failed to clean up, or a file from an
  // earlier row. Each of the two calls removes one kind and leaves the other alone.
  QDir(dir_.path()).rmdir(QStringLiteral("frage.kfg"));
  QFile::remove(path);
  // The key is what the window's boxes are answered with unless a button is chosen, so this row
  // presses Esc on the question.
  TShownWindow window(answer == QLatin1String("Esc") ? Qt::Key_Escape : Qt::Key_Return);
  TPathAnswers paths(*window.Form);
  Click(window.Find<QPushButton>("Button5"));
  if (tied) {
    // The answer is used up by this save. A later "Speichern" needs none, because the graph then
    // has its file.
    paths.Answer(path);
    ChooseEntry(window, "Save1");
  }
  if (changed) RenamePoint(window, 2, QStringLiteral("Neu"));
  if (!tied) paths.Answer(path);  // where "Speichern" saves the graph that has no file
  if (saveFails) {
    // A folder of the same name makes the coming save fail. The file must exist to be removed, so
    // only rows with `tied` set can use saveFails.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("frage.kfg")));
  }
  // Taken after the change, because a window that stays open must still show that change.
  const TWindowState before = ReadState(window);
  // Has to be set before leaving: the question is answered while the close is still running, not
  // after it.
  PressOnBoxes(window.Boxes, answer);

  if (byMenu) {
    ChooseEntry(window, "Close1");
  } else {
    window.Form->close();  // as the close button and Alt+F4 do
  }

  // A save that fails adds its error to the question: with both set, 1 + 1 = 2 boxes.
  QCOMPARE(window.Boxes.Shown().size(), (asked ? 1 : 0) + (saveFails ? 1 : 0));
  if (asked) {
    const TShownBox& box = window.Boxes.Shown().front();
    QCOMPARE(box.Text, QStringLiteral("Änderungen speichern?"));
    QCOMPARE(box.Buttons, (QStringList{"Speichern", "Verwerfen", "Abbrechen"}));
    QCOMPARE(box.Title, QStringLiteral("Kantenfuchs"));
  }
  if (saveFails) {
    // The error follows the question it came from, so it is the last box.
    const TShownBox& error = window.Boxes.Shown().back();
    QCOMPARE(error.Icon, QMessageBox::Critical);
    QVERIFY2(error.Text.contains(QStringLiteral("frage.kfg")), qPrintable(error.Text));
  }
  QCOMPARE(window.Form->isVisible(), !closed);
  // For a graph discarded without ever having had a file there is nothing to find the name in, so
  // `savedChange` is false there too.
  QCOMPARE(ReadFile(path).contains("point Neu"), savedChange);
  if (!closed) {
    // Nothing is lost: the window shows the changes and still counts those of a file unsaved.
    QCOMPARE(ReadState(window), before);
    // The function speaks only of changes against a file. With no file and a change, as in "no
    // file, close button, Cancel", it gives false although the question was asked.
    QCOMPARE(window.Form->FileCommands().HasUnsavedChanges(), changed && tied);
  }
  // Frees the path for the rows after this one, which want a file there.
  if (saveFails) QVERIFY(QDir(dir_.path()).rmdir(QStringLiteral("frage.kfg")));
}

void FileCommandsTest::closingAsksWhateverChangedTheGraph_data() {
  QTest::addColumn<QString>("change");
  QTest::addColumn<bool>("byMenu");
  QTest::addColumn<bool>("asked");
  for (const bool byMenu : {true, false}) {
    const char* way = byMenu ? "Close" : "close button";
    // Adds one row for the current way of closing, so every change below is tried both by the menu
    // and by the close button.
    const auto row = [way, byMenu](const char* change, bool asked) {
      QTest::addRow("%s, %s", change, way) << QString::fromLatin1(change) << byMenu << asked;
    };
    // The graph of a fresh start, of the house button and of an example can be had again at
    // any time; any other is lost on closing unless it was saved.
    row("nothing", false);
    row("Create", true);
    row("typed in the form", true);
    row("drawn", true);
    row("the house", false);
    // The places of the points count as part of the graph: moving them is worth a question even if
    // points and connections stay the same.
    row("the house, arranged", true);
    row("the house, point dragged", true);
    row("an example", false);
    row("an example, renamed", true);
    // Undoing leads back to the empty graph of the start, which is no loss.
    row("drawn, then undone", false);
    row("drawn, then saved", false);
  }
}

void FileCommandsTest::closingAsksWhateverChangedTheGraph() {
  QFETCH(QString, change);
  QFETCH(bool, byMenu);
  QFETCH(bool, asked);
  TShownWindow window;
  TPathAnswers paths(*window.Form);
  // A QVERIFY inside the lambda returns from the lambda only, so after a failure in here the test
  // itself runs on.
  const auto draw = [&window] {
    ChooseEntry(window, "Picture1");
    TPictureWindow* picture = window.Form->PictureWindow();
    QVERIFY(picture != nullptr);
    // The picture of the empty graph opens in the drawing mode.
    QVERIFY(picture->findChild<QAction*>(QStringLiteral("PictureDraw"))->isChecked());
    QTest::mouseClick(picture->Drawing(), Qt::LeftButton, {}, picture->Drawing()->rect().center());
    // One click on the empty drawing must have made exactly one point; otherwise the "drawn" rows
    // would close an unchanged graph.
    QCOMPARE(window.Store.Points.size(), 1u);
  };
  if (change == QLatin1String("Create")) {
    SetCount(window.Find<QScrollBar>("ScrollBar1"), 3);
    Click(window.Find<QPushButton>("Button1"));
  } else if (change == QLatin1String("typed in the form")) {
    BuildGraph(window, 2, {{0, 1}});
  } else if (change.startsWith(QLatin1String("drawn"))) {
    // The three "drawn" rows share this step, and the end of the row's name then says whether the
    // point is undone, saved or left as it is.
    draw();
    if (change.endsWith(QLatin1String("undone"))) ChooseEntry(window, "Undo1");
    if (change.endsWith(QLatin1String("saved"))) {
      paths.Answer(Path("gezeichnet.graphml"));
      ChooseEntry(window, "SaveAs1");
    }
  } else if (change.startsWith(QLatin1String("the house"))) {
    Click(window.Find<QPushButton>("Button5"));
    if (change.endsWith(QLatin1String("arranged"))) {
      ChooseEntry(window, "Picture1");
      window.Form->PictureWindow()->findChild<QAction*>("PictureArrangeSpring")->trigger();
    }
    if (change.endsWith(QLatin1String("dragged"))) {
      auto* drawing = window.Find<TGraphDrawing>("GraphDrawing");
      const QPoint from = drawing->PointPlace(4).toPoint();
      // A drag takes all three events. The release is at the place the move reached, 10 to the
      // right and 20 down, so the point ends there.
      QTest::mousePress(drawing, Qt::LeftButton, {}, from);
      QTest::mouseMove(drawing, from + QPoint(10, 20));
      QTest::mouseRelease(drawing, Qt::LeftButton, {}, from + QPoint(10, 20));
    }
  } else if (change.startsWith(QLatin1String("an example"))) {
    OpenExample(window, QStringLiteral("Königsberger Brücken"));
    if (change.endsWith(QLatin1String("renamed"))) RenamePoint(window, 1, QStringLiteral("Nord"));
  }
  // Discarding lets the window close in the rows that are asked as well, which is why the last
  // check can demand a closed window in every row.
  PressOnBoxes(window.Boxes, QStringLiteral("Verwerfen"));

  if (byMenu) {
    ChooseEntry(window, "Close1");
  } else {
    window.Form->close();
  }

  // The empty list for the other rows also rules out any further box, such as an error from the
  // save or the example.
  QCOMPARE(window.Boxes.Texts(), asked ? QStringList{"Änderungen speichern?"} : QStringList{});
  QVERIFY(!window.Form->isVisible());
}

// "Haus vom Nikolaus" starts a graph of its own, with no file: the title names none, "Save"
// asks where, and undo gives back the file and its graph.
void FileCommandsTest::theHouseStartsAGraphOfItsOwn() {
  const QString path = Path("dreieck.kfg");
  WriteFile(path, TriangleText);
  TShownWindow window;
  TPathAnswers paths(*window.Form);
  // Opens the path directly, without a dialog, so the questions recorded later come from saving
  // alone.
  QVERIFY(window.Form->FileCommands().OpenFile(path));
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – dreieck.kfg"));
  Click(window.Find<QPushButton>("Button5"));
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs"));
  QCOMPARE(window.Form->FileCommands().Path(), QString());
  ChooseEntry(window, "Save1");
  // No answer was set, so the question is cancelled and nothing is saved. That it came at all
  // shows that the house is not tied to the opened file.
  QCOMPARE(paths.Asked(), QList<TPathPurpose>{TPathPurpose::Save});
  QCOMPARE(ReadFile(path), QByteArray(TriangleText));

  // The cancelled save is no step of its own: a single undo passes over the house and brings back
  // graph and file name together.
  ChooseEntry(window, "Undo1");
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – dreieck.kfg"));
  QCOMPARE(Lines(window.Find<QListView>("ListBox1")),
           (QStringList{"0: Anna", "1: Bert", "2: Cäsar"}));
  ChooseEntry(window, "Redo1");
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs"));
  // The house pressed on the house itself leaves no file named either.
  QVERIFY(window.Form->FileCommands().OpenFile(path));
  Click(window.Find<QPushButton>("Button5"));
  // From here the opened file holds the house itself. Pressing the button then leaves the graph
  // the same, and still the tie to the file has to go.
  paths.Answer(Path("haus.kfg"));
  ChooseEntry(window, "SaveAs1");
  QVERIFY(window.Form->FileCommands().OpenFile(Path("haus.kfg")));
  Click(window.Find<QPushButton>("Button5"));
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs"));
  // Every graph left behind in this test was either unchanged or saved, so no question may have
  // come up.
  QVERIFY(window.Boxes.Shown().isEmpty());
}

void FileCommandsTest::openingAnotherFileAsksFirst() {
  const QString mine = Path("mein.kfg");
  const QString other = Path("anderes.kfg");
  WriteFile(other, TriangleText);
  TShownWindow window;
  TPathAnswers paths(*window.Form);
  Click(window.Find<QPushButton>("Button5"));
  paths.Answer(mine);
  ChooseEntry(window, "Save1");
  RenamePoint(window, 0, QStringLiteral("X"));
  const TWindowState before = ReadState(window);

  // Cancel: not even the file dialog comes.
  PressOnBoxes(window.Boxes, QStringLiteral("Abbrechen"));
  // Set although no dialog is expected yet. Cancelling stops before the path is asked for, so this
  // answer is still there for the second try.
  paths.Answer(other);
  ChooseEntry(window, "Open1");
  QCOMPARE(window.Boxes.Texts(), QStringList{"Änderungen speichern?"});
  // The one question is the first save's; the open that was cancelled did not add to it.
  QCOMPARE(paths.Asked().size(), 1);
  QCOMPARE(ReadState(window), before);

  // Discard: the other file is opened, and the first keeps what was saved.
  PressOnBoxes(window.Boxes, QStringLiteral("Verwerfen"));
  ChooseEntry(window, "Open1");
  // The boxes add up over the test: one question for the cancelled try and one for this.
  QCOMPARE(window.Boxes.Shown().size(), 2);
  QCOMPARE(Lines(window.Find<QListView>("ListBox1")).front(), QStringLiteral("0: Anna"));
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – anderes.kfg"));
  // "X" was the name given after the save, so finding it would mean that discarding had written
  // the change.
  QVERIFY(!ReadFile(mine).contains("point X"));
}

void FileCommandsTest::undoingAnOpenGivesBackTheFile() {
  const QString first = Path("zurueck-a.kfg");
  const QString second = Path("zurueck-b.kfg");
  const QString house = Path("zurueck-haus.kfg");
  WriteFile(first, TriangleText);
  WriteFile(second, "point X\npoint Y\nconnection 0 1 9\n");
  // Both files are kept as bytes, so that a save which lands in the wrong one is noticed at the
  // end.
  const QByteArray firstContent = ReadFile(first);
  const QByteArray secondContent = ReadFile(second);
  TShownWindow window;
  TPathAnswers paths(*window.Form);
  const auto press = [&window](Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window.Form.get(), key, modifiers);
  };
  paths.Answer(first);
  ChooseEntry(window, "Open1");
  paths.Answer(second);
  // The second open asks nothing about changes, because the first graph is as it was read.
  ChooseEntry(window, "Open1");

  // Undoing the second open gives the first file back: graph, title and where Save writes.
  press(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Lines(window.Find<QListView>("ListBox1")).front(), QStringLiteral("0: Anna"));
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – zurueck-a.kfg"));
  QCOMPARE(window.Form->FileCommands().Path(), first);
  press(Qt::Key_S, Qt::ControlModifier);
  // The two questions are those of the opens. The save after the undo went to the first file
  // without asking, and the next check shows that the second was left alone.
  QCOMPARE(paths.Asked().size(), 2);
  QCOMPARE(ReadFile(second), secondContent);

  // Redo takes the second file again.
  press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  // The save in between must not have cost the redo step.
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – zurueck-b.kfg"));
  QCOMPARE(window.Form->FileCommands().Path(), second);

  // Undoing both opens leaves no file at all: Save asks where, and cancelling writes nothing.
  press(Qt::Key_Z, Qt::ControlModifier);
  press(Qt::Key_Z, Qt::ControlModifier);
  // Before the first open the window was empty, so the second undo ends there.
  QVERIFY(Lines(window.Find<QListView>("ListBox1")).isEmpty());
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs"));
  QVERIFY(window.Form->FileCommands().Path().isEmpty());
  press(Qt::Key_S, Qt::ControlModifier);
  // No answer is set, so the dialog is cancelled after it has been asked.
  QCOMPARE(paths.Asked().last(), TPathPurpose::Save);
  // "Save" was also used on this file above, so equal bytes mean too that saving an unchanged
  // graph gives the same text again.
  QCOMPARE(ReadFile(first), firstContent);
  QCOMPARE(ReadFile(second), secondContent);

  // A graph changed after the open was undone is saved where the user says.
  Click(window.Find<QPushButton>("Button5"));
  paths.Answer(house);
  press(Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – zurueck-haus.kfg"));
  // The house's points are named by their numbers, 0 to 4, so this line shows that it was the
  // house that got saved.
  QVERIFY(ReadFile(house).contains("point 4"));
  QCOMPARE(ReadFile(first), firstContent);
}

void FileCommandsTest::changedBackIsUnchanged() {
  // The mark of unsaved changes compares the graph with the file: undoing to what was saved
  // or renaming back clears it.
  const QString path = Path("zurueck-gleich.kfg");
  WriteFile(path, TriangleText);
  TShownWindow window;
  TPathAnswers paths(*window.Form);
  paths.Answer(path);
  ChooseEntry(window, "Open1");
  RenamePoint(window, 0, QStringLiteral("Berta"));
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – zurueck-gleich.kfg *"));
  // Brings the old name back by a further edit, not by undo. A mark that merely noted that
  // something was edited would stay here.
  RenamePoint(window, 0, QStringLiteral("Anna"));
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – zurueck-gleich.kfg"));
  QVERIFY(!window.Form->FileCommands().HasUnsavedChanges());
  RenamePoint(window, 1, QStringLiteral("Bernd"));
  QVERIFY(window.Form->FileCommands().HasUnsavedChanges());
  // The other way back: undo takes the graph to the state the file holds, and the mark has to go
  // again.
  QTest::keyClick(window.Form.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – zurueck-gleich.kfg"));
}

void FileCommandsTest::droppedFileIsOpened() {
  const QString path = Path("gezogen.graphml");
  WriteFile(path, TriangleGraphMl);
  TShownWindow window;
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  const QPoint place = window.Form->rect().center();
  // The events are made by hand and sent straight to the window. As in a real drag, the window
  // first has to accept the file on entering before it is dropped.
  QDragEnterEvent enter(place, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.Form.get(), &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(place, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.Form.get(), &drop);

  QCOMPARE(Lines(window.Find<QListView>("ListBox1")),
           (QStringList{"0: Anna", "1: Bert", "2: Cäsar"}));
  QCOMPARE(window.Form->windowTitle(), QStringLiteral("Kantenfuchs – gezogen.graphml"));

  // Text dragged from elsewhere is no file and is refused.
  QMimeData text;
  text.setText(QStringLiteral("point A"));
  QDragEnterEvent textEnter(place, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  // Starts the event as refused, so that only the window itself could turn it into an accepted
  // one.
  textEnter.setAccepted(false);
  QApplication::sendEvent(window.Form.get(), &textEnter);
  QVERIFY(!textEnter.isAccepted());
}

void FileCommandsTest::openShowsEveryGraphFileFirst() {
  // The first filter, the one the dialog starts with, shows every file the program reads
  // by its name, and no other.
  const QString first = OpenFileFilters().split(QStringLiteral(";;")).front();
  // Keeps what stands between the brackets: a filter of the form "Name (*.a *.b)" gives "*.a *.b",
  // which is split at the blank further down.
  const QString patterns = first.section(QLatin1Char('('), 1).chopped(1);
  QStringList shown;
  // The names mix graph files with others, among them those of the exports; what is expected of
  // each comes from FormatOfPath, not from a list here.
  for (const char* name : {"a.kfg", "a.graphml", "a.txt", "a.csv", "a.png", "a.xml"}) {
    bool matches = false;
    for (const QString& pattern : patterns.split(QLatin1Char(' '))) {
      matches =
          matches ||
          QRegularExpression::fromWildcard(pattern).match(QString::fromLatin1(name)).hasMatch();
    }
    // Fails in both directions: when a readable format is missing from the filter, and when the
    // filter shows a file the program would not read.
    QCOMPARE(matches, FormatOfPath(name).has_value());
  }
  QVERIFY(OpenFileFilters().endsWith(QStringLiteral("Alle Dateien (*)")));
}

void FileCommandsTest::dialogsSitOverTheWindow_data() {
  QTest::addColumn<QString>("entry");
  // Held as a number, since an int needs no registration to be a column of the table; the test
  // casts it back.
  QTest::addColumn<int>("purpose");
  QTest::newRow("open") << "Open1" << static_cast<int>(TPathPurpose::Open);
  QTest::newRow("save, never saved") << "Save1" << static_cast<int>(TPathPurpose::Save);
  QTest::newRow("save as") << "SaveAs1" << static_cast<int>(TPathPurpose::Save);
  QTest::newRow("export walks") << "ExportWalks1" << static_cast<int>(TPathPurpose::ExportWalks);
  QTest::newRow("export picture") << "ExportPicture1"
                                  << static_cast<int>(TPathPurpose::ExportPicture);
}

void FileCommandsTest::dialogsSitOverTheWindow() {
  // Each file dialog of the main window is asked over it, so that it opens in front of it
  // and gives the keyboard back to it.
  QFETCH(QString, entry);
  QFETCH(int, purpose);
  TShownWindow window;
  TPathAnswers paths(*window.Form);
  Click(window.Find<QPushButton>("Button5"));
  // Gives the export of walks a solved graph to work on; the same preparation serves every row.
  Click(window.Find<QPushButton>("Button3"));
  // Without an answer set the dialog is cancelled, so no row writes or opens a file.
  ChooseEntry(window, qPrintable(entry));
  QCOMPARE(paths.Asked(), QList<TPathPurpose>{static_cast<TPathPurpose>(purpose)});
  // One widget per question, and it must be the main window itself, not one of its children and
  // not null.
  QCOMPARE(paths.AskedOver(), QList<QWidget*>{window.Form.get()});
}

}  // namespace kantenfuchs::testing

// Supplies the main function with its application object. The class is declared in a source file,
// so the moc output has to be included after it as well.
QTEST_MAIN(kantenfuchs::testing::FileCommandsTest)
#include "file_commands_test.moc"
