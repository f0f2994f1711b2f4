// Which format a file is read in: its extension, else its content.
#include <gtest/gtest.h>

#include "graph_file_io.h"

namespace kantenfuchs {
namespace {

// One path and the format its extension alone must give. std::nullopt means that the path does not
// decide, as for "haus.xml" or a name without an extension.
struct PathCase {
  const char* label;
  std::string path;
  std::optional<TGraphFormat> format;
};
// gtest finds this overload through the type of the argument, so it has to stay in the namespace
// of PathCase; without it a failure shows the struct as raw bytes.
void PrintTo(const PathCase& c, std::ostream* os) {
  *os << c.label;
}

class FormatOfPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(FormatOfPathTest, NamesTheFormat) {
  EXPECT_EQ(FormatOfPath(GetParam().path), GetParam().format);
}

// The lambda turns each label into a test name, so labels must be unique here and hold no blanks
// or punctuation. Case does not matter in an extension, and ".graphml" counts as a name without
// one.
INSTANTIATE_TEST_SUITE_P(
    Paths, FormatOfPathTest,
    ::testing::Values(PathCase{"GraphMl", "/a/haus.graphml", TGraphFormat::GraphMl},
                      PathCase{"GraphMlUpperCase", "HAUS.GRAPHML", TGraphFormat::GraphMl},
                      PathCase{"GraphText", "haus.kfg", TGraphFormat::Text},
                      PathCase{"PlainText", "haus.txt", TGraphFormat::Text},
                      PathCase{"Xml", "haus.xml", std::nullopt},
                      PathCase{"NoExtension", "haus", std::nullopt},
                      PathCase{"OnlyTheExtension", ".graphml", std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

struct ContentCase {
  const char* label;
  std::string text;
  TGraphFormat format;
};
void PrintTo(const ContentCase& c, std::ostream* os) {
  *os << c.label;
}

class FormatOfContentTest : public ::testing::TestWithParam<ContentCase> {};

TEST_P(FormatOfContentTest, NamesTheFormat) {
  EXPECT_EQ(FormatOfContent(GetParam().text), GetParam().format);
}

// Blanks and a byte order mark do not hide a leading '<', which means GraphML. "# <graphml>" has
// its '<' too late and is graph text, as is an empty text.
INSTANTIATE_TEST_SUITE_P(
    Contents, FormatOfContentTest,
    ::testing::Values(ContentCase{"XmlDeclaration", "<?xml version=\"1.0\"?>",
                                  TGraphFormat::GraphMl},
                      ContentCase{"BlanksFirst", " \r\n\t<graphml/>", TGraphFormat::GraphMl},
                      ContentCase{"ByteOrderMark", "\xEF\xBB\xBF<graphml/>", TGraphFormat::GraphMl},
                      ContentCase{"PointLine", "point <a>\n", TGraphFormat::Text},
                      ContentCase{"Comment", "# <graphml>\n", TGraphFormat::Text},
                      ContentCase{"Empty", "", TGraphFormat::Text}),
    [](const auto& info) { return std::string(info.param.label); });

// A file named .txt holding GraphML is read as graph text: the extension decides.
TEST(FormatDetection, ExtensionBeforeContent) {
  TFileError error;
  EXPECT_FALSE(
      ReadGraph("<graphml/>", FormatOfPath("g.txt").value(), "g.txt", CommandLineLimits, error));
  EXPECT_EQ(error.Text(),
            "g.txt:1: not a graph file: expected 'point NAME' or 'connection FROM TO [LENGTH]'");
  // No format is passed here, so the content decides, and a document with an empty graph is read.
  EXPECT_TRUE(
      ReadGraphFromText("\xEF\xBB\xBF<graphml><graph/></graphml>", "-", CommandLineLimits, error));
}

}  // namespace
}  // namespace kantenfuchs
