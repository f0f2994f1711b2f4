/*
 * Finds walks in a graph by plain backtracking and turns them into the texts a solve shows.
 * ReferenceSolve turns away graphs that cannot be searched, then passes a callback through
 * ReferenceSearch to a TReference made for that one call. The recursion calls it back at each
 * complete walk, where the line, the shortest walk and the start points are updated. Walks arrive
 * by start point and then by connection index, and the numbering and the choice between equal
 * lengths rest on that order.
 */
#include "reference_search.h"

#include <cctype>

namespace kantenfuchs::testing {
namespace {

// One search's state. Each recursive method undoes its marks, pushes and length after the inner
// call, so every branch starts from the state its caller had.
class TReference {
 public:
  // Graph and report are held by reference, so both must outlive the search.
  TReference(const TGraphStore& graph, const TReferenceReport& report, std::int64_t maxSteps)
      : graph_(graph),
        report_(report),
        used_(graph.Connections.size(), false),
        visited_(graph.Points.size(), false),
        stepsLeft_(maxSteps) {}

  // The route search indexes by ends.From without a check, so the caller must pass an existing
  // point.
  bool Run(TSolveMethod method, TRouteEnds ends) {
    if (method == TSolveMethod::ShortestRoute) {
      path_ = {ends.From};
      steps_.clear();
      visited_[ends.From] = true;
      Route(ends.From, ends.To);
      visited_[ends.From] = false;
      return stepsLeft_ >= 0;
    }
    for (std::int32_t s = 0; s < static_cast<std::int32_t>(graph_.Points.size()); ++s) {
      path_ = {s};
      steps_.clear();
      if (method == TSolveMethod::AllEdges) {
        Edges(s);
      } else {
        visited_[s] = true;
        Points(s);
        visited_[s] = false;
      }
    }
    return stepsLeft_ >= 0;
  }

 private:
  /// Counts a step; false once the budget is spent.
  bool Step() { return --stepsLeft_ >= 0; }

  // The end of c opposite to at, or -1 if c does not touch at. A connection from a point to itself
  // would give at again, which is why Valid turns such graphs away.
  std::int32_t Far(const TConnection& c, std::int32_t at) const {
    if (c.ToPoint == at) return c.FromPoint;
    if (c.FromPoint == at) return c.ToPoint;
    return -1;
  }

  // Points may recur here; only connections are used up. The length is reported as 0, so a
  // receiver that wants it must add up the connections.
  void Edges(std::int32_t at) {
    if (!Step()) return;
    bool all = true;
    for (const bool u : used_) all = all && u;
    if (all) report_(path_, steps_, 0);
    for (std::size_t i = 0; i < graph_.Connections.size(); ++i) {
      const std::int32_t next = Far(graph_.Connections[i], at);
      if (next < 0 || used_[i]) continue;
      used_[i] = true;
      path_.push_back(next);
      steps_.push_back(static_cast<std::int32_t>(i));
      Edges(next);
      steps_.pop_back();
      path_.pop_back();
      used_[i] = false;
    }
  }

  // Two connections between the same points give two walks: they visit the same points but differ
  // in steps_.
  void Points(std::int32_t at) {
    if (!Step()) return;
    bool all = true;
    for (const bool v : visited_) all = all && v;
    if (all) report_(path_, steps_, length_);
    for (std::size_t i = 0; i < graph_.Connections.size(); ++i) {
      const TConnection& c = graph_.Connections[i];
      const std::int32_t next = Far(c, at);
      if (next < 0 || visited_[next]) continue;
      visited_[next] = true;
      path_.push_back(next);
      steps_.push_back(static_cast<std::int32_t>(i));
      length_ += c.Length;
      Points(next);
      length_ -= c.Length;
      steps_.pop_back();
      path_.pop_back();
      visited_[next] = false;
    }
  }

  // A walk ends the first time it reaches to. If both ends are the same point, the one walk has
  // that point and no connections.
  void Route(std::int32_t at, std::int32_t to) {
    if (!Step()) return;
    if (at == to) {
      report_(path_, steps_, length_);
      return;
    }
    for (std::size_t i = 0; i < graph_.Connections.size(); ++i) {
      const TConnection& c = graph_.Connections[i];
      const std::int32_t next = Far(c, at);
      if (next < 0 || visited_[next]) continue;
      visited_[next] = true;
      path_.push_back(next);
      steps_.push_back(static_cast<std::int32_t>(i));
      length_ += c.Length;
      Route(next, to);
      length_ -= c.Length;
      steps_.pop_back();
      path_.pop_back();
      visited_[next] = false;
    }
  }

  const TGraphStore& graph_;
  const TReferenceReport& report_;
  std::vector<bool> used_;
  std::vector<bool> visited_;
  // Always one entry longer than steps_ when a walk is reported. The report sees these live
  // vectors, so it must copy what it wants to keep.
  std::vector<std::int32_t> path_;
  std::vector<std::int32_t> steps_;  // the connections between the points of path_
  std::int64_t length_ = 0;          // exact sum
  // With a budget of 3, three calls proceed and leave 0, which still counts as finished; a fourth
  // makes it -1, and Run returns false.
  std::int64_t stepsLeft_;
};

/// Case folding for the names the tests use: ASCII plus the two-byte Latin-1 capitals.
std::string Lower(const std::string& text) {
  std::string lower;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == 0xC3 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      lower += static_cast<char>(c);
      // "Ü" is C3 9C and becomes C3 BC, "ü". 0x97 is the multiplication sign, which has no lower
      // case.
      lower += static_cast<char>(next >= 0x80 && next <= 0x9E && next != 0x97 ? next + 0x20 : next);
      ++i;
    } else {
      lower += static_cast<char>(std::tolower(c));
    }
  }
  return lower;
}

// Keeps the low 32 bits, as a 32-bit sum would: 2147483648 becomes -2147483648.
std::int32_t Wrapped(std::int64_t value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

bool Valid(const TGraphStore& graph) {
  const auto n = static_cast<std::int32_t>(graph.Points.size());
  for (const TConnection& c : graph.Connections) {
    if (c.FromPoint == c.ToPoint || c.FromPoint < 0 || c.FromPoint >= n || c.ToPoint < 0 ||
        c.ToPoint >= n) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool ReferenceSearch(const TGraphStore& graph, TSolveMethod method, const TReferenceReport& report,
                     std::int64_t maxSteps, TRouteEnds ends) {
  return TReference(graph, report, maxSteps).Run(method, ends);
}

std::vector<TWalkSteps> ReferenceWalks(const TGraphStore& graph, TSolveMethod method,
                                       TRouteEnds ends) {
  std::vector<TWalkSteps> walks;
  ReferenceSearch(
      graph, method,
      [&](std::span<const std::int32_t> points, std::span<const std::int32_t> connections,
          std::int64_t) {
        walks.push_back({points[0], {connections.begin(), connections.end()}});
      },
      INT64_MAX, ends);
  return walks;
}

std::optional<TSolveOutputs> ReferenceSolve(const TGraphStore& graph, TSolveMethod method,
                                            std::int64_t maxSteps, TRouteEnds ends,
                                            const TReferenceKeep& keep) {
  TSolveOutputs out;
  // Replaces the default "0", so a refused graph or a route without its ends leaves the count
  // empty.
  out.count = "";
  if (graph.Points.empty() || graph.Connections.empty()) {
    out.message = "Legen sie vorerst Punkte und Verbindungen fest";
    return out;
  }
  if (!Valid(graph)) {
    out.message = "Überprüfen sie ihre Verbindungen";
    return out;
  }
  const auto n = static_cast<std::int32_t>(graph.Points.size());
  const bool routeChosen = ends.From >= 0 && ends.From < n && ends.To >= 0 && ends.To < n;
  if (method == TSolveMethod::ShortestRoute && !routeChosen) return out;

  std::int32_t bestLength = 0;  // of the first walk, once there is one
  const auto report = [&](std::span<const std::int32_t> walk,
                          std::span<const std::int32_t> connections, std::int64_t length) {
    // Filtering comes before numbering, so the walks kept are numbered without gaps.
    if (keep && !keep(walk, connections)) return;
    std::string route = "Start";
    for (const std::int32_t p : walk) route += "=>" + graph.Points[p].Name;
    out.solutions.push_back(std::to_string(out.solutions.size()) + ": " + route);
    // Every edge walk has the same length, and the last one found is shown; of the other
    // walks the first of least length. "Strecke" shows the length of the walk over its own
    // connections.
    std::int64_t walked = 0;
    for (const std::int32_t c : connections) walked += graph.Connections[c].Length;
    const std::int32_t kept = Wrapped(length);
    // Wrapped lengths are compared, so a sum of 2147483648 ranks below 5. The strict comparison
    // lets the first of equal walks stand.
    if (method == TSolveMethod::AllEdges || out.solutions.size() == 1 || kept < bestLength) {
      bestLength = kept;
      out.shortest = route;
      out.length = std::to_string(Wrapped(walked));
    }
    const std::string& start = graph.Points[walk.front()].Name;
    bool known = false;
    // Points named "a" and "A" share one entry, in the spelling met first.
    for (const std::string& s : out.startPoints) known = known || Lower(s) == Lower(start);
    if (!known) out.startPoints.push_back(start);
  };
  if (!ReferenceSearch(graph, method, report, maxSteps, ends)) return std::nullopt;
  out.count = std::to_string(out.solutions.size());
  return out;
}

}  // namespace kantenfuchs::testing
