#include "solve_command.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "cli_view.h"
#include "facts/graph_facts.h"
#include "line_writer.h"
#include "search/solve_run.h"
#include "search/walk_rules.h"
#include "walk_figure.h"
#include "walk_pattern.h"
#include "walk_rank.h"

namespace kantenfuchs {
namespace {

/// JSON text of `value`. Every text the program holds is UTF-8; should one not be, its bad
/// bytes show as U+FFFD instead of ending the program.
std::string JsonText(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

/// The summary in text form, labelled with the window's captions.
void WriteTextSummary(TAnswerOutput& out, const TCliView& view) {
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
void WriteTextExplanation(TAnswerOutput& out, const TGraphStore& store,
                          const TExplanation& explanation) {
  std::vector<std::int32_t> everyPoint(store.Points.size());
  std::iota(everyPoint.begin(), everyPoint.end(), 0);
  out.Line("Grade: " + PointsWithDegrees(store, explanation.Facts, everyPoint));
  if (!explanation.Text.empty()) out.Line("Begründung: " + explanation.Text);
}

/// Why the search was stopped before its end.
struct TStopped {
  enum { Interrupted, OutputFailed } Reason;
};

/// Writes the JSON object around solution lines that are streamed into its
/// "solutions" array as they are found.
class TJsonWriter {
 public:
  TJsonWriter(TAnswerOutput& out, bool withSolutions) : out_(out), withSolutions_(withSolutions) {}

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
  TAnswerOutput& out_;
  bool withSolutions_;
  bool opened_ = false;
};

/// Text lines gathered in big chunks for the output. Lines reach a person at once, and
/// any other reader at least every tenth of a second while the search finds some.
class TTextLines {
 public:
  TTextLines(TAnswerOutput& out, const std::vector<TGraphPoint>& points)
      : out_(out),
        writer_(
            points, [this](std::string_view chunk) { Sent(chunk); },
            out.Interactive() ? 1 : TLineWriter::DefaultChunkBytes) {}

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

  TAnswerOutput& out_;
  TLineWriter writer_;
  std::chrono::steady_clock::time_point sent_ = std::chrono::steady_clock::now();
};

/// One solve's answer, with the flag that stops it.
class TAnswer {
 public:
  TAnswer(TGraphStore& store, const TOptions& options, TAnswerOutput& out,
          const volatile std::sig_atomic_t& interrupted)
      : store_(store), options_(options), out_(out), interrupted_(interrupted) {}

  int Write() {
    if (options_.Rank) return WriteRank();
    return options_.Estimate ? WriteFigure() : WriteSolve();
  }

 private:
  TRouteEnds Ends() const { return {options_.From.value_or(-1), options_.To.value_or(-1)}; }

  /// The steps `text` gives, read against the graph; nothing after telling why not.
  std::optional<std::vector<TGivenStep>> GivenSteps(std::string_view option,
                                                    const std::string& text) {
    std::string error;
    std::optional<std::vector<TGivenStep>> given = option == "--rank" && IsRouteText(text)
                                                       ? ReadRouteText(text, store_, error)
                                                       : ReadSteps(text, store_, error);
    if (!given) out_.Tell("kantenfuchs-solve: " + std::string(option) + ": " + error);
    return given;
  }

  /// --prefix: the step sequences the steps given stand for, or the exit status after
  /// telling why there are none (1: a step breaks the rules) or why they cannot be used.
  std::variant<std::vector<TWalkSteps>, int> Beginnings() {
    const std::optional<std::vector<TGivenStep>> given = GivenSteps("--prefix", *options_.Prefix);
    if (!given) return 2;
    TUnfolded unfolded = Unfold(store_, options_.Method, Ends(), *given);
    if (unfolded.TooMany) {
      out_.Tell("kantenfuchs-solve: --prefix: these steps can be taken in more than " +
                std::to_string(MaxUnfoldedSteps) +
                " ways; name the connections (#N) where parallel ones join two points");
      return 2;
    }
    if (unfolded.Walks.empty()) {
      out_.Tell(unfolded.Failure);
      return 1;
    }
    return std::move(unfolded.Walks);
  }

  /// --rank: the line number of the walk given, with its line, or why it is none.
  int WriteRank() {
    if (const std::optional<std::string_view> refusal = SolveRefusal(store_)) {
      out_.Tell(*refusal);
      return 1;
    }
    const std::optional<std::vector<TGivenStep>> given = GivenSteps("--rank", *options_.Rank);
    if (!given) return 2;
    TRankOfWalk rank;
    try {
      rank = RankOfWalk(
          store_, options_.Method, Ends(), *given, [this] { StopWhenInterrupted(); },
          MachineWalkTableBytes());
    } catch (const TStopped&) {
      out_.Tell("kantenfuchs-solve: interrupted");
      return 130;
    }
    if (!rank.Line) {
      out_.Tell(rank.Failure);
      return 1;
    }
    const std::string line = CountText(*rank.Line);
    if (options_.Json) {
      // A string of digits, as the count: numbers of lines outgrow what JSON readers keep.
      out_.Line(JsonText(nlohmann::ordered_json{{"rank", line}}));
    } else {
      TWalkRules walk(store_, options_.Method, Ends());
      walk.Start(rank.Walk.Start);
      for (const std::int32_t connection : rank.Walk.Connections) walk.Take(connection);
      out_.Line(SolutionLine(line, TWalk{walk.Points(), store_.Points}));
      out_.Line(line);
    }
    return OutputFailure(out_).value_or(0);
  }

  void StopWhenInterrupted() const {
    if (interrupted_ != 0) throw TStopped{TStopped::Interrupted};
  }

  /// Writes the lines of `range` that `table` has, into the JSON when `json` is given,
  /// else as text: a single line found by its number, more in search order from the first
  /// on.
  void WriteLinesFromTable(const TWalkTable& table, const TLineRange& range, TJsonWriter* json,
                           TTextLines& text, const THeartbeat& heartbeat) {
    if (range.First >= table.Count()) return;
    const TWalkCount last =
        range.Last < table.Count() ? range.Last : TWalkCount(table.Count() - 1);
    TWalkCount number = range.First;
    text.SetNumber(CountText(number));
    const auto write = [&](std::span<const std::int32_t> walk) {
      StopWhenInterrupted();
      if (json) {
        json->Solution(SolutionLine(CountText(number), TWalk{walk, store_.Points}));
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

  /// --estimate: writes how many walks there are, exact or estimated, and nothing else.
  /// A graph the solve refuses gets no figure but its message.
  int WriteFigure() {
    const std::optional<std::string_view> refusal = SolveRefusal(store_);
    std::optional<TWalkFigure> figure;
    if (!refusal) {
      try {
        figure = FigureOfWalks(store_, options_.Method,
                               {options_.From.value_or(-1), options_.To.value_or(-1)},
                               options_.Probes.value_or(DefaultEstimateProbes),
                               options_.Seed.value_or(DefaultEstimateSeed),
                               [this] { StopWhenInterrupted(); });
      } catch (const TStopped&) {
        out_.Tell("kantenfuchs-solve: interrupted");
        return 130;
      }
    }
    if (options_.Json) {
      out_.Line(R"({"message":)" +
                (refusal ? JsonText(std::string(*refusal)) : std::string("null")) +
                R"(,"estimate":)" + (figure ? FigureJson(*figure) : std::string("null")) + "}");
    } else if (figure) {
      out_.Line(FigureLine(*figure));
    }
    if (const std::optional<int> status = OutputFailure(out_)) return *status;
    if (!refusal) return 0;
    out_.Tell(*refusal);
    return 1;
  }

  /// The solve: its lines as they are found, then the summary and the reason.
  int WriteSolve() {
    std::optional<std::vector<TWalkSteps>> kept;
    if (options_.Prefix && !SolveRefusal(store_)) {
      auto beginnings = Beginnings();
      if (const int* status = std::get_if<int>(&beginnings)) return *status;
      kept = std::move(std::get<std::vector<TWalkSteps>>(beginnings));
    }
    TJsonWriter json(out_, !options_.Summary);
    TTextLines text(out_, store_.Points);
    const auto heartbeat = [this, &text] {
      StopWhenInterrupted();
      text.Heartbeat();
    };
    TStreamedList::TSink sink;
    if (!options_.Summary) {
      if (options_.Json) {
        sink = [&](std::uint64_t number, const TWalk& walk) {
          StopWhenInterrupted();
          json.Solution(SolutionLine(number, walk));
        };
      } else {
        sink = [&](std::uint64_t number, const TWalk& walk) {
          StopWhenInterrupted();
          text.Write(number, walk.PointIndices);
        };
      }
    }
    TCliView view(options_.Method, sink, options_.Lines, heartbeat);
    if (options_.From) view.Ends = {*options_.From, *options_.To};
    view.Kept = kept;
    bool interrupted = false;
    bool cutShort = false;  // the search stopped after the last line asked for
    try {
      try {
        RunSolve(store_, view);
      } catch (const TLineRangeDone&) {
        // The last line asked for is out; the rest of the search is not needed.
        cutShort = true;
      }
      if (options_.Lines && view.Table()) {
        // A table that took over from the search goes on after the lines it listed.
        TLineRange rest = *options_.Lines;
        const TWalkCount listed = CountOf(view.ListedBeforeTable());
        if (rest.First < listed) rest.First = listed;
        if (rest.First <= rest.Last) {
          WriteLinesFromTable(*view.Table(), rest, options_.Json ? &json : nullptr, text,
                              heartbeat);
        }
      }
      text.Flush();
    } catch (const TStopped& stopped) {
      text.Flush();
      if (stopped.Reason == TStopped::OutputFailed) return OutputFailure(out_).value_or(2);
      // The walks so far stay; as in the window, a trailing + says that more may exist.
      interrupted = true;
      view.Count.Text = std::to_string(store_.SolutionCount) + "+";
    }

    // Lines alone may stop the search before it writes a count: the walks found still count.
    TSolveOutcome outcome = OutcomeOfCount(view.Count.Text);
    outcome.AnyWalk = outcome.AnyWalk || store_.SolutionCount > 0;
    outcome.Complete = outcome.Complete && !interrupted && !cutShort;
    if (kept) outcome.Count.reset();  // how the whole list is made up says nothing of a part
    TExplanation explanation = Explain(store_, options_.Method, outcome, Ends());
    if (kept && outcome.Complete && !outcome.AnyWalk) {
      // None of the walks kept: why none begins with the steps given.
      explanation.Text =
          WhyNoWalk(store_, options_.Method, Ends(), kept->front(), nullptr, true);
    }
    if (options_.Json) {
      json.Finish(view, interrupted, !options_.Lines, explanation);
    } else {
      if (!options_.Lines) WriteTextSummary(out_, view);
      if (options_.Explain) WriteTextExplanation(out_, store_, explanation);
    }
    if (const std::optional<int> status = OutputFailure(out_)) return *status;
    if (interrupted) {
      out_.Tell("kantenfuchs-solve: interrupted");
      return 130;
    }
    if (view.Message) out_.Tell(*view.Message);
    return view.Message ? 1 : 0;
  }

  TGraphStore& store_;
  const TOptions& options_;
  TAnswerOutput& out_;
  const volatile std::sig_atomic_t& interrupted_;
};

}  // namespace

std::optional<int> OutputFailure(TAnswerOutput& out) {
  out.Flush();
  if (out.Error() == 0) return std::nullopt;
  if (out.Error() == EPIPE) return 141;
  out.Tell(std::string("kantenfuchs-solve: cannot write the output: ") +
           std::strerror(out.Error()));
  return 2;
}

int WriteAnswer(TGraphStore& store, const TOptions& options, TAnswerOutput& out,
                const volatile std::sig_atomic_t& interrupted) {
  return TAnswer(store, options, out, interrupted).Write();
}

}  // namespace kantenfuchs
