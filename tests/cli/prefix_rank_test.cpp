// kantenfuchs-solve --prefix and --rank: the walks that begin with given steps and the line
// of a walk, held against the program's own full listing, in every output, with the
// errors of steps that break the rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "solver_run.h"

namespace kantenfuchs {
namespace {

/// A solution line's number and the points of its route text.
struct TListedLine {
  std::string Number;
  std::vector<std::string> Points;
};

TListedLine Parse(const std::string& line) {
  TListedLine listed;
  const std::size_t colon = line.find(": Start");
  listed.Number = line.substr(0, colon);
  std::string rest = line.substr(colon + std::string(": Start").size());
  while (!rest.empty()) {
    rest.erase(0, 2);  // "=>"
    const std::size_t next = rest.find("=>");
    listed.Points.push_back(rest.substr(0, next));
    rest = next == std::string::npos ? "" : rest.substr(next);
  }
  return listed;
}

/// The solution lines of `out`, without the summary after them.
std::vector<TListedLine> ListedLines(const std::string& out) {
  std::vector<TListedLine> lines;
  for (const std::string& line : SplitLines(out)) {
    if (line.find(": Start") != std::string::npos && !line.starts_with("Kürzester")) {
      lines.push_back(Parse(line));
    }
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& points, const std::string& separator) {
  std::string text;
  for (const std::string& p : points) text += (text.empty() ? "" : separator) + p;
  return text;
}

/// A random graph text of 2 to 6 points named by their numbers, with parallel connections.
std::string RandomGraph(std::mt19937& random, int& points) {
  points = static_cast<int>(2 + random() % 5);
  std::string text;
  for (int p = 0; p < points; ++p) text += "point " + std::to_string(p) + "\n";
  const int connections = static_cast<int>(1 + random() % 8);
  for (int c = 0; c < connections; ++c) {
    const int a = static_cast<int>(random() % static_cast<unsigned>(points));
    const int b = static_cast<int>((a + 1 + random() % static_cast<unsigned>(points - 1)) %
                                   static_cast<unsigned>(points));
    text += "connection " + std::to_string(a) + " " + std::to_string(b) + " " +
            std::to_string(random() % 4) + "\n";
  }
  return text;
}

// On random graphs, for each method: the walks kept by --prefix are those of the full
// listing whose points begin so, in the listing's order, numbered from 0, and the summary
// counts them; --rank of a walk's line text gives the first line with that text.
TEST(CliPrefix, CountsAndLinesFollowTheFullListingOnRandomGraphs) {
  std::mt19937 random(909);
  int compared = 0;
  for (int round = 0; round < 10; ++round) {
    int points = 0;
    const std::string graph = RandomGraph(random, points);
    const std::string ends = " --from 0 --to " + std::to_string(points - 1);
    for (const std::string method : {"edges", "points", "shortest"}) {
      const std::string options = "--method " + method + (method == "shortest" ? ends : "");
      SCOPED_TRACE(graph + options);
      const std::vector<TListedLine> all = ListedLines(RunSolver(options + " -", graph).out);
      // Beginnings: those of listed walks, and steps to random points, most leaving none.
      std::vector<std::vector<std::string>> beginnings;
      for (int i = 0; i < 3 && !all.empty(); ++i) {
        const TListedLine& line = all[random() % all.size()];
        const std::size_t length = 1 + random() % line.Points.size();
        beginnings.emplace_back(line.Points.begin(),
                                line.Points.begin() + static_cast<std::ptrdiff_t>(length));
      }
      beginnings.push_back({method == "shortest" ? "0" : std::to_string(random() % points)});
      for (const std::vector<std::string>& beginning : beginnings) {
        SCOPED_TRACE("--prefix " + Joined(beginning, ","));
        const TRun run = RunSolver(options + " --prefix " + Joined(beginning, ",") + " -", graph);
        if (run.status == 1) {
          // A step to a point that no free connection leads to breaks the rules.
          EXPECT_TRUE(run.err.starts_with("Schritt ")) << run.err;
          EXPECT_EQ(run.out, "");
          continue;
        }
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<std::string> expected;
        for (const TListedLine& line : all) {
          if (line.Points.size() >= beginning.size() &&
              std::equal(beginning.begin(), beginning.end(), line.Points.begin())) {
            expected.push_back(std::to_string(expected.size()) + ": Start=>" +
                               Joined(line.Points, "=>"));
          }
        }
        std::vector<std::string> kept;
        for (const TListedLine& line : ListedLines(run.out)) {
          kept.push_back(line.Number + ": Start=>" + Joined(line.Points, "=>"));
        }
        EXPECT_EQ(kept, expected);
        EXPECT_NE(run.out.find("Möglichkeiten: " + std::to_string(expected.size()) + "\n"),
                  std::string::npos);
        compared += expected.empty() ? 0 : 1;
      }
      // Each walk's line text gives the number of the first line that reads so.
      for (int i = 0; i < 3 && !all.empty(); ++i) {
        const TListedLine& line = all[random() % all.size()];
        const std::string text = "Start=>" + Joined(line.Points, "=>");
        const auto first = std::find_if(all.begin(), all.end(), [&](const TListedLine& other) {
          return other.Points == line.Points;
        });
        const TRun run = RunSolver(options + " --rank '" + text + "' -", graph);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, first->Number + ": " + text + "\n" + first->Number + "\n");
      }
    }
  }
  EXPECT_GT(compared, 15);
}

// Every output keeps only the walks that begin so: the lines, --line, --lines, the summary
// and the JSON; connections given by number keep exactly their walks.
TEST(CliPrefix, EveryOutputKeepsOnlyTheWalksThatBeginSo) {
  const std::vector<std::string> all = SplitLines(RunSolver("--house").out);
  std::vector<std::string> from13;  // the house's walks that begin 1 => 3, renumbered
  for (const std::string& line : all) {
    const std::size_t at = line.find(": Start=>1=>3=>");
    if (at != std::string::npos && !line.starts_with("Kürzester")) {
      from13.push_back(std::to_string(from13.size()) + line.substr(at));
    }
  }
  ASSERT_EQ(from13.size(), 16u);
  const std::vector<std::string> lines = SplitLines(RunSolver("--house --prefix 1,3").out);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 16), from13);
  EXPECT_EQ(
      std::vector<std::string>(lines.begin() + 16, lines.end()),
      (std::vector<std::string>{"Möglichkeiten: 16", "Mögliche Startpunkte: 1",
                                "Kürzester Weg: Start=>1=>3=>4=>2=>3=>0=>2=>1=>0", "Strecke: 8"}));
  // Connection 4 joins 1 and 3, the only connection between them; no walk starts at 3.
  EXPECT_EQ(RunSolver("--house --prefix '#4' --summary").out,
            RunSolver("--house --prefix 1,3 --summary").out);
  EXPECT_EQ(RunSolver("--house --prefix 1,#4 --line 2").out, from13[2] + "\n");
  EXPECT_EQ(RunSolver("--house --prefix 1,3 --lines 14:20").out,
            from13[14] + "\n" + from13[15] + "\n");
  const nlohmann::json json = nlohmann::json::parse(RunSolver("--house --prefix 1,3 --json").out);
  EXPECT_EQ(json["solutions"], nlohmann::json(from13));
  EXPECT_EQ(json["count"], "16");
  EXPECT_EQ(json["startPoints"], nlohmann::json({"1"}));
  // The reason does not claim how the whole list is made up for the walks kept.
  EXPECT_EQ(json["explanation"]["reason"],
            "Zwei Punkte haben ungeraden Grad (0 3, 1 3): Jeder Weg über alle Verbindungen "
            "beginnt an einem von ihnen und endet am anderen.");
}

// Where the walks fit a walk table, the walks kept are counted, found by number and ranked
// without a walk listed: the complete graph on ten points with every connection tripled
// has 9! · 3^9 point walks from each point, 7,142,567,040.
TEST(CliPrefix, TablesAnswerWithoutListing) {
  const std::string graph = CompleteGraphText(10, 3);
  const TRun summary = RunSolver("--method points --prefix 9 --summary -", graph);
  EXPECT_EQ(summary.status, 0) << summary.err;
  EXPECT_EQ(SplitLines(summary.out).front(), "Möglichkeiten: 7142567040");
  // The last of them: from 9 down to 0, each step over the last of its three connections.
  const TRun last = RunSolver("--method points --prefix 9 --line 7142567039 -", graph);
  EXPECT_EQ(last.out, "7142567039: Start=>9=>8=>7=>6=>5=>4=>3=>2=>1=>0\n");
  const TRun rank = RunSolver(
      "--method points --json --rank '#134,#132,#129,#125,#120,#114,"
      "#107,#99,#90' -",
      graph);
  EXPECT_EQ(rank.status, 0) << rank.err;
  // The last walk from 9 is the last of all 10 · 7142567040.
  EXPECT_EQ(rank.out, "{\"rank\":\"71425670399\"}\n");
}

// Where no table fits (walks over every connection of the complete graph on nine points),
// the search goes on from the steps given and lists what begins so.
TEST(CliPrefix, WithoutATableTheSearchGoesOnFromTheSteps) {
  const std::string graph = CompleteGraphText(9, 1);
  const TRun run = RunSolver("--prefix 8,7,6,5 --lines 0:1 -", graph);
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = SplitLines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0].starts_with("0: Start=>8=>7=>6=>5=>")) << lines[0];
  EXPECT_TRUE(lines[1].starts_with("1: Start=>8=>7=>6=>5=>")) << lines[1];
}

// Where no table can be built (point walks on a path of 30 points), --rank counts the
// walks the search lists before the walk, and --prefix lets it go on from the steps.
TEST(CliRank, WithoutATableTheSearchCountsTheWalksBefore) {
  std::string graph;
  std::vector<std::string> backwards;
  for (int p = 0; p < 30; ++p) {
    graph += "point " + std::to_string(p) + "\n";
    if (p > 0) graph += "connection " + std::to_string(p - 1) + " " + std::to_string(p) + "\n";
    backwards.insert(backwards.begin(), std::to_string(p));
  }
  const std::string text = "Start=>" + Joined(backwards, "=>");
  const TRun rank = RunSolver("--method points --rank '" + text + "' -", graph);
  EXPECT_EQ(rank.status, 0) << rank.err;
  EXPECT_EQ(rank.out, "1: " + text + "\n1\n");
  const TRun prefix = RunSolver("--method points --prefix 29,28 -", graph);
  EXPECT_EQ(SplitLines(prefix.out).front(), "0: " + text);
  EXPECT_EQ(SplitLines(prefix.out)[1], "Möglichkeiten: 1");
}

struct TErrorCase {
  const char* Name;
  const char* Arguments;
  int Status;
  const char* Error;  ///< the one line on standard error
};

void PrintTo(const TErrorCase& c, std::ostream* out) {
  *out << c.Name;
}

class CliSteps : public ::testing::TestWithParam<TErrorCase> {};

// Steps that break the rules or are no walk end with status 1 and the first step that
// fails and why; steps that name nothing of the graph, and options that do not go
// together, are usage errors (status 2). Nothing goes to standard output.
TEST_P(CliSteps, AreRefusedWithTheFirstStepThatFails) {
  const TErrorCase& c = GetParam();
  const TRun run = RunSolver(c.Arguments);
  EXPECT_EQ(run.status, c.Status);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(SplitLines(run.err).front(), c.Error);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, CliSteps, ::testing::Values(
  TErrorCase{"NoConnectionToThePoint", "--house --prefix 0,4", 1,
    "Schritt 1: Keine Verbindung führt von 0 zu 4."},
  TErrorCase{"AConnectionTwice", "--house --prefix '#0,#0'", 1,
    "Schritt 2: Verbindung 0 ist schon gegangen."},
  TErrorCase{"APointTwice", "--house --method points --rank 'Start=>0=>1=>2=>0=>3'", 1,
    "Schritt 3: 0 ist schon besucht."},
  TErrorCase{"ARouteStartsAtA", "--house --method shortest --from 0 --to 4 --rank '#4,#7'", 1,
    "Start: Jeder Weg beginnt an a, an 0."},
  TErrorCase{"AWalkNotFinished", "--house --rank 'Start=>0=>1=>2'", 1,
    "Schritt 2: Der Weg ist nicht fertig: Die Verbindungen 1, 2, 4, 5, 6 und 7 fehlen noch."},
  TErrorCase{"AWalkFromAnEvenPoint", "--house --rank 'Start=>2=>4=>3'", 1,
    "Start: Sackgasse: In den übrigen Verbindungen haben zwei Punkte ungeraden Grad (0 3, 1 3). "
    "Ein Weg über alle übrigen Verbindungen beginnt an einem von ihnen, nicht an 2."},
  TErrorCase{"NoSuchPoint", "--house --prefix 0,9", 2,
    "kantenfuchs-solve: --prefix: no point is named or numbered '9'"},
  TErrorCase{"NoSuchConnection", "--house --rank '#8'", 2,
    "kantenfuchs-solve: --rank: '#8' is no connection of the graph, which has 8 (#0 to #7)"},
  TErrorCase{"NoSteps", "--house --prefix", 2,
    "kantenfuchs-solve: --prefix needs steps, such as 1,3,4 or '#3,#5'"},
  TErrorCase{"RoutesNeedTheirEnds", "--house --method shortest --prefix 0", 2,
    "kantenfuchs-solve: --prefix with --method shortest needs --from and --to"},
  TErrorCase{"ARankIsAllItPrints", "--house --rank '#0' --summary", 2,
    "kantenfuchs-solve: --rank prints only a line number: leave out --summary, --line, "
    "--lines, --explain, --prefix and --estimate"},
  TErrorCase{"TheEstimateCountsEveryWalk", "--house --prefix 1 --estimate", 2,
    "kantenfuchs-solve: --estimate counts every walk: leave out --prefix"}
));
// clang-format on

// Steps that leave no walk are no error: none is kept, and the reason says why.
TEST(CliPrefix, StepsThatLeaveNoWalkKeepNoneAndSayWhy) {
  const std::string koenigsberg =
      "point Kneiphof\npoint Nordufer\npoint Südufer\npoint Lomse\n"
      "connection 0 1\nconnection 0 1\nconnection 0 2\nconnection 0 2\n"
      "connection 0 3\nconnection 1 3\nconnection 2 3\n";
  const TRun run = RunSolver("--prefix Kneiphof,Lomse --summary --explain -", koenigsberg);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(SplitLines(run.out).front(), "Möglichkeiten: 0");
  EXPECT_EQ(SplitLines(run.out).back(),
            "Begründung: Start: Sackgasse: In den übrigen Verbindungen haben 4 Punkte ungeraden "
            "Grad (Kneiphof 5, Nordufer 3, Südufer 3, Lomse 3). Ein Weg über alle übrigen "
            "Verbindungen braucht 0 oder 2 solche Punkte.");
  const TRun bridge = RunSolver("--house --prefix 0,1,2,0,3,1 --json");
  const nlohmann::json json = nlohmann::json::parse(bridge.out);
  EXPECT_EQ(json["count"], "0");
  EXPECT_EQ(json["explanation"]["reason"],
            "Schritt 5: Sackgasse: Von 1 führt keine übrige Verbindung weg; die übrigen liegen "
            "bei {2, 3, 4}.");
}

}  // namespace
}  // namespace kantenfuchs
