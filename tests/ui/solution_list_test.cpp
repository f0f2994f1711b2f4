// The solution list's storage: compact walks, names as they were at the solve, a memory
// budget that refuses lines, and rows that reach the view in batches.
#include <QSignalSpy>
#include <QTest>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "graph_store.h"
#include "list/solution_list_model.h"
#include "search/solve_run.h"
#include "tables/walk_table.h"

namespace kantenfuchs {
namespace {

/// A walk and a graph it runs on: points named by their index, first `before` connections
/// the walk does not take (between points 0 and 1), then one connection for each step.
struct TWalkOnGraph {
  // Declared with the walk because First passes spans over Points and Steps along with the graph's
  // own points and connections.
  TGraphStore Graph;
  // Point indices in walking order; a point may come again, as in {4, 3, 4}.
  std::vector<std::int32_t> Points;
  // One connection index for each step, so always one fewer than Points once WalkOnGraph has
  // filled it.
  std::vector<std::int32_t> Steps;

  /// The walk through the first `count` of its points.
  TWalk First(std::size_t count) const {
    // Needs a count of at least 1, since count - 1 would wrap around at 0. One point gives no
    // steps; First(2) of {3, 2, 1, 0} gives the points 3 and 2 with the one connection between
    // them.
    return {std::span(Points).first(count), Graph.Points, std::span(Steps).first(count - 1),
            Graph.Connections};
  }
  TWalk Whole() const { return First(Points.size()); }
};

// Points {3, 0, 2} with 299 connections before them give 301 connections: 0 to 298 join points 0
// and 1, 299 joins 3 and 0, 300 joins 0 and 2, and Steps becomes {299, 300}. The list of points
// must not be empty, because the connection count is its size less one.
TWalkOnGraph WalkOnGraph(std::size_t pointCount, std::vector<std::int32_t> points,
                         std::size_t before = 0) {
  TWalkOnGraph walk;
  walk.Points = std::move(points);
  ResetGraph(walk.Graph, static_cast<std::int32_t>(pointCount),
             static_cast<std::int32_t>(before + walk.Points.size() - 1));
  for (std::size_t i = 0; i < walk.Graph.Connections.size(); ++i) {
    TConnection& c = walk.Graph.Connections[i];
    // Also guards the subtractions below: i - before is only worked out once i has reached before,
    // so it cannot wrap.
    const bool taken = i >= before;
    c.FromPoint = taken ? walk.Points[i - before] : 0;
    c.ToPoint = taken ? walk.Points[i - before + 1] : 1;
    if (taken) walk.Steps.push_back(static_cast<std::int32_t>(i));
  }
  return walk;
}

// Reads through rowCount and data as a view does, so lines still pending are left out; tests call
// FlushPendingRows first.
QStringList ShownLines(const TSolutionListModel& list) {
  QStringList lines;
  for (int row = 0; row < list.rowCount(); ++row) {
    lines << list.data(list.index(row, 0)).toString();
  }
  return lines;
}

}  // namespace

// Each slot builds its own list, so no budget, name or line carries over from one test to the
// next. A slot ending in _data supplies the rows for the slot of the same name without that
// ending.
class SolutionListTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTheSolutionLine_data();
  void showsTheSolutionLine();
  void keepsIndicesInTheNarrowestWidth_data();
  void keepsIndicesInTheNarrowestWidth();
  void refusesWalksWithoutTheirConnections_data();
  void refusesWalksWithoutTheirConnections();
  void keepsNamesOfTheSolve();
  void solveLinesNeedNoRecords();
  void findsLinesIgnoringCase();
  void showsATableWithoutKeepingLines();
  void refusesTheLineBeyondItsBudget();
  void insertsPendingRowsInOneBatch();
  void flushesOnceTheEventLoopRuns();
  void clearEmptiesEverything();
  void byteBufferKeepsBytesAcrossBlocks_data();
  void byteBufferKeepsBytesAcrossBlocks();
};

void SolutionListTest::showsTheSolutionLine_data() {
  QTest::addColumn<int>("pointCount");
  QTest::addColumn<int>("number");
  QTest::addColumn<QList<int>>("walk");
  QTest::addColumn<int>("before");  // connections before those of the walk

  QTest::newRow("first walk") << 3 << 0 << QList<int>{0, 1, 2} << 0;
  // The largest value an int holds, to show that the number is printed in full.
  QTest::newRow("large number") << 5 << 2147483647 << QList<int>{4, 3, 4} << 0;
  QTest::newRow("negative number") << 2 << -7 << QList<int>{1, 0} << 0;
  QTest::newRow("one point") << 1 << 12 << QList<int>{0} << 0;
  // Indices on both sides of 255 in one walk: the small ones must survive being kept at the width
  // the large ones need.
  QTest::newRow("index above 255") << 300 << 3 << QList<int>{299, 0, 256, 255} << 0;
  QTest::newRow("index above 65535") << 70000 << 4 << QList<int>{69999, 65536, 1} << 0;
  // With 299 connections ahead, the steps are 299 and 300, while the points stay below 4: only the
  // connections outgrow one byte.
  QTest::newRow("connection above 255") << 4 << 5 << QList<int>{3, 0, 2} << 299;
  QTest::newRow("connection above 65535") << 4 << 6 << QList<int>{2, 1, 3} << 70000;
}

// The text is checked against SolutionLine for the same walk, then the points and connections are
// read back, so an index cut short in storage shows in either.
void SolutionListTest::showsTheSolutionLine() {
  QFETCH(int, pointCount);
  QFETCH(int, number);
  QFETCH(QList<int>, walk);
  QFETCH(int, before);

  const TWalkOnGraph onGraph =
      WalkOnGraph(static_cast<std::size_t>(pointCount), {walk.begin(), walk.end()},
                  static_cast<std::size_t>(before));
  const TWalk reported = onGraph.Whole();
  TSolutionListModel list;
  list.AppendSolution(number, reported);
  list.FlushPendingRows();

  QCOMPARE(ShownLines(list), QStringList{QString::fromStdString(SolutionLine(number, reported))});
  QCOMPARE(list.LineWalk(0), onGraph.Points);
  // A line's steps are its start point together with its connections; the points after the start
  // follow from these.
  QCOMPARE(list.LineConnectionsAt(0), (TWalkSteps{onGraph.Points[0], onGraph.Steps}));
}

void SolutionListTest::keepsIndicesInTheNarrowestWidth_data() {
  QTest::addColumn<int>("pointCount");
  QTest::addColumn<int>("connections");  // of the graph, the walk's two last
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("connectionWidth");

  // One byte holds indices up to 255, so 256 points still fit and 257 do not; two bytes reach
  // 65535, so the next change comes at 65537. Points and connections are varied separately because
  // each has its own width.
  QTest::newRow("5 points") << 5 << 2 << 1 << 1;
  QTest::newRow("256 points") << 256 << 2 << 1 << 1;
  QTest::newRow("257 points") << 257 << 2 << 2 << 1;
  QTest::newRow("65536 points") << 65536 << 2 << 2 << 1;
  QTest::newRow("65537 points") << 65537 << 2 << 4 << 1;
  QTest::newRow("256 connections") << 5 << 256 << 1 << 1;
  QTest::newRow("257 connections") << 5 << 257 << 1 << 2;
  QTest::newRow("65536 connections") << 5 << 65536 << 1 << 2;
  QTest::newRow("65537 connections") << 5 << 65537 << 1 << 4;
}

void SolutionListTest::keepsIndicesInTheNarrowestWidth() {
  QFETCH(int, pointCount);
  QFETCH(int, connections);
  QFETCH(int, width);
  QFETCH(int, connectionWidth);

  // The walk goes to the last point and back over the last two connections, so it holds the
  // highest index of both kinds. For 257 connections, 255 come before it and its steps are 255 and
  // 256.
  const TWalkOnGraph walk =
      WalkOnGraph(static_cast<std::size_t>(pointCount), {0, pointCount - 1, 0},
                  static_cast<std::size_t>(connections - 2));
  TSolutionListModel list;
  list.AppendSolution(0, walk.Whole());
  // A shorter second line, so that the two are not of one length and records are needed.
  list.AppendSolution(1, walk.First(2));

  QCOMPARE(list.IndexWidth(), static_cast<std::size_t>(width));
  QCOMPARE(list.ConnectionWidth(), static_cast<std::size_t>(connectionWidth));
  // Two starts and three connections in two lines, each line with its record.
  QCOMPARE(list.UsedBytes(), 2 * list.IndexWidth() + 3 * list.ConnectionWidth() +
                                 2 * TSolutionListModel::LineRecordBytes);
  QVERIFY(TSolutionListModel::LineRecordBytes <= 32);
  QCOMPARE(list.LineConnections(0), (TWalkSteps{0, walk.Steps}));
  QCOMPARE(list.LineWalk(1), (std::vector<std::int32_t>{0, pointCount - 1}));
}

// The list keeps a walk by its connections, so it takes none that lacks them or whose
// connections do not join its points.
void SolutionListTest::refusesWalksWithoutTheirConnections_data() {
  QTest::addColumn<QList<int>>("steps");
  // The graph joins 0-1 by connection 0 and 1-2 by connection 1, so {0, 1} would be right. {0, 0}
  // takes 0-1 where 1-2 is needed, and 2 is one past the last index.
  QTest::newRow("no connections") << QList<int>{};
  QTest::newRow("one connection short") << QList<int>{0};
  QTest::newRow("a connection elsewhere") << QList<int>{0, 0};
  QTest::newRow("no such connection") << QList<int>{0, 2};
  QTest::newRow("negative connection") << QList<int>{-1, 1};
}

void SolutionListTest::refusesWalksWithoutTheirConnections() {
  QFETCH(QList<int>, steps);

  const TWalkOnGraph walk = WalkOnGraph(3, {0, 1, 2});
  const std::vector<std::int32_t> connections(steps.begin(), steps.end());
  TSolutionListModel list;
  QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                           list.AppendSolution(0, TWalk{walk.Points, walk.Graph.Points, connections,
                                                        walk.Graph.Connections}));
  QCOMPARE(list.UsedBytes(), std::size_t{0});
  list.AppendSolution(0, walk.Whole());
  QCOMPARE(list.LineText(0), std::string("0: Start=>0=>1=>2"));
}

// A solve's lines are walks of one length numbered by their rows: the list keeps their
// indices alone, and gives every line its record only when a line breaks that.
void SolutionListTest::solveLinesNeedNoRecords() {
  const TWalkOnGraph walk = WalkOnGraph(4, {3, 2, 1, 0});
  TSolutionListModel list;
  for (std::int32_t number = 0; number < 3; ++number) list.AppendSolution(number, walk.Whole());
  // Each line takes one byte for its start and three for its connections: 12 bytes, with no
  // record.
  QCOMPARE(list.UsedBytes(), std::size_t{3 * 4});

  list.Append("frei");
  list.AppendSolution(7, walk.First(2));
  // The three walks keep their 12 bytes, the text adds 4, and the short walk adds 2 for a start
  // and one connection. All five lines now have a record, the first three included.
  QCOMPARE(list.UsedBytes(), 3 * 4 + 4 + 2 + 5 * TSolutionListModel::LineRecordBytes);
  list.FlushPendingRows();
  QCOMPARE(ShownLines(list), (QStringList{"0: Start=>3=>2=>1=>0", "1: Start=>3=>2=>1=>0",
                                          "2: Start=>3=>2=>1=>0", "frei", "7: Start=>3=>2"}));
}

void SolutionListTest::keepsNamesOfTheSolve() {
  TWalkOnGraph walk = WalkOnGraph(3, {0, 2, 1});
  walk.Graph.Points[2].Name = "Dach";
  TSolutionListModel list;
  list.AppendSolution(0, walk.Whole());
  const QStringList before = {QStringLiteral("0: Start=>0=>Dach=>1")};

  // Renamed between two lines of one solve: the second line must still show the name the first one
  // did.
  walk.Graph.Points[2].Name = "Keller";
  list.AppendSolution(1, walk.Whole());
  list.FlushPendingRows();
  QCOMPARE(ShownLines(list), before + QStringList{QStringLiteral("1: Start=>0=>Dach=>1")});

  // The next solve starts with Clear and takes the names as they are then.
  list.Clear();
  list.AppendSolution(0, walk.Whole());
  list.FlushPendingRows();
  QCOMPARE(ShownLines(list), QStringList{QStringLiteral("0: Start=>0=>Keller=>1")});
}

void SolutionListTest::findsLinesIgnoringCase() {
  TWalkOnGraph walk = WalkOnGraph(2, {0, 1});
  // A letter outside ASCII, so that ignoring case has to cover more than A to Z.
  walk.Graph.Points[0].Name = "Äpfel";
  TSolutionListModel list;
  list.Append("frei");
  list.AppendSolution(1, walk.Whole());

  // Lines not yet shown are found as well.
  QCOMPARE(list.IndexOfIgnoringCase("1: START=>äPFEL=>1"), 1);
  QCOMPARE(list.IndexOfIgnoringCase("FREI"), 0);
  // The whole line has to match; its beginning alone is not enough.
  QCOMPARE(list.IndexOfIgnoringCase("1: Start=>Äpfel"), -1);
  QCOMPARE(list.IndexOfIgnoringCase(""), -1);
}

void SolutionListTest::showsATableWithoutKeepingLines() {
  TGraphStore store;
  // Six connections join every pair of the four points. The loops number them 0-1, 0-2, 0-3, 1-2,
  // 1-3, 2-3, an order the steps further down rely on.
  ResetGraph(store, 4, 6);
  std::int32_t index = 0;
  for (std::int32_t a = 0; a < 4; ++a) {
    for (std::int32_t b = a + 1; b < 4; ++b) UpdateConnection(store, index++, a, b, 1);
  }
  SetPointName(store, 2, "Äpfel");
  std::shared_ptr<const TWalkTable> table = BuildWalkTable(store, TSolveMethod::AllPoints, {}, {});
  QVERIFY(table != nullptr);
  // Every order of the four points is a walk: 4 * 3 * 2 * 1 = 24.
  QCOMPARE(table->Count(), TWalkCount(24));
  TSolutionListModel list;
  QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
  QVERIFY(list.ShowTable(table, store.Points));
  SetPointName(store, 2, "Birnen");  // the lines keep the names of the solve
  list.FlushPendingRows();

  // The table's lines are never pending, so the flush has nothing to insert, and they take none of
  // the list's bytes.
  QCOMPARE(inserted.size(), 0);
  QCOMPARE(list.UsedBytes(), std::size_t{0});
  QCOMPARE(list.LineTotal(), TWalkCount(24));
  QCOMPARE(list.ExactCount().value_or(""), std::string("24"));
  QStringList expected;
  for (int line = 0; line < 24; ++line) {
    TTableWalk walk;
    table->Walk(line, walk);
    // The expected text uses the names the list holds, not those of the store, where point 2 has
    // been renamed by now.
    expected << QString::fromStdString(
        SolutionLine(static_cast<std::uint64_t>(line), TWalk{walk.Points, list.LinePoints()}));
    QCOMPARE(list.LineWalkAt(line), walk.Points);
    QCOMPARE(list.LineConnectionsAt(line), (TWalkSteps{walk.Points[0], walk.Connections}));
  }
  QCOMPARE(ShownLines(list), expected);
  QVERIFY(expected.join(QString()).contains(QStringLiteral("Äpfel")));
  QVERIFY(!expected.join(QString()).contains(QStringLiteral("Birnen")));
  // Found by the number each line starts with, with letter case ignored.
  QCOMPARE(list.IndexOfIgnoringCase(expected[17].toUpper().toStdString()), 17);
  QCOMPARE(list.IndexOfIgnoringCase(expected[17].toStdString() + "=>0"), -1);
  QCOMPARE(list.IndexOfIgnoringCase("24: Start=>0=>1=>2=>3"), -1);
  QCOMPARE(list.IndexOfIgnoringCase("Start=>0"), -1);
  // It takes no further lines until it is cleared.
  const std::vector<std::int32_t> walk{0, 1, 2, 3};
  // Connections 0, 3 and 5 are 0-1, 1-2 and 2-3. The walk is valid, as its success after Clear
  // shows, so the refusal comes from the table alone.
  const std::vector<std::int32_t> steps{0, 3, 5};
  const TWalk reported{walk, store.Points, steps, store.Connections};
  QVERIFY_THROWS_EXCEPTION(TListRefusedError, list.AppendSolution(24, reported));
  QVERIFY_THROWS_EXCEPTION(TListRefusedError, list.Append("frei"));
  list.Clear();
  QCOMPARE(list.rowCount(), 0);
  QVERIFY(!list.ExactCount().has_value());
  list.AppendSolution(0, reported);
  list.FlushPendingRows();
  // Clear has dropped the names held for the table, so the new line shows the present one.
  QCOMPARE(ShownLines(list), QStringList{"0: Start=>0=>1=>Birnen=>3"});
}

void SolutionListTest::refusesTheLineBeyondItsBudget() {
  const TWalkOnGraph walk = WalkOnGraph(4, {0, 1, 2, 3});
  TSolutionListModel list;
  QCOMPARE(list.CapacityBytes(), std::size_t{1} << 30);
  list.AppendSolution(0, walk.Whole());
  // Measured rather than written down, so the budget below holds exactly three lines whatever one
  // line takes.
  const std::size_t lineBytes = list.UsedBytes();
  list.Clear();

  list.SetCapacityBytes(3 * lineBytes);
  for (std::int32_t number = 0; number < 3; ++number) list.AppendSolution(number, walk.Whole());
  QVERIFY_THROWS_EXCEPTION(TListRefusedError, list.AppendSolution(3, walk.Whole()));
  // With the budget used to the last byte, even a text of one letter is refused.
  QVERIFY_THROWS_EXCEPTION(TListRefusedError, list.Append("x"));

  list.FlushPendingRows();
  QCOMPARE(ShownLines(list),
           (QStringList{"0: Start=>0=>1=>2=>3", "1: Start=>0=>1=>2=>3", "2: Start=>0=>1=>2=>3"}));
  // The refused lines have left nothing behind.
  QCOMPARE(list.UsedBytes(), 3 * lineBytes);
}

void SolutionListTest::insertsPendingRowsInOneBatch() {
  const TWalkOnGraph walk = WalkOnGraph(3, {2, 1, 0});
  TSolutionListModel list;
  QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);

  for (std::int32_t number = 0; number < 1000; ++number) list.AppendSolution(number, walk.Whole());
  // Appended lines count at once in LineCount, but become rows only with the flush.
  QCOMPARE(list.rowCount(), 0);
  QCOMPARE(list.LineCount(), std::size_t{1000});

  list.FlushPendingRows();
  QCOMPARE(inserted.count(), 1);
  // The signal carries the parent, the first row and the last: one insertion covers rows 0 to 999.
  QCOMPARE(inserted.first().at(1).toInt(), 0);
  QCOMPARE(inserted.first().at(2).toInt(), 999);
  QCOMPARE(list.rowCount(), 1000);
  QCOMPARE(list.data(list.index(999, 0)).toString(), QStringLiteral("999: Start=>2=>1=>0"));

  list.FlushPendingRows();  // nothing pending: no empty insertion
  QCOMPARE(inserted.count(), 1);
}

void SolutionListTest::flushesOnceTheEventLoopRuns() {
  const TWalkOnGraph walk = WalkOnGraph(2, {0, 1});
  TSolutionListModel list;
  list.AppendSolution(0, walk.Whole());
  list.AppendSolution(1, walk.Whole());
  QCOMPARE(list.rowCount(), 0);
  // No flush is called here: QTRY_COMPARE runs the event loop while it waits, and the rows must
  // arrive through that.
  QTRY_COMPARE(list.rowCount(), 2);
}

void SolutionListTest::clearEmptiesEverything() {
  // 300 points need two bytes for an index, so the widths are set before Clear has to bring them
  // back to 0.
  const TWalkOnGraph walk = WalkOnGraph(300, {0, 299});
  TSolutionListModel list;
  list.AppendSolution(0, walk.Whole());
  list.Append("frei");
  list.FlushPendingRows();
  // Watched only from here, so that the one reset counted is the one from Clear.
  QSignalSpy reset(&list, &QAbstractItemModel::modelReset);

  list.Clear();
  QCOMPARE(reset.count(), 1);
  QCOMPARE(list.rowCount(), 0);
  QCOMPARE(list.LineCount(), std::size_t{0});
  QCOMPARE(list.UsedBytes(), std::size_t{0});
  QCOMPARE(list.IndexWidth(), std::size_t{0});
  QCOMPARE(list.ConnectionWidth(), std::size_t{0});
  QCOMPARE(list.IndexOfIgnoringCase("frei"), -1);
}

void SolutionListTest::byteBufferKeepsBytesAcrossBlocks_data() {
  QTest::addColumn<int>("beforeBoundary");
  QTest::addColumn<int>("piece");
  // The first number is how many bytes before the end of a block the piece starts, the second its
  // length. In the next row 3 of the 10 bytes go into the old block and 7 into the new one.
  QTest::newRow("piece ends at the boundary") << 10 << 10;
  QTest::newRow("piece crosses the boundary") << 3 << 10;
  QTest::newRow("piece starts a block") << 0 << 7;
}

void SolutionListTest::byteBufferKeepsBytesAcrossBlocks() {
  QFETCH(int, beforeBoundary);
  QFETCH(int, piece);

  TByteBuffer buffer;
  // i * 7 alone would repeat every 256 bytes and could hide bytes taken from the wrong block. The
  // second term shifts the pattern: byte 0 is 0, byte 256 is 1.
  const auto byteAt = [](std::size_t i) { return static_cast<std::uint8_t>(i * 7 + i / 251); };
  const std::size_t start = TByteBuffer::BlockBytes - static_cast<std::size_t>(beforeBoundary);
  const std::size_t length = static_cast<std::size_t>(piece);
  // Room for twice the piece, since the second write below is that long.
  std::vector<std::uint8_t> bytes(start + 2 * length);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = byteAt(i);
  buffer.Append(bytes.data(), start);
  buffer.Append(bytes.data() + start, length);
  QCOMPARE(buffer.size(), start + length);
  QCOMPARE(buffer[0], byteAt(0));
  // Begins 20 bytes before the piece, to see that writing it left the end of the first write
  // alone.
  for (std::size_t i = start - 20; i < buffer.size(); ++i) QCOMPARE(buffer[i], byteAt(i));

  // A piece taken back and written again lands where it was.
  buffer.Truncate(start);
  // Longer than the piece taken back, so the first row now crosses the boundary as well: 10 bytes
  // before it and 10 after.
  buffer.Append(bytes.data() + start, 2 * length);
  QCOMPARE(buffer.size(), start + 2 * length);
  for (std::size_t i = start - 20; i < buffer.size(); ++i) QCOMPARE(buffer[i], byteAt(i));

  buffer.Release();
  QCOMPARE(buffer.size(), std::size_t{0});
  // A released buffer can be filled again, from index 0.
  buffer.Append(bytes.data(), 3);
  QCOMPARE(buffer[2], byteAt(2));
}

}  // namespace kantenfuchs

// No window is needed, but there is still an application object with the event loop that
// flushesOnceTheEventLoopRuns waits on.
QTEST_GUILESS_MAIN(kantenfuchs::SolutionListTest)
#include "solution_list_test.moc"
