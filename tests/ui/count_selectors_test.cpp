// Step 1 of the window: each scroll bar and its edit field mirror each other.
#include "count_selectors.h"

#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>

#include "window_driver.h"

namespace kantenfuchs {

using testing::Click;
using testing::Lines;
using testing::PasteText;
using testing::SetCount;
using testing::TShownWindow;
using testing::TypeText;

namespace {

/// The pair of edit field and scroll bar for the points ("1") or the connections ("2").
struct TPair {
  QLineEdit* Edit;
  QScrollBar* Bar;
};

// Any value other than "1" picks the second pair, so a misspelt row would silently test the
// connections. Both pointers belong to widgets of the window passed in, so the window has to
// outlive the returned pair.
TPair Pair(const TShownWindow& window, const QString& which) {
  if (which == QLatin1String("1")) {
    return {window.Find<QLineEdit>("Edit1"), window.Find<QScrollBar>("ScrollBar1")};
  }
  return {window.Find<QLineEdit>("Edit2"), window.Find<QScrollBar>("ScrollBar2")};
}

}  // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus "_data". The tests
// that need a window build a fresh one inside the slot, so no text or bar position carries over
// from one row to the next.
class CountSelectorsTest : public QObject {
  Q_OBJECT

 private slots:
  void textMovesBar_data();
  void textMovesBar();
  void typingDigitByDigit_data();
  void typingDigitByDigit();
  void barKeysWriteText_data();
  void barKeysWriteText();
  void draggingWritesEveryPosition();
  void createUsesBarsNotTexts();
  void countInRange_data();
  void countInRange();
};

// Most readings come twice, once with the bar elsewhere and once with the bar already there. When
// the bar moves, it writes its number back and "05" becomes "5"; when it already stands at 5 there
// is no move, nothing is written back, and "05" stays as typed.
void CountSelectorsTest::textMovesBar_data() {
  QTest::addColumn<QString>("pair");
  QTest::addColumn<int>("barBefore");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("barAfter");
  QTest::addColumn<QString>("textAfter");
  QTest::addColumn<bool>("unused");  ///< marked as a count "Create" does not use

  QTest::newRow("05 moves the bar, which rewrites it") << "1" << 3 << "05" << 5 << "5" << false;
  QTest::newRow("05 with the bar at 5 stays") << "1" << 5 << "05" << 5 << "05" << false;
  QTest::newRow("0 is out of range") << "1" << 4 << "0" << 4 << "0" << true;
  QTest::newRow("11 is out of range") << "1" << 4 << "11" << 4 << "11" << true;
  QTest::newRow("empty reads as 0") << "1" << 4 << "" << 4 << "" << true;
  QTest::newRow("5x moves to 5") << "1" << 1 << "5x" << 5 << "5" << false;
  QTest::newRow("5x with the bar at 5 stays") << "1" << 5 << "5x" << 5 << "5x" << false;
  // A sign counts only if the whole text reads as a number. "-3a" fails at the letter and gives 3
  // without its sign, while "-1" in the last row reads in full, is below the minimum and leaves
  // the bar alone.
  QTest::newRow("-3a moves to 3") << "1" << 1 << "-3a" << 3 << "3" << false;
  QTest::newRow("-3a with the bar at 3 stays") << "1" << 3 << "-3a" << 3 << "-3a" << false;
  QTest::newRow("blank 7 moves to 7") << "1" << 1 << " 7" << 7 << "7" << false;
  QTest::newRow("blank 7 with the bar at 7 stays") << "1" << 7 << " 7" << 7 << " 7" << false;
  QTest::newRow("$A moves to 10") << "1" << 1 << "$A" << 10 << "10" << false;
  QTest::newRow("$A with the bar at 10 stays") << "1" << 10 << "$A" << 10 << "$A" << false;
  QTest::newRow("150 is out of range") << "2" << 20 << "150" << 20 << "150" << true;
  QTest::newRow("100 moves to the maximum") << "2" << 20 << "100" << 100 << "100" << false;
  // Hexadecimal is read with either prefix: 0x1F is 1 * 16 + 15 = 31, and $A above is 10.
  QTest::newRow("0x1F moves connections to 31") << "2" << 1 << "0x1F" << 31 << "31" << false;
  QTest::newRow("-1 is out of range") << "2" << 2 << "-1" << 2 << "-1" << true;
}

void CountSelectorsTest::textMovesBar() {
  QFETCH(QString, pair);
  QFETCH(int, barBefore);
  QFETCH(QString, text);
  QFETCH(int, barAfter);
  QFETCH(QString, textAfter);
  QFETCH(bool, unused);

  TShownWindow window;
  const TPair counts = Pair(window, pair);
  SetCount(counts.Bar, barBefore);
  QCOMPARE(counts.Edit->text(), QString::number(barBefore));
  // The spy starts after SetCount, so the move that sets up the row is not counted.
  QSignalSpy moves(counts.Bar, &QScrollBar::valueChanged);

  PasteText(counts.Edit, text);
  QCOMPARE(counts.Bar->value(), barAfter);
  QCOMPARE(counts.Edit->text(), textAfter);
  // One move at most, even though the bar rewrites the field: the rewritten "5" reads as 5 again,
  // where the bar already stands, so the exchange ends there.
  QCOMPARE(moves.count(), barAfter == barBefore ? 0 : 1);
  // A count out of range is not used: the field says so, and with which range.
  const QString tip =
      pair == QLatin1String("1")
          ? QStringLiteral("Nur 1 bis 10 Punkte: Diese Zahl wird nicht verwendet.")
          : QStringLiteral("Nur 1 bis 100 Verbindungen: Diese Zahl wird nicht verwendet.");
  QCOMPARE(counts.Edit->font().strikeOut(), unused);
  QCOMPARE(counts.Edit->toolTip(), unused ? tip : QString());
  QCOMPARE(counts.Edit->accessibleDescription(), unused ? tip : QString());
  // A count in range is used again, and the mark goes.
  PasteText(counts.Edit, QStringLiteral("3"));
  // 3 lies within both ranges, so this check serves either pair. In the rows where the bar is
  // already at 3 only the text changes.
  QCOMPARE(counts.Bar->value(), 3);
  QVERIFY(!counts.Edit->font().strikeOut());
  QCOMPARE(counts.Edit->toolTip(), QString());
}

void CountSelectorsTest::typingDigitByDigit_data() {
  QTest::addColumn<QString>("pair");
  QTest::addColumn<int>("barBefore");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QList<int>>("positions");  // every position the bar took on the way
  QTest::addColumn<QString>("textAfter");

  // The first 1 moves the bar from 6 to 1. The second makes the text 11, above the maximum of 10,
  // so the bar keeps 1 and the field keeps "11".
  QTest::newRow("1 1 into points stops at 1") << "1" << 6 << "11" << QList<int>{1} << "11";
  QTest::newRow("1 5 0 into connections stops at 15")
      << "2" << 50 << "150" << QList<int>{1, 15} << "150";
  QTest::newRow("1 0 0 into connections ends at 100")
      << "2" << 50 << "100" << QList<int>{1, 10, 100} << "100";
  // "0" alone is out of range and leaves the bar at 2; "05" then moves it to 5, which rewrites the
  // field as "5".
  QTest::newRow("0 5 into points") << "1" << 2 << "05" << QList<int>{5} << "5";
}

void CountSelectorsTest::typingDigitByDigit() {
  QFETCH(QString, pair);
  QFETCH(int, barBefore);
  QFETCH(QString, typed);
  QFETCH(QList<int>, positions);
  QFETCH(QString, textAfter);

  TShownWindow window;
  const TPair counts = Pair(window, pair);
  SetCount(counts.Bar, barBefore);
  // Without this the typed digits would join the number SetCount left in the field.
  PasteText(counts.Edit, QString());  // empty: reads as 0, out of range, nothing moves
  QCOMPARE(counts.Bar->value(), barBefore);
  QSignalSpy moves(counts.Bar, &QScrollBar::valueChanged);

  QTest::keyClicks(counts.Edit, typed);
  QList<int> taken;
  // Each spy entry holds the arguments of one valueChanged, here the new position, so the list
  // shows the order of the moves as well as their number.
  for (const QList<QVariant>& move : moves) taken << move.first().toInt();
  QCOMPARE(taken, positions);
  QCOMPARE(counts.Edit->text(), textAfter);
}

void CountSelectorsTest::barKeysWriteText_data() {
  QTest::addColumn<QString>("pair");
  QTest::addColumn<int>("barBefore");
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<QString>("textAfter");

  QTest::newRow("right arrow") << "1" << 4 << Qt::Key_Right << "5";
  QTest::newRow("left arrow") << "1" << 4 << Qt::Key_Left << "3";
  QTest::newRow("up arrow goes back") << "1" << 4 << Qt::Key_Up << "3";
  QTest::newRow("down arrow goes on") << "1" << 4 << Qt::Key_Down << "5";
  QTest::newRow("page up goes back by one") << "2" << 40 << Qt::Key_PageUp << "39";
  QTest::newRow("page down goes on by one") << "2" << 40 << Qt::Key_PageDown << "41";
  QTest::newRow("end") << "2" << 40 << Qt::Key_End << "100";
  QTest::newRow("home") << "1" << 4 << Qt::Key_Home << "1";
  QTest::newRow("right at the maximum") << "1" << 10 << Qt::Key_Right << "10";
  QTest::newRow("left at the minimum") << "2" << 1 << Qt::Key_Left << "1";
}

void CountSelectorsTest::barKeysWriteText() {
  QFETCH(QString, pair);
  QFETCH(int, barBefore);
  QFETCH(Qt::Key, key);
  QFETCH(QString, textAfter);

  TShownWindow window;
  const TPair counts = Pair(window, pair);
  SetCount(counts.Bar, barBefore);
  // Watching the field from here on tells a rewrite with the same number from no write at all, but
  // only if the text itself changes.
  QSignalSpy texts(counts.Edit, &QLineEdit::textChanged);

  QTest::keyClick(counts.Bar, key);
  QCOMPARE(counts.Edit->text(), textAfter);
  QCOMPARE(counts.Bar->value(), textAfter.toInt());
  // A key that cannot move the bar writes nothing.
  QCOMPARE(texts.count(), textAfter == QString::number(barBefore) ? 0 : 1);
}

void CountSelectorsTest::draggingWritesEveryPosition() {
  TShownWindow window;
  auto* bar = window.Find<QScrollBar>("ScrollBar1");
  auto* edit = window.Find<QLineEdit>("Edit1");
  QSignalSpy texts(edit, &QLineEdit::textChanged);

  // QScrollBar fills its style option in a protected method, so the fields are copied by hand. The
  // style works out the thumb's place and length from them, and a wrong one would make the press
  // miss the thumb.
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->value();
  option.sliderValue = bar->value();
  option.pageStep = bar->pageStep();
  option.singleStep = bar->singleStep();
  const QRect thumb =
      bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
  const QRect groove =
      bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
  // The thumb's left edge for position 7, as the style maps positions onto the groove.
  const int span = groove.width() - thumb.width();
  // On a bar from 1 to 10, position 7 lies 6/9 of the way along: with a span of 90 pixels, 60
  // pixels from the groove's left edge.
  const int targetLeft =
      groove.left() + QStyle::sliderPositionFromValue(bar->minimum(), bar->maximum(), 7, span);

  QPoint at = thumb.center();
  QTest::mousePress(bar, Qt::LeftButton, {}, at);
  // The pointer travels as far as the thumb's left edge has to. Small steps keep the drag from
  // jumping over a position, and steps of two pixels overshoot the target by one at most.
  while (at.x() < thumb.center().x() + (targetLeft - thumb.left())) {
    at.rx() += 2;
    QTest::mouseMove(bar, at);
  }
  QTest::mouseRelease(bar, Qt::LeftButton, {}, at);

  QCOMPARE(bar->value(), 7);
  QCOMPARE(edit->text(), QStringLiteral("7"));
  QStringList written;
  for (const QList<QVariant>& change : texts) written << change.first().toString();
  // The drag starts at 1, so the first text written is "2". A skipped, repeated or backward
  // position would change this list.
  QCOMPARE(written, (QStringList{"2", "3", "4", "5", "6", "7"}));
}

// The bars are set first because moving them rewrites the fields. Neither "0" nor "abc" gives a
// count in range, so the bars stay at 4 and 6 while the fields say something else, and the list
// sizes show which of the two was used.
void CountSelectorsTest::createUsesBarsNotTexts() {
  TShownWindow window;
  SetCount(window.Find<QScrollBar>("ScrollBar1"), 4);
  SetCount(window.Find<QScrollBar>("ScrollBar2"), 6);
  TypeText(window.Find<QLineEdit>("Edit1"), "0");
  TypeText(window.Find<QLineEdit>("Edit2"), "abc");
  Click(window.Find<QPushButton>("Button1"));

  QCOMPARE(Lines(window.Find<QListView>("ListBox1")).size(), 4);
  QCOMPARE(Lines(window.Find<QListView>("ListBox2")).size(), 6);
  QCOMPARE(window.Find<QLineEdit>("Edit1")->text(), QStringLiteral("0"));
  QCOMPARE(window.Find<QLineEdit>("Edit2")->text(), QStringLiteral("abc"));
}

void CountSelectorsTest::countInRange_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("count");  // 0: out of range, nothing moves

  QTest::newRow("minimum") << "1" << 1;
  QTest::newRow("maximum") << "10" << 10;
  QTest::newRow("below") << "0" << 0;
  QTest::newRow("above") << "11" << 0;
  // The digits before the first unreadable character count: "9z" gives 9 and "-2b" gives 2,
  // whereas "-2" reads in full as a negative number and is refused.
  QTest::newRow("failed reading still counts") << "9z" << 9;
  QTest::newRow("sign dropped on failure") << "-2b" << 2;
  QTest::newRow("negative") << "-2" << 0;
}

void CountSelectorsTest::countInRange() {
  QFETCH(QString, text);
  QFETCH(int, count);

  // With a minimum of 1, zero can never be a valid position, so it can stand for an empty result
  // in the table.
  const std::optional<std::int32_t> position = CountInRange(text.toStdString(), 1, 10);
  QCOMPARE(position.value_or(0), count);
}

}  // namespace kantenfuchs

// The macro supplies main with an application object, which widgets need before they are created.
// It stands outside the namespace, hence the qualified class name.
QTEST_MAIN(kantenfuchs::CountSelectorsTest)
#include "count_selectors_test.moc"
