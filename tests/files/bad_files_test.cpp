// Files that cannot be opened: each error names the file and the line and says what is
// wrong in one sentence, and the store stays as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "graph_file_io.h"
#include "store_equality.h"
#include "store_file.h"

namespace kantenfuchs {
namespace {

std::string Repeated(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line;
  return text;
}

/// A GraphML document with `body` inside its <graph> and `keys` before it.
std::string GraphMl(const std::string& body, const std::string& keys = "") {
  return "<?xml version=\"1.0\"?>\n<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n" +
         keys + "<graph edgedefault=\"undirected\">\n" + body + "</graph>\n</graphml>\n";
}

/// `count` nodes with the ids n0, n1, …, one a line.
std::string Nodes(int count) {
  std::string nodes;
  for (int i = 0; i < count; ++i) nodes += "<node id=\"n" + std::to_string(i) + "\"/>\n";
  return nodes;
}

const std::string LengthKey =
    "<key id=\"d1\" for=\"edge\" attr.name=\"length\" attr.type=\"int\"/>\n";
const std::string TwoNodes = "<node id=\"a\"/>\n<node id=\"b\"/>\n";

/// A GraphML document whose one edge, on line 7, has the length `value`.
std::string WithLength(const std::string& value) {
  return GraphMl(
      TwoNodes + "<edge source=\"a\" target=\"b\"><data key=\"d1\">" + value + "</data></edge>\n",
      LengthKey);
}

/// Limits that ask for at least one point and one connection.
constexpr TGraphFileLimits AtLeastOneOfEach{1, 10, 1, 100, 1 << 20};

struct BadFileCase {
  const char* label;
  std::string fileName;  // its extension chooses the format
  std::string content;
  TGraphFileLimits limits;
  std::string error;
};
void PrintTo(const BadFileCase& c, std::ostream* os) {
  *os << c.label;
}

class BadFileTest : public ::testing::TestWithParam<BadFileCase> {};

// The caller's part: only a graph that was read is built into the store.
TEST_P(BadFileTest, SaysWhatIsWrongAndLeavesTheStore) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("kantenfuchs-bad-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path path = dir / GetParam().fileName;
  std::ofstream(path, std::ios::binary) << GetParam().content;

  TGraphStore store;
  LoadHousePreset(store);
  TGraphStore before = store;
  TFileError error;
  const std::optional<TGraphFile> graph = ReadGraphFile(path, GetParam().limits, error);
  if (graph) BuildStore(*graph, store);
  EXPECT_FALSE(graph);
  EXPECT_EQ(error.Text(), path.string() + GetParam().error);
  ExpectSameGraph(store, before);
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadFileTest,
    ::testing::Values(
        BadFileCase{"TextNotAGraphFile", "g.kfg", "\x89PNG\r\n\x1a\n", WindowLimits,
                    ":1: not a graph file: expected 'point NAME' or 'connection FROM TO "
                    "[LENGTH]'"},
        BadFileCase{"TextBadLine", "g.kfg", "point a\n\npoint b\nconnect 0 1\n", WindowLimits,
                    ":4: expected 'point NAME' or 'connection FROM TO [LENGTH]'"},
        BadFileCase{"TextElevenPoints", "g.kfg", Repeated("point p\n", 11), WindowLimits,
                    ":11: more points than allowed (at most 10)"},
        BadFileCase{"TextThousandAndOnePoints", "g.txt", Repeated("point p\n", 1001),
                    CommandLineLimits, ":1001: more points than allowed (at most 1000)"},
        BadFileCase{"TextHundredAndOneConnections", "g.kfg",
                    "point a\npoint b\n" + Repeated("connection 0 1\n", 101), WindowLimits,
                    ":103: more connections than allowed (at most 100)"},
        BadFileCase{"TextEndNamesNoPoint", "g.kfg", "point a\npoint b\nconnection 0 2\n",
                    WindowLimits, ":3: the end 2 names no point"},
        BadFileCase{"TextEndMinusTwo", "g.kfg", "point a\npoint b\nconnection -2 1\n", WindowLimits,
                    ":3: the end -2 names no point"},
        BadFileCase{"TextEndBeyond32Bits", "g.kfg", "point a\nconnection 4294967296 0\n",
                    WindowLimits, ":2: the end 4294967296 names no point"},
        BadFileCase{"TextToEndBeyond32Bits", "g.kfg", "point a\nconnection 0 4294967296\n",
                    WindowLimits, ":2: the end 4294967296 names no point"},
        BadFileCase{"TextLengthBeyond32Bits", "g.kfg",
                    "point a\npoint b\nconnection 0 1 -2147483649\n", WindowLimits,
                    ":3: the length -2147483649 is beyond 32 bits"},
        BadFileCase{"TextLengthNotANumber", "g.kfg", "point a\npoint b\nconnection 0 1 1.0\n",
                    WindowLimits, ":3: FROM, TO and LENGTH must be decimal integers"},
        BadFileCase{"TextNoPointWhereOneIsNeeded", "g.kfg", "# nothing yet\n", AtLeastOneOfEach,
                    ": the graph has 0 points; it needs at least 1"},
        BadFileCase{"TextNoConnectionWhereOneIsNeeded", "g.kfg", "point a\n", AtLeastOneOfEach,
                    ": the graph has 0 connections; it needs at least 1"},
        BadFileCase{"BrokenXml", "g.graphml",
                    "<graphml>\n<graph>\n<node id=\"a\">\n</graph>\n</graphml>\n", WindowLimits,
                    ":4: broken XML: Start-end tags mismatch"},
        BadFileCase{"EmptyXml", "g.graphml", "", WindowLimits,
                    ":1: broken XML: No document element found"},
        BadFileCase{"XmlNotGraphMl", "g.graphml", "<?xml version=\"1.0\"?>\n\n<svg/>\n",
                    WindowLimits, ":3: not a graph file: the document is <svg>, not <graphml>"},
        BadFileCase{"GraphMlWithoutGraph", "g.graphml", "<graphml>\n<key id=\"k\"/>\n</graphml>",
                    WindowLimits, ":1: not a graph file: it holds no <graph>"},
        BadFileCase{"ElevenNodes", "g.graphml", GraphMl(Nodes(11)), WindowLimits,
                    ":14: more points than allowed (at most 10)"},
        BadFileCase{"HundredAndOneEdges", "g.graphml",
                    GraphMl(TwoNodes + Repeated("<edge source=\"a\" target=\"b\"/>\n", 101)),
                    WindowLimits, ":106: more connections than allowed (at most 100)"},
        BadFileCase{"NodeWithoutId", "g.graphml", GraphMl("<node id=\"a\"/>\n<node/>\n"),
                    WindowLimits, ":5: a node without an id"},
        BadFileCase{"TwoNodesWithOneId", "g.graphml",
                    GraphMl("<node id=\"a\"/>\n<node id=\"a\"/>\n"), WindowLimits,
                    ":5: a second node with the id 'a'"},
        BadFileCase{"EdgeEndNamesNoNode", "g.graphml",
                    GraphMl(TwoNodes + "<edge source=\"a\" target=\"c\"/>\n"), WindowLimits,
                    ":6: the edge's end 'c' names no point"},
        BadFileCase{"LengthWithFraction", "g.graphml",
                    GraphMl(TwoNodes + "<edge source=\"a\" target=\"b\">\n"
                                       "  <data key=\"d1\">5.5</data>\n</edge>\n",
                            LengthKey),
                    WindowLimits, ":8: the length '5.5' is not a whole number"},
        BadFileCase{"LengthBeyond32Bits", "g.graphml",
                    GraphMl(TwoNodes + "<edge source=\"a\" target=\"b\">\n"
                                       "  <data key=\"d1\"> 2147483648 </data>\n</edge>\n",
                            LengthKey),
                    WindowLimits, ":8: the length '2147483648' is beyond 32 bits"},
        BadFileCase{"LengthBelow32Bits", "g.graphml", WithLength("-2147483649"), WindowLimits,
                    ":7: the length '-2147483649' is beyond 32 bits"},
        BadFileCase{"DoubleLengthBeyond32Bits", "g.graphml",
                    GraphMl(TwoNodes + "<edge source=\"a\" target=\"b\">\n"
                                       "  <data key=\"d1\">-1e300</data>\n</edge>\n",
                            LengthKey),
                    WindowLimits, ":8: the length '-1e300' is beyond 32 bits"},
        BadFileCase{"LengthNotANumber", "g.graphml",
                    GraphMl(TwoNodes + "<edge source=\"a\" target=\"b\">\n"
                                       "  <data key=\"d1\">five</data>\n</edge>\n",
                            LengthKey),
                    WindowLimits, ":8: the length 'five' is not a number"},
        BadFileCase{"LengthBeyondADouble", "g.graphml", WithLength("1e400"), WindowLimits,
                    ":7: the length '1e400' is beyond 32 bits"},
        BadFileCase{"LengthTooSmallForADouble", "g.graphml", WithLength("-0.1e-400"), WindowLimits,
                    ":7: the length '-0.1e-400' is not a whole number"},
        // Too small for a double though its whole part is not 0: the exponent says so.
        BadFileCase{"LengthWithAWholePartTooSmallForADouble", "g.graphml", WithLength("5e-400"),
                    WindowLimits, ":7: the length '5e-400' is not a whole number"},
        BadFileCase{"LengthNotFinite", "g.graphml", WithLength("inf"), WindowLimits,
                    ":7: the length 'inf' is not a whole number"},
        BadFileCase{"LongValueShownCut", "g.graphml", WithLength(std::string(30, 'x') + "\n"),
                    WindowLimits, ":7: the length 'xxxxxxxxxxxxxxxxxxxx…' is not a number"},
        BadFileCase{"LengthPlusMinus", "g.graphml", WithLength("+-5"), WindowLimits,
                    ":7: the length '+-5' is not a number"},
        BadFileCase{"BadDefaultLength", "g.graphml",
                    GraphMl(TwoNodes + "<edge source=\"a\" target=\"b\"/>\n",
                            "<key id=\"d1\" for=\"edge\" attr.name=\"length\">\n"
                            "  <default>1.25</default>\n</key>\n"),
                    WindowLimits, ":4: the length '1.25' is not a whole number"},
        BadFileCase{"GraphMlNoConnectionWhereOneIsNeeded", "g.graphml", GraphMl(TwoNodes), AtLeastOneOfEach,
                    ": the graph has 0 connections; it needs at least 1"},
        // Elements that carry nothing would take many times the file in memory: refused,
        // however the lines run, before they are held.
        BadFileCase{"ManyEmptyElements", "g.graphml", GraphMl(Repeated("<a/>", 200000)),
                    CommandLineLimits,
                    ": not a graph file: it holds far more XML elements than any graph file"},
        BadFileCase{"ManyEmptyElementsOnLines", "g.graphml", GraphMl(Repeated("<a/>\n", 50000)),
                    WindowLimits,
                    ": not a graph file: it holds far more XML elements than any graph file"},
        BadFileCase{"DeepElements", "g.graphml", GraphMl(Repeated("<a>", 100000)), WindowLimits,
                    ": not a graph file: it holds far more XML elements than any graph file"}),
    [](const auto& info) { return std::string(info.param.label); });

// A file that cannot be read says why, with the system's words and no line, at once: a
// pipe without a writer must not keep the reader waiting, nor a device that never ends.
TEST(BadFile, UnreadableFilesSayWhy) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("kantenfuchs-unreadable-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  ASSERT_EQ(::mkfifo((dir / "pipe.kfg").c_str(), 0600), 0);
  // Larger than the window reads, as a file without content takes no time to make.
  std::filesystem::resize_file((std::ofstream(dir / "large.kfg"), dir / "large.kfg"),
                               WindowLimits.MaxFileBytes + 1);
  std::filesystem::resize_file((std::ofstream(dir / "fits.kfg"), dir / "fits.kfg"),
                               WindowLimits.MaxFileBytes);
  const struct {
    std::filesystem::path Path;
    std::string Reason;  ///< what follows the file's name
  } cases[] = {
      {"/nonexistent/g.kfg", ": cannot open file: No such file or directory"},
      {"/", ": cannot read file: Is a directory"},
      {"/dev/zero", ": cannot read file: it is no regular file, but a pipe or a device"},
      {dir / "pipe.kfg", ": cannot read file: it is no regular file, but a pipe or a device"},
      {dir / "large.kfg", ": cannot read file: it is larger than any graph file (1 MiB)"},
      // A file of the largest size is read: its content is what is wrong.
      {dir / "fits.kfg",
       ":1: not a graph file: expected 'point NAME' or 'connection FROM TO [LENGTH]'"},
  };
  for (const auto& c : cases) {
    TFileError error;
    EXPECT_FALSE(ReadGraphFile(c.Path, WindowLimits, error));
    EXPECT_EQ(error.Text(), c.Path.string() + c.Reason);
  }
  std::filesystem::remove_all(dir);
}

// The memory bound leaves room for the densest real graph files: networkx without blanks,
// every node and edge with a few values of its own (small elements, about 8 times the file
// in memory), and the same with line breaks.
TEST(BadFile, DenseRealGraphFilesAreRead) {
  std::string values;
  for (int key = 2; key < 7; ++key) values += "<data key=\"d" + std::to_string(key) + "\">1</data>";
  for (const char* separator : {"", "\n"}) {
    std::string body;
    for (int i = 0; i < 1000; ++i) {
      body += "<node id=\"" + std::to_string(i) + "\">" + values + "</node>" + separator;
    }
    for (int i = 0; i < 1000; ++i) {
      body += "<edge source=\"" + std::to_string(i) + "\" target=\"" +
              std::to_string((i * 7 + 1) % 1000) + "\"><data key=\"d1\">" + std::to_string(i) +
              "</data>" + values + "</edge>" + separator;
    }
    TFileError error;
    const auto graph =
        ReadGraphFromText(GraphMl(body, LengthKey), "dense", CommandLineLimits, error);
    ASSERT_TRUE(graph) << error.Text();
    EXPECT_EQ(graph->PointNames.size(), 1000u);
    EXPECT_EQ(graph->Connections.back().Length, 999);
  }
}

// Text from a stream or in memory is held to the same size as a file.
TEST(BadFile, LargeTextIsRefused) {
  TFileError error;
  const std::string text(WindowLimits.MaxFileBytes + 1, '\n');
  EXPECT_FALSE(ReadGraphFromText(text, "<stdin>", WindowLimits, error));
  EXPECT_EQ(error.Text(), "<stdin>: cannot read file: it is larger than any graph file (1 MiB)");

  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  const auto previous = std::signal(SIGPIPE, SIG_IGN);  // the writer learns of the end by EPIPE
  std::thread writer([&] {
    // More than the limit; the reader stops one byte past it and closes its end.
    const std::string chunk(1 << 16, 'y');
    for (std::size_t sent = 0; sent <= 2 * WindowLimits.MaxFileBytes; sent += chunk.size()) {
      if (::write(pipeEnds[1], chunk.data(), chunk.size()) < 0) break;
    }
    ::close(pipeEnds[1]);
  });
  std::string read;
  EXPECT_FALSE(ReadStream(pipeEnds[0], "<stdin>", WindowLimits, read, error));
  ::close(pipeEnds[0]);
  writer.join();
  std::signal(SIGPIPE, previous);
  EXPECT_EQ(error.Text(), "<stdin>: cannot read file: it is larger than any graph file (1 MiB)");
  EXPECT_EQ(read.size(), WindowLimits.MaxFileBytes + 1);
}

}  // namespace
}  // namespace kantenfuchs
