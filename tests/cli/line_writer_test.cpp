// The fast solution lines: the same text as SolutionLine, however the number grows and
// however the lines are cut into chunks.
#include "line_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "search/solve_run.h"
#include "walk_count.h"

namespace kantenfuchs {
namespace {

std::vector<TGraphPoint> Points(const std::vector<std::string>& names) {
  std::vector<TGraphPoint> points;
  for (const std::string& name : names) points.push_back({name});
  return points;
}

/// The lines SolutionLine makes for `walks`, numbered from `first` on.
std::string Expected(const std::vector<TGraphPoint>& points,
                     const std::vector<std::vector<std::int32_t>>& walks, TWalkCount first) {
  std::string text;
  for (const auto& walk : walks) {
    text += SolutionLine(CountText(first), TWalk{walk, points}) + "\n";
    ++first;
  }
  return text;
}

struct NumberCase {
  const char* label;
  std::string first;  // the number of the first line
};
void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << c.label;
}

class LineWriterNumberTest : public ::testing::TestWithParam<NumberCase> {};

// Names short and long (ten characters of four bytes each), empty, and numbers that gain a
// digit on the way, also past 64 bits and past the size copied in one block.
TEST_P(LineWriterNumberTest, WritesSolutionLineTextCountingUp) {
  const std::vector<TGraphPoint> points = Points({"0", "Brücke", "", "𝔸𝔹ℂ𝔻𝔼𝔽𝔾ℍ𝕀𝕁", "Tor 7"});
  std::vector<std::vector<std::int32_t>> walks;
  for (int i = 0; i < 25; ++i) {
    walks.push_back({i % 5, (i + 1) % 5, (i * 3) % 5});
    walks.back().resize(1 + static_cast<std::size_t>(i % 7), static_cast<std::int32_t>(i % 4));
  }
  std::string out;
  TLineWriter writer(points, [&out](std::string_view chunk) { out += chunk; });
  writer.SetNumber(GetParam().first);
  for (const auto& walk : walks) writer.Write(walk);
  writer.Flush();
  EXPECT_EQ(out, Expected(points, walks, TWalkCount(GetParam().first)));
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, LineWriterNumberTest,
    ::testing::Values(NumberCase{"FromZero", "0"}, NumberCase{"PastNine", "1"},
                      NumberCase{"PastNinetyNine", "90"}, NumberCase{"PastAMillion", "999990"},
                      NumberCase{"Past64Bits", "18446744073709551610"},
                      NumberCase{"LongNumber", "99999999999999999999999999999999999999990"}),
    [](const auto& info) { return std::string(info.param.label); });

// Walks that share a start of any length with the walk before, or none, are longer or
// shorter, or the same again: each line is still the whole of its walk.
TEST(LineWriter, WalksSharingTheirStartWithTheLast) {
  const std::vector<TGraphPoint> points = Points({"0", "𝔸𝔹ℂ𝔻𝔼𝔽𝔾ℍ𝕀𝕁", "x", "Tor 7"});
  // Every walk over points 0, 1 and 3 of one to four points, each twice, in an order that
  // mixes them.
  std::vector<std::vector<std::int32_t>> walks;
  for (std::size_t size = 1; size <= 4; ++size) {
    std::vector<std::int32_t> walk(size, 0);
    for (int code = 0; code < (size == 4 ? 81 : size == 3 ? 27 : size == 2 ? 9 : 3); ++code) {
      int rest = code;
      for (std::int32_t& point : walk) {
        point = std::array<std::int32_t, 3>{0, 1, 3}[static_cast<std::size_t>(rest % 3)];
        rest /= 3;
      }
      walks.push_back(walk);
      walks.push_back(walk);
    }
  }
  std::mt19937 random(5);
  std::shuffle(walks.begin() + static_cast<std::ptrdiff_t>(walks.size() / 2), walks.end(), random);
  std::string out;
  TLineWriter writer(points, [&out](std::string_view chunk) { out += chunk; });
  for (const auto& walk : walks) writer.Write(walk);
  writer.Flush();
  EXPECT_EQ(out, Expected(points, walks, 0));
}

// Lines given their numbers take those numbers, also when they skip, go back or start
// anew; the chunks handed on are whole lines of about the chunk size.
TEST(LineWriter, TakesGivenNumbersAndHandsOnWholeLines) {
  const std::vector<TGraphPoint> points = Points({"a", "b", "c"});
  const std::vector<std::uint64_t> numbers = {0, 1, 2, 9, 10, 3, 4, 18446744073709551615u, 5};
  for (const std::size_t chunkBytes : {std::size_t{1}, std::size_t{40}, std::size_t{1} << 20}) {
    std::vector<std::string> chunks;
    TLineWriter writer(
        points, [&chunks](std::string_view chunk) { chunks.emplace_back(chunk); }, chunkBytes);
    std::string expected;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      const std::vector<std::int32_t> walk = {static_cast<std::int32_t>(i % 3), 2};
      writer.Write(numbers[i], walk);
      expected += SolutionLine(numbers[i], TWalk{walk, points}) + "\n";
    }
    writer.Flush();
    std::string out;
    for (const std::string& chunk : chunks) {
      out += chunk;
      EXPECT_EQ(chunk.back(), '\n') << chunkBytes;
      if (&chunk != &chunks.back()) {
        EXPECT_GE(chunk.size(), chunkBytes);
      }
    }
    EXPECT_EQ(out, expected) << chunkBytes;
    // A chunk of one byte hands on every line at once, as a terminal wants it.
    if (chunkBytes == 1) {
      EXPECT_EQ(chunks.size(), numbers.size());
    }
  }
}

}  // namespace
}  // namespace kantenfuchs
