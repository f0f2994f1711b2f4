#include "reference_search.h"

#include <cctype>

namespace kantenfuchs::testing {
namespace {

struct TReference {
  const TGraphStore& graph;
  TSolveOutputs out;
  std::vector<bool> used;
  std::vector<bool> visited;
  std::vector<std::int32_t> path;
  std::int64_t length = 0;      // exact sum; wrapped only when shown or compared
  std::int32_t bestLength = 0;  // 0 means none yet
  std::int64_t stepsLeft = 0;

  /// Counts a step; false once the budget is spent.
  bool Step() { return --stepsLeft >= 0; }

  static std::int32_t Wrapped(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
  }

  static std::string Lower(const std::string& text) {
    // Case folding for the names the tests use: ASCII plus the two-byte Latin-1 capitals.
    std::string lower;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto c = static_cast<unsigned char>(text[i]);
      if (c == 0xC3 && i + 1 < text.size()) {
        const auto next = static_cast<unsigned char>(text[i + 1]);
        lower += static_cast<char>(c);
        lower +=
            static_cast<char>(next >= 0x80 && next <= 0x9E && next != 0x97 ? next + 0x20 : next);
        ++i;
      } else {
        lower += static_cast<char>(std::tolower(c));
      }
    }
    return lower;
  }

  void Report() {
    std::string route = "Start";
    for (const std::int32_t p : path) route += "=>" + graph.Points[p].Name;
    out.solutions.push_back(std::to_string(out.solutions.size()) + ": " + route);
    const std::int32_t shown = Wrapped(length);
    if (bestLength == 0 || shown < bestLength) {
      bestLength = shown;
      out.shortest = route;
      out.length = std::to_string(shown);
    }
    const std::string& start = graph.Points[path.front()].Name;
    bool known = false;
    for (const std::string& s : out.startPoints) known = known || Lower(s) == Lower(start);
    if (!known) out.startPoints.push_back(start);
  }

  std::int32_t Far(const TConnection& c, std::int32_t at) const {
    if (c.ToPoint == at) return c.FromPoint;
    if (c.FromPoint == at) return c.ToPoint;
    return -1;
  }

  void Edges(std::int32_t at) {
    if (!Step()) return;
    bool all = true;
    for (const bool u : used) all = all && u;
    if (all) Report();
    for (std::size_t i = 0; i < graph.Connections.size(); ++i) {
      const std::int32_t next = Far(graph.Connections[i], at);
      if (next < 0 || used[i]) continue;
      used[i] = true;
      path.push_back(next);
      Edges(next);
      path.pop_back();
      used[i] = false;
    }
  }

  void Points(std::int32_t at) {
    if (!Step()) return;
    bool all = true;
    for (const bool v : visited) all = all && v;
    if (all) Report();
    for (const TConnection& c : graph.Connections) {
      const std::int32_t next = Far(c, at);
      if (next < 0 || visited[next]) continue;
      visited[next] = true;
      path.push_back(next);
      length += c.Length;
      Points(next);
      length -= c.Length;
      path.pop_back();
      visited[next] = false;
    }
  }
};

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

std::optional<TSolveOutputs> ReferenceSolve(const TGraphStore& graph, TSolveMethod method,
                                            std::int64_t maxSteps) {
  TReference r{graph, {}, {}, {}, {}};
  r.stepsLeft = maxSteps;
  r.out.count = "";
  if (graph.Points.empty() || graph.Connections.empty()) {
    r.out.message = "Legen sie vorerst Punkte und Verbindungen fest";
    return r.out;
  }
  if (!Valid(graph)) {
    r.out.message = "Überprüfen sie ihre Verbindungen";
    return r.out;
  }
  if (method == TSolveMethod::ShortestRoute) return r.out;
  r.used.assign(graph.Connections.size(), false);
  r.visited.assign(graph.Points.size(), false);
  for (std::int32_t s = 0; s < static_cast<std::int32_t>(graph.Points.size()); ++s) {
    r.path = {s};
    if (method == TSolveMethod::AllEdges) {
      r.Edges(s);
    } else {
      r.visited[s] = true;
      r.Points(s);
      r.visited[s] = false;
    }
  }
  if (r.stepsLeft < 0) return std::nullopt;
  r.out.count = std::to_string(r.out.solutions.size());
  return r.out;
}

}  // namespace kantenfuchs::testing
