// The example graphs that ship with the program: each opens within the window's limits,
// carries its title, and has the walks that are known of it independently.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "facts/graph_facts.h"
#include "graph_file_io.h"
#include "search/memory_outputs.h"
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
  TReasonKind edgeReason;  // why there are as many walks through every connection
  TReasonKind pointReason; // why there are as many walks through every point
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
  const std::string edgeWalks = Count(store, TSolveMethod::AllEdges);
  const std::string pointWalks = Count(store, TSolveMethod::AllPoints);
  EXPECT_EQ(edgeWalks, c.edgeWalks);
  EXPECT_EQ(pointWalks, c.pointWalks);
  // Each example shows its reason: the one that the outcome calls for.
  EXPECT_EQ(Explain(store, TSolveMethod::AllEdges, {edgeWalks != "0", true}).Kind, c.edgeReason);
  EXPECT_EQ(Explain(store, TSolveMethod::AllPoints, {pointWalks != "0", true}).Kind,
            c.pointReason);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ExampleTest,
    ::testing::Values(
        // Four land masses of odd degree: Euler's answer, no walk over every bridge once.
        ExampleCase{"koenigsberg.graphml", "Königsberger Brücken", 4, 7, "0", "32",
                    TReasonKind::ManyOddPoints, TReasonKind::WalksFound},
        // 264 Euler circuits (counted with their direction), each read from each of its ten
        // connections; every order of the five points is a walk: 5! = 120.
        ExampleCase{"k5.graphml", "Vollständiger Graph K5", 5, 10, "2640", "120",
                    TReasonKind::NoOddPoint, TReasonKind::WalksFound},
        // Ten points of degree three: no edge walk; 120 Hamilton paths, each both ways.
        ExampleCase{"petersen.graphml", "Petersen-Graph", 10, 15, "0", "240",
                    TReasonKind::ManyOddPoints, TReasonKind::WalksFound},
        // Eight points of degree three: no edge walk; 144 Hamilton paths with direction.
        ExampleCase{"wuerfel.graphml", "Würfel", 8, 12, "0", "144", TReasonKind::ManyOddPoints,
                    TReasonKind::WalksFound},
        // K4 without one connection: 6 walks from each of the two odd points (by hand).
        ExampleCase{"raute.graphml", "Raute (zwei ungerade Punkte)", 4, 5, "12", "12",
                    TReasonKind::TwoOddPoints, TReasonKind::WalksFound},
        ExampleCase{"haus.graphml", "Haus vom Nikolaus", 5, 8, "88", "36",
                    TReasonKind::TwoOddPoints, TReasonKind::WalksFound},
        // Three triangles on one point: every point has even degree, so the closed walks
        // are 3! orders of the triangles times 2^3 directions from the middle (48), and 16
        // from each of the six other points (8 when its first stroke goes to the middle, 8
        // when it goes round its triangle first): 144. Without the middle the rest falls
        // into three parts, and a walk through every point passes the middle only once.
        ExampleCase{"windmuehle.graphml", "Windmühle (drei Dreiecke an einem Punkt)", 7, 9,
                    "144", "0", TReasonKind::NoOddPoint, TReasonKind::SplittingPoint}),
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
  EXPECT_EQ(files, 7u);
}

/// The places of example `file`, which must have them.
std::vector<TPointPosition> PlacesOf(const char* file) {
  TFileError error;
  const std::optional<TGraphFile> graph =
      ReadGraphFile(std::filesystem::path(KANTENFUCHS_EXAMPLES_DIR) / file, WindowLimits, error);
  EXPECT_TRUE(graph) << error.Text();
  if (!graph) return {};
  EXPECT_EQ(graph->Positions.size(), graph->PointNames.size()) << file;
  for (const TPointPosition& p : graph->Positions) {
    EXPECT_TRUE(p.X >= 0 && p.X <= 1 && p.Y >= 0 && p.Y <= 1) << file;
  }
  return graph->Positions;
}

double Distance(TPointPosition a, TPointPosition b) {
  return std::hypot(a.X - b.X, a.Y - b.Y);
}

/// Whether points `first` to `first + 4` form a regular pentagon, a corner at the top.
void ExpectRegularPentagon(const std::vector<TPointPosition>& places, std::size_t first) {
  ASSERT_GE(places.size(), first + 5);
  TPointPosition middle;
  for (std::size_t i = first; i < first + 5; ++i) {
    middle.X += places[i].X / 5;
    middle.Y += places[i].Y / 5;
  }
  const double radius = Distance(places[first], middle);
  const double side = Distance(places[first], places[first + 1]);
  // The places are written to four decimals: rounding moves a distance by less than this,
  // a wrong digit in the fourth decimal by more.
  constexpr double Rounding = 3e-4;
  for (std::size_t i = first; i < first + 5; ++i) {
    EXPECT_NEAR(Distance(places[i], middle), radius, Rounding) << i;
    EXPECT_NEAR(Distance(places[i], places[first + (i - first + 1) % 5]), side, Rounding) << i;
  }
  EXPECT_NEAR(places[first].X, middle.X, Rounding);  // the first corner at the top
  EXPECT_LT(places[first].Y, middle.Y);
}

// The classics are drawn as every textbook draws them, not on a circle.
TEST(Examples, ClassicsHaveTheirTextbookShapes) {
  // K5 as a pentagon, its diagonals the star inside.
  ExpectRegularPentagon(PlacesOf("k5.graphml"), 0);
  // Petersen: an outer pentagon and an inner star of the same rotation, smaller.
  const std::vector<TPointPosition> petersen = PlacesOf("petersen.graphml");
  ExpectRegularPentagon(petersen, 0);
  ExpectRegularPentagon(petersen, 5);
  EXPECT_LT(Distance(petersen[5], petersen[6]), Distance(petersen[0], petersen[1]) / 1.5);
  // The cube in oblique view: every connection runs in one of three directions, four of
  // them in each, and the two faces are squares.
  const std::vector<TPointPosition> cube = PlacesOf("wuerfel.graphml");
  ASSERT_EQ(cube.size(), 8u);
  std::map<std::pair<long, long>, int> directions;
  for (std::size_t a = 0; a < 8; ++a) {
    for (const std::size_t bit : {1u, 2u, 4u}) {
      const std::size_t b = a ^ bit;
      if (b < a) continue;
      ++directions[{std::lround((cube[b].X - cube[a].X) * 1000),
                    std::lround((cube[b].Y - cube[a].Y) * 1000)}];
    }
  }
  EXPECT_EQ(directions.size(), 3u);
  for (const auto& [direction, count] : directions) EXPECT_EQ(count, 4);
  EXPECT_NEAR(Distance(cube[0], cube[1]), Distance(cube[0], cube[2]), 1e-3);
  // Königsberg as Euler drew it: the north bank above, the south bank below, the Kneiphof
  // between them, the Lomse east of all.
  const std::vector<TPointPosition> koenigsberg = PlacesOf("koenigsberg.graphml");
  ASSERT_EQ(koenigsberg.size(), 4u);
  const TPointPosition kneiphof = koenigsberg[0], north = koenigsberg[1], south = koenigsberg[2],
                       lomse = koenigsberg[3];
  EXPECT_LT(north.Y, kneiphof.Y);
  EXPECT_LT(kneiphof.Y, south.Y);
  for (const TPointPosition& other : {kneiphof, north, south}) EXPECT_GT(lomse.X, other.X);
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
