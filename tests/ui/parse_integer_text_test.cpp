// ParseIntegerText: every text gives a value; the flag tells whether all of it was a number.
#include <QTest>

#include "graph_editing.h"

namespace kantenfuchs {

class ParseIntegerTextTest : public QObject {
  Q_OBJECT

 private slots:
  void reads_data();
  void reads();
};

void ParseIntegerTextTest::reads_data() {
  QTest::addColumn<QByteArray>("text");  // UTF-8, as the window passes an edit's text
  QTest::addColumn<int>("value");
  QTest::addColumn<bool>("success");

  const auto row = [](const char* name, const QByteArray& text, int value, bool success) {
    QTest::newRow(name) << text << value << success;
  };
  // Plain decimal numbers, as the count selectors and the connection fields get them.
  row("zero", "0", 0, true);
  row("one digit", "7", 7, true);
  row("leading zero", "05", 5, true);
  row("above the points' range", "11", 11, true);
  row("connections' maximum", "100", 100, true);
  row("above the connections' range", "150", 150, true);
  row("plus sign skipped", "+5", 5, true);
  row("minus sign", "-3", -3, true);
  row("minus zero", "-0", 0, true);
  row("largest", "2147483647", 2147483647, true);
  row("smallest", "-2147483648", -2147483647 - 1, true);

  // Blanks: only the space character is skipped, and only in front.
  row("leading blank", " 7", 7, true);
  row("blanks only", "   ", 0, false);
  row("tab not skipped", "\t7", 0, false);
  row("trailing blank", "7 ", 7, false);
  row("blank after sign", "- 7", 0, false);

  // Failures keep the digits before the offending character, without the sign.
  row("empty", "", 0, false);
  row("letter after digits", "12a", 12, false);
  row("sign dropped on failure", "-12a", 12, false);
  row("minus three then letter", "-3a", 3, false);
  row("five then x", "5x", 5, false);
  row("letters only", "abc", 0, false);
  row("sign alone", "-", 0, false);
  row("plus alone", "+", 0, false);
  row("decimal point", "1.5", 1, false);
  row("umlaut", "\xc3\xa4", 0, false);
  row("ten nines keep nine", "9999999999", 999999999, false);
  row("eleven digits keep ten", "21474836470", 2147483647, false);
  row("tenth digit not taken", "4294967295", 429496729, false);

  // At the end of a decimal text the 32-bit pattern decides.
  row("one past the largest", "2147483648", -2147483647 - 1, false);
  row("two past the largest", "2147483649", -2147483647, false);
  row("one below the smallest", "-2147483649", 2147483647, false);

  // Hexadecimal after "$", "x", "X" or "0x", never after a sign.
  row("dollar A", "$A", 10, true);
  row("dollar lower case", "$ff", 255, true);
  row("x prefix", "x1F", 31, true);
  row("X prefix", "X10", 16, true);
  row("0x prefix", "0x10", 16, true);
  row("0X prefix", "0X7fffffff", 2147483647, true);
  row("blank before dollar", " $10", 16, true);
  row("all ones is -1", "$FFFFFFFF", -1, true);
  row("top bit set", "$80000000", -2147483647 - 1, true);
  row("leading zeros do not count", "$000000001", 1, true);
  row("ninth digit fails", "$123456789", 0x12345678, false);
  row("dollar alone", "$", 0, false);
  row("0x alone", "0x", 0, false);
  row("bad hex digit", "$1G", 1, false);
  row("bad hex digit with top bit", "$FFFFFFFFz", -1, false);
  row("minus before dollar", "-$10", 0, false);
  row("plus before dollar", "+$10", 0, false);
  row("minus before 0x", "-0x10", 0, false);
}

void ParseIntegerTextTest::reads() {
  QFETCH(QByteArray, text);
  QFETCH(int, value);
  QFETCH(bool, success);

  const TParsedInteger parsed = ParseIntegerText(std::string_view(text.constData(), text.size()));
  QCOMPARE(parsed.Value, value);
  QCOMPARE(parsed.Success, success);
}

}  // namespace kantenfuchs

QTEST_APPLESS_MAIN(kantenfuchs::ParseIntegerTextTest)
#include "parse_integer_text_test.moc"
