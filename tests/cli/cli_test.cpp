// The command-line front end: its graph text and the built program's output.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "graph_store.h"
#include "solver_run.h"
#include "tables/table_plan.h"
#include "tables/walk_table.h"
#include "tables/walk_table_kinds.h"
#include "walk_count.h"

namespace kantenfuchs {
namespace {

/// The graph text of the complete graph on ten points with every connection `copies` times.
std::string CompleteGraph(int copies) {
  return CompleteGraphText(10, copies);
}

/// Runs `script` with bash and returns what it prints on standard output.
std::string RunScript(const std::string& script) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("kantenfuchs-script-" + std::to_string(::getpid()));
  std::ofstream(file) << script;
  FILE* pipe = ::popen(("bash " + file.string()).c_str(), "r");
  std::string out;
  if (pipe != nullptr) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    ::pclose(pipe);
  }
  std::filesystem::remove(file);
  return out;
}

TEST(Cli, HouseListsEveryWalkThenTheSummary) {
  const TRun run = RunSolver("--house");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = SplitLines(run.out);
  ASSERT_EQ(lines.size(), 88u + 4u);
  EXPECT_EQ(lines[0], "0: Start=>0=>1=>2=>0=>3=>2=>4=>3=>1");
  EXPECT_EQ(lines[87], "87: Start=>1=>3=>4=>2=>3=>0=>2=>1=>0");
  EXPECT_EQ(
      std::vector<std::string>(lines.begin() + 88, lines.end()),
      (std::vector<std::string>{"Möglichkeiten: 88", "Mögliche Startpunkte: 0, 1",
                                "Kürzester Weg: Start=>1=>3=>4=>2=>3=>0=>2=>1=>0", "Strecke: 8"}));
}

TEST(Cli, HousePointWalksAsJson) {
  const TRun run = RunSolver("--house --method points --json");
  EXPECT_EQ(run.status, 0);
  const nlohmann::json json = nlohmann::json::parse(run.out);
  EXPECT_TRUE(json["message"].is_null());
  ASSERT_EQ(json["solutions"].size(), 36u);
  EXPECT_EQ(json["solutions"][0], "0: Start=>0=>1=>2=>3=>4");
  EXPECT_EQ(json["solutions"][35], "35: Start=>4=>3=>2=>1=>0");
  EXPECT_EQ(json["count"], "36");
  EXPECT_EQ(json["startPoints"], nlohmann::json({"0", "1", "2", "3", "4"}));
  EXPECT_EQ(json["shortest"], "Start=>0=>1=>2=>3=>4");
  EXPECT_EQ(json["length"], "4");
}

const std::string KoenigsbergText =
    "point Kneiphof\npoint Nordufer\npoint Südufer\npoint Lomse\n"
    "connection 0 1\nconnection 0 1\nconnection 0 2\nconnection 0 2\n"
    "connection 0 3\nconnection 1 3\nconnection 2 3\n";

// --explain adds each point's degree and the reason after the summary; the summary above
// it stays as it was.
TEST(Cli, ExplainTellsTheDegreesAndTheReason) {
  const TRun plain = RunSolver("--summary -", KoenigsbergText);
  const TRun run = RunSolver("--summary --explain -", KoenigsbergText);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, plain.out +
                         "Grade: Kneiphof 5, Nordufer 3, Südufer 3, Lomse 3\n"
                         "Begründung: Keine Wege: 4 Punkte haben ungeraden Grad (Kneiphof 5, "
                         "Nordufer 3, Südufer 3, Lomse 3). Ein Weg über alle Verbindungen braucht "
                         "0 oder 2 solche Punkte.\n");
  // After the walks, for each method.
  const std::vector<std::string> lines = SplitLines(RunSolver("--house --explain").out);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "Grade: 0 3, 1 3, 2 4, 3 4, 4 2");
  EXPECT_EQ(lines.back().rfind("Begründung: Zwei Punkte haben ungeraden Grad (0 3, 1 3)", 0), 0u);
  EXPECT_EQ(
      SplitLines(RunSolver("--house --method shortest --from 0 --to 4 --explain --summary").out)
          .back(),
      "Begründung: 4 ist von 0 aus zu erreichen; jeder Weg bleibt in ihrem Teil.");
}

// With --line or --lines the degrees and the reason follow the lines asked for.
TEST(Cli, ExplainFollowsTheLinesAskedFor) {
  for (const char* lines : {"--lines 0:1", "--line 3"}) {
    SCOPED_TRACE(lines);
    const TRun plain = RunSolver(std::string("--house --method points ") + lines);
    const TRun run = RunSolver(std::string("--house --method points --explain ") + lines);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, plain.out +
                           "Grade: 0 3, 1 3, 2 4, 3 4, 4 2\n"
                           "Begründung: Jeder gefundene Weg besucht alle 5 Punkte genau einmal. "
                           "Rückwärts gegangen ist jeder Weg ein anderer der Liste: 36 = 2 · 18.\n");
  }
}

// The JSON always holds the explanation, after the fields it had before.
TEST(Cli, JsonHoldsTheExplanation) {
  const std::string out = RunSolver("--json -", KoenigsbergText).out;
  std::vector<std::string> keys;
  const nlohmann::ordered_json inOrder = nlohmann::ordered_json::parse(out);
  for (auto it = inOrder.begin(); it != inOrder.end(); ++it) keys.push_back(it.key());
  const nlohmann::json json = nlohmann::json::parse(out);
  EXPECT_EQ(keys, (std::vector<std::string>{"message", "solutions", "count", "startPoints",
                                            "shortest", "length", "interrupted", "explanation"}));
  const nlohmann::json& e = json["explanation"];
  EXPECT_EQ(e["degrees"], nlohmann::json({5, 3, 3, 3}));
  EXPECT_EQ(e["oddPoints"], nlohmann::json({0, 1, 2, 3}));
  EXPECT_EQ(e["parts"],
            nlohmann::json::parse(R"([{"points":[0,1,2,3],"connections":[0,1,2,3,4,5,6]}])"));
  EXPECT_EQ(e["reason"].get<std::string>().rfind("Keine Wege: 4 Punkte", 0), 0u);

  // A graph the solve refuses has its facts but no reason; lines alone keep it too.
  const nlohmann::json refused =
      nlohmann::json::parse(RunSolver("--json -", "point a\npoint b\nconnection 0 -1\n").out);
  EXPECT_FALSE(refused["message"].is_null());
  EXPECT_TRUE(refused["explanation"]["reason"].is_null());
  EXPECT_EQ(refused["explanation"]["degrees"], nlohmann::json({0, 0}));
  const nlohmann::json lines = nlohmann::json::parse(RunSolver("--house --lines 0:1 --json").out);
  EXPECT_EQ(lines["explanation"]["oddPoints"], nlohmann::json({0, 1}));
}

// Where no shape rules the walks out, the reason is the search that tried them all.
TEST(Cli, NoWalkThroughEveryPointAfterASearchOfAll) {
  // Two points joined to each of four others: no walk visits every point.
  const std::string graph =
      "point a\npoint b\npoint c\npoint d\npoint e\npoint f\n"
      "connection 0 2\nconnection 0 3\nconnection 0 4\nconnection 0 5\n"
      "connection 1 2\nconnection 1 3\nconnection 1 4\nconnection 1 5\n";
  const nlohmann::json all =
      nlohmann::json::parse(RunSolver("--method points --summary --json -", graph).out);
  EXPECT_EQ(all["explanation"]["reason"],
            "Keine Wege: Kein Weg besucht jeden Punkt genau einmal; die Suche hat alle "
            "Möglichkeiten geprüft.");
}

TEST(Cli, GraphTextFromStandardInput) {
  // Comments, blank lines, CRLF ends, a name with blanks and quotes, a default length.
  const std::string graph =
      "# a triangle\r\n"
      "point  say \"hi\"\r\n"
      "point B\n"
      "\n"
      "point b\n"
      "connection 0 1 -5\n"
      "connection 1 2\n"
      "connection 2 0 +2\n";
  const TRun run = RunSolver("--method points --json -", graph);
  EXPECT_EQ(run.status, 0) << run.err;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  ASSERT_EQ(json["solutions"].size(), 6u);
  EXPECT_EQ(json["solutions"][0], "0: Start=> say \"hi\"=>B=>b");
  EXPECT_EQ(json["startPoints"], nlohmann::json({" say \"hi\"", "B"}));
  EXPECT_EQ(json["shortest"], "Start=> say \"hi\"=>B=>b");
  EXPECT_EQ(json["length"], "-4");
}

struct MessageCase {
  const char* label;
  std::string graph;
  std::string message;
};
void PrintTo(const MessageCase& c, std::ostream* os) {
  *os << c.label;
}

class CliMessageTest : public ::testing::TestWithParam<MessageCase> {};

// A refused graph ends with status 1, the message on standard error and in the JSON,
// and the outputs a refused solve leaves: Edit6 empty, no walks.
TEST_P(CliMessageTest, RefusedGraph) {
  const TRun text = RunSolver("-", GetParam().graph);
  EXPECT_EQ(text.status, 1);
  EXPECT_EQ(text.err, GetParam().message + "\n");
  const TRun json = RunSolver("--json", GetParam().graph);
  EXPECT_EQ(json.status, 1);
  const nlohmann::json object = nlohmann::json::parse(json.out);
  EXPECT_EQ(object["message"], GetParam().message);
  EXPECT_EQ(object["solutions"], nlohmann::json::array());
  EXPECT_EQ(object["count"], "");
  EXPECT_EQ(object["shortest"], "");
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, CliMessageTest,
    ::testing::Values(MessageCase{"Empty", "", "Legen sie vorerst Punkte und Verbindungen fest"},
                      MessageCase{"NoConnection", "point a\npoint b\n",
                                  "Legen sie vorerst Punkte und Verbindungen fest"},
                      // An end of -1 is unset, as a connection of a new graph in the window.
                      MessageCase{"UnsetEnd", "point a\npoint b\nconnection 0 -1\n",
                                  "Überprüfen sie ihre Verbindungen"},
                      MessageCase{"EqualEnds", "point a\npoint b\nconnection 1 1\n",
                                  "Überprüfen sie ihre Verbindungen"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Cli, SummaryLeavesOutTheWalks) {
  const TRun run = RunSolver("--house --summary --json");
  EXPECT_EQ(run.status, 0);
  const nlohmann::json json = nlohmann::json::parse(run.out);
  EXPECT_FALSE(json.contains("solutions"));
  EXPECT_EQ(json["count"], "88");
}

// Piped into a reader that stops early, the solver ends quietly instead of running the
// whole search (the complete graph on ten points has 3,628,800 point walks).
TEST(Cli, StopsQuietlyWhenTheReaderGoesAway) {
  const std::string graph = CompleteGraph(1);
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("kantenfuchs-k10-" + std::to_string(::getpid()));
  std::ofstream(file) << graph;
  for (const std::string options : {"--method points", "--method points --json",
                                    "--method points --lines 5:99999999999999999999"}) {
    const std::string command = "bash -c '" + std::string(KANTENFUCHS_SOLVE) + " " + options + " " +
                                file.string() + " 2>" + file.string() +
                                ".err | head -c 100 >/dev/null; "
                                "echo ${PIPESTATUS[0]}'";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char status[16] = {};
    ASSERT_NE(std::fgets(status, sizeof status, pipe), nullptr);
    ::pclose(pipe);
    EXPECT_STREQ(status, "141\n") << options;
    EXPECT_EQ(ReadFile(file.string() + ".err"), "") << options;
  }
  std::filesystem::remove(file);
  std::filesystem::remove(file.string() + ".err");
}

// Names are bytes from a file. Bytes that are not UTF-8 show as U+FFFD, the same in the
// JSON and in the text, whichever search or output runs.
struct NameBytesCase {
  const char* label;
  std::string name;   // the bytes after "point "
  std::string shown;  // as every output shows it
};
void PrintTo(const NameBytesCase& c, std::ostream* os) {
  *os << c.label;
}

class CliNameBytesTest : public ::testing::TestWithParam<NameBytesCase> {};

TEST_P(CliNameBytesTest, JsonAndTextShowTheSameWellFormedName) {
  const std::string graph = "point " + GetParam().name + "\npoint b\nconnection 0 1\n";
  const std::string route = "Start=>" + GetParam().shown + "=>b";
  for (const std::string method : {"edges", "points"}) {
    const TRun json = RunSolver("--json --method " + method, graph);
    ASSERT_EQ(json.status, 0) << method << ": " << json.err;
    const nlohmann::json object = nlohmann::json::parse(json.out);
    EXPECT_EQ(object["solutions"][0], "0: " + route) << method;
    EXPECT_EQ(object["startPoints"][0], GetParam().shown) << method;

    const TRun summary = RunSolver("--json --summary --method " + method, graph);
    ASSERT_EQ(summary.status, 0) << method << ": " << summary.err;
    EXPECT_EQ(nlohmann::json::parse(summary.out)["startPoints"][0], GetParam().shown) << method;

    const TRun text = RunSolver("--method " + method, graph);
    ASSERT_EQ(text.status, 0) << method << ": " << text.err;
    const std::vector<std::string> lines = SplitLines(text.out);
    ASSERT_GE(lines.size(), 1u);
    EXPECT_EQ(lines[0], "0: " + route) << method;
    EXPECT_NE(text.out.find("Mögliche Startpunkte: " + GetParam().shown + ", b\n"),
              std::string::npos)
        << method;
  }
}

INSTANTIATE_TEST_SUITE_P(Names, CliNameBytesTest,
                         ::testing::Values(NameBytesCase{"StrayByte", "\xff", "\xef\xbf\xbd"},
                                           NameBytesCase{"EncodedSurrogate", "\xed\xa0\x80",
                                                         "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
                                           NameBytesCase{"WellFormedUmlaut", "Brücke", "Brücke"}),
                         [](const auto& info) { return std::string(info.param.label); });

// A reader that goes away before the summary is flushed ends the run as quietly as one
// that goes away during the walks: status 141, nothing on standard error.
TEST(Cli, ReaderGoneBeforeTheLastFlushEndsQuietly) {
  for (const std::string options : {"--house --summary", "--house --summary --json"}) {
    const std::string out = RunScript(
        "err=$(mktemp)\n"
        "{ sleep 0.3; " +
        std::string(KANTENFUCHS_SOLVE) + " " + options +
        " 2>\"$err\"; echo $? >\"$err.status\"; } | true\n"
        "echo \"status $(cat \"$err.status\") error '$(cat \"$err\")'\"\n"
        "rm -f \"$err\" \"$err.status\"\n");
    EXPECT_EQ(out, "status 141 error ''\n") << options;
  }
}

// Output that cannot be written ends the run with status 2 and the reason, whatever the
// output is: the help and the version as much as the walks.
TEST(Cli, OutputIntoAFullDeviceIsAnError) {
  for (const std::string options : {"--help", "-h", "--version", "--house --summary",
                                    "--house --json", "--write text --house"}) {
    const std::string out =
        RunScript("err=$(mktemp)\n" + std::string(KANTENFUCHS_SOLVE) + " " + options +
                  " >/dev/full 2>\"$err\"\n"
                  "echo \"status $? error '$(cat \"$err\")'\"\n"
                  "rm -f \"$err\"\n");
    EXPECT_EQ(out,
              "status 2 error 'kantenfuchs-solve: cannot write the output: No space left on "
              "device'\n")
        << options;
  }
}

/// Runs the solver on `graph` with `options`, sends it Ctrl-C after half a second and
/// returns its status, standard output and standard error. Its output goes through a
/// reader that takes a byte at a time, so that a fast listing stays a few megabytes.
TRun InterruptedRun(const std::string& options, const std::string& graph) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("kantenfuchs-sigint-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "graph") << graph;
  const std::string status =
      RunScript("cd " + dir.string() + "\n{ " + std::string(KANTENFUCHS_SOLVE) + " " + options +
                " graph 2>err & echo $! >pid; wait $!; echo $? >status; } |\n"
                "  while IFS= read -r line; do printf '%s\\n' \"$line\"; done >out &\n"
                "sleep 0.5\nkill -INT $(cat pid)\nwait\ncat status\n");
  TRun run;
  run.status = std::atoi(status.c_str());
  run.out = ReadFile(dir / "out");
  run.err = ReadFile(dir / "err");
  std::filesystem::remove_all(dir);
  return run;
}

// Ctrl-C ends the output well-formed: the walks so far, then the summary with the count
// marked as incomplete, as the window shows a cancelled solve.
TEST(Cli, CtrlCEndsTheOutputWithWhatItHas) {
  // Every connection of the complete graph on ten points doubled: far more point walks
  // than half a second finds.
  const std::string graph = CompleteGraph(2);

  const TRun json = InterruptedRun("--method points --json", graph);
  EXPECT_EQ(json.status, 130);
  EXPECT_EQ(json.err, "kantenfuchs-solve: interrupted\n");
  const nlohmann::json object = nlohmann::json::parse(json.out);
  EXPECT_EQ(object["interrupted"], true);
  ASSERT_GT(object["solutions"].size(), 0u);
  EXPECT_EQ(object["count"], std::to_string(object["solutions"].size()) + "+");
  EXPECT_EQ(object["startPoints"], nlohmann::json({"0"}));
  EXPECT_EQ(object["shortest"], "Start=>0=>1=>2=>3=>4=>5=>6=>7=>8=>9");

  // A summary comes from a walk table where one fits; the edge walks of this graph have
  // none, so the search counts them one by one.
  const TRun summary = InterruptedRun("--method edges --summary --json", graph);
  EXPECT_EQ(summary.status, 130);
  const nlohmann::json summaryObject = nlohmann::json::parse(summary.out);
  EXPECT_EQ(summaryObject["interrupted"], true);
  const std::string count = summaryObject["count"];
  EXPECT_TRUE(count.size() > 1 && count.back() == '+' && count != "0+") << count;

  const TRun text = InterruptedRun("--method edges --summary", graph);
  EXPECT_EQ(text.status, 130);
  const std::vector<std::string> lines = SplitLines(text.out);
  ASSERT_EQ(lines.size(), 4u) << text.out;
  EXPECT_EQ(lines[0].rfind("Möglichkeiten: ", 0), 0u);
  EXPECT_EQ(lines[0].back(), '+');
  EXPECT_EQ(lines[3], "Strecke: 90");  // every edge walk takes all 90 connections of length 1

  const TRun lineByLine = InterruptedRun("--method points", graph);
  EXPECT_EQ(lineByLine.status, 130);
  const std::vector<std::string> all = SplitLines(lineByLine.out);
  ASSERT_GT(all.size(), 4u);
  EXPECT_EQ(all[all.size() - 4], "Möglichkeiten: " + std::to_string(all.size() - 4) + "+");
}

// A run that is not interrupted says so in its JSON.
TEST(Cli, JsonSaysWhenTheSearchRanToItsEnd) {
  const TRun run = RunSolver("--house --json");
  EXPECT_EQ(nlohmann::json::parse(run.out)["interrupted"], false);
}

// --method shortest with --from and --to lists every route from a to b; without them it
// searches nothing, as the window's third option does with no points chosen.
TEST(Cli, RoutesFromAToB) {
  const TRun run = RunSolver("--house --method shortest --from 0 --to 4 --json");
  EXPECT_EQ(run.status, 0) << run.err;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  ASSERT_EQ(json["solutions"].size(), 10u);
  EXPECT_EQ(json["solutions"][0], "0: Start=>0=>1=>2=>3=>4");
  EXPECT_EQ(json["solutions"][9], "9: Start=>0=>3=>4");
  EXPECT_EQ(json["count"], "10");
  EXPECT_EQ(json["startPoints"], nlohmann::json({"0"}));
  EXPECT_EQ(json["shortest"], "Start=>0=>2=>4");
  EXPECT_EQ(json["length"], "2");

  const TRun none = RunSolver("--house --method shortest --json");
  EXPECT_EQ(none.status, 0) << none.err;
  const nlohmann::json cleared = nlohmann::json::parse(none.out);
  EXPECT_EQ(cleared["solutions"], nlohmann::json::array());
  EXPECT_EQ(cleared["count"], "");
}

struct RouteArgumentCase {
  const char* label;
  std::string arguments;
  std::string error;  // the whole of standard error
};
void PrintTo(const RouteArgumentCase& c, std::ostream* os) {
  *os << c.label;
}

class CliRouteArgumentTest : public ::testing::TestWithParam<RouteArgumentCase> {};

TEST_P(CliRouteArgumentTest, IsAOneLineUsageError) {
  const TRun run = RunSolver("--house " + GetParam().arguments);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "kantenfuchs-solve: " + GetParam().error + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CliRouteArgumentTest,
    ::testing::Values(RouteArgumentCase{"OnlyFrom", "--method shortest --from 0",
                                        "give both --from and --to, or neither"},
                      RouteArgumentCase{"OnlyTo", "--method shortest --to 4",
                                        "give both --from and --to, or neither"},
                      RouteArgumentCase{"NoSuchPoint", "--method shortest --from 0 --to 5",
                                        "point 5 is not a point of the graph, which has 5 points"},
                      RouteArgumentCase{"NegativeIndex", "--method shortest --from -1 --to 4",
                                        "--from needs a point index, not '-1'"},
                      RouteArgumentCase{"NotANumber", "--method shortest --from 0 --to b",
                                        "--to needs a point index, not 'b'"},
                      RouteArgumentCase{"MissingIndex", "--method shortest --from 0 --to",
                                        "--to needs a point index"},
                      RouteArgumentCase{"OtherMethod", "--method points --from 0 --to 4",
                                        "--from and --to need --method shortest"}),
    [](const auto& info) { return std::string(info.param.label); });

struct ErrorCase {
  const char* label;
  std::string arguments;
  std::string graph;
  std::string error;  // a part of the one-line error
};
void PrintTo(const ErrorCase& c, std::ostream* os) {
  *os << c.label;
}

class CliErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(CliErrorTest, ExitsWithStatusTwoAndNoOutput) {
  const TRun run = RunSolver(GetParam().arguments, GetParam().graph);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(GetParam().error), std::string::npos) << run.err;
}

// Input that never ends, or never starts, is refused at once: an endless standard input
// after the size of the largest graph file, a pipe without a writer before it is read.
TEST(CliInputTest, EndlessOrWaitingInputIsRefused) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("kantenfuchs-cli-fifo-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  ASSERT_EQ(::mkfifo((dir / "pipe.kfg").c_str(), 0600), 0);
  const struct {
    std::string Command;
    std::string Error;
  } cases[] = {
      {"yes | " + std::string(KANTENFUCHS_SOLVE) + " -",
       "kantenfuchs-solve: <stdin>: cannot read file: it is larger than any graph file (16 MiB)\n"},
      {std::string(KANTENFUCHS_SOLVE) + " " + (dir / "pipe.kfg").string(),
       "kantenfuchs-solve: " + (dir / "pipe.kfg").string() +
           ": cannot read file: it is no regular file, but a pipe or a device\n"},
  };
  for (const auto& c : cases) {
    // `timeout` ends a run that waits for good, so that the fault shows as a failure.
    const std::string command = "timeout 20 sh -c '" + c.Command + "' >" + (dir / "out").string() +
                                " 2>" + (dir / "err").string();
    const int raw = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2) << c.Command;
    EXPECT_EQ(ReadFile(dir / "out"), "");
    EXPECT_EQ(ReadFile(dir / "err"), c.Error);
  }
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, CliErrorTest,
    ::testing::Values(
        ErrorCase{"BadLineNamesFileAndLine", "-", "point a\n# note\nconnect 0 1\n", "<stdin>:3:"},
        // An end that is neither -1 nor a point's index is an error of the file.
        ErrorCase{"EndOutOfRange", "-", "point a\npoint b\nconnection 0 2\n",
                  "kantenfuchs-solve: <stdin>:3: the end 2 names no point\n"},
        ErrorCase{"MissingFileSaysWhy", "/nonexistent/graph.txt", "",
                  "kantenfuchs-solve: /nonexistent/graph.txt: cannot open file: No such file or "
                  "directory\n"},
        ErrorCase{"DirectorySaysWhyWithoutALine", "/", "",
                  "kantenfuchs-solve: /: cannot read file: Is a directory\n"},
        ErrorCase{"UnknownMethod", "--method fastest --house", "", "unknown method 'fastest'"},
        ErrorCase{"UnknownOption", "--fast", "", "unknown option '--fast'"},
        ErrorCase{"FileAndHouse", "--house -", "", "not both"},
        ErrorCase{"WriteWithASolveOption", "--write text --house --json", "",
                  "kantenfuchs-solve: --write runs no search: leave out --method, --summary, "
                  "--line, --lines, --json, --explain, --prefix and --rank\n"},
        ErrorCase{"WriteWithExplain", "--write text --house --explain", "",
                  "--write runs no search"},
        ErrorCase{"WriteWithLines", "--write text --house --lines 0:1", "",
                  "--write runs no search"},
        ErrorCase{"WriteWithSummary", "--write text --house --summary", "",
                  "--write runs no search"},
        ErrorCase{"SummaryBeforeWrite", "--summary --write graphml --house", "",
                  "--write runs no search"},
        ErrorCase{"UnknownWriteFormat", "--write csv --house", "", "unknown format 'csv'"},
        ErrorCase{"UnsetEndAsGraphMl", "--write graphml -", "point a\npoint b\nconnection 1 -1\n",
                  "kantenfuchs-solve: connection 0 has an unset end, which GraphML cannot "
                  "express; save the graph as graph text (.kfg), which keeps it\n"},
        ErrorCase{"BrokenGraphMlNamesTheLine", "-", "<graphml>\n<graph>\n</graphml>\n",
                  "kantenfuchs-solve: <stdin>:3: broken XML: Start-end tags mismatch\n"},
        ErrorCase{"BadGraphMlLengthNamesTheLine", "--write text",
                  "<graphml><key id='w' for='edge' attr.name='weight'/><graph>\n"
                  "<node id='a'/><node id='b'/>\n"
                  "<edge source='a' target='b'><data key='w'>0.5</data></edge>\n"
                  "</graph></graphml>\n",
                  "kantenfuchs-solve: <stdin>:3: the length '0.5' is not a whole number\n"}),
    [](const auto& info) { return std::string(info.param.label); });

struct WriteCase {
  const char* label;
  std::string arguments;
  std::string graph;  // on standard input
  std::string out;
};
void PrintTo(const WriteCase& c, std::ostream* os) {
  *os << c.label;
}

class CliWriteTest : public ::testing::TestWithParam<WriteCase> {};

// --write prints the graph as the window would save it, and nothing else.
TEST_P(CliWriteTest, WritesTheGraphInsteadOfSolving) {
  const TRun run = RunSolver(GetParam().arguments, GetParam().graph);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, GetParam().out);
}

const std::string HouseText =
    "point 0\npoint 1\npoint 2\npoint 3\npoint 4\n"
    "connection 0 1 1\nconnection 0 2 1\nconnection 0 3 1\nconnection 1 2 1\n"
    "connection 1 3 1\nconnection 2 3 1\nconnection 2 4 1\nconnection 3 4 1\n";

const std::string SmallGraphMl =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xsi:schemaLocation=\"http://graphml.graphdrawing.org/xmlns "
    "http://graphml.graphdrawing.org/xmlns/1.0/graphml.xsd\">\n"
    "  <key id=\"name\" for=\"node\" attr.name=\"name\" attr.type=\"string\" />\n"
    "  <key id=\"length\" for=\"edge\" attr.name=\"length\" attr.type=\"int\" />\n"
    "  <graph id=\"G\" edgedefault=\"undirected\">\n"
    "    <node id=\"n0\">\n"
    "      <data key=\"name\">Brücke&amp;Tor</data>\n"
    "    </node>\n"
    "    <node id=\"n1\">\n"
    "      <data key=\"name\"></data>\n"
    "    </node>\n"
    "    <edge id=\"e0\" source=\"n1\" target=\"n0\">\n"
    "      <data key=\"length\">-7</data>\n"
    "    </edge>\n"
    "    <edge id=\"e1\" source=\"n1\" target=\"n1\">\n"
    "      <data key=\"length\">2147483647</data>\n"
    "    </edge>\n"
    "  </graph>\n"
    "</graphml>\n";

const std::string SmallText =
    "point Brücke&Tor\npoint \nconnection 1 0 -7\nconnection 1 1 2147483647\n";

/// SmallGraphMl with places that are no finite numbers, as XML Schema spells them and as
/// C prints them.
std::string WithPlaces(const char* x, const char* y) {
  std::string text = SmallGraphMl;
  const auto insertAfter = [&text](const std::string& anchor, const std::string& added) {
    const std::size_t at = text.find(anchor);
    if (at != std::string::npos) text.insert(at + anchor.size(), added);
  };
  insertAfter("attr.type=\"string\" />\n",
              "<key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>"
              "<key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"double\"/>\n");
  insertAfter("<node id=\"n0\">",
              std::string("<data key=\"x\">") + x + "</data><data key=\"y\">0.5</data>");
  insertAfter("<node id=\"n1\">",
              std::string("<data key=\"x\">0.5</data><data key=\"y\">") + y + "</data>");
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Writes, CliWriteTest,
    ::testing::Values(
        WriteCase{"HouseAsText", "--write text --house", "", HouseText},
        WriteCase{"TextToGraphMl", "--write graphml", SmallText, SmallGraphMl},
        WriteCase{"GraphMlToText", "--write text -", SmallGraphMl, SmallText},
        WriteCase{"TextToText", "--write text", SmallText, SmallText},
        // Places that no picture can show are left out, as the window does.
        WriteCase{"NaNPlacesLeftOut", "--write graphml", WithPlaces("NaN", "1"), SmallGraphMl},
        WriteCase{"InfinitePlacesLeftOut", "--write graphml", WithPlaces("0.25", "-INF"),
                  SmallGraphMl},
        WriteCase{"NanPlacesLeftOut", "--write graphml", WithPlaces("nan", "inf"), SmallGraphMl},
        // The store cuts names to ten characters, as the window does.
        WriteCase{"NamesCutAsInTheWindow", "--write text",
                  "point Großglockner-Hochalpenstraße\nconnection 0 -1\n",
                  "point Großglockn\nconnection 0 -1 1\n"},
        WriteCase{"EmptyGraph", "--write text", "# nothing\n", ""}),
    [](const auto& info) { return std::string(info.param.label); });

// Places the window put beside its picture's square (beyond 0..1) stay marked as its own
// when the file is converted, so that the converted file opens with every point where it was.
TEST(Cli, WritingGraphMlKeepsPlacesBesideTheSquare) {
  std::string inSquare = WithPlaces("1.5", "-0.25");
  const std::string key =
      "<key id=\"places\" for=\"graph\" attr.name=\"places\" attr.type=\"string\"/>";
  inSquare.insert(inSquare.find("<key id=\"name\""), key + "\n");
  const std::string graphOpen = "<graph id=\"G\" edgedefault=\"undirected\">";
  inSquare.insert(inSquare.find(graphOpen) + graphOpen.size(),
                  "<data key=\"places\">square</data>");
  const TRun first = RunSolver("--write graphml -", inSquare);
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_NE(first.out.find("<data key=\"places\">square</data>"), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("<data key=\"x\">1.5</data>"), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("<data key=\"y\">-0.25</data>"), std::string::npos) << first.out;
  // Written again, the file is the same: nothing is fitted into the square on the way.
  EXPECT_EQ(RunSolver("--write graphml -", first.out).out, first.out);
  // Without the mark, such places are another program's, and the file is written as before.
  const TRun plain = RunSolver("--write graphml -", WithPlaces("1.5", "-0.25"));
  EXPECT_EQ(plain.out.find("places"), std::string::npos) << plain.out;
}

// A file's extension chooses its format; any other name is read by its content.
TEST(Cli, ReadsFilesByExtensionElseByContent) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("kantenfuchs-ext-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  for (const auto& [name, content, out] :
       {std::tuple{"g.graphml", SmallGraphMl, SmallText}, std::tuple{"g.kfg", SmallText, SmallText},
        std::tuple{"g.xml", SmallGraphMl, SmallText}, std::tuple{"g", SmallText, SmallText}}) {
    std::ofstream(dir / name, std::ios::binary) << content;
    const TRun run = RunSolver("--write text " + (dir / name).string());
    EXPECT_EQ(run.status, 0) << name << ": " << run.err;
    EXPECT_EQ(run.out, out) << name;
  }
  // GraphML in a file named as graph text is not taken for GraphML.
  std::ofstream(dir / "wrong.kfg", std::ios::binary) << SmallGraphMl;
  const TRun wrong = RunSolver("--write text " + (dir / "wrong.kfg").string());
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(wrong.err, "kantenfuchs-solve: " + (dir / "wrong.kfg").string() +
                           ":1: not a graph file: expected 'point NAME' or 'connection FROM TO "
                           "[LENGTH]'\n");
  std::filesystem::remove_all(dir);
}

// The preset written as GraphML and solved from it gives the preset's results.
TEST(Cli, SolvesGraphMlLikeThePreset) {
  const TRun house = RunSolver("--write graphml --house");
  ASSERT_EQ(house.status, 0);
  const TRun fromGraphMl = RunSolver("--json", house.out);
  EXPECT_EQ(fromGraphMl.status, 0) << fromGraphMl.err;
  EXPECT_EQ(nlohmann::json::parse(fromGraphMl.out),
            nlohmann::json::parse(RunSolver("--json --house").out));
}

/// The graph text of a ring of `points` points: two point walks from each point. Their walk
/// table takes 24·n·2^n bytes: 50 MiB for 17 points, beyond any machine's share for 40.
std::string Ring(int points) {
  std::string graph;
  for (int p = 0; p < points; ++p) graph += "point " + std::to_string(p) + "\n";
  for (int p = 0; p < points; ++p) {
    graph += "connection " + std::to_string(p) + " " + std::to_string((p + 1) % points) + "\n";
  }
  return graph;
}

struct LinesGraph {
  const char* label;
  std::string arguments;
  std::string graph;  // on standard input, unless the arguments name the graph
};
struct LinesRange {
  const char* label;
  std::string arguments;
  std::size_t first;
  std::size_t last;  // included; SIZE_MAX for any number past the walks
};

void PrintTo(const LinesGraph& c, std::ostream* os) {
  *os << c.label;
}
void PrintTo(const LinesRange& c, std::ostream* os) {
  *os << c.label;
}

class CliLinesTest : public ::testing::TestWithParam<std::tuple<LinesGraph, LinesRange>> {};

// --line and --lines print exactly those lines of the whole list that exist, from a walk
// table and from a search alike, in text and in JSON, and nothing else.
TEST_P(CliLinesTest, PrintsThoseLinesOfTheWholeList) {
  const auto& [graph, range] = GetParam();
  const TRun whole = RunSolver(graph.arguments, graph.graph);
  ASSERT_EQ(whole.status, 0) << whole.err;
  std::vector<std::string> all = SplitLines(whole.out);
  ASSERT_GT(all.size(), 4u);
  all.resize(all.size() - 4);  // the summary
  const std::size_t first = std::min(range.first, all.size());
  const std::size_t end = range.last >= all.size() ? all.size() : range.last + 1;
  const std::vector<std::string> expected(all.begin() + static_cast<std::ptrdiff_t>(first),
                                          all.begin() + static_cast<std::ptrdiff_t>(end));

  const TRun text = RunSolver(graph.arguments + " " + range.arguments, graph.graph);
  EXPECT_EQ(text.status, 0);
  EXPECT_EQ(text.err, "");
  EXPECT_EQ(SplitLines(text.out), expected);

  const TRun json = RunSolver(graph.arguments + " --json " + range.arguments, graph.graph);
  EXPECT_EQ(json.status, 0);
  // The lines, and beside them the explanation every JSON object holds.
  nlohmann::json object = nlohmann::json::parse(json.out);
  EXPECT_TRUE(object["explanation"].is_object());
  object.erase("explanation");
  EXPECT_EQ(object, nlohmann::json(
                        {{"message", nullptr}, {"solutions", expected}, {"interrupted", false}}));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CliLinesTest,
    ::testing::Combine(
        ::testing::Values(LinesGraph{"HouseEdgesFromATable", "--house", ""},
                          LinesGraph{"HousePointsFromATable", "--house --method points", ""},
                          LinesGraph{"RingPointsFromTheSearch", "--method points -", Ring(20)}),
        ::testing::Values(
            LinesRange{"First", "--line 0", 0, 0}, LinesRange{"One", "--line 3", 3, 3},
            LinesRange{"Some", "--lines 2:5", 2, 5}, LinesRange{"Leading0", "--lines 02:005", 2, 5},
            LinesRange{"LastOfRing", "--line 39", 39, 39},
            LinesRange{"PastTheRing", "--lines 38:40", 38, 40},
            LinesRange{"PastTheHouse", "--lines 85:1000", 85, 1000},
            LinesRange{"NoneLeft", "--line 88", 88, 88},
            LinesRange{"AllPast64Bits", "--lines 0:18446744073709551616", 0, SIZE_MAX},
            LinesRange{"BeyondEverything",
                       "--lines 18446744073709551616:"
                       "18446744073709551617",
                       SIZE_MAX, SIZE_MAX})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).label) + "_" + std::get<1>(info.param).label;
    });

// Without a walk table the search stops after the last line asked for: the complete graph
// on seven points has far more edge walks than could be listed here.
TEST(Cli, LinesStopTheSearchAfterTheLast) {
  std::string graph;
  for (int p = 0; p < 7; ++p) graph += "point " + std::to_string(p) + "\n";
  for (int a = 0; a < 7; ++a) {
    for (int b = a + 1; b < 7; ++b) {
      graph += "connection " + std::to_string(a) + " " + std::to_string(b) + "\n";
    }
  }
  const std::string head =
      RunScript("printf '" + graph + "' | " + KANTENFUCHS_SOLVE + " 2>/dev/null | head -n 6\n");
  std::vector<std::string> expected = SplitLines(head);
  ASSERT_EQ(expected.size(), 6u);
  expected.erase(expected.begin(), expected.begin() + 2);
  const TRun run = RunSolver("--lines 2:5", graph);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(SplitLines(run.out), expected);
}

// A table too large to build before the first line is built once the search has written
// its first lines, and the lines asked for go on from it after those: none twice, none
// missing, each as the whole list has it. The complete graph on seven points: a table of
// 117 MB, after the lines the search reaches before its first heartbeat.
TEST(Cli, LinesGoOnFromTheTableAfterTheSearch) {
  std::string graph;
  for (int p = 0; p < 7; ++p) graph += "point " + std::to_string(p) + "\n";
  for (int a = 0; a < 7; ++a) {
    for (int b = a + 1; b < 7; ++b) {
      graph += "connection " + std::to_string(a) + " " + std::to_string(b) + "\n";
    }
  }
  const std::vector<std::string> whole = SplitLines(RunScript(
      "printf '" + graph + "' | " + KANTENFUCHS_SOLVE + " 2>/dev/null | head -n 60001\n"));
  ASSERT_EQ(whole.size(), 60001u);
  const TRun run = RunSolver("--lines 0:60000", graph);
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = SplitLines(run.out);
  ASSERT_EQ(lines.size(), 60001u);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    ASSERT_EQ(lines[k].rfind(std::to_string(k) + ": Start=>", 0), 0u) << lines[k];
  }
  EXPECT_EQ(lines, whole);
  EXPECT_EQ(SplitLines(RunSolver("--line 50000", graph).out),
            std::vector<std::string>{whole[50000]});
}

// Counts and line numbers are exact however large: the complete graph on five points with
// every connection tripled has about 1.9e21 edge walks. The last line is there, the one
// after it is not, and text and JSON tell the same count.
TEST(Cli, CountAndLineNumbersPast64Bits) {
  std::string graph;
  for (int p = 0; p < 5; ++p) graph += "point " + std::to_string(p) + "\n";
  for (int copy = 0; copy < 3; ++copy) {
    for (int a = 0; a < 5; ++a) {
      for (int b = a + 1; b < 5; ++b) {
        graph += "connection " + std::to_string(a) + " " + std::to_string(b) + "\n";
      }
    }
  }
  const TRun summary = RunSolver("--summary", graph);
  ASSERT_EQ(summary.status, 0) << summary.err;
  const std::vector<std::string> lines = SplitLines(summary.out);
  ASSERT_EQ(lines.size(), 4u);
  const std::string count = lines[0].substr(std::string("Möglichkeiten: ").size());
  ASSERT_EQ(count.size(), 22u) << count;  // about 1.9e21
  EXPECT_EQ(count.substr(0, 2), "19");
  EXPECT_EQ(nlohmann::json::parse(RunSolver("--summary --json", graph).out)["count"], count);

  const TWalkCount total(count, 10);
  const std::string beforeLast = CountText(total - 2);
  const std::string last = CountText(total - 1);
  const TRun tail = RunSolver("--lines " + beforeLast + ":" + CountText(total + 5), graph);
  EXPECT_EQ(tail.status, 0) << tail.err;
  const std::vector<std::string> tailLines = SplitLines(tail.out);
  ASSERT_EQ(tailLines.size(), 2u) << tail.out;
  EXPECT_EQ(tailLines[0].rfind(beforeLast + ": Start=>", 0), 0u) << tailLines[0];
  EXPECT_EQ(tailLines[1].rfind(last + ": Start=>", 0), 0u) << tailLines[1];
  // The one line asked for alone is the same line.
  EXPECT_EQ(RunSolver("--line " + last, graph).out, tailLines[1] + "\n");
  EXPECT_EQ(RunSolver("--line " + count, graph).out, "");
}

// A summary needs no walk listed: the point walks of the complete graph on ten points with
// every connection doubled, 10! orders times 2^9 choices of connection, come at once.
TEST(Cli, SummaryCountsWithoutListing) {
  const TRun run = RunSolver("--method points --summary --json", CompleteGraph(2));
  EXPECT_EQ(run.status, 0) << run.err;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["count"], "1857945600");
  EXPECT_EQ(json["startPoints"],
            nlohmann::json({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  EXPECT_EQ(json["shortest"], "Start=>0=>1=>2=>3=>4=>5=>6=>7=>8=>9");
  EXPECT_EQ(json["interrupted"], false);
}

// Ctrl-C during --lines ends with the lines so far, numbered on from the first asked for.
TEST(Cli, CtrlCDuringLinesKeepsTheLinesSoFar) {
  const TRun text =
      InterruptedRun("--method points --lines 7:100000000000000000000", CompleteGraph(2));
  EXPECT_EQ(text.status, 130);
  EXPECT_EQ(text.err, "kantenfuchs-solve: interrupted\n");
  const std::vector<std::string> lines = SplitLines(text.out);
  ASSERT_GT(lines.size(), 100u);
  for (const std::size_t i : {std::size_t{0}, std::size_t{1}, lines.size() - 1}) {
    EXPECT_EQ(lines[i].rfind(std::to_string(i + 7) + ": Start=>0=>", 0), 0u) << lines[i];
  }
  const TRun json =
      InterruptedRun("--method points --json --lines 7:100000000000000000000", CompleteGraph(2));
  EXPECT_EQ(json.status, 130);
  const nlohmann::json object = nlohmann::json::parse(json.out);
  EXPECT_EQ(object["interrupted"], true);
  ASSERT_GT(object["solutions"].size(), 0u);
  EXPECT_EQ(object["solutions"][0], "7: Start=>0=>1=>2=>3=>4=>5=>6=>7=>9=>8");
}

INSTANTIATE_TEST_SUITE_P(
    LineArguments, CliRouteArgumentTest,
    ::testing::Values(
        RouteArgumentCase{"MissingLine", "--line", "--line needs a line number"},
        RouteArgumentCase{"NegativeLine", "--line -1", "--line needs a line number, not '-1'"},
        RouteArgumentCase{"NotALine", "--line 1x", "--line needs a line number, not '1x'"},
        RouteArgumentCase{"MissingRange", "--lines", "--lines needs FROM:TO"},
        RouteArgumentCase{"Reversed", "--lines 5:3", "--lines needs FROM at most TO, not '5:3'"},
        RouteArgumentCase{"HalfARange", "--lines 5",
                          "--lines needs FROM:TO, two line numbers, not '5'"},
        RouteArgumentCase{"Both", "--line 1 --lines 2:3", "give --line or --lines once"},
        RouteArgumentCase{"WithSummary", "--summary --line 1",
                          "give --summary or --line/--lines, not both"}),
    [](const auto& info) { return std::string(info.param.label); });


/// The complete graph on nine points with a tail: a path from point 0 through 57 more
/// points, 66 in all, more than a table over classes of states takes. Every walk runs along
/// the tail and then once around the complete graph from point 0, or the other way round:
/// twice the walks of the complete graph that start at point 0, a ninth of them each.
std::string CompleteNineWithATail() {
  std::string graph = CompleteGraphText(9);
  for (int p = 9; p < 66; ++p) {
    graph += "point " + std::to_string(p) + "\nconnection " + std::to_string(p == 9 ? 0 : p - 1) +
             " " + std::to_string(p) + "\n";
  }
  return graph;
}
constexpr double CompleteNineWithATailWalks = 2 * 32814722052764467200.0 / 9;

struct ExactFigureCase {
  const char* label;
  std::string arguments;
  std::string graph;  // on standard input, unless the arguments name the graph
  std::string count;
  bool byClasses = false;  // only a table over classes of states holds the walks
};
void PrintTo(const ExactFigureCase& c, std::ostream* os) {
  *os << c.label;
}

class CliExactFigureTest : public ::testing::TestWithParam<ExactFigureCase> {};

// Where a walk table holds the walks, --estimate tells their exact count, marked as exact,
// and nothing else.
TEST_P(CliExactFigureTest, TellsTheExactCount) {
  const ExactFigureCase& c = GetParam();
  if (c.byClasses && !ClassTablesBuilt()) GTEST_SKIP() << "built without tables over classes";
  const TRun text = RunSolver(c.arguments + " --estimate", c.graph);
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.err, "");
  EXPECT_EQ(text.out, "Möglichkeiten: " + c.count + " (genau)\n");
  const TRun json = RunSolver(c.arguments + " --estimate --json", c.graph);
  EXPECT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(nlohmann::json::parse(json.out), nlohmann::json({{"message", nullptr},
                                                             {"estimate",
                                                              {{"value", c.count},
                                                               {"standardError", 0},
                                                               {"relativeUncertainty", 0},
                                                               {"probes", 0},
                                                               {"seed", nullptr},
                                                               {"exact", true}}}}));
}

INSTANTIATE_TEST_SUITE_P(
    Figures, CliExactFigureTest,
    ::testing::Values(
        ExactFigureCase{"HouseEdges", "--house", "", "88"},
        ExactFigureCase{"HousePoints", "--house --method points", "", "36"},
        ExactFigureCase{"HouseRoutes", "--house --method shortest --from 0 --to 4", "", "10"},
        ExactFigureCase{"KoenigsbergEdges", "-", KoenigsbergText, "0"},
        ExactFigureCase{"DoubledK10Points", "--method points -", CompleteGraph(2), "1857945600"},
        ExactFigureCase{"PastSixtyFourBits", "-", CompleteGraphText(5, 3),
                        "1948231800225792000000"},
        // No plain table fits, but the symmetry folds the states into some 90,000 classes.
        ExactFigureCase{"CompleteNine", "-", CompleteGraphText(9), "32814722052764467200", true},
        // A ring whose point walks a table holds on any machine.
        ExactFigureCase{"RingOfSeventeen", "--method points -", Ring(17), "34"}),
    [](const auto& info) { return std::string(info.param.label); });

// --estimate tells the exact count wherever the solve itself counts from a walk table: for
// the point walks of a ring, wherever the table takes no more than the machine's share. On
// 18 points that is 113 MiB, more than the least share of any machine.
TEST(CliEstimate, ExactWhereTheSolveHasATable) {
  for (const std::int32_t points : {17, 18, 19}) {
    SCOPED_TRACE(points);
    TGraphStore ring;
    ResetGraph(ring, points, points);
    for (std::int32_t p = 0; p < points; ++p) UpdateConnection(ring, p, p, (p + 1) % points, 1);
    const bool table = WalkTableBound(ring, TSolveMethod::AllPoints) <= MachineWalkTableBytes();
    const TRun figure = RunSolver("--method points --estimate -", Ring(points));
    EXPECT_EQ(figure.status, 0) << figure.err;
    if (table) {
      EXPECT_EQ(figure.out, "Möglichkeiten: " + std::to_string(2 * points) + " (genau)\n");
      const TRun summary = RunSolver("--method points --summary -", Ring(points));
      EXPECT_EQ(SplitLines(summary.out).front(), "Möglichkeiten: " + std::to_string(2 * points));
    } else {
      EXPECT_EQ(figure.out.rfind("Geschätzt: etwa ", 0), 0u) << figure.out;
    }
  }
}

// Lines alone may stop the search before it counts its walks (the point walks of a ring of
// 40 have no table): the walks listed are found all the same, and the reason says so.
TEST(Cli, LinesThatStopTheSearchStillFoundTheirWalks) {
  const std::string reason = "Jeder gefundene Weg besucht alle 40 Punkte genau einmal.";
  for (const std::string lines : {"--lines 0:2", "--line 1"}) {
    SCOPED_TRACE(lines);
    const TRun text = RunSolver("--method points --explain " + lines + " -", Ring(40));
    EXPECT_EQ(text.status, 0) << text.err;
    const std::vector<std::string> out = SplitLines(text.out);
    ASSERT_GE(out.size(), 3u);
    EXPECT_EQ(out[out.size() - 2].rfind("Grade: 0 2, 1 2, 2 2, ", 0), 0u) << out[out.size() - 2];
    EXPECT_EQ(out.back(), "Begründung: " + reason);
    const TRun json = RunSolver("--method points --json " + lines + " -", Ring(40));
    EXPECT_EQ(json.status, 0) << json.err;
    const nlohmann::json object = nlohmann::json::parse(json.out);
    EXPECT_EQ(object["interrupted"], false);
    EXPECT_EQ(object["explanation"]["reason"], reason);
  }
}

// Where nothing is known to explain, --explain writes the degrees and no reason line, not
// an empty one: routes with no ends chosen, and a graph refused for an unset end.
TEST(Cli, ExplainWritesNoEmptyReason) {
  const TRun routes = RunSolver("--house --method shortest --summary --explain");
  EXPECT_EQ(routes.status, 0) << routes.err;
  EXPECT_EQ(routes.out, RunSolver("--house --method shortest --summary").out +
                            "Grade: 0 3, 1 3, 2 4, 3 4, 4 2\n");
  const TRun refused = RunSolver("--summary --explain -", "point a\npoint b\nconnection 0 -1\n");
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, RunSolver("--summary -", "point a\npoint b\nconnection 0 -1\n").out +
                             "Grade: a 0, b 0\n");
}

// A connection from a point to itself counts twice at it, and where the solve refuses the
// graph for it, with its message that names nothing, the reason names the connection.
TEST(Cli, ARefusedConnectionToItselfIsNamed) {
  const std::string graph = "point P0\npoint P1\nconnection 0 1\nconnection 1 1\n";
  const std::string reason =
      "Verbindung 1 führt von P1 zu P1 zurück: Eine Verbindung braucht zwei verschiedene Punkte.";
  const TRun text = RunSolver("--summary --explain -", graph);
  EXPECT_EQ(text.status, 1);
  EXPECT_EQ(text.err, "Überprüfen sie ihre Verbindungen\n");
  EXPECT_EQ(text.out, RunSolver("--summary -", graph).out +
                          "Grade: P0 1, P1 3\nBegründung: " + reason + "\n");
  const nlohmann::json json = nlohmann::json::parse(RunSolver("--json -", graph).out);
  EXPECT_EQ(json["message"], "Überprüfen sie ihre Verbindungen");
  EXPECT_EQ(json["explanation"]["degrees"], nlohmann::json({1, 3}));
  EXPECT_EQ(json["explanation"]["oddPoints"], nlohmann::json({0, 1}));
  EXPECT_EQ(json["explanation"]["parts"],
            nlohmann::json::parse(R"([{"points":[0,1],"connections":[0,1]}])"));
  EXPECT_EQ(json["explanation"]["reason"], reason);
}

// A graph without points has no parts: an empty list, not null, as every other list of the
// explanation.
TEST(Cli, JsonOfAGraphWithoutPointsHasNoParts) {
  const nlohmann::json json = nlohmann::json::parse(RunSolver("--json -", "").out);
  const nlohmann::json& e = json["explanation"];
  EXPECT_EQ(e["degrees"], nlohmann::json::array());
  EXPECT_EQ(e["oddPoints"], nlohmann::json::array());
  EXPECT_EQ(e["parts"], nlohmann::json::array());
  EXPECT_TRUE(e["reason"].is_null());
}

// The edge walks of the complete graph on seven points have a table too large to build
// before the first line: the search writes the first lines, then the table goes on after
// them. Every line asked for comes once, numbered in order, and no walk twice, in text and
// in JSON; a range that starts among the search's lines and ends among the table's gives
// the same lines as the whole.
TEST(Cli, LinesGoOnAfterThoseTheSearchWroteBeforeTheTable) {
  const std::string graph = CompleteGraphText(7);
  const TRun text = RunSolver("--lines 0:19999 -", graph);
  ASSERT_EQ(text.status, 0) << text.err;
  const std::vector<std::string> lines = SplitLines(text.out);
  ASSERT_EQ(lines.size(), 20000u);
  std::set<std::string> walks;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string number = std::to_string(i) + ": ";
    ASSERT_EQ(lines[i].rfind(number, 0), 0u) << lines[i];
    EXPECT_TRUE(walks.insert(lines[i].substr(number.size())).second) << lines[i];
  }
  EXPECT_EQ(nlohmann::json::parse(RunSolver("--lines 0:19999 --json -", graph).out)["solutions"],
            nlohmann::json(lines));
  for (const auto& [first, last] : {std::pair{1000, 9999}, std::pair{9000, 9009}}) {
    const std::string range = std::to_string(first) + ":" + std::to_string(last);
    EXPECT_EQ(SplitLines(RunSolver("--lines " + range + " -", graph).out),
              std::vector<std::string>(lines.begin() + first, lines.begin() + last + 1))
        << range;
  }
}

// A line of the complete graph on nine points by its number, far past 2^64, from the table
// over classes: a walk over each of its 36 connections once, numbered as asked; the same
// line as part of a range.
TEST(Cli, LineOfTheCompleteGraphOnNinePointsByItsNumber) {
  if (!ClassTablesBuilt()) GTEST_SKIP() << "built without tables over classes";
  const std::string graph = CompleteGraphText(9);
  const TRun run = RunSolver("--line 20000000000000000000 -", graph);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string prefix = "20000000000000000000: Start=>";
  ASSERT_EQ(run.out.rfind(prefix, 0), 0u) << run.out;
  std::vector<int> points;
  std::istringstream walk(run.out.substr(prefix.size()));
  for (std::string point; std::getline(walk, point, '>');) points.push_back(std::stoi(point));
  ASSERT_EQ(points.size(), 37u) << run.out;
  std::set<std::pair<int, int>> taken;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    EXPECT_NE(points[i], points[i + 1]);
    taken.insert(std::minmax(points[i], points[i + 1]));
  }
  EXPECT_EQ(taken.size(), 36u);
  const std::vector<std::string> range =
      SplitLines(RunSolver("--lines 19999999999999999999:20000000000000000000 -", graph).out);
  ASSERT_EQ(range.size(), 2u);
  EXPECT_EQ(range[1] + "\n", run.out);
}

// Where no walk table fits, --estimate estimates: the complete graph on nine points with a
// tail, too many states for the plain table and too many points for classes. The line and
// the JSON tell the same estimate, its uncertainty, the probes and the seed, and the exact
// count lies within three standard errors.
TEST(CliEstimate, EstimatesWhereNoTableFits) {
  const TRun text = RunSolver("--estimate -", CompleteNineWithATail());
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.err, "");
  // "Geschätzt: etwa 7,3·10^18 Wege, ±0,55 % (10000 Proben, Startwert 1)"
  const std::string prefix = "Geschätzt: etwa ";
  const std::string power = "·10^18 Wege, ±";
  const std::string suffix = " % (10000 Proben, Startwert 1)\n";
  ASSERT_EQ(text.out.rfind(prefix, 0), 0u) << text.out;
  ASSERT_TRUE(text.out.ends_with(suffix)) << text.out;
  const std::size_t powerAt = text.out.find(power);
  ASSERT_NE(powerAt, std::string::npos) << text.out;
  // A decimal comma, read back with a decimal point.
  const auto number = [](std::string digits) {
    const std::size_t comma = digits.find(',');
    if (comma != std::string::npos) digits[comma] = '.';
    return std::stod(digits);
  };
  const double shownValue = number(text.out.substr(prefix.size(), powerAt - prefix.size()));
  const std::size_t percentAt = powerAt + power.size();
  const double shownPercent =
      number(text.out.substr(percentAt, text.out.size() - suffix.size() - percentAt));

  const TRun json = RunSolver("--estimate --json -", CompleteNineWithATail());
  EXPECT_EQ(json.status, 0) << json.err;
  const nlohmann::json object = nlohmann::json::parse(json.out);
  EXPECT_TRUE(object["message"].is_null());
  const nlohmann::json& e = object["estimate"];
  EXPECT_EQ(e["exact"], false);
  EXPECT_EQ(e["probes"], 10000);
  EXPECT_EQ(e["seed"], 1);
  const double value = e["value"].get<double>();
  const double error = e["standardError"].get<double>();
  EXPECT_GT(error, 0);
  EXPECT_LE(std::fabs(value - CompleteNineWithATailWalks), 3 * error) << value << " ± " << error;
  EXPECT_DOUBLE_EQ(e["relativeUncertainty"].get<double>(), error / value);
  // The line shows the same value and uncertainty, to two digits.
  EXPECT_NEAR(shownValue, value / 1e18, 0.051);
  EXPECT_NEAR(shownPercent, 100 * error / value, 0.051 * 100 * error / value);

  // Forty points in a ring, no table for their point walks: every probe gives 80.
  EXPECT_EQ(RunSolver("--estimate --method points -", Ring(40)).out,
            "Geschätzt: etwa 80 Wege, ±0 % (10000 Proben, Startwert 1)\n");
}

// The seed decides the estimate: the same seed gives the same output, another seed another
// value; --probes sets how many probes it rests on.
TEST(CliEstimate, TheSeedMakesItRepeatable) {
  const std::string graph = CompleteNineWithATail();
  const TRun first = RunSolver("--estimate --json --seed 5 --probes 500 -", graph);
  const TRun again = RunSolver("--estimate --json --probes 500 --seed 5 -", graph);
  const TRun other = RunSolver("--estimate --json --seed 6 --probes 500 -", graph);
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(again.out, first.out);
  const nlohmann::json a = nlohmann::json::parse(first.out)["estimate"];
  const nlohmann::json b = nlohmann::json::parse(other.out)["estimate"];
  EXPECT_EQ(a["seed"], 5);
  EXPECT_EQ(b["seed"], 6);
  EXPECT_EQ(a["probes"], 500);
  EXPECT_NE(a["value"], b["value"]);
  const std::string line = RunSolver("--estimate --seed 5 --probes 500 -", graph).out;
  EXPECT_NE(line.find("(500 Proben, Startwert 5)"), std::string::npos) << line;
}

// Past the walk table, --estimate tells the seed and the probes it was given, 0 and the
// fewest allowed included: every probe of a ring's point walks gives their count.
TEST(CliEstimate, EstimatesWithTheGivenSeed) {
  for (const auto& [arguments, line] :
       {std::pair{"", "Geschätzt: etwa 80 Wege, ±0 % (10000 Proben, Startwert 1)\n"},
        std::pair{"--seed 0 --probes 2", "Geschätzt: etwa 80 Wege, ±0 % (2 Proben, Startwert 0)\n"},
        std::pair{
            "--seed 18446744073709551615",
            "Geschätzt: etwa 80 Wege, ±0 % (10000 Proben, Startwert 18446744073709551615)\n"}}) {
    const TRun run =
        RunSolver(std::string("--estimate --method points ") + arguments + " -", Ring(40));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, line) << arguments;
  }
}

// Ctrl-C stops an estimate that would take long, with no figure: a billion probes of the
// point walks of the complete graph on twenty points, which no walk table holds.
TEST(CliEstimate, CtrlCStopsItWithoutAFigure) {
  const TRun run = InterruptedRun("--estimate --json --method points --probes 1000000000",
                                  CompleteGraphText(20));
  EXPECT_EQ(run.status, 130);
  EXPECT_EQ(run.err, "kantenfuchs-solve: interrupted\n");
  EXPECT_EQ(run.out, "");
}

// A graph the solve refuses gets no figure: its message, on standard error and in the JSON.
TEST(CliEstimate, RefusedGraphGetsItsMessage) {
  const TRun text = RunSolver("--estimate -", "point a\n");
  EXPECT_EQ(text.status, 1);
  EXPECT_EQ(text.out, "");
  EXPECT_EQ(text.err, "Legen sie vorerst Punkte und Verbindungen fest\n");
  const TRun json = RunSolver("--estimate --json -", "point a\npoint b\nconnection 0 -1\n");
  EXPECT_EQ(json.status, 1);
  EXPECT_EQ(json.err, "Überprüfen sie ihre Verbindungen\n");
  EXPECT_EQ(
      nlohmann::json::parse(json.out),
      nlohmann::json::parse(R"({"message":"Überprüfen sie ihre Verbindungen","estimate":null})"));
}

TEST(CliEstimate, HelpNamesTheOptions) {
  const TRun run = RunSolver("--help");
  EXPECT_EQ(run.status, 0);
  for (const char* option : {"--estimate", "--probes N", "--seed S"}) {
    EXPECT_NE(run.out.find(option), std::string::npos) << option;
  }
}

INSTANTIATE_TEST_SUITE_P(
    EstimateArguments, CliRouteArgumentTest,
    ::testing::Values(
        RouteArgumentCase{"SeedAlone", "--seed 3", "--probes and --seed need --estimate"},
        RouteArgumentCase{"ProbesAlone", "--summary --probes 10",
                          "--probes and --seed need --estimate"},
        RouteArgumentCase{"WithSummary", "--estimate --summary",
                          "--estimate prints only the number of walks: leave out --summary, "
                          "--line, --lines and --explain"},
        RouteArgumentCase{"WithLines", "--lines 0:3 --estimate",
                          "--estimate prints only the number of walks: leave out --summary, "
                          "--line, --lines and --explain"},
        RouteArgumentCase{"WithExplain", "--estimate --explain",
                          "--estimate prints only the number of walks: leave out --summary, "
                          "--line, --lines and --explain"},
        RouteArgumentCase{"RoutesWithoutEnds", "--estimate --method shortest",
                          "--estimate with --method shortest needs --from and --to"},
        RouteArgumentCase{"OneProbe", "--estimate --probes 1",
                          "--probes needs a number of at least 2, not '1'"},
        RouteArgumentCase{"MissingProbes", "--estimate --probes", "--probes needs a number"},
        RouteArgumentCase{"NegativeSeed", "--estimate --seed -1",
                          "--seed needs a number from 0 to 18446744073709551615, not '-1'"},
        RouteArgumentCase{"SeedPast64Bits", "--estimate --seed 18446744073709551616",
                          "--seed needs a number from 0 to 18446744073709551615, not "
                          "'18446744073709551616'"},
        RouteArgumentCase{"SeedNotANumber", "--estimate --seed 1e3",
                          "--seed needs a number from 0 to 18446744073709551615, not '1e3'"}),
    [](const auto& info) { return std::string(info.param.label); });

INSTANTIATE_TEST_SUITE_P(EstimateErrors, CliErrorTest,
                         ::testing::Values(ErrorCase{
                             "WriteWithEstimate", "--write text --house --estimate --seed 2", "",
                             "kantenfuchs-solve: --write runs no search: leave out "
                             "--estimate, --probes and --seed\n"}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace kantenfuchs
