#include "drawing/graph_layout.h"

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

namespace kantenfuchs {
namespace {

/// Graphviz's functions take names as char*, though they do not change them.
char* Text(const char* text) {
  return const_cast<char*>(text);
}

/// Graphviz's one context, made on first use and kept until the program ends. Graphviz
/// 2.43 remembers the last font it measured in a static variable that points into the
/// context: after gvFreeContext the next context's layout reads freed memory. One context
/// for the whole run never frees what that variable points to.
GVC_t* GraphvizContext() {
  static GVC_t* const context = gvContext();
  return context;
}

}  // namespace

std::vector<QPointF> CirclePlaces(std::size_t count) {
  std::vector<QPointF> places;
  for (std::size_t i = 0; i < count; ++i) {
    const double angle = -std::numbers::pi / 2 +
                         2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(count);
    places.emplace_back(count == 1 ? 0.5 : 0.5 + 0.5 * std::cos(angle),
                        count == 1 ? 0.5 : 0.5 + 0.5 * std::sin(angle));
  }
  return places;
}

std::vector<QPointF> FillSquare(std::vector<QPointF> places) {
  if (places.empty()) return places;
  double left = std::numeric_limits<double>::max();
  double top = left;
  double right = std::numeric_limits<double>::lowest();
  double bottom = right;
  for (const QPointF& p : places) {
    left = std::min(left, p.x());
    right = std::max(right, p.x());
    top = std::min(top, p.y());
    bottom = std::max(bottom, p.y());
  }
  const double side = std::max(right - left, bottom - top);
  const QPointF middle((left + right) / 2, (top + bottom) / 2);
  for (QPointF& p : places) {
    p = side > 0 ? QPointF(0.5, 0.5) + (p - middle) / side : QPointF(0.5, 0.5);
  }
  return places;
}

std::optional<std::vector<QPointF>> SpringPlaces(const TGraphStore& store) {
  const std::size_t count = store.Points.size();
  if (count <= 1) return CirclePlaces(count);
  agseterr(AGMAX);  // Graphviz's warnings are no concern of the user's
  GVC_t* context = GraphvizContext();
  if (context == nullptr) return std::nullopt;
  Agraph_t* graph = agopen(Text("g"), Agundirected, nullptr);
  if (graph == nullptr) return std::nullopt;
  // A fixed seed: the same graph is laid out the same way every time.
  agattr(graph, AGRAPH, Text("start"), Text("7"));
  std::vector<Agnode_t*> nodes;
  for (std::size_t i = 0; i < count; ++i) {
    nodes.push_back(agnode(graph, Text(std::to_string(i).c_str()), 1));
  }
  const auto isPoint = [count](std::int32_t end) {
    return end >= 0 && static_cast<std::size_t>(end) < count;
  };
  for (std::size_t i = 0; i < store.Connections.size(); ++i) {
    const TConnection& c = store.Connections[i];
    if (!isPoint(c.FromPoint) || !isPoint(c.ToPoint) || c.FromPoint == c.ToPoint) continue;
    // Named edges, so that parallel connections pull as hard as they are many.
    agedge(graph, nodes[static_cast<std::size_t>(c.FromPoint)],
           nodes[static_cast<std::size_t>(c.ToPoint)], Text(std::to_string(i).c_str()), 1);
  }
  std::optional<std::vector<QPointF>> places;
  if (gvLayout(context, graph, "neato") == 0) {
    std::vector<QPointF> laid;
    for (Agnode_t* node : nodes) {
      // Graphviz's y grows upwards, the picture's downwards.
      laid.emplace_back(ND_coord(node).x, -ND_coord(node).y);
    }
    const bool finite = std::all_of(laid.begin(), laid.end(), [](QPointF p) {
      return std::isfinite(p.x()) && std::isfinite(p.y());
    });
    if (finite) places = FillSquare(std::move(laid));
    gvFreeLayout(context, graph);
  }
  agclose(graph);
  return places;
}

}  // namespace kantenfuchs
