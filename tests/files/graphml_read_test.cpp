// GraphML as other programs write it: keys found by attr.name, lengths as weights or
// doubles, names from labels or ids, defaults, directed edges and foreign elements.
#include <gtest/gtest.h>

#include "graph_file_printer.h"
#include "graphml.h"

namespace kantenfuchs {
namespace {

// One GraphML document and the graph it must give. There is no field for an expected error, so
// only documents that are read belong here; a refused one would fail at the ASSERT in the test
// body.
struct GraphMlCase {
  // Serves twice: PrintTo shows it in failures, and the lambda at the end of the list makes it the
  // test name. It must therefore be unique in this suite and hold no blanks or punctuation, which
  // gtest does not accept in a name.
  const char* label;
  // A std::string, because nearly every document is put together at run time from Head and further
  // literals. The member owns the joined text until its test runs; a const char* into that
  // temporary would dangle.
  std::string xml;
  // Filled by position: point names, connections, places, title. A connection is from, to, length,
  // with the ends as indices in node order counted from 0. So {{"a", "b"}, {{1, 0, 1}}, {}, {}} is
  // an edge from b to a with length 1, without places or a title. Members of TGraphFile beyond
  // these four keep their defaults, and a new member put between them would shift the values of
  // every case.
  TGraphFile expected;
};
// Prints the label alone, so that a failure does not start with a whole XML document. Like the
// other overloads it is found through the type of its argument and has to share the namespace of
// GraphMlCase.
void PrintTo(const GraphMlCase& c, std::ostream* os) {
  *os << c.label;
}

// Holds no state of its own. gtest makes a new fixture object for each case and hands over the
// document through GetParam(), so no case can depend on the order or the result of another.
class GraphMlReadTest : public ::testing::TestWithParam<GraphMlCase> {};

// Runs once for each entry of the list below, so a new kind of document needs only an entry there
// and no further code, as long as it is one that must be read.
TEST_P(GraphMlReadTest, ReadsTheGraph) {
  TFileError error;
  // Calls the GraphML reader directly, past the choice of format by path or content, so a failure
  // here points to the reading of GraphML itself. CommandLineLimits are the limits under which the
  // graph text tests read 1000 points and refuse 1001; the documents here have at most five nodes
  // and stay far below that.
  const std::optional<TGraphFile> graph = ReadGraphMl(GetParam().xml, CommandLineLimits, error);
  // Has to be an ASSERT: the next line dereferences the optional, which is undefined when it is
  // empty. The line and message of the error are printed because the label alone does not tell
  // where in the document the reader stopped.
  ASSERT_TRUE(graph) << error.Line << ": " << error.Message;
  // Compares with the == of TGraphFile, so an empty list in the expected graph is a demand as
  // well: no places means that none may be left over. The places are doubles compared without a
  // tolerance, which works because values such as 1.5, 0.25, 0.75 and 300 have exact binary forms;
  // a new case with 0.1 relies on the reader rounding it just as the compiler does. On a mismatch
  // the PrintTo of graph_file_printer.h lists points, connections and places of both graphs.
  EXPECT_EQ(*graph, GetParam().expected);
}

constexpr const char* Head =
    "<?xml version='1.0' encoding='utf-8'?>\n"
    "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n";

// A length is the edge's own data, else the key's default, else 1: with a default of 4, an edge
// without data gets 4 and one holding 6 gets 6. "length" beats "weight" even when it comes second,
// so 2 and 3 give 3. Whole numbers may be spelled as doubles: "5.0" is 5, "1e3" is 1000. Places
// are all or nothing: one missing, NaN or infinite coordinate empties the list for every node.
// Edges may precede their nodes, so ids are resolved late. In a title, &#xD;&#xA; becomes two
// blanks, one per character.
INSTANTIATE_TEST_SUITE_P(
    Documents, GraphMlReadTest,
    ::testing::Values(
        // As networkx writes a MultiGraph: keys d0, d1, edge ids as keys, lengths as long.
        GraphMlCase{
            "NetworkxKeysMatchedByAttrName",
            std::string(Head) +
                "<key id=\"d1\" for=\"edge\" attr.name=\"length\" attr.type=\"long\" />\n"
                "<key id=\"d0\" for=\"node\" attr.name=\"name\" attr.type=\"string\" />\n"
                "<graph edgedefault=\"undirected\">\n"
                "<node id=\"0\"><data key=\"d0\">Köln</data></node>\n"
                "<node id=\"1\"><data key=\"d0\">Bonn</data></node>\n"
                "<edge source=\"0\" target=\"1\" id=\"0\"><data key=\"d1\">29</data></edge>\n"
                "<edge source=\"0\" target=\"1\" id=\"1\"><data key=\"d1\">-3</data></edge>\n"
                "<edge source=\"1\" target=\"1\" id=\"0\"><data key=\"d1\">0</data></edge>\n"
                "</graph></graphml>\n",
            {{"Köln", "Bonn"}, {{0, 1, 29}, {0, 1, -3}, {1, 1, 0}}, {}, {}}},
        GraphMlCase{
            "WeightAndIntegralDoubles",
            std::string(Head) +
                "<key id=\"w\" for=\"edge\" attr.name=\"weight\" attr.type=\"double\"/>\n"
                "<graph edgedefault=\"undirected\">\n"
                "<node id=\"a\"/><node id=\"b\"/>\n"
                "<edge source=\"a\" target=\"b\"><data key=\"w\">5.0</data></edge>\n"
                "<edge source=\"b\" target=\"a\"><data key=\"w\">-2147483648.0</data></edge>\n"
                "<edge source=\"b\" target=\"a\"><data key=\"w\">1e3</data></edge>\n"
                "<edge source=\"b\" target=\"a\"><data key=\"w\">+7</data></edge>\n"
                "</graph></graphml>\n",
            {{"a", "b"}, {{0, 1, 5}, {1, 0, INT32_MIN}, {1, 0, 1000}, {1, 0, 7}}, {}, {}}},
        GraphMlCase{"LengthBeforeWeight",
                    std::string(Head) +
                        "<key id=\"w\" for=\"edge\" attr.name=\"weight\" attr.type=\"int\"/>\n"
                        "<key id=\"l\" for=\"all\" attr.name=\"length\" attr.type=\"int\"/>\n"
                        "<graph><node id=\"a\"/><node id=\"b\"/>\n"
                        "<edge source=\"a\" target=\"b\"><data key=\"w\">2</data>"
                        "<data key=\"l\">3</data></edge>\n"
                        "</graph></graphml>\n",
                    {{"a", "b"}, {{0, 1, 3}}, {}, {}}},
        GraphMlCase{
            "NameThenLabelThenId",
            std::string(Head) +
                "<key id=\"lab\" for=\"node\" attr.name=\"label\" attr.type=\"string\"/>\n"
                "<key id=\"nam\" for=\"node\" attr.name=\"name\" attr.type=\"string\"/>\n"
                "<graph edgedefault=\"undirected\">\n"
                "<node id=\"n0\"><data key=\"lab\">L0</data><data key=\"nam\">N0</data></node>\n"
                "<node id=\"n1\"><data key=\"lab\">L1</data></node>\n"
                "<node id=\"n2\"/>\n"
                "<node id=\"n3\"><data key=\"nam\"> </data></node>\n"
                "<node id=\"n4\"><data key=\"nam\"><![CDATA[<x&y>]]></data></node>\n"
                "</graph></graphml>\n",
            {{"N0", "L1", "n2", " ", "<x&y>"}, {}, {}, {}}},
        // A key without "for" is for every element: nodes take its name, edges its length.
        GraphMlCase{"KeysWithoutForApplyToEveryElement",
                    std::string(Head) +
                        "<key id=\"n\" attr.name=\"name\" attr.type=\"string\"/>\n"
                        "<key id=\"l\" attr.name=\"length\" attr.type=\"int\"/>\n"
                        "<graph><node id=\"a\"><data key=\"n\">Ost</data></node>"
                        "<node id=\"b\"/>\n"
                        "<edge source=\"a\" target=\"b\"><data key=\"l\">12</data></edge>\n"
                        "</graph></graphml>\n",
                    {{"Ost", "b"}, {{0, 1, 12}}, {}, {}}},
        // A name in several pieces of text: around a character reference and a comment, and
        // around a CDATA section.
        GraphMlCase{"NameInSeveralPiecesReadWhole",
                    std::string(Head) +
                        "<key id=\"d0\" for=\"node\" attr.name=\"name\" attr.type=\"string\"/>\n"
                        "<graph><node id=\"n0\"><data key=\"d0\">K&#xF6;<!-- umlaut -->ln</data>"
                        "</node>\n<node id=\"n1\"><data key=\"d0\">a<![CDATA[&]]>b</data></node>\n"
                        "</graph></graphml>\n",
                    {{"Köln", "a&b"}, {}, {}, {}}},
        GraphMlCase{"DefaultLengthFromTheKey",
                    std::string(Head) +
                        "<key id=\"d0\" for=\"edge\" attr.name=\"length\" attr.type=\"int\">"
                        "<default>4</default></key>\n"
                        "<graph edgedefault=\"undirected\"><node id=\"a\"/><node id=\"b\"/>\n"
                        "<edge source=\"a\" target=\"b\"/>\n"
                        "<edge source=\"a\" target=\"b\"><data key=\"d0\">6</data></edge>\n"
                        "</graph></graphml>\n",
                    {{"a", "b"}, {{0, 1, 4}, {0, 1, 6}}, {}, {}}},
        GraphMlCase{"LengthOneWithoutKey",
                    std::string(Head) +
                        "<graph edgedefault=\"directed\"><node id=\"a\"/><node id=\"b\"/>\n"
                        "<edge source=\"b\" target=\"a\" directed=\"true\"/>\n"
                        "</graph></graphml>\n",
                    {{"a", "b"}, {{1, 0, 1}}, {}, {}}},
        // yEd's graphics, foreign namespaces, a second graph, nested graphs and
        // hyperedges are not the program's business.
        GraphMlCase{"UnknownKeysAndElementsIgnored",
                    std::string(Head) +
                        "<key id=\"d6\" for=\"node\" yfiles.type=\"nodegraphics\"/>\n"
                        "<key id=\"c\" for=\"node\" attr.name=\"color\" attr.type=\"string\"/>\n"
                        "<key id=\"el\" for=\"edge\" attr.name=\"label\" attr.type=\"string\"/>\n"
                        "<desc>a test</desc>\n"
                        "<graph id=\"G\" edgedefault=\"undirected\">\n"
                        "<node id=\"a\"><data key=\"d6\"><y:ShapeNode><y:NodeLabel>yA</y:NodeLabel>"
                        "</y:ShapeNode></data><data key=\"c\">red</data>"
                        "<graph id=\"inner\"><node id=\"z\"/></graph></node>\n"
                        "<!-- a comment --><?pi data?>\n"
                        "<hyperedge><endpoint node=\"a\"/></hyperedge>\n"
                        "<node id=\"b\"><port name=\"p\"/></node>\n"
                        "<edge source=\"a\" target=\"b\"><data key=\"el\">x</data>"
                        "<data key=\"nokey\">y</data></edge>\n"
                        "</graph>\n<graph><node id=\"other\"/></graph></graphml>\n",
                    {{"a", "b"}, {{0, 1, 1}}, {}, {}}},
        GraphMlCase{"EdgesBeforeNodes",
                    std::string(Head) +
                        "<graph><edge source=\"b\" target=\"a\"/><node id=\"a\"/><node id=\"b\"/>"
                        "</graph></graphml>\n",
                    {{"a", "b"}, {{1, 0, 1}}, {}, {}}},
        GraphMlCase{"PrefixedElements",
                    "<g:graphml xmlns:g=\"http://graphml.graphdrawing.org/xmlns\">"
                    "<g:graph><g:node id=\"a\"/><g:node id=\"b\"/>"
                    "<g:edge source=\"a\" target=\"b\"/></g:graph></g:graphml>",
                    {{"a", "b"}, {{0, 1, 1}}, {}, {}}},
        GraphMlCase{"PositionsWhenEveryNodeHasThem",
                    std::string(Head) +
                        "<key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>\n"
                        "<key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"double\"/>\n"
                        "<graph><node id=\"a\"><data key=\"x\">1.5</data><data key=\"y\">-2</data>"
                        "</node><node id=\"b\"><data key=\"x\">0</data><data key=\"y\">3e2</data>"
                        "</node></graph></graphml>\n",
                    {{"a", "b"}, {}, {{1.5, -2}, {0, 300}}, {}}},
        // As yEd and hand-edited files have them: blanks, tabs and line breaks around the
        // number are no part of it.
        GraphMlCase{"PositionsWithBlanksAndLineBreaksAround",
                    std::string(Head) +
                        "<key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>\n"
                        "<key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"double\"/>\n"
                        "<graph><node id=\"a\"><data key=\"x\"> 0.25 </data>"
                        "<data key=\"y\">\n      0.75\n    </data></node>"
                        "<node id=\"b\"><data key=\"x\">\t1\r\n</data><data key=\"y\">0 </data>"
                        "</node></graph></graphml>\n",
                    {{"a", "b"}, {}, {{0.25, 0.75}, {1, 0}}, {}}},
        GraphMlCase{"NoPositionsWhenOneIsMissing",
                    std::string(Head) +
                        "<key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>\n"
                        "<key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"double\"/>\n"
                        "<graph><node id=\"a\"><data key=\"x\">1.5</data><data key=\"y\">-2</data>"
                        "</node><node id=\"b\"><data key=\"x\">0</data></node></graph></graphml>\n",
                    {{"a", "b"}, {}, {}, {}}},
        GraphMlCase{"NoPositionsWhenOneIsNotFinite",
                    std::string(Head) +
                        "<key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>\n"
                        "<key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"double\"/>\n"
                        "<graph><node id=\"a\"><data key=\"x\">1.5</data><data key=\"y\">NaN</data>"
                        "</node><node id=\"b\"><data key=\"x\">0</data><data key=\"y\">1</data>"
                        "</node></graph></graphml>\n",
                    {{"a", "b"}, {}, {}, {}}},
        GraphMlCase{"NoPositionsWhenOneIsInfinite",
                    std::string(Head) +
                        "<key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>\n"
                        "<key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"double\"/>\n"
                        "<graph><node id=\"a\"><data key=\"x\">-INF</data><data key=\"y\">2</data>"
                        "</node><node id=\"b\"><data key=\"x\">0</data><data key=\"y\">1</data>"
                        "</node></graph></graphml>\n",
                    {{"a", "b"}, {}, {}, {}}},
        GraphMlCase{"ControlCharactersInNamesReplaced",
                    std::string(Head) + "<key id=\"t\" for=\"graph\" attr.name=\"title\"/>"
                                        "<key id=\"n\" for=\"node\" attr.name=\"name\"/>"
                                        "<graph><data key=\"t\">Br&#xD;&#xA;cken</data>"
                                        "<node id=\"a\"><data key=\"n\">x&#10;y</data></node>"
                                        "<node id=\"b\"><data key=\"n\">&#x9;&#x85;z</data></node>"
                                        "</graph></graphml>\n",
                    {{"x y", " \xef\xbf\xbdz"}, {}, {}, "Br  cken"}},
        GraphMlCase{"IllFormedUtf8NameBecomesReplacement",
                    std::string(Head) + "<graph><node id=\"a\xff\"/></graph></graphml>\n",
                    {{"a\xef\xbf\xbd"}, {}, {}, {}}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace kantenfuchs
