// The estimate of a search that lists walk by walk: the share done from the walk under
// construction, and the text with the time left.
#include "list/solve_estimate.h"

#include <QTest>
#include <optional>

#include "graph_store.h"

namespace kantenfuchs {
namespace {

using TEnds = QList<QPair<int, int>>;

TGraphStore Graph(int points, const TEnds& ends) {
  TGraphStore store;
  ResetGraph(store, points, static_cast<std::int32_t>(ends.size()));
  for (int i = 0; i < ends.size(); ++i)
    UpdateConnection(store, i, ends[i].first, ends[i].second, 1);
  return store;
}

const TEnds Complete4 = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
/// Points 0 and 1 have odd degree: two connections 0-1, then 1-2 and 0-2.
const TEnds TwoOdd = {{0, 1}, {0, 1}, {1, 2}, {0, 2}};

}  // namespace

class SolveEstimateTest : public QObject {
  Q_OBJECT

 private slots:
  void shareDone_data();
  void shareDone();
  void text_data();
  void text();
  void timeLeft_data();
  void timeLeft();
};

void SolveEstimateTest::shareDone_data() {
  QTest::addColumn<int>("points");
  QTest::addColumn<TEnds>("graph");
  QTest::addColumn<TSolveMethod>("method");
  QTest::addColumn<QList<int>>("path");
  QTest::addColumn<int>("visited");      // a point marked visited, or -1
  QTest::addColumn<QList<int>>("used");  // connections marked used
  QTest::addColumn<int>("from");         // a of the route search
  QTest::addColumn<double>("share");     // -1: no estimate

  const auto points = TSolveMethod::AllPoints;
  const auto edges = TSolveMethod::AllEdges;
  const auto route = TSolveMethod::ShortestRoute;
  // Start 2 of 4; at 2 the connections 1, 3 and 5 lead to 0, 1 and 3: the third.
  QTest::newRow("point walk, third start, last step")
      << 4 << Complete4 << points << QList<int>{2, 3} << 2 << QList<int>{} << -1
      << (2.0 + 2.0 / 3.0) / 4.0;
  QTest::newRow("point walk, first start, first step")
      << 4 << Complete4 << points << QList<int>{0, 1} << 0 << QList<int>{} << -1 << 0.0;
  QTest::newRow("point walk, start not visited: a table answers")
      << 4 << Complete4 << points << QList<int>{2, 3} << -1 << QList<int>{} << -1 << -1.0;
  QTest::newRow("no walk under construction")
      << 4 << Complete4 << points << QList<int>{} << 0 << QList<int>{} << -1 << -1.0;
  // Only 0 and 1 start edge walks; at 1 the connections 0, 1 and 2: the second used.
  QTest::newRow("edge walk from the second odd point")
      << 3 << TwoOdd << edges << QList<int>{1, 0} << -1 << QList<int>{1} << -1
      << (1.0 + 1.0 / 3.0) / 2.0;
  QTest::newRow("edge walk, nothing used: a table answers")
      << 3 << TwoOdd << edges << QList<int>{1, 0} << -1 << QList<int>{} << -1 << -1.0;
  // A triangle: every point starts walks; at 2 the connections 1 and 2, the second used.
  QTest::newRow("edge walk, every point even")
      << 3 << TEnds{{0, 1}, {1, 2}, {2, 0}} << edges << QList<int>{2, 0} << -1 << QList<int>{2}
      << -1 << (2.0 + 1.0 / 2.0) / 3.0;
  QTest::newRow("route from a: its one start")
      << 4 << Complete4 << route << QList<int>{3, 1} << 3 << QList<int>{} << 3 << 1.0 / 3.0;
  QTest::newRow("route from elsewhere than a")
      << 4 << Complete4 << route << QList<int>{3, 1} << 3 << QList<int>{} << 0 << -1.0;
}

void SolveEstimateTest::shareDone() {
  QFETCH(int, points);
  QFETCH(TEnds, graph);
  QFETCH(TSolveMethod, method);
  QFETCH(QList<int>, path);
  QFETCH(int, visited);
  QFETCH(QList<int>, used);
  QFETCH(int, from);
  QFETCH(double, share);

  TGraphStore store = Graph(points, graph);
  store.Path.assign(path.begin(), path.end());
  if (visited >= 0) store.Points[static_cast<std::size_t>(visited)].Visited = true;
  for (const int c : used) store.Connections[static_cast<std::size_t>(c)].Used = true;
  const std::optional<double> done = SearchShareDone(store, method, TRouteEnds{from, 0});
  if (share < 0) {
    QVERIFY(!done.has_value());
    return;
  }
  QVERIFY(done.has_value());
  QVERIFY2(qAbs(*done - share) < 1e-9, qPrintable(QString::number(*done)));
}

void SolveEstimateTest::text_data() {
  QTest::addColumn<double>("share");
  QTest::addColumn<qint64>("elapsedMs");
  QTest::addColumn<QString>("text");

  QTest::newRow("half in ten seconds")
      << 0.5 << qint64{10'000} << "etwa 50 % durchsucht, noch etwa 10 s";
  QTest::newRow("a quarter in a minute")
      << 0.25 << qint64{60'000} << "etwa 25 % durchsucht, noch etwa 3 min";
  QTest::newRow("a small share in tenths")
      << 0.0055 << qint64{1'100} << "etwa 0.5 % durchsucht, noch etwa 4 min";
  QTest::newRow("hours") << 0.1 << qint64{1'800'000} << "etwa 10 % durchsucht, noch etwa 5 h";
  QTest::newRow("days") << 0.01 << qint64{3'600'000} << "etwa 1.0 % durchsucht, noch etwa 5 Tage";
  QTest::newRow("nothing done yet") << 0.0 << qint64{5'000} << "";
  QTest::newRow("no time taken yet") << 0.5 << qint64{0} << "";
}

void SolveEstimateTest::text() {
  QFETCH(double, share);
  QFETCH(qint64, elapsedMs);
  QFETCH(QString, text);
  QCOMPARE(EstimateText(share, elapsedMs), text);
}

void SolveEstimateTest::timeLeft_data() {
  QTest::addColumn<double>("seconds");
  QTest::addColumn<QString>("text");

  // Rounded up, in seconds below two minutes, in minutes below two hours, in hours below
  // two days, else in days.
  QTest::newRow("a part of a second") << 0.2 << "1 s";
  QTest::newRow("just below two minutes") << 119.2 << "120 s";
  QTest::newRow("two minutes") << 120.0 << "2 min";
  QTest::newRow("an hour and a half") << 5'400.0 << "90 min";
  QTest::newRow("just below two hours") << 7'170.0 << "120 min";
  QTest::newRow("two hours") << 7'200.0 << "2 h";
  QTest::newRow("a day and a half") << 129'600.0 << "36 h";
  QTest::newRow("just below two days") << 172'000.0 << "48 h";
  QTest::newRow("two days") << 172'800.0 << "2 Tage";
  QTest::newRow("a part of a day past two") << 173'000.0 << "3 Tage";
}

void SolveEstimateTest::timeLeft() {
  QFETCH(double, seconds);
  QFETCH(QString, text);
  QCOMPARE(TimeLeftText(seconds), text);
}

}  // namespace kantenfuchs

QTEST_MAIN(kantenfuchs::SolveEstimateTest)
#include "solve_estimate_test.moc"
