// The graph text: which lines are read and which line an error names.
#include "graph_text.h"

#include <gtest/gtest.h>

#include "store_file.h"

namespace kantenfuchs {
namespace {

// The copies are joined without a separator, so the line must bring its own line feed. With times
// at 0 or below the result is empty.
std::string Repeated(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line;
  return text;
}

// One graph text and the line, counted from 1, that the error must name when the text is refused.
struct GraphTextCase {
  const char* label;
  std::string text;
  int errorLine;  // 0: the text is read
};
void PrintTo(const GraphTextCase& c, std::ostream* os) {
  *os << c.label;
}

class GraphTextTest : public ::testing::TestWithParam<GraphTextCase> {};

TEST_P(GraphTextTest, ReadsOrNamesTheBadLine) {
  TFileError error;
  const std::optional<TGraphFile> graph = ReadGraphText(GetParam().text, CommandLineLimits, error);
  // Both sides are booleans, so this one check covers the texts that must be read and those that
  // must be refused.
  EXPECT_EQ(graph.has_value(), GetParam().errorLine == 0) << error.Message;
  // error.Line is looked at only after a refusal, since a graph that was read has no bad line.
  if (!graph) {
    EXPECT_EQ(error.Line, GetParam().errorLine);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, GraphTextTest,
    ::testing::Values(
        GraphTextCase{"Extremes",
                      "point a\npoint b\nconnection 0 1 -2147483648\n"
                      "connection 1 0 2147483647\nconnection -1 -1 -1\n",
                      0},
        GraphTextCase{"EmptyName", "point\npoint \n", 0},
        GraphTextCase{"TooLarge", "\nconnection 0 2147483648\n", 2},
        GraphTextCase{"TooFewNumbers", "connection 0\n", 1},
        GraphTextCase{"TooManyNumbers", "connection 0 1 2 3\n", 1},
        GraphTextCase{"NotANumber", "connection 0 1 x\n", 1},
        GraphTextCase{"PlusThenMinus", "connection 0 1 +-5\n", 1},
        GraphTextCase{"TwoPluses", "connection 0 1 ++5\n", 1},
        GraphTextCase{"MinusThenPlus", "connection 0 -+1\n", 1},
        GraphTextCase{"ThousandPoints", Repeated("point p\n", 1000), 0},
        GraphTextCase{"ThousandAndOnePoints", Repeated("point p\n", 1001), 1001},
        GraphTextCase{"ThousandConnections",
                      "point a\npoint b\n" + Repeated("connection 0 1\n", 1000), 0},
        GraphTextCase{"ThousandAndOneConnections",
                      "point a\npoint b\n" + Repeated("connection 0 1\n", 1001), 1003},
        GraphTextCase{"HexIsNotDecimal", "connection 0 0x1\n", 1},
        GraphTextCase{"GluedWord", "points 3\n", 1},
        GraphTextCase{"IndentedComment", "  # no comment\n", 1},
        GraphTextCase{"ConnectionBeforeItsPoints", "connection 0 1\npoint a\npoint b\n", 0},
        GraphTextCase{"EndNamesNoPointAfterAllPoints", "point a\nconnection 0 1\nconnection 1 0\n",
                      2},
        GraphTextCase{"ByteOrderMark", "\xEF\xBB\xBFpoint a\n", 0},
        GraphTextCase{"ByteOrderMarkOnlyAtTheStart", "point a\n\xEF\xBB\xBFpoint b\n", 2},
        GraphTextCase{"BlankLinesBetweenDirectives", "point a\n \t \npoint b\n\t\nconnection 0 1\n",
                      0},
        GraphTextCase{"BlankLineCounted", "point a\n  \nconnect 0 1\n", 3},
        GraphTextCase{"LastLineWithoutLineEnd", "point a\npoint b\nconnection 0 1", 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(GraphText, BuildsTheStoreAsTheWindowWould) {
  TFileError error;
  const std::optional<TGraphFile> graph =
      ReadGraphText("point 0123456789ab\npoint b\nconnection 0 -1 7\nconnection 1 0 3\n",
                    CommandLineLimits, error);
  ASSERT_TRUE(graph) << error.Message;
  TGraphStore store;
  // The store starts with another graph, so the sizes checked below also show that BuildStore
  // replaces the old content and does not add to it.
  LoadHousePreset(store);
  BuildStore(*graph, store);
  // ASSERT stops the test here, because the next line indexes into the vector.
  ASSERT_EQ(store.Points.size(), 2u);
  // Twelve characters go in and ten arrive: "0123456789ab" loses its "ab".
  EXPECT_EQ(store.Points[0].Name, "0123456789");
  ASSERT_EQ(store.Connections.size(), 2u);
  EXPECT_EQ(store.Connections[0].FromPoint, 0);
  EXPECT_EQ(store.Connections[0].ToPoint, -1);  // -1: the end stays unset
  EXPECT_EQ(store.Connections[0].Length, 7);
  EXPECT_EQ(store.Connections[1].FromPoint, 1);
  EXPECT_EQ(store.Connections[1].ToPoint, 0);
}

// A name never reaches the terminal or a line of output with a control character in it.
TEST(GraphText, ControlCharactersInNamesAreReplaced) {
  TFileError error;
  const std::optional<TGraphFile> graph =
      ReadGraphText("point a\x1b[2Jb\npoint c\rd\tz\r\nconnection 0 1\n", CommandLineLimits, error);
  ASSERT_TRUE(graph) << error.Text();
  // The escape character becomes U+FFFD, the bytes EF BF BD, while a carriage return inside the
  // line and a tab each become a blank. The carriage return before the line feed belongs to the
  // line end and leaves nothing in the name.
  EXPECT_EQ(graph->PointNames, (std::vector<std::string>{"a\xef\xbf\xbd[2Jb", "c d z"}));
}

TEST(GraphText, WritesEveryLengthAndRefusesALineBreakInAName) {
  // The empty second name must still give a line, "point " with its blank, or the indices of later
  // points would shift. A length of 1 is written out like the others.
  TGraphFile graph{{"a b", ""}, {{0, 1, 1}, {-1, -1, -7}}, {}, {}};
  TFileError error;
  EXPECT_EQ(WriteGraphText(graph, error),
            "point a b\npoint \nconnection 0 1 1\nconnection -1 -1 -7\n");
  graph.PointNames[1] = "x\ry";
  // A refusal gives no text at all, not the lines up to the bad name. A carriage return alone is
  // enough to count as a line break, and the message counts points from 0.
  EXPECT_EQ(WriteGraphText(graph, error), std::nullopt);
  EXPECT_EQ(error.Message,
            "the name of point 1 holds a line break, which the graph text cannot keep");
}

}  // namespace
}  // namespace kantenfuchs
