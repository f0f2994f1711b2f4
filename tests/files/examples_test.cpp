// The example graphs that ship with the program: each opens within the window's limits,
// carries its title, and has the walks that are known of it independently.
#include <gtest/gtest.h>

#include <filesystem>

#include "graph_file_io.h"
#include "memory_outputs.h"
#include "store_file.h"

namespace kantenfuchs {
namespace {

/// The count a solve of `store` by `method` shows.
std::string Count(TGraphStore& store, TSolveMethod method) {
  class TCountingView : public TResultView {
   public:
    explicit TCountingView(TSolveMethod method) : method_(method) {}
    TTextList& ListBox3() override { return lines_; }
    TTextList& ListBox4() override { return starts_; }
    TTextField& Edit6() override { return Count; }
    TTextField& Edit8() override { return field_; }
    TTextField& Edit9() override { return field_; }
    bool MethodSelected(TSolveMethod method) const override { return method == method_; }
    void ShowMessage(std::string_view text) override { Count.Text = text; }
    TMemoryField Count;

   private:
    TSolveMethod method_;
    TMemoryList lines_, starts_;
    TMemoryField field_;
  } view(method);
  RunSolve(store, view);
  return view.Count.Text;
}

struct ExampleCase {
  const char* file;
  const char* title;
  std::size_t points, connections;
  const char* edgeWalks;   // walks through every connection once
  const char* pointWalks;  // walks through every point once
};
void PrintTo(const ExampleCase& c, std::ostream* os) {
  *os << c.file;
}

class ExampleTest : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(ExampleTest, OpensWithItsKnownWalks) {
  const ExampleCase& c = GetParam();
  TFileError error;
  const std::optional<TGraphFile> file =
      ReadGraphFile(std::filesystem::path(KANTENFUCHS_EXAMPLES_DIR) / c.file, WindowLimits, error);
  ASSERT_TRUE(file) << error.Text();
  EXPECT_EQ(file->Title, c.title);
  TGraphStore store;
  BuildStore(*file, store);
  EXPECT_EQ(store.Points.size(), c.points);
  EXPECT_EQ(store.Connections.size(), c.connections);
  EXPECT_EQ(Count(store, TSolveMethod::AllEdges), c.edgeWalks);
  EXPECT_EQ(Count(store, TSolveMethod::AllPoints), c.pointWalks);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ExampleTest,
    ::testing::Values(
        // Four land masses of odd degree: Euler's answer, no walk over every bridge once.
        ExampleCase{"koenigsberg.graphml", "Königsberger Brücken", 4, 7, "0", "32"},
        // 264 Euler circuits (counted with their direction), each read from each of its ten
        // connections; every order of the five points is a walk: 5! = 120.
        ExampleCase{"k5.graphml", "Vollständiger Graph K5", 5, 10, "2640", "120"},
        // Ten points of degree three: no edge walk; 120 Hamilton paths, each both ways.
        ExampleCase{"petersen.graphml", "Petersen-Graph", 10, 15, "0", "240"},
        // Eight points of degree three: no edge walk; 144 Hamilton paths with direction.
        ExampleCase{"wuerfel.graphml", "Würfel", 8, 12, "0", "144"},
        // K4 without one connection: 6 walks from each of the two odd points (by hand).
        ExampleCase{"raute.graphml", "Raute (zwei ungerade Punkte)", 4, 5, "12", "12"},
        ExampleCase{"haus.graphml", "Haus vom Nikolaus", 5, 8, "88", "36"}),
    [](const auto& info) {
      std::string name = info.param.file;
      return name.substr(0, name.find('.'));
    });

// Every example in the folder is in the table above, so none ships untested.
TEST(Examples, EveryShippedExampleIsChecked) {
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(KANTENFUCHS_EXAMPLES_DIR)) {
    files += entry.path().extension() == ".graphml" ? 1 : 0;
  }
  EXPECT_EQ(files, 6u);
}

// A title is written to GraphML and read back.
TEST(Examples, TitleRoundTripsThroughGraphMl) {
  TGraphFile graph;
  graph.PointNames = {"a", "b"};
  graph.Connections = {{0, 1, 3}};
  graph.Title = "Brücke & <Fluss>";
  TFileError error;
  const std::optional<std::string> text = WriteGraph(graph, TGraphFormat::GraphMl, error);
  ASSERT_TRUE(text) << error.Text();
  const std::optional<TGraphFile> read = ReadGraphFromText(*text, "t", WindowLimits, error);
  ASSERT_TRUE(read) << error.Text();
  EXPECT_EQ(*read, graph);
}

}  // namespace
}  // namespace kantenfuchs
