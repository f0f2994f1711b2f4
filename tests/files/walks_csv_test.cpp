// The walks as CSV: fields quoted as RFC 4180 asks, CRLF line ends, a header row, and the
// same bytes into a FILE* and into a stream.
#include "walks_csv.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kantenfuchs {
namespace {

// Checks the quoting of single fields first, then whole output: a writer is given the same two
// rows over a string stream and over a temporary file, and both must yield the bytes of
// ExpectedCsv. A last test gives the writer a file that refuses every write.
struct FieldCase {
  const char* label;
  std::string text;
  std::string field;
};
void PrintTo(const FieldCase& c, std::ostream* os) {
  *os << c.label;
}

class CsvFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CsvFieldTest, QuotesOnlyWhatNeedsIt) {
  EXPECT_EQ(CsvField(GetParam().text), GetParam().field);
}

// A comma, quote, line feed or carriage return calls for quotes, and quotes inside are doubled: a
// lone quote becomes four characters. Blanks and semicolons do not.
INSTANTIATE_TEST_SUITE_P(Fields, CsvFieldTest,
                         ::testing::Values(FieldCase{"Plain", "Start=>0=>1", "Start=>0=>1"},
                                           FieldCase{"Empty", "", ""},
                                           FieldCase{"BlanksAndUmlauts", " Brücke ", " Brücke "},
                                           FieldCase{"Comma", "a,b", "\"a,b\""},
                                           FieldCase{"Quote", "say \"hi\"", "\"say \"\"hi\"\"\""},
                                           FieldCase{"OnlyAQuote", "\"", "\"\"\"\""},
                                           FieldCase{"LineFeed", "a\nb", "\"a\nb\""},
                                           FieldCase{"CarriageReturn", "a\rb", "\"a\rb\""},
                                           FieldCase{"Semicolon", "a;b", "a;b"}),
                         [](const auto& info) { return std::string(info.param.label); });

// The second length is one more than a 32-bit signed integer holds, so narrowing it would change
// the row.
const std::string ExpectedCsv =
    "number,walk,length,start point\r\n"
    "0,Start=>0=>1,-5,0\r\n"
    "1,\"Start=>a,b=>\"\"c\"\"\",2147483648,\"a,b\"\r\n";

TEST(WalksCsv, HeaderThenOneRowPerWalkIntoAStream) {
  std::ostringstream out;
  // No call below writes the header; constructing the writer does.
  TWalksCsvWriter writer(out);
  EXPECT_TRUE(writer.WriteRow(0, "Start=>0=>1", -5, "0"));
  EXPECT_TRUE(writer.WriteRow(1, "Start=>a,b=>\"c\"", 2147483648, "a,b"));
  EXPECT_EQ(out.str(), ExpectedCsv);
}

TEST(WalksCsv, SameBytesIntoAFile) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  {
    TWalksCsvWriter writer(file);
    writer.WriteRow(0, "Start=>0=>1", -5, "0");
    writer.WriteRow(1, "Start=>a,b=>\"c\"", 2147483648, "a,b");
    EXPECT_TRUE(writer.Ok());
  }
  // C requires repositioning between writing and reading the same stream.
  std::rewind(file);
  std::string text(1000, '\0');
  // Cuts the buffer to the bytes actually read, so the comparison covers the length as well.
  text.resize(std::fread(text.data(), 1, text.size(), file));
  std::fclose(file);
  EXPECT_EQ(text, ExpectedCsv);
}

TEST(WalksCsv, StopsAtTheFirstFailedWrite) {
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  // Unbuffered, so the header's write fails at once instead of at a later flush. It has to come
  // before any output on the stream.
  std::setvbuf(full, nullptr, _IONBF, 0);
  TWalksCsvWriter writer(full);
  EXPECT_FALSE(writer.Ok());
  EXPECT_FALSE(writer.WriteRow(0, "Start=>0", 0, "0"));
  std::fclose(full);
}

}  // namespace
}  // namespace kantenfuchs
