// A graph saved in either format and opened again is the same store, built through the
// window's own operations.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "graph_file_io.h"
#include "store_equality.h"
#include "store_file.h"

namespace kantenfuchs {
namespace {

struct RoundTripCase {
  const char* label;
  std::function<void(TGraphStore&)> build;  // through the window's operations only
  std::vector<TPointPosition> positions;
  bool graphMlKeepsIt;  // false: GraphML refuses the graph (an unset end)
};
void PrintTo(const RoundTripCase& c, std::ostream* os) {
  *os << c.label;
}

// The window reaches p <=> p in two saves: one end out of range keeps the end it has.
void SelfLoop(TGraphStore& store, std::int32_t index, std::int32_t point, std::int32_t length) {
  UpdateConnection(store, index, point, 99, length);
  UpdateConnection(store, index, 99, point, length);
}

const RoundTripCase RoundTripCases[] = {
    {"HousePreset", LoadHousePreset, {}, true},
    {"ParallelConnections",
     [](TGraphStore& s) {
       ResetGraph(s, 3, 4);
       UpdateConnection(s, 0, 0, 1, 2);
       UpdateConnection(s, 1, 1, 0, 3);
       UpdateConnection(s, 2, 0, 1, 2);
       UpdateConnection(s, 3, 2, 1, 5);
     },
     {},
     true},
    {"UnsetEnds",
     [](TGraphStore& s) {
       ResetGraph(s, 3, 4);
       UpdateConnection(s, 1, 2, 7, 4);    // 2 <=> -1
       UpdateConnection(s, 2, -5, 0, -3);  // -1 <=> 0
       UpdateConnection(s, 3, 7, 8, 9);    // -1 <=> -1 with length 9
     },
     {},
     false},
    {"EqualEnds",
     [](TGraphStore& s) {
       ResetGraph(s, 3, 2);
       SelfLoop(s, 0, 2, 6);
       UpdateConnection(s, 1, 0, 2, 1);
     },
     {},
     true},
    {"EmptyAndLongNamesWithUmlauts",
     [](TGraphStore& s) {
       ResetGraph(s, 4, 3);
       SetPointName(s, 0, "");
       SetPointName(s, 1, "Größenwahnsinnig");  // cut to ten characters
       SetPointName(s, 2, " a, \"b\" <&> ");
       SetPointName(s, 3, "ÄÖÜäöüß€ .");  // a tab would come back as a blank
       UpdateConnection(s, 0, 0, 1, 1);
       UpdateConnection(s, 1, 2, 3, 1);
       UpdateConnection(s, 2, 3, 0, 1);
     },
     {},
     true},
    {"ExtremeLengths",
     [](TGraphStore& s) {
       ResetGraph(s, 2, 5);
       UpdateConnection(s, 0, 0, 1, INT32_MIN);
       UpdateConnection(s, 1, 1, 0, INT32_MAX);
       UpdateConnection(s, 2, 0, 1, 0);
       UpdateConnection(s, 3, 1, 0, -42);
       UpdateConnection(s, 4, 0, 1, 1);
     },
     {},
     true},
    {"Positions",
     [](TGraphStore& s) {
       ResetGraph(s, 3, 3);
       UpdateConnection(s, 0, 0, 1, 1);
       UpdateConnection(s, 1, 1, 2, 1);
       UpdateConnection(s, 2, 2, 0, 1);
     },
     {{0, 0}, {-12.5, 1e-7}, {0.1, 123456.789}},
     true},
    {"TenPointsHundredConnections",
     [](TGraphStore& s) {
       ResetGraph(s, 10, 100);
       for (std::int32_t i = 0; i < 100; ++i) UpdateConnection(s, i, i % 10, (i * 7 + 3) % 10, i);
     },
     {},
     true},
};

class RoundTripTest : public ::testing::TestWithParam<std::tuple<RoundTripCase, TGraphFormat>> {};

TEST_P(RoundTripTest, OpensTheStoreThatWasSaved) {
  const auto& [c, format] = GetParam();
  TGraphStore saved;
  c.build(saved);
  TFileError error;
  const std::optional<std::string> text =
      WriteGraph(GraphFileFromStore(saved, c.positions), format, error);
  if (format == TGraphFormat::GraphMl && !c.graphMlKeepsIt) {
    EXPECT_EQ(text, std::nullopt);
    return;
  }
  ASSERT_TRUE(text) << error.Text();

  const std::optional<TGraphFile> opened = ReadGraphFromText(*text, "saved", WindowLimits, error);
  ASSERT_TRUE(opened) << error.Text() << "\n" << *text;
  TGraphStore store;
  LoadHousePreset(store);  // whatever the window held before
  BuildStore(*opened, store);
  ExpectSameGraph(store, saved);
  if (format == TGraphFormat::GraphMl) {
    EXPECT_EQ(opened->Positions, c.positions);
  }
}

// A place that is no finite number has no GraphML spelling that every reader of a double
// takes: no places are written at all, and the graph keeps the automatic layout. Either
// coordinate may be the one that is no number.
TEST(RoundTrip, PlacesThatAreNoNumbersAreNotWritten) {
  std::vector<TPointPosition> badPlaces;
  for (const double bad :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity()}) {
    badPlaces.push_back({bad, 0.25});
    badPlaces.push_back({0.25, bad});
  }
  for (const TPointPosition& badPlace : badPlaces) {
    SCOPED_TRACE(std::to_string(badPlace.X) + ", " + std::to_string(badPlace.Y));
    const TGraphFile graph{{"a", "b"}, {{0, 1, 1}}, {{0.5, 0.5}, badPlace}, {}};
    TFileError error;
    const std::optional<std::string> text = WriteGraph(graph, TGraphFormat::GraphMl, error);
    ASSERT_TRUE(text) << error.Text();
    EXPECT_EQ(text->find("attr.name=\"x\""), std::string::npos) << *text;
    EXPECT_EQ(text->find("<data key=\"y\""), std::string::npos) << *text;
    const std::optional<TGraphFile> opened = ReadGraphFromText(*text, "saved", WindowLimits, error);
    ASSERT_TRUE(opened) << error.Text();
    EXPECT_TRUE(opened->Positions.empty());
  }
}

// The window's places beside the square of a wide picture come back as they are, marked
// in the file; places within the square are written as before, without the mark, and
// another program's places carry none.
TEST(RoundTrip, PlacesBesideTheSquareAreMarked) {
  struct TCase {
    const char* label;
    std::vector<TPointPosition> positions;
    bool inSquare;
    bool marked;
  };
  const std::vector<TCase> cases{
      {"within the square", {{0, 0}, {1, 1}}, true, false},
      {"left of the square", {{-0.4, 0.5}, {0.5, 0.5}}, true, true},
      {"below the square", {{0.5, 0.5}, {0.5, 1.25}}, true, true},
      {"another program's pixels", {{-40, 10}, {300, 10}}, false, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.label);
    TGraphFile graph{{"a", "b"}, {{0, 1, 1}}, c.positions, {}};
    graph.PositionsInSquare = c.inSquare;
    TFileError error;
    const std::optional<std::string> text = WriteGraph(graph, TGraphFormat::GraphMl, error);
    ASSERT_TRUE(text) << error.Text();
    EXPECT_EQ(text->find("<data key=\"places\">square</data>") != std::string::npos, c.marked)
        << *text;
    const std::optional<TGraphFile> opened = ReadGraphFromText(*text, "saved", WindowLimits, error);
    ASSERT_TRUE(opened) << error.Text();
    EXPECT_EQ(opened->Positions, c.positions);
    EXPECT_EQ(opened->PositionsInSquare, c.marked);
  }
}

INSTANTIATE_TEST_SUITE_P(Graphs, RoundTripTest,
                         ::testing::Combine(::testing::ValuesIn(RoundTripCases),
                                            ::testing::Values(TGraphFormat::Text,
                                                              TGraphFormat::GraphMl)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).label) +
                                  (std::get<1>(info.param) == TGraphFormat::Text ? "_Text"
                                                                                 : "_GraphMl");
                         });

// An unset end cannot be written as GraphML; the error names the connection and the format
// that keeps it.
TEST(GraphMlWrite, RefusesAnUnsetEndNamingTheConnection) {
  TGraphStore store;
  ResetGraph(store, 2, 3);
  UpdateConnection(store, 0, 0, 1, 1);
  UpdateConnection(store, 2, 1, 0, 1);
  TFileError error;
  EXPECT_EQ(WriteGraph(GraphFileFromStore(store), TGraphFormat::GraphMl, error), std::nullopt);
  EXPECT_EQ(error.Message,
            "connection 1 has an unset end, which GraphML cannot express; save the graph as "
            "graph text (.kfg), which keeps it");
}

// XML cannot keep control characters but tab and line feed (a carriage return would come
// back as a line feed), nor U+FFFE and U+FFFF: such a name or title is refused, not
// changed on its way.
TEST(GraphMlWrite, RefusesCharactersXmlCannotKeep) {
  struct Case {
    const char* label;
    std::string title;
    std::string name;
    std::string error;  // "" when the graph is written
  };
  const Case cases[] = {
      {"tab and line feed", "", "a\tb\nc", ""},
      {"carriage return", "", "a\rb",
       "the name of point 1 holds a control character, which GraphML cannot keep"},
      {"carriage return line feed", "", "a\r\n",
       "the name of point 1 holds a control character, which GraphML cannot keep"},
      {"escape", "", "\x1b[0m",
       "the name of point 1 holds a control character, which GraphML cannot keep"},
      {"U+FFFE", "", "\xef\xbf\xbe",
       "the name of point 1 holds a control character, which GraphML cannot keep"},
      {"carriage return in the title", "Haus\r", "b",
       "the title holds a control character, which GraphML cannot keep"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const TGraphFile graph{{"a", c.name}, {{0, 1, 1}}, {}, c.title};
    TFileError error;
    const std::optional<std::string> text = WriteGraph(graph, TGraphFormat::GraphMl, error);
    EXPECT_EQ(text.has_value(), c.error.empty());
    if (!text) {
      EXPECT_EQ(error.Message, c.error);
    }
  }
}

// Keys, ids and data as the written GraphML holds them.
TEST(GraphMlWrite, WritesKeysNodesAndEdgesInIndexOrder) {
  const TGraphFile graph{{"a", "b"}, {{1, 0, 5}, {1, 1, -2}}, {{1, 2}, {3, 4.5}}, {}};
  TFileError error;
  const std::optional<std::string> text = WriteGraph(graph, TGraphFormat::GraphMl, error);
  ASSERT_TRUE(text) << error.Message;
  for (const char* part : {
           R"(<key id="name" for="node" attr.name="name" attr.type="string" />)",
           R"(<key id="x" for="node" attr.name="x" attr.type="double" />)",
           R"(<key id="y" for="node" attr.name="y" attr.type="double" />)",
           R"(<key id="length" for="edge" attr.name="length" attr.type="int" />)",
           R"(<graph id="G" edgedefault="undirected">)",
           "<node id=\"n0\">\n      <data key=\"name\">a</data>\n      <data key=\"x\">1</data>\n"
           "      <data key=\"y\">2</data>\n    </node>",
           "<edge id=\"e0\" source=\"n1\" target=\"n0\">\n      <data key=\"length\">5</data>",
           "<edge id=\"e1\" source=\"n1\" target=\"n1\">\n      <data key=\"length\">-2</data>",
       }) {
    EXPECT_NE(text->find(part), std::string::npos) << part << "\nin\n" << *text;
  }
  EXPECT_TRUE(text->starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<graphml"));
  const std::optional<std::string> unpositioned =
      WriteGraph({{"a"}, {}, {}, {}}, TGraphFormat::GraphMl, error);
  ASSERT_TRUE(unpositioned);
  EXPECT_EQ(unpositioned->find("attr.name=\"x\""), std::string::npos);
}

}  // namespace
}  // namespace kantenfuchs
