// kantenfuchs-solve: solves a graph file (or the preset) with the program's own searches
// and prints what the window would show, or how many walks there are, or writes the graph
// in either file format.

#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arguments.h"
#include "graph_file_io.h"
#include "output.h"
#include "solve_command.h"
#include "store_file.h"

namespace {

using namespace kantenfuchs;

/// Builds the graph named by the options into `store` and gives the positions its file
/// holds, and whether they are the picture's own places in its square; returns false after printing
/// a one-line error: the file and line with what is wrong, or, where the file itself could not be
/// read, why not.
bool LoadGraph(const TOptions& options, TGraphStore& store, std::vector<TPointPosition>& positions,
               bool& positionsInSquare) {
  if (options.House) {
    LoadHousePreset(store);
    return true;
  }
  const std::string name = options.File.value_or("-");
  TFileError error;
  std::optional<TGraphFile> graph;
  if (name == "-") {
    std::string text;
    if (ReadStream(STDIN_FILENO, "<stdin>", CommandLineLimits, text, error)) {
      graph = ReadGraphFromText(text, "<stdin>", CommandLineLimits, error);
    }
  } else {
    graph = ReadGraphFile(name, CommandLineLimits, error);
  }
  if (!graph) {
    std::fprintf(stderr, "kantenfuchs-solve: %s\n", error.Text().c_str());
    return false;
  }
  BuildStore(*graph, store);
  positions = graph->Positions;
  positionsInSquare = graph->PositionsInSquare;
  return true;
}

/// Set by Ctrl-C; the search stops at its next line or heartbeat.
volatile std::sig_atomic_t Interrupted = 0;

/// Writes `graph` in `format` to standard output; returns the exit status.
int WriteGraphFile(TOutput& out, const TGraphFile& graph, TGraphFormat format) {
  TFileError error;
  const std::optional<std::string> text = WriteGraph(graph, format, error);
  if (!text) {
    std::fprintf(stderr, "kantenfuchs-solve: %s\n", error.Text().c_str());
    return 2;
  }
  out.Write(*text);
  return OutputFailure(out).value_or(0);
}

int Run(int argc, char** argv) {
  TOptions options;
  if (const std::optional<int> status = ParseArguments(argc, argv, options)) return *status;

  TGraphStore store;
  std::vector<TPointPosition> positions;
  bool positionsInSquare = false;
  if (!LoadGraph(options, store, positions, positionsInSquare)) return 2;
  for (const std::optional<std::int32_t>& end : {options.From, options.To}) {
    if (end && static_cast<std::size_t>(*end) >= store.Points.size()) {
      return OneLineUsageError("point " + std::to_string(*end) +
                               " is not a point of the graph, which has " +
                               std::to_string(store.Points.size()) + " points");
    }
  }

  // A closed pipe shows as a failed write, not as a signal that ends the program.
  std::signal(SIGPIPE, SIG_IGN);

  TOutput out;
  if (options.Write) {
    TGraphFile file = GraphFileFromStore(store, positions);
    file.PositionsInSquare = positionsInSquare;
    return WriteGraphFile(out, file, *options.Write);
  }

  std::signal(SIGINT, [](int) { Interrupted = 1; });
  return WriteAnswer(store, options, out, Interrupted);
}

}  // namespace

int main(int argc, char** argv) {
  // No input may end in an abort: whatever escapes is reported as an error of its own.
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kantenfuchs-solve: %s\n", error.what());
  } catch (...) {
    std::fputs("kantenfuchs-solve: unexpected failure\n", stderr);
  }
  return 2;
}
