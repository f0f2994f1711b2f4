/*
 * Answers a page's calls about graphs and walks in JSON. TPageSession::Solve replaces the
 * session's store, clears its walk list and runs the search with a TPageView, which collects the
 * results and reports progress. The walks arrive one by one through AppendSolution or all together
 * as a table through ShowTable. Lines and Csv then read that same store and list, so both belong
 * to the last solve that accepted its graph. The free functions turn graphs into JSON and back
 * without touching a session.
 */
#include "web_session.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <sstream>

#include "estimate/estimate_text.h"
#include "estimate/walk_estimate.h"
#include "facts/graph_facts.h"
#include "graph_file_io.h"
#include "solve_options.h"
#include "store_file.h"
#include "walk_lengths.h"
#include "walks_csv.h"

namespace kantenfuchs {
namespace {

using TJson = nlohmann::ordered_json;

std::string Dump(const TJson& json) {
  return json.dump(-1, ' ', false, TJson::error_handler_t::replace);
}

std::string ErrorJson(std::string_view reason) { return Dump(TJson{{"error", reason}}); }

/// The store and places of a graph the page sends; throws nlohmann's errors on a malformed
/// one, and std::invalid_argument beyond the window's limits or for an end that is no point.
TGraphStore StoreOfPage(std::string_view graphJson, std::vector<TPointPosition>* positions) {
  const nlohmann::json graph = nlohmann::json::parse(graphJson);
  TGraphFile file;
  bool placed = true;
  for (const nlohmann::json& point : graph.at("points")) {
    file.PointNames.push_back(point.at("name").get<std::string>());
    // A missing coordinate reads as null, so it counts as not placed, just like one sent as null.
    if (point.value("x", nlohmann::json()).is_number() &&
        point.value("y", nlohmann::json()).is_number()) {
      file.Positions.push_back({point["x"].get<double>(), point["y"].get<double>()});
    } else {
      placed = false;
    }
  }
  // Positions are matched to points by index, so one point without a place drops them all.
  if (!placed) file.Positions.clear();
  const auto points = static_cast<std::int32_t>(file.PointNames.size());
  for (const nlohmann::json& connection : graph.at("connections")) {
    TGraphFile::TConnectionEntry entry{connection.at("from").get<std::int32_t>(),
                                       connection.at("to").get<std::int32_t>(),
                                       connection.value("length", 1)};
    // -1 is let through as an end with no point. With 3 points the range is -1 to 2.
    if (entry.From < -1 || entry.From >= points || entry.To < -1 || entry.To >= points) {
      throw std::invalid_argument("a connection's end is no point of the graph");
    }
    file.Connections.push_back(entry);
  }
  // Checked before the store is built. The walk list depends on these limits, as it keeps points
  // and connections in one byte each.
  if (file.PointNames.size() > WindowLimits.MaxPoints ||
      file.Connections.size() > WindowLimits.MaxConnections) {
    throw std::invalid_argument("the graph is larger than the window's limits");
  }
  TGraphStore store;
  BuildStore(file, store);
  if (positions) *positions = file.Positions;
  return store;
}

/// The graph as the page holds it.
TJson PageGraph(const TGraphStore& store, const std::vector<TPointPosition>& positions,
                const std::string& title) {
  TJson points = TJson::array();
  for (std::size_t i = 0; i < store.Points.size(); ++i) {
    TJson point{{"name", store.Points[i].Name}};
    // Other sizes mean that the graph came without places; the nulls written then are read back by
    // StoreOfPage as not placed.
    if (positions.size() == store.Points.size()) {
      point["x"] = positions[i].X;
      point["y"] = positions[i].Y;
    } else {
      point["x"] = nullptr;
      point["y"] = nullptr;
    }
    points.push_back(point);
  }
  TJson connections = TJson::array();
  for (const TConnection& c : store.Connections) {
    connections.push_back({{"from", c.FromPoint}, {"to", c.ToPoint}, {"length", c.Length}});
  }
  return {{"title", title}, {"points", points}, {"connections", connections}};
}

/// The page's result view: the walk list above, the other outputs in memory, and a
/// heartbeat that tells the page how far a long solve has come.
class TPageView : public TResultView {
 public:
  /// Progress tells nothing in the first half second, as the window's display waits too;
  /// after that it goes out at most every tenth of a second.
  static constexpr std::chrono::milliseconds ShowAfter{500};
  static constexpr std::chrono::milliseconds UpdateEvery{100};
  /// Lines the page is sent while the solve runs, to show before it ends.
  static constexpr std::uint64_t FirstLines = 100;
  /// Probes of the estimate of all walks, as the window's progress display makes it.
  static constexpr std::uint64_t EstimateProbes = 2000;

  // Keeps references to the store, the list and the callback, so all three must outlive the view.
  TPageView(TGraphStore& store, TPageWalkList& walks, TSolveMethod method, TRouteEnds ends,
            const TPageSession::TProgress& progress)
      : store_(store), walks_(walks), method_(method), ends_(ends), progress_(progress) {
    walks_.OnWalk = [this](std::uint64_t number) {
      // Numbers from 0 to 99 count, so pendingLines_ stops at 100 however many walks follow.
      if (number < FirstLines) ++pendingLines_;
    };
  }
  // The list outlives the view; left in place, the callback would reach a destroyed view at the
  // next walk.
  ~TPageView() override { walks_.OnWalk = nullptr; }

  TTextList& ListBox3() override { return walks_; }
  TTextList& ListBox4() override { return StartPoints; }
  TTextField& Edit6() override { return Count; }
  TTextField& Edit8() override { return Length; }
  TTextField& Edit9() override { return Shortest; }
  bool MethodSelected(TSolveMethod method) const override { return method == method_; }
  TRouteEnds RouteEnds() const override { return ends_; }
  void ShowMessage(std::string_view text) override { Message = std::string(text); }
  /// A tablet has less memory than a desktop: tables up to 512 MiB.
  std::size_t WalkTableBytes() const override { return std::size_t{512} << 20; }
  // Reports at once, whatever the time, so that the page learns of the counting before it goes on.
  void ShowReportedSoFar() override {
    counting_ = true;
    Tell(true);
  }
  void TableDidNotFit() override { counting_ = false; }
  void Heartbeat() override { Tell(false); }

  TMemoryList StartPoints;
  TMemoryField Count{"0"};
  TMemoryField Length;
  TRouteField Shortest;
  std::optional<std::string> Message;

 private:
  void Tell(bool now) {
    const auto elapsed = std::chrono::steady_clock::now() - started_;
    // A forced report skips both waits but still needs a callback. It moves told_ as well, so the
    // next heartbeat report comes at least 100 ms later.
    if (!progress_ || (!now && (elapsed < ShowAfter || elapsed - told_ < UpdateEvery))) return;
    told_ = elapsed;
    const auto elapsedMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    TJson json{{"found", store_.SolutionCount}, {"elapsedMs", elapsedMs}, {"counting", counting_}};
    // Before the search has set a path, the first point is named; a graph without points gives an
    // empty name.
    const std::size_t start = store_.Path.empty() ? 0 : static_cast<std::size_t>(store_.Path[0]);
    json["start"] = start < store_.Points.size() ? store_.Points[start].Name : "";
    // A flag apart from estimate_, since an estimate may yield nothing and must not be tried again
    // at each report. It is made at the first report, so solves that end before one don't pay for
    // it.
    if (!estimated_) {
      estimated_ = true;
      // The probes read only the graph, not the marks of the search under way; the seed
      // is fixed so that the same solve shows the same figures.
      estimate_ = EstimateWalks(store_, method_, ends_, EstimateProbes, DefaultEstimateSeed);
    }
    if (estimate_) {
      // Sent ready in both languages, with a comma or a point as the decimal sign. An uncertainty
      // of 0.05 is passed on as 5 percent.
      json["estimate"] = {
          {"value", static_cast<double>(estimate_->Value)},
          {"de", {{"count", EstimatedCountText(estimate_->Value, ',')},
                  {"percent", PercentText(estimate_->RelativeUncertainty * 100, ',')}}},
          {"en", {{"count", EstimatedCountText(estimate_->Value, '.')},
                  {"percent", PercentText(estimate_->RelativeUncertainty * 100, '.')}}}};
    }
    // A running total, never set back between reports, not the number of lines added since the
    // last one.
    json["lines"] = pendingLines_;
    progress_(Dump(json));
  }

  TGraphStore& store_;
  TPageWalkList& walks_;
  TSolveMethod method_;
  TRouteEnds ends_;
  const TPageSession::TProgress& progress_;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::duration told_{};
  bool counting_ = false;
  bool estimated_ = false;
  std::optional<TWalkEstimate> estimate_;
  std::uint64_t pendingLines_ = 0;
};

TJson WalkJson(const TWalkCount& number, const TTableWalk& walk,
               const std::vector<TGraphPoint>& points) {
  // The number is text because counts can go beyond what a JavaScript number holds exactly.
  return {{"number", CountText(number)},
          {"text", SolutionLine(CountText(number), TWalk{walk.Points, points})},
          {"points", walk.Points},
          {"connections", walk.Connections}};
}

}  // namespace

std::string ReadPageGraph(std::string_view text, const std::string& fileName) {
  TFileError error;
  const std::optional<TGraphFormat> format = FormatOfPath(fileName);
  // Where the file name tells no format, ReadGraphFromText gets the text without one.
  const std::optional<TGraphFile> graph =
      format ? ReadGraph(text, *format, fileName, WindowLimits, error)
             : ReadGraphFromText(text, fileName, WindowLimits, error);
  if (!graph) return ErrorJson(error.Text());
  TGraphStore store;
  BuildStore(*graph, store);
  return Dump(TJson{{"graph", PageGraph(store, graph->Positions, graph->Title)}});
}

std::string WritePageGraph(std::string_view graphJson, std::string_view format) {
  try {
    std::vector<TPointPosition> positions;
    const TGraphStore store = StoreOfPage(graphJson, &positions);
    TFileError error;
    // Any format name other than "graphml" writes graph text.
    const std::optional<std::string> text = WriteGraph(
        GraphFileFromStore(store, positions),
        format == "graphml" ? TGraphFormat::GraphMl : TGraphFormat::Text, error);
    if (!text) return ErrorJson(error.Text());
    // Both the JSON library's errors and std::invalid_argument derive from std::exception, so the
    // handler below turns either into an error answer.
    return Dump(TJson{{"text", *text}});
  } catch (const std::exception& error) {
    return ErrorJson(error.what());
  }
}

std::string PageGraphFacts(std::string_view graphJson) {
  try {
    const TGraphStore store = StoreOfPage(graphJson, nullptr);
    const TGraphFacts facts = FactsOf(store);
    return Dump(TJson{{"degrees", facts.Degrees}, {"oddPoints", facts.OddPoints}});
  } catch (const std::exception& error) {
    return ErrorJson(error.what());
  }
}

void TPageWalkList::Clear() {
  table_.reset();
  steps_.clear();
  // clear alone keeps the memory, which after a long solve would stay taken during the next.
  steps_.shrink_to_fit();
  // The leading 0 makes walk i lie between offsets_[i] and offsets_[i + 1], for the first walk
  // too.
  offsets_.assign(1, 0);
  connections_.clear();
}

void TPageWalkList::AppendSolution(std::uint64_t number, const TWalk& walk) {
  // A walk of the window's graphs takes at most 101 bytes: its start and 100 connections.
  if (steps_.size() + walk.PointIndices.size() > MaxBytes || walk.PointIndices.empty() ||
      walk.Connections.size() + 1 != walk.PointIndices.size()) {
    throw TListRefusedError();
  }
  // Copied with the first walk after Clear, as Walk needs the ends of the connections to get the
  // points back.
  if (connections_.empty()) {
    connections_.assign(walk.GraphConnections.begin(), walk.GraphConnections.end());
  }
  // Only the start and the connections are kept: a walk over points 2, 0, 1 by connections 4 and 1
  // becomes the bytes 2, 4, 1, and the next offset is 3 higher.
  steps_.push_back(static_cast<std::uint8_t>(walk.PointIndices.front()));
  for (const std::int32_t connection : walk.Connections) {
    steps_.push_back(static_cast<std::uint8_t>(connection));
  }
  offsets_.push_back(static_cast<std::uint32_t>(steps_.size()));
  // Called last, so that the walk can already be read from the list.
  if (OnWalk) OnWalk(number);
}

bool TPageWalkList::ShowTable(std::shared_ptr<const TWalkTable> table,
                              const std::vector<TGraphPoint>&) {
  // From here on Count and Walk read the table and leave walks stored singly aside, until Clear
  // drops it.
  table_ = std::move(table);
  return true;
}

TWalkCount TPageWalkList::Count() const {
  if (table_) return table_->Count();
  // There is one offset more than there are walks; with no offsets at all the subtraction would
  // wrap.
  return CountOf(offsets_.empty() ? 0 : offsets_.size() - 1);
}

TTableWalk TPageWalkList::Walk(const TWalkCount& line) const {
  TTableWalk walk;
  if (table_) {
    table_->Walk(line, walk);
    return walk;
  }
  // The line must be below Count(); nothing here checks it.
  const std::size_t index = SmallCount(line);
  const std::uint8_t* at = steps_.data() + offsets_[index];
  const std::uint8_t* end = steps_.data() + offsets_[index + 1];
  walk.Points.push_back(*at);
  for (++at; at != end; ++at) {
    const TConnection& c = connections_[*at];
    walk.Connections.push_back(*at);
    // The next point is the other end of the connection. From point 2, a connection from 0 to 2
    // leads to 0; a loop has the same point at both ends and stays there.
    walk.Points.push_back(c.FromPoint == walk.Points.back() ? c.ToPoint : c.FromPoint);
  }
  return walk;
}

std::string TPageSession::Solve(std::string_view graphJson, std::string_view methodName,
                                std::int32_t from, std::int32_t to, const TPageTexts& texts,
                                const TProgress& progress) {
  const std::optional<TSolveMethod> method = MethodNamed(methodName);
  // Returns before anything is replaced, so the last solve can still be read.
  if (!method) return ErrorJson("unknown method");
  try {
    // If reading throws, the assignment doesn't happen, and the old store and its walks stay
    // together.
    store_ = StoreOfPage(graphJson, nullptr);
  } catch (const std::exception& error) {
    return ErrorJson(error.what());
  }
  // The old walks index the graph just replaced and would be read against the wrong points.
  walks_.Clear();
  const TRouteEnds ends{from, to};
  TPageView view(store_, walks_, *method, ends, progress);
  std::optional<std::string> listError;
  try {
    RunSolve(store_, view);
  } catch (const TListRefusedError& error) {
    // As in the window: the lines before stay, the solve ends with the error.
    listError = error.what();
  }
  // The outcome is read from the text of the count field, which the search has filled through the
  // view.
  const TSolveOutcome outcome = OutcomeOfCount(view.Count.Text);
  const TExplanation explanation =
      Explain(store_, *method, outcome, ends, texts ? TTextLookup(texts) : TTextLookup());
  TJson json{{"message", view.Message ? TJson(*view.Message) : TJson(nullptr)},
             {"error", listError ? TJson(*listError) : TJson(nullptr)},
             {"count", view.Count.Text},
             {"exact", walks_.Table() != nullptr},
             {"startPoints", view.StartPoints.Lines},
             {"shortest", view.Shortest.Text()},
             {"length", view.Length.Text}};
  const TWalkSteps steps = view.Shortest.Steps();
  json["shortestWalk"] = {{"points", view.Shortest.Walk()}, {"connections", steps.Connections}};
  json["reason"] = explanation.Text.empty() ? TJson(nullptr) : TJson(explanation.Text);
  json["degrees"] = explanation.Facts.Degrees;
  json["oddPoints"] = explanation.Facts.OddPoints;
  // How many lines can be asked for, whereas "count" is the text that the solve left in its field.
  json["lines"] = CountText(walks_.Count());
  return Dump(json);
}

std::string TPageSession::Lines(std::string_view first, std::uint32_t count) const {
  TJson lines = TJson::array();
  const TWalkCount total = walks_.Count();
  for (TWalkCount line = CountOfDecimal(first); line < total && count > 0; ++line, --count) {
    lines.push_back(WalkJson(line, walks_.Walk(line), store_.Points));
  }
  return Dump(lines);
}

std::string TPageSession::Csv(std::uint64_t maxRows) const {
  std::uint64_t rows = 0;
  // CountFits comes first: it sets rows, and fails when the count doesn't fit 64 bits. The limit
  // matters because the whole file is built in memory.
  if (!CountFits(walks_.Count(), rows) || rows > maxRows) {
    return ErrorJson("too many walks for one file: " + CountText(walks_.Count()));
  }
  std::ostringstream stream;
  TWalksCsvWriter writer(stream);
  const TWalkLengths lengths(store_);
  for (std::uint64_t row = 0; row < rows; ++row) {
    const TTableWalk walk = walks_.Walk(CountOf(row));
    // Measured by the connections actually taken, so parallel ones of different length are told
    // apart.
    const std::optional<TMeasuredWalk> measured =
        lengths.Measure({walk.Points.front(), walk.Connections});
    if (!measured) continue;
    // Gets the number under which Lines finds the walk, also after a row that was left out.
    writer.WriteRow(static_cast<std::int64_t>(row), TWalk{measured->Points, store_.Points}.RouteText(),
                    measured->Length, store_.Points[static_cast<std::size_t>(walk.Points.front())].Name);
  }
  return Dump(TJson{{"text", stream.str()}});
}

}  // namespace kantenfuchs
