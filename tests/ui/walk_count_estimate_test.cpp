// The progress display's lines on the number of walks: the estimate, never as exact, and
// the time the whole listing would take at the rate so far, in either language.
#include "list/walk_count_estimate.h"

#include <QCoreApplication>
#include <QTest>

#include "language.h"

Q_DECLARE_METATYPE(kantenfuchs::TLanguage)

namespace kantenfuchs {

class WalkCountEstimateTest : public QObject {
  Q_OBJECT

 private slots:
  void text_data();
  void text();
  void exactText_data();
  void exactText();
};

void WalkCountEstimateTest::text_data() {
  QTest::addColumn<TLanguage>("language");
  QTest::addColumn<double>("value");
  QTest::addColumn<double>("relative");
  QTest::addColumn<quint64>("found");
  QTest::addColumn<qint64>("elapsedMs");
  QTest::addColumn<bool>("counting");
  QTest::addColumn<QString>("text");

  const auto de = TLanguage::German;
  const auto en = TLanguage::English;
  QTest::newRow("no walk found yet: no rate")
      << de << 3.2868e19 << 0.0214 << quint64{0} << qint64{600} << false
      << "Anzahl: etwa 3,3·10^19 Wege, ±2,1 %";
  QTest::newRow("no walk found yet, English")
      << en << 3.2868e19 << 0.0214 << quint64{0} << qint64{600} << false
      << "Count: about 3.3·10^19 walks, ±2.1 %";
  // 10^5 walks a second: 3.3·10^14 s still to come.
  QTest::newRow("years as a power of ten")
      << de << 3.2868e19 << 0.0214 << quint64{100'000} << qint64{1'000} << false
      << "Anzahl: etwa 3,3·10^19 Wege, ±2,1 %\nBei diesem Tempo noch etwa 1,0·10^7 Jahre";
  QTest::newRow("years as a power of ten, English")
      << en << 3.2868e19 << 0.0214 << quint64{100'000} << qint64{1'000} << false
      << "Count: about 3.3·10^19 walks, ±2.1 %\nAt this rate about 1.0·10^7 years to go";
  // 1000 walks a second: 10^8 s and 10^6 s still to come.
  QTest::newRow("a few years")
      << de << 1e11 + 1000 << 0.08 << quint64{1'000} << qint64{1'000} << false
      << "Anzahl: etwa 1,0·10^11 Wege, ±8,0 %\nBei diesem Tempo noch etwa 3,2 Jahre";
  QTest::newRow("days") << en << 1e9 + 1000 << 0.08 << quint64{1'000} << qint64{1'000} << false
                        << "Count: about 1.0·10^9 walks, ±8.0 %\nAt this rate about 12 days to go";
  // Below two years the time is told in days, from two years on in years: 5·10^7 s, a day
  // short of two years, and two years of 365.25 days.
  QTest::newRow("a year and a half in days")
      << de << 5e10 + 1000 << 0.08 << quint64{1'000} << qint64{1'000} << false
      << "Anzahl: etwa 5,0·10^10 Wege, ±8,0 %\nBei diesem Tempo noch etwa 579 Tage";
  QTest::newRow("just below two years in days")
      << en << 63'114'200'000.0 + 1000 << 0.08 << quint64{1'000} << qint64{1'000} << false
      << "Count: about 6.3·10^10 walks, ±8.0 %\nAt this rate about 731 days to go";
  QTest::newRow("two years")
      << de << 63'115'200'000.0 + 1000 << 0.08 << quint64{1'000} << qint64{1'000} << false
      << "Anzahl: etwa 6,3·10^10 Wege, ±8,0 %\nBei diesem Tempo noch etwa 2,0 Jahre";
  // 10^5 walks a second, 9990 s still to come.
  QTest::newRow("hours") << de << 1e9 << 0.004 << quint64{1'000'000} << qint64{10'000} << false
                         << "Anzahl: etwa 1,0·10^9 Wege, ±0,40 %\nBei diesem Tempo noch etwa 3 h";
  QTest::newRow("seconds, plain count")
      << en << 1.5e6 << 0.25 << quint64{1'000'000} << qint64{10'000} << false
      << "Count: about 1.5·10^6 walks, ±25 %\nAt this rate about 5 s to go";
  QTest::newRow("as many found as estimated: no rate")
      << de << 1e6 << 0.1 << quint64{1'000'000} << qint64{10'000} << false
      << "Anzahl: etwa 1,0·10^6 Wege, ±10 %";
  QTest::newRow("more found than estimated: no rate")
      << en << 987654.0 << 0.2 << quint64{1'000'000} << qint64{10'000} << false
      << "Count: about 990000 walks, ±20 %";
  QTest::newRow("every probe met a dead end")
      << de << 0.0 << 0.0 << quint64{0} << qint64{600} << false << "Anzahl: wohl keine Wege";
  QTest::newRow("every probe met a dead end, English")
      << en << 0.0 << 0.0 << quint64{0} << qint64{600} << false << "Count: probably no walks";
  // While a table counts the walks, the listing waits: no rate, but what happens.
  QTest::newRow("counting") << de << 3.2868e19 << 0.0214 << quint64{100'000} << qint64{1'000}
                            << true
                            << "Anzahl: etwa 3,3·10^19 Wege, ±2,1 %\nDie Wege werden gezählt …";
  QTest::newRow("counting, English")
      << en << 4.434e10 << 0.0071 << quint64{3365} << qint64{1'500} << true
      << "Count: about 4.4·10^10 walks, ±0.71 %\nCounting the walks …";
  QTest::newRow("counting, no walk found yet")
      << de << 4.434e10 << 0.0071 << quint64{0} << qint64{1'500} << true
      << "Anzahl: etwa 4,4·10^10 Wege, ±0,71 %\nDie Wege werden gezählt …";
  QTest::newRow("every probe met a dead end, yet walks were found")
      << de << 0.0 << 0.0 << quint64{3} << qint64{600} << false << "";
}

void WalkCountEstimateTest::text() {
  QFETCH(TLanguage, language);
  QFETCH(double, value);
  QFETCH(double, relative);
  QFETCH(quint64, found);
  QFETCH(qint64, elapsedMs);
  QFETCH(bool, counting);
  QFETCH(QString, text);
  QVERIFY(InstallLanguage(*QCoreApplication::instance(), language));
  TWalkEstimate estimate;
  estimate.Value = value;
  estimate.RelativeUncertainty = relative;
  estimate.StandardError = estimate.Value * estimate.RelativeUncertainty;
  QCOMPARE(WalkCountText(estimate, found, elapsedMs, counting), text);
}

void WalkCountEstimateTest::exactText_data() {
  QTest::addColumn<TLanguage>("language");
  QTest::addColumn<QString>("text");
  QTest::newRow("German") << TLanguage::German << "Anzahl: 32814722052764467200 Wege (genau)";
  QTest::newRow("English") << TLanguage::English << "Count: 32814722052764467200 walks (exact)";
}

// A count a walk table made is told as exact, its digits as they are.
void WalkCountEstimateTest::exactText() {
  QFETCH(TLanguage, language);
  QFETCH(QString, text);
  QVERIFY(InstallLanguage(*QCoreApplication::instance(), language));
  QCOMPARE(ExactWalkCountText(QStringLiteral("32814722052764467200")), text);
}

}  // namespace kantenfuchs

QTEST_MAIN(kantenfuchs::WalkCountEstimateTest)
#include "walk_count_estimate_test.moc"
