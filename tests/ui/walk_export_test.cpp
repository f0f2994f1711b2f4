// "Export walks…": the solution list as CSV, the length of each walk by the connections
// the drawing traces, and a long export that can be cancelled without leaving a file.
#include "document/walk_export.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <optional>
#include <span>

#include "../file_size_limit.h"
#include "graph_file.h"
#include "list/solution_list_model.h"
#include "reference_search.h"
#include "store_file.h"
#include "window_driver.h"

namespace kantenfuchs::testing {
namespace {

/// A triangle Anna–Bert–Cäsar with lengths 4, 5, 6 and a second Anna–Bert of length 7.
constexpr char TriangleText[] =
    "point Anna\npoint Bert\npoint Cäsar\n"
    "connection 0 1 4\nconnection 1 2 5\nconnection 2 0 6\nconnection 0 1 7\n";

/// The complete graph on `points` points as graph text.
QByteArray CompleteGraph(int points) {
  QByteArray text;
  for (int i = 0; i < points; ++i) text += "point " + QByteArray::number(i) + "\n";
  for (int i = 0; i < points; ++i) {
    for (int j = i + 1; j < points; ++j) {
      text += "connection " + QByteArray::number(i) + " " + QByteArray::number(j) + "\n";
    }
  }
  return text;
}

/// Opens `path` in the window and solves it by `method`.
void OpenAndSolve(const TShownWindow& window, TPathAnswers& paths, const QString& path,
                  const char* method) {
  paths.Answer(path);
  ChooseEntry(window, "Open1");
  Click(window.Find<QRadioButton>(method));
  Click(window.Find<QPushButton>("Button3"));
}

/// Lines of the file at `path`, counted without holding it whole.
qint64 CountLines(const QString& path, QByteArray& lastLine) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  qint64 lines = 0;
  QByteArray line;
  while (!(line = file.readLine()).isEmpty()) {
    ++lines;
    lastLine = line;
  }
  return lines;
}

}  // namespace

class WalkExportTest : public QObject {
  Q_OBJECT

 private slots:
  void lengthIsThatOfTheWalksOwnConnections_data();
  void lengthIsThatOfTheWalksOwnConnections();
  void exportWritesEveryWalk_data();
  void exportWritesEveryWalk();
  void lengthsAreThoseOfTheSolvedGraph();
  void walksThatDoNotFitTheGraphAreRefused();
  void failedWriteSaysWhy();
  void progressCountsBeyondSixtyFourBits();
  void millionsOfWalksAreExportedOrCancelled_data();
  void millionsOfWalksAreExportedOrCancelled();

 private:
  QTemporaryDir dir_;
};

void WalkExportTest::lengthIsThatOfTheWalksOwnConnections_data() {
  QTest::addColumn<int>("start");
  QTest::addColumn<QList<int>>("connections");
  QTest::addColumn<QList<int>>("points");  // empty: the walk does not fit the graph
  QTest::addColumn<qint64>("length");
  // Connections 0 and 3 both join Anna and Bert, of lengths 4 and 7.
  QTest::newRow("points 0 1 2") << 0 << QList<int>{0, 1} << QList<int>{0, 1, 2} << qint64{4 + 5};
  QTest::newRow("points 0 1 2 over the parallel connection")
      << 0 << QList<int>{3, 1} << QList<int>{0, 1, 2} << qint64{7 + 5};
  QTest::newRow("points 2 0 1, the other way round")
      << 2 << QList<int>{2, 3} << QList<int>{2, 0, 1} << qint64{6 + 7};
  QTest::newRow("every connection")
      << 1 << QList<int>{3, 2, 1, 0} << QList<int>{1, 0, 2, 1, 0} << qint64{7 + 6 + 5 + 4};
  QTest::newRow("a single point") << 2 << QList<int>{} << QList<int>{2} << qint64{0};
  QTest::newRow("a connection away from the point")
      << 0 << QList<int>{1} << QList<int>{} << qint64{0};
  QTest::newRow("a connection out of range") << 0 << QList<int>{4} << QList<int>{} << qint64{0};
  QTest::newRow("a start out of range") << 3 << QList<int>{} << QList<int>{} << qint64{0};
}

void WalkExportTest::lengthIsThatOfTheWalksOwnConnections() {
  QFETCH(int, start);
  QFETCH(QList<int>, connections);
  QFETCH(QList<int>, points);
  QFETCH(qint64, length);
  TGraphFile graph;
  graph.PointNames = {"Anna", "Bert", "Cäsar"};
  graph.Connections = {{0, 1, 4}, {1, 2, 5}, {2, 0, 6}, {0, 1, 7}};
  TGraphStore store;
  BuildStore(graph, store);
  const TWalkLengths lengths(store);
  const std::optional<TMeasuredWalk> walk =
      lengths.Measure({start, {connections.begin(), connections.end()}});
  QCOMPARE(walk.has_value(), !points.isEmpty());
  if (!walk) return;
  QCOMPARE(QList<int>(walk->Points.begin(), walk->Points.end()), points);
  QCOMPARE(qint64{walk->Length}, length);
}

void WalkExportTest::exportWritesEveryWalk_data() {
  QTest::addColumn<QByteArray>("graphText");
  QTest::addColumn<QString>("method");
  QTest::addColumn<int>("rows");
  QTest::addColumn<QByteArray>("firstRow");
  // The parallel connections make walks of the same points twice, each with the length of
  // the connection it takes.
  QTest::newRow("points") << QByteArray(TriangleText) << "RadioButton2" << 10
                          << QByteArray("0,Start=>Anna=>Bert=>Cäsar,9,Anna\r\n");
  QTest::newRow("edges") << QByteArray(TriangleText) << "RadioButton1" << 12
                         << QByteArray("0,Start=>Anna=>Bert=>Cäsar=>Anna=>Bert,22,Anna\r\n");
  // Two connections of the greatest length: the sum is beyond 32 bits and stays whole.
  QTest::newRow("points, a length beyond 32 bits")
      << QByteArray(
             "point A\npoint B\npoint C\n"
             "connection 0 1 2147483647\nconnection 1 2 2147483647\n")
      << "RadioButton2" << 2 << QByteArray("0,Start=>A=>B=>C,4294967294,A\r\n");
}

void WalkExportTest::exportWritesEveryWalk() {
  QFETCH(QByteArray, graphText);
  QFETCH(QString, method);
  QFETCH(int, rows);
  QFETCH(QByteArray, firstRow);
  const QString graph = dir_.filePath(QStringLiteral("dreieck.kfg"));
  WriteFile(graph, graphText);
  const QString csv = dir_.filePath(
      QStringLiteral("wege-%1.csv").arg(QString::fromLatin1(QTest::currentDataTag())));
  TShownWindow window;
  TPathAnswers paths(*window.Form);
  OpenAndSolve(window, paths, graph, method.toLatin1().constData());
  QCOMPARE(window.Find<QLineEdit>("Edit6")->text(), QString::number(rows));

  paths.Answer(csv);
  ChooseEntry(window, "ExportWalks1");
  QVERIFY(window.Boxes.Shown().isEmpty());
  QCOMPARE(paths.Asked().back(), TPathPurpose::ExportWalks);
  const QList<QByteArray> lines = ReadFile(csv).split('\n');
  QCOMPARE(lines.size(), rows + 2);  // the header, the rows, and nothing after the last CRLF
  QCOMPARE(lines[0], QByteArray("number,walk,length,start point\r"));
  QCOMPARE(lines[1] + '\n', firstRow);
  QVERIFY(lines.back().isEmpty());
  // Every row: its number, the line's walk, the sum of the lengths of the connections the
  // plain search takes for the same walk, and the start point's name.
  std::vector<std::int64_t> expectedLengths;
  testing::ReferenceSearch(
      window.Store,
      method == QLatin1String("RadioButton1") ? TSolveMethod::AllEdges : TSolveMethod::AllPoints,
      [&](std::span<const std::int32_t>, std::span<const std::int32_t> connections, std::int64_t) {
        std::int64_t length = 0;
        for (const std::int32_t c : connections) {
          length += window.Store.Connections[static_cast<std::size_t>(c)].Length;
        }
        expectedLengths.push_back(length);
      });
  QCOMPARE(expectedLengths.size(), std::size_t(rows));
  const QStringList shown = Lines(window.Find<QListView>("ListBox3"));
  for (int row = 0; row < rows; ++row) {
    const QString line = QString::fromUtf8(lines[row + 1]);
    QVERIFY2(line.startsWith(QString::number(row) + ','), qPrintable(line));
    const QString walk = shown[row].section(QStringLiteral(": "), 1);
    QVERIFY2(line.contains(',' + walk + ',' +
                           QString::number(expectedLengths[static_cast<std::size_t>(row)]) + ','),
             qPrintable(line));
    QVERIFY2(line.endsWith(',' + walk.section(QStringLiteral("=>"), 1, 1) + '\r'),
             qPrintable(line));
  }
}

void WalkExportTest::lengthsAreThoseOfTheSolvedGraph() {
  const QString graph = dir_.filePath(QStringLiteral("dreieck2.kfg"));
  WriteFile(graph, TriangleText);
  const QString csv = dir_.filePath(QStringLiteral("danach.csv"));
  TShownWindow window;
  TPathAnswers paths(*window.Form);
  OpenAndSolve(window, paths, graph, "RadioButton2");
  // Edits after the solve change neither the lines nor their lengths.
  ClickLine(window.Find<QListView>("ListBox2"), 0);
  PasteText(window.Find<QLineEdit>("Edit7"), QStringLiteral("100"));
  Click(window.Find<QPushButton>("Button2"));
  SetCount(window.Find<QScrollBar>("ScrollBar1"), 2);
  Click(window.Find<QPushButton>("Button1"));
  paths.Answer(csv);
  ChooseEntry(window, "ExportWalks1");
  QVERIFY(window.Boxes.Shown().isEmpty());
  QCOMPARE(ReadFile(csv).split('\n').value(1), QByteArray("0,Start=>Anna=>Bert=>Cäsar,9,Anna\r"));
}

void WalkExportTest::walksThatDoNotFitTheGraphAreRefused() {
  // Walks through three points, and a graph of two.
  TGraphStore three;
  ResetGraph(three, 3, 2);
  UpdateConnection(three, 0, 0, 1, 1);
  UpdateConnection(three, 1, 1, 2, 1);
  TSolutionListModel lines;
  const std::vector<std::int32_t> walk{0, 1, 2};
  const std::vector<std::int32_t> steps{0, 1};
  lines.AppendSolution(0, TWalk{walk, three.Points, steps, three.Connections});
  TGraphStore two;
  ResetGraph(two, 2, 1);
  UpdateConnection(two, 0, 0, 1, 3);
  const QString csv = dir_.filePath(QStringLiteral("alt.csv"));
  WriteFile(csv, "alt");
  QString error;
  QCOMPARE(ExportWalks(nullptr, lines, two, csv, error), TExportResult::Failed);
  QVERIFY(!error.isEmpty());
  QCOMPARE(ReadFile(csv), QByteArray("alt"));
}

void WalkExportTest::failedWriteSaysWhy() {
  // A limit on the size of files stands for a full disk: the rows stop part way.
  const QString graph = dir_.filePath(QStringLiteral("k6.kfg"));
  WriteFile(graph, CompleteGraph(6));
  const QString csv = dir_.filePath(QStringLiteral("voll.csv"));
  WriteFile(csv, "alt");
  TShownWindow window;
  TPathAnswers paths(*window.Form);
  OpenAndSolve(window, paths, graph, "RadioButton2");
  QCOMPARE(window.Find<QLineEdit>("Edit6")->text(), QStringLiteral("720"));

  {
    const TFileSizeLimit limit(1024);
    QVERIFY(limit.Active());
    paths.Answer(csv);
    ChooseEntry(window, "ExportWalks1");
  }

  // The window says it in its language; the system's reason is the system's.
  QCOMPARE(window.Boxes.Texts(),
           QStringList{csv + ": Datei kann nicht geschrieben werden: File too large."});
  QCOMPARE(ReadFile(csv), QByteArray("alt"));
  QCOMPARE(QDir(dir_.path()).entryList({"voll.csv*"}, QDir::Files | QDir::Hidden).size(), 1);
}

void WalkExportTest::progressCountsBeyondSixtyFourBits() {
  // The complete graph on five points with every connection three times: more edge walks
  // than 64 bits count, all in a walk table.
  QByteArray text;
  for (int i = 0; i < 5; ++i) text += "point " + QByteArray::number(i) + "\n";
  for (int copy = 0; copy < 3; ++copy) {
    for (int i = 0; i < 5; ++i) {
      for (int j = i + 1; j < 5; ++j) {
        text += "connection " + QByteArray::number(i) + " " + QByteArray::number(j) + "\n";
      }
    }
  }
  const QString graph = dir_.filePath(QStringLiteral("k5x3.kfg"));
  WriteFile(graph, text);
  const QString csv = dir_.filePath(QStringLiteral("riesig.csv"));
  TShownWindow window;
  TPathAnswers paths(*window.Form);
  OpenAndSolve(window, paths, graph, "RadioButton1");
  const QString count = QStringLiteral("1948231800225792000000");
  QCOMPARE(window.Find<QLineEdit>("Edit6")->text(), count);

  QString shown;
  QTimer look;
  look.setInterval(20);
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* display = window.Form->findChild<QProgressDialog*>(QStringLiteral("ExportProgress"));
    if (display == nullptr || !display->isVisible()) return;
    shown = display->labelText();
    QTest::keyClick(display, Qt::Key_Escape);
  });
  look.start();
  paths.Answer(csv);
  ChooseEntry(window, "ExportWalks1");
  look.stop();

  QVERIFY2(shown.endsWith(QStringLiteral(" von ") + count), qPrintable(shown));
  QVERIFY(!QFile::exists(csv));
}

void WalkExportTest::millionsOfWalksAreExportedOrCancelled_data() {
  QTest::addColumn<bool>("cancel");
  QTest::newRow("complete") << false;
  QTest::newRow("cancelled") << true;
}

void WalkExportTest::millionsOfWalksAreExportedOrCancelled() {
  QFETCH(bool, cancel);
  QTemporaryDir dir;
  const QString graph = dir.filePath(QStringLiteral("k10.kfg"));
  WriteFile(graph, CompleteGraph(10));
  const QString csv = dir.filePath(QStringLiteral("alle.csv"));
  WriteFile(csv, "was vorher da war");
  TShownWindow window;
  TPathAnswers paths(*window.Form);
  OpenAndSolve(window, paths, graph, "RadioButton2");
  QCOMPARE(window.Find<QLineEdit>("Edit6")->text(), QStringLiteral("3628800"));

  // The display comes after half a second; a user cancels it as soon as it shows.
  bool displayShown = false;
  QTimer look;
  look.setInterval(20);
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* display = window.Form->findChild<QProgressDialog*>(QStringLiteral("ExportProgress"));
    if (display == nullptr || !display->isVisible()) return;
    displayShown = true;
    if (cancel) QTest::keyClick(display, Qt::Key_Escape);
  });
  look.start();
  QElapsedTimer clock;
  clock.start();
  paths.Answer(csv);
  ChooseEntry(window, "ExportWalks1");
  const qint64 elapsedMs = clock.elapsed();
  look.stop();

  QVERIFY(window.Boxes.Shown().isEmpty());
  QVERIFY(displayShown);
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
  if (cancel) {
    QCOMPARE(ReadFile(csv), QByteArray("was vorher da war"));
    return;
  }
  qInfo("exported 3628800 walks in %lld ms", elapsedMs);
  QByteArray last;
  QCOMPARE(CountLines(csv, last), qint64{3628801});
  QCOMPARE(last, QByteArray("3628799,Start=>9=>8=>7=>6=>5=>4=>3=>2=>1=>0,9,9\r\n"));
}

}  // namespace kantenfuchs::testing

QTEST_MAIN(kantenfuchs::testing::WalkExportTest)
#include "walk_export_test.moc"
