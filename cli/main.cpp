// kantenfuchs-solve: solves a graph given as text (or the preset) with the program's own
// searches and prints what the window would show.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli_view.h"
#include "graph_text.h"
#include "solve_run.h"

namespace {

using namespace kantenfuchs;

constexpr std::string_view Usage =
    "usage: kantenfuchs-solve [--method edges|points|shortest] [--summary] [--json] "
    "[FILE | --house]\n"
    "\n"
    "Lists every walk of a graph that uses each connection once (edges, the default),\n"
    "visits each point once (points), or runs no search (shortest), then the count, the\n"
    "start points, the shortest walk and its length.\n"
    "\n"
    "  --method M   the search to run\n"
    "  --summary    leave out the solution lines\n"
    "  --json       print one JSON object instead of text\n"
    "  --house      solve the preset \"Haus vom Nikolaus\" instead of a file\n"
    "  FILE         the graph text; '-' or none reads standard input\n"
    "\n"
    "Graph text, one directive per line ('#' starts a comment line):\n"
    "  point NAME                    one per point, in index order\n"
    "  connection FROM TO [LENGTH]   one per connection, in index order; LENGTH 1 by default\n"
    "\n"
    "Exit status: 0 the search ran, 1 the graph was refused with a message, 2 usage or\n"
    "graph text error.\n";

struct TOptions {
  TSolveMethod Method = TSolveMethod::AllEdges;
  bool Summary = false;
  bool Json = false;
  bool House = false;
  std::optional<std::string> File;
};

int UsageError(std::string_view message) {
  std::fprintf(stderr, "kantenfuchs-solve: %.*s\n%.*s", static_cast<int>(message.size()),
               message.data(), static_cast<int>(Usage.size()), Usage.data());
  return 2;
}

/// Parses the arguments; returns an exit status when the program should end at once.
std::optional<int> ParseArguments(int argc, char** argv, TOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fwrite(Usage.data(), 1, Usage.size(), stdout);
      return 0;
    } else if (arg == "--summary") {
      options.Summary = true;
    } else if (arg == "--json") {
      options.Json = true;
    } else if (arg == "--house") {
      options.House = true;
    } else if (arg == "--method") {
      if (++i == argc) return UsageError("--method needs edges, points or shortest");
      const std::string_view method = argv[i];
      if (method == "edges") {
        options.Method = TSolveMethod::AllEdges;
      } else if (method == "points") {
        options.Method = TSolveMethod::AllPoints;
      } else if (method == "shortest") {
        options.Method = TSolveMethod::ShortestRoute;
      } else {
        return UsageError("unknown method '" + std::string(method) + "'");
      }
    } else if (arg.size() > 1 && arg.front() == '-') {
      return UsageError("unknown option '" + std::string(arg) + "'");
    } else if (options.File) {
      return UsageError("only one graph file can be given");
    } else {
      options.File = std::string(arg);
    }
  }
  if (options.House && options.File) return UsageError("give a file or --house, not both");
  return std::nullopt;
}

/// Reads the graph text named by the options into `store`; returns false after
/// printing a one-line error.
bool LoadGraph(const TOptions& options, TGraphStore& store) {
  if (options.House) {
    LoadHousePreset(store);
    return true;
  }
  const std::string name = options.File.value_or("-");
  std::ifstream file;
  std::istream* input = &std::cin;
  if (name != "-") {
    file.open(name, std::ios::binary);
    if (!file) {
      std::fprintf(stderr, "kantenfuchs-solve: %s: cannot open file\n", name.c_str());
      return false;
    }
    input = &file;
  }
  TGraphTextError error;
  const std::optional<TGraphText> graph = ReadGraphText(*input, error);
  if (!graph) {
    std::fprintf(stderr, "kantenfuchs-solve: %s:%d: %s\n", name == "-" ? "<stdin>" : name.c_str(),
                 error.LineNumber, error.Message.c_str());
    return false;
  }
  BuildStore(*graph, store);
  return true;
}

void WriteLine(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
}

/// The summary in text form, labelled with the window's captions.
void WriteTextSummary(const TCliView& view) {
  std::string startPoints;
  for (const std::string& name : view.StartPoints.Lines) {
    if (!startPoints.empty()) startPoints += ", ";
    startPoints += name;
  }
  WriteLine("Möglichkeiten: " + view.Count.Text);
  WriteLine("Mögliche Startpunkte: " + startPoints);
  WriteLine("Kürzester Weg: " + view.Shortest.Text());
  WriteLine("Strecke: " + view.Length.Text);
}

/// Writes the JSON object around solution lines that are streamed into its
/// "solutions" array as they are found.
class TJsonWriter {
 public:
  explicit TJsonWriter(bool withSolutions) : withSolutions_(withSolutions) {}

  void Solution(std::string_view line) {
    std::fputs(opened_ ? "," : R"({"message":null,"solutions":[)", stdout);
    opened_ = true;
    const std::string text = nlohmann::json(line).dump();
    std::fwrite(text.data(), 1, text.size(), stdout);
  }

  void Finish(const TCliView& view) {
    nlohmann::ordered_json rest;
    rest["count"] = view.Count.Text;
    rest["startPoints"] = view.StartPoints.Lines;
    rest["shortest"] = view.Shortest.Text();
    rest["length"] = view.Length.Text;
    std::string tail = rest.dump();  // {"count":...}
    if (opened_) {
      std::fputs("],", stdout);
      tail.erase(0, 1);
    } else {
      nlohmann::ordered_json head;
      head["message"] = view.Message ? nlohmann::json(*view.Message) : nlohmann::json(nullptr);
      if (withSolutions_) head["solutions"] = nlohmann::json::array();
      std::string text = head.dump();
      text.back() = ',';
      std::fwrite(text.data(), 1, text.size(), stdout);
      tail.erase(0, 1);
    }
    WriteLine(tail);
  }

 private:
  bool withSolutions_;
  bool opened_ = false;
};

/// Set by Ctrl-C; the search stops at its next line or heartbeat.
volatile std::sig_atomic_t Interrupted = 0;

/// Why the search was stopped before its end.
struct TStopped {
  int Status;
};

void StopWhenInterrupted() {
  if (Interrupted != 0) throw TStopped{130};
}

/// Stops the search quietly when the reader has gone away (a pipe into `head`).
void StopWhenOutputFailed() {
  if (std::ferror(stdout)) throw TStopped{errno == EPIPE ? 141 : 2};
}

}  // namespace

int main(int argc, char** argv) {
  TOptions options;
  if (const std::optional<int> status = ParseArguments(argc, argv, options)) return *status;

  TGraphStore store;
  if (!LoadGraph(options, store)) return 2;

  // A closed pipe shows as a failed write, not as a signal that ends the program.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGINT, [](int) { Interrupted = 1; });

  TJsonWriter json(!options.Summary);
  TStreamedList::TSink sink;
  if (!options.Summary) {
    if (options.Json) {
      sink = [&json](std::string_view line) {
        StopWhenInterrupted();
        json.Solution(line);
        StopWhenOutputFailed();
      };
    } else {
      sink = [](std::string_view line) {
        StopWhenInterrupted();
        WriteLine(line);
        StopWhenOutputFailed();
      };
    }
  }
  TCliView view(options.Method, sink, StopWhenInterrupted);
  try {
    RunSolve(store, view);
  } catch (const TStopped& stopped) {
    std::fflush(stdout);
    if (stopped.Status == 130) std::fputs("kantenfuchs-solve: interrupted\n", stderr);
    if (stopped.Status == 2) std::fputs("kantenfuchs-solve: cannot write the output\n", stderr);
    return stopped.Status;
  }

  if (options.Json) {
    json.Finish(view);
  } else {
    WriteTextSummary(view);
  }
  if (view.Message) std::fprintf(stderr, "%s\n", view.Message->c_str());
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "kantenfuchs-solve: cannot write the output\n");
    return 2;
  }
  return view.Message ? 1 : 0;
}
