// kantenfuchs-solve: solves a graph file (or the preset) with the program's own searches
// and prints what the window would show, or how many walks there are, or writes the graph
// in either file format.
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "arguments.h"
#include "cli_view.h"
#include "facts/graph_facts.h"
#include "graph_file_io.h"
#include "line_range.h"
#include "line_writer.h"
#include "output.h"
#include "search/solve_run.h"
#include "store_file.h"
#include "walk_figure.h"

namespace {

using namespace kantenfuchs;

/// Builds the graph named by the options into `store` and gives the positions its file
/// holds; returns false after printing a one-line error: the file and line with what is
/// wrong, or, where the file itself could not be read, why not.
bool LoadGraph(const TOptions& options, TGraphStore& store,
               std::vector<TPointPosition>& positions) {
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
  return true;
}

/// JSON text of `value`. Every text the program holds is UTF-8; should one not be, its bad
/// bytes show as U+FFFD instead of ending the program.
std::string JsonText(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

/// The summary in text form, labelled with the window's captions.
void WriteTextSummary(TOutput& out, const TCliView& view) {
  std::string startPoints;
  for (const std::string& name : view.StartPoints.Lines) {
    if (!startPoints.empty()) startPoints += ", ";
    startPoints += name;
  }
  out.Line("Möglichkeiten: " + view.Count.Text);
  out.Line("Mögliche Startpunkte: " + startPoints);
  out.Line("Kürzester Weg: " + view.Shortest.Text());
  out.Line("Strecke: " + view.Length.Text);
}

/// The reason behind the outcome and the facts it rests on, as JSON.
nlohmann::ordered_json ExplanationJson(const TExplanation& explanation) {
  nlohmann::ordered_json json;
  json["degrees"] = explanation.Facts.Degrees;
  json["oddPoints"] = explanation.Facts.OddPoints;
  json["parts"] = nlohmann::ordered_json::array();
  for (const TGraphPart& part : explanation.Facts.Parts) {
    json["parts"].push_back({{"points", part.Points}, {"connections", part.Connections}});
  }
  json["reason"] = explanation.Text.empty() ? nlohmann::ordered_json(nullptr)
                                            : nlohmann::ordered_json(explanation.Text);
  return json;
}

/// "Grade: Kneiphof 5, Nordufer 3" and "Begründung: …", after the summary.
void WriteTextExplanation(TOutput& out, const TGraphStore& store, const TExplanation& explanation) {
  std::vector<std::int32_t> everyPoint(store.Points.size());
  std::iota(everyPoint.begin(), everyPoint.end(), 0);
  out.Line("Grade: " + PointsWithDegrees(store, explanation.Facts, everyPoint));
  if (!explanation.Text.empty()) out.Line("Begründung: " + explanation.Text);
}

/// Set by Ctrl-C; the search stops at its next line or heartbeat.
volatile std::sig_atomic_t Interrupted = 0;

/// Why the search was stopped before its end.
struct TStopped {
  enum { Interrupted, OutputFailed } Reason;
};

void StopWhenInterrupted() {
  if (Interrupted != 0) throw TStopped{TStopped::Interrupted};
}

/// Writes the JSON object around solution lines that are streamed into its
/// "solutions" array as they are found.
class TJsonWriter {
 public:
  TJsonWriter(TOutput& out, bool withSolutions) : out_(out), withSolutions_(withSolutions) {}

  void Solution(std::string_view line) {
    out_.Write(opened_ ? "," : R"({"message":null,"solutions":[)");
    opened_ = true;
    out_.Write(JsonText(std::string(line)));
    // Stops the search quietly when the reader has gone away (a pipe into `head`).
    if (out_.Error() != 0) throw TStopped{TStopped::OutputFailed};
  }

  /// Closes the object; `interrupted` says that the search was stopped before its end.
  /// Without `summary` the object holds only the message, the lines and `interrupted`.
  void Finish(const TCliView& view, bool interrupted, bool summary,
              const TExplanation& explanation) {
    nlohmann::ordered_json rest;
    if (summary) {
      rest["count"] = view.Count.Text;
      rest["startPoints"] = view.StartPoints.Lines;
      rest["shortest"] = view.Shortest.Text();
      rest["length"] = view.Length.Text;
    }
    rest["interrupted"] = interrupted;
    rest["explanation"] = ExplanationJson(explanation);
    std::string tail = JsonText(rest);  // {"count":...}
    tail.erase(0, 1);
    if (opened_) {
      out_.Write("],");
    } else {
      nlohmann::ordered_json head;
      head["message"] = view.Message ? nlohmann::json(*view.Message) : nlohmann::json(nullptr);
      if (withSolutions_) head["solutions"] = nlohmann::json::array();
      std::string text = JsonText(head);
      text.back() = ',';
      out_.Write(text);
    }
    out_.Line(tail);
  }

 private:
  TOutput& out_;
  bool withSolutions_;
  bool opened_ = false;
};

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

/// Text lines gathered in big chunks for standard output. Lines reach a terminal at once,
/// and a pipe at least every tenth of a second while the search finds some.
class TTextLines {
 public:
  TTextLines(TOutput& out, const std::vector<TGraphPoint>& points)
      : out_(out),
        writer_(
            points, [this](std::string_view chunk) { Sent(chunk); },
            ::isatty(STDOUT_FILENO) != 0 ? 1 : TLineWriter::DefaultChunkBytes) {}

  void SetNumber(std::string_view decimal) { writer_.SetNumber(decimal); }
  void Write(std::span<const std::int32_t> points) {
    writer_.Write(points);
    Check();
  }
  void Write(std::uint64_t number, std::span<const std::int32_t> points) {
    writer_.Write(number, points);
    Check();
  }
  /// Called now and then: sends what waits when it has waited long enough.
  void Heartbeat() {
    if (writer_.Pending() == 0) return;
    if (std::chrono::steady_clock::now() - sent_ >= std::chrono::milliseconds(100)) {
      writer_.Flush();
      Check();
    }
  }
  void Flush() { writer_.Flush(); }

 private:
  void Sent(std::string_view chunk) {
    out_.Write(chunk);
    sent_ = std::chrono::steady_clock::now();
  }
  /// Stops the search quietly when the reader has gone away (a pipe into `head`).
  void Check() const {
    if (out_.Error() != 0) throw TStopped{TStopped::OutputFailed};
  }

  TOutput& out_;
  TLineWriter writer_;
  std::chrono::steady_clock::time_point sent_ = std::chrono::steady_clock::now();
};

/// Writes the lines of `range` that `table` has, into the JSON when `json` is given, else
/// as text: a single line found by its number, more in search order from the first on.
void WriteLinesFromTable(const TWalkTable& table, const TLineRange& range,
                         const std::vector<TGraphPoint>& points, TJsonWriter* json,
                         TTextLines& text, const THeartbeat& heartbeat) {
  if (range.First >= table.Count()) return;
  const TWalkCount last = range.Last < table.Count() ? range.Last : TWalkCount(table.Count() - 1);
  TWalkCount number = range.First;
  text.SetNumber(CountText(number));
  const auto write = [&](std::span<const std::int32_t> walk) {
    StopWhenInterrupted();
    if (json) {
      json->Solution(SolutionLine(CountText(number), TWalk{walk, points}));
      ++number;
    } else {
      text.Write(walk);
    }
  };
  if (range.First == last) {
    TTableWalk walk;
    table.Walk(range.First, walk);
    write(walk.Points);
    return;
  }
  std::uint64_t left = 0;
  if (!CountFits(last - range.First + 1, left)) left = UINT64_MAX;
  try {
    table.ForEachWalkFrom(
        range.First,
        [&](std::span<const std::int32_t> walk, std::span<const std::int32_t>, std::int32_t) {
          write(walk);
          if (--left == 0) throw TLineRangeDone{};
        },
        heartbeat);
  } catch (const TLineRangeDone&) {
  }
}

/// --estimate: prints how many walks there are, exact or estimated, and nothing else;
/// returns the exit status. A graph the solve refuses gets no figure but its message.
int WriteFigure(TOutput& out, const TOptions& options, const TGraphStore& store) {
  const std::optional<std::string_view> refusal = SolveRefusal(store);
  std::optional<TWalkFigure> figure;
  if (!refusal) {
    try {
      figure =
          FigureOfWalks(store, options.Method, {options.From.value_or(-1), options.To.value_or(-1)},
                        options.Probes.value_or(DefaultEstimateProbes),
                        options.Seed.value_or(DefaultEstimateSeed), StopWhenInterrupted);
    } catch (const TStopped&) {
      std::fputs("kantenfuchs-solve: interrupted\n", stderr);
      return 130;
    }
  }
  if (options.Json) {
    out.Line(R"({"message":)" + (refusal ? JsonText(std::string(*refusal)) : std::string("null")) +
             R"(,"estimate":)" + (figure ? FigureJson(*figure) : std::string("null")) + "}");
  } else if (figure) {
    out.Line(FigureLine(*figure));
  }
  if (const std::optional<int> status = OutputFailure(out)) return *status;
  if (!refusal) return 0;
  std::fprintf(stderr, "%.*s\n", static_cast<int>(refusal->size()), refusal->data());
  return 1;
}

int Run(int argc, char** argv) {
  TOptions options;
  if (const std::optional<int> status = ParseArguments(argc, argv, options)) return *status;

  TGraphStore store;
  std::vector<TPointPosition> positions;
  if (!LoadGraph(options, store, positions)) return 2;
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
  if (options.Write)
    return WriteGraphFile(out, GraphFileFromStore(store, positions), *options.Write);

  std::signal(SIGINT, [](int) { Interrupted = 1; });
  if (options.Estimate) return WriteFigure(out, options, store);
  TJsonWriter json(out, !options.Summary);
  TTextLines text(out, store.Points);
  const auto heartbeat = [&text] {
    StopWhenInterrupted();
    text.Heartbeat();
  };
  TStreamedList::TSink sink;
  if (!options.Summary) {
    if (options.Json) {
      sink = [&](std::uint64_t number, const TWalk& walk) {
        StopWhenInterrupted();
        json.Solution(SolutionLine(number, walk));
      };
    } else {
      sink = [&text](std::uint64_t number, const TWalk& walk) {
        StopWhenInterrupted();
        text.Write(number, walk.PointIndices);
      };
    }
  }
  TCliView view(options.Method, sink, options.Lines, heartbeat);
  if (options.From) view.Ends = {*options.From, *options.To};
  bool interrupted = false;
  bool cutShort = false;  // the search stopped after the last line asked for
  try {
    try {
      RunSolve(store, view);
    } catch (const TLineRangeDone&) {
      // The last line asked for is out; the rest of the search is not needed.
      cutShort = true;
    }
    if (options.Lines && view.Table()) {
      // A table that took over from the search goes on after the lines it listed.
      TLineRange rest = *options.Lines;
      const TWalkCount listed = CountOf(view.ListedBeforeTable());
      if (rest.First < listed) rest.First = listed;
      if (rest.First <= rest.Last) {
        WriteLinesFromTable(*view.Table(), rest, store.Points, options.Json ? &json : nullptr,
                            text, heartbeat);
      }
    }
    text.Flush();
  } catch (const TStopped& stopped) {
    text.Flush();
    if (stopped.Reason == TStopped::OutputFailed) return OutputFailure(out).value_or(2);
    // The walks so far stay; as in the window, a trailing + says that more may exist.
    interrupted = true;
    view.Count.Text = std::to_string(store.SolutionCount) + "+";
  }

  // Lines alone may stop the search before it writes a count: the walks found still count.
  TSolveOutcome outcome = OutcomeOfCount(view.Count.Text);
  outcome.AnyWalk = outcome.AnyWalk || store.SolutionCount > 0;
  outcome.Complete = outcome.Complete && !interrupted && !cutShort;
  const TExplanation explanation =
      Explain(store, options.Method, outcome, {options.From.value_or(-1), options.To.value_or(-1)});
  if (options.Json) {
    json.Finish(view, interrupted, !options.Lines, explanation);
  } else {
    if (!options.Lines) WriteTextSummary(out, view);
    if (options.Explain) WriteTextExplanation(out, store, explanation);
  }
  if (const std::optional<int> status = OutputFailure(out)) return *status;
  if (interrupted) {
    std::fputs("kantenfuchs-solve: interrupted\n", stderr);
    return 130;
  }
  if (view.Message) std::fprintf(stderr, "%s\n", view.Message->c_str());
  return view.Message ? 1 : 0;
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
