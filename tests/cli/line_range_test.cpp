// The arguments of --line and --lines.
#include "line_range.h"

#include <gtest/gtest.h>

namespace kantenfuchs {
namespace {

// Values are compared as text, since the last two exceed 64 bits: a 64-bit parser would wrap 2^64
// to 0.
TEST(LineRange, LineNumbersAreDecimalDigitsOfAnySize) {
  const std::pair<const char*, const char*> good[] = {
      {"0", "0"},
      {"007", "7"},
      {"18446744073709551616", "18446744073709551616"},  // 2^64
      {"1948231800225791999999", "1948231800225791999999"}};
  for (const auto& [text, value] : good) {
    const std::optional<TWalkCount> line = ParseLineNumber(text);
    // Stops the test here on a refusal, because the next line dereferences the optional.
    ASSERT_TRUE(line) << text;
    EXPECT_EQ(CountText(*line), value);
  }
  // The whole text must be ASCII digits: the empty text, signs, an exponent, surrounding spaces, a
  // hex prefix and a digit from another script are each refused.
  for (const char* bad : {"", "-1", "+1", "1e3", " 1", "1 ", "0x10", "١"}) {
    EXPECT_FALSE(ParseLineNumber(bad)) << bad;
  }
}

TEST(LineRange, LinesNeedFromAtMostTo) {
  std::string error;
  const std::optional<TLineRange> range = ParseLines("3:18446744073709551616", error);
  ASSERT_TRUE(range);
  EXPECT_EQ(CountText(range->First), "3");
  EXPECT_EQ(CountText(range->Last), "18446744073709551616");
  // Equal ends are allowed and name a single line.
  ASSERT_TRUE(ParseLines("5:5", error));

  // The second pair differs by one above 2^64, so ends clamped to 64 bits would look equal and
  // pass.
  const std::pair<const char*, const char*> bad[] = {
      {"5:3", "--lines needs FROM at most TO, not '5:3'"},
      {"18446744073709551617:18446744073709551616",
       "--lines needs FROM at most TO, not '18446744073709551617:18446744073709551616'"},
      {"5", "--lines needs FROM:TO, two line numbers, not '5'"},
      {":5", "--lines needs FROM:TO, two line numbers, not ':5'"},
      {"5:", "--lines needs FROM:TO, two line numbers, not '5:'"},
      {"1:2:3", "--lines needs FROM:TO, two line numbers, not '1:2:3'"},
      {"-1:2", "--lines needs FROM:TO, two line numbers, not '-1:2'"}};
  for (const auto& [text, message] : bad) {
    // Emptied so that the message compared below comes from this call.
    error.clear();
    EXPECT_FALSE(ParseLines(text, error)) << text;
    EXPECT_EQ(error, message);
  }
}

}  // namespace
}  // namespace kantenfuchs
