#include "store_file.h"

namespace kantenfuchs {

TGraphFile GraphFileFromStore(const TGraphStore& store,
                              const std::vector<TPointPosition>& positions) {
  TGraphFile graph;
  for (const TGraphPoint& point : store.Points) graph.PointNames.push_back(point.Name);
  for (const TConnection& c : store.Connections) {
    graph.Connections.push_back({c.FromPoint, c.ToPoint, c.Length});
  }
  if (positions.size() == store.Points.size()) graph.Positions = positions;
  return graph;
}

void SetConnectionEnds(TGraphStore& store, std::int32_t index, std::int32_t from, std::int32_t to,
                       std::int32_t length) {
  // UpdateConnection ignores a call with equal ends and takes an end only when it names a
  // point, keeping the end it has otherwise; -1 never names a point. So different ends
  // take one call, and equal ends, which the window can still reach, take a detour:
  if (from != to) {
    UpdateConnection(store, index, from, to, length);
  } else if (from == -1) {
    // both unset, as they are already: two different ends that name no point set the length
    UpdateConnection(store, index, -1, -2, length);
  } else {
    // p <=> p: one end at a time, the other kept
    UpdateConnection(store, index, from, -1, length);
    UpdateConnection(store, index, -1, to, length);
  }
}

void BuildStore(const TGraphFile& graph, TGraphStore& store) {
  ResetGraph(store, static_cast<std::int32_t>(graph.PointNames.size()),
             static_cast<std::int32_t>(graph.Connections.size()));
  for (std::size_t i = 0; i < graph.PointNames.size(); ++i) {
    SetPointName(store, static_cast<std::int32_t>(i), graph.PointNames[i]);
  }
  for (std::size_t i = 0; i < graph.Connections.size(); ++i) {
    const TGraphFile::TConnectionEntry& c = graph.Connections[i];
    SetConnectionEnds(store, static_cast<std::int32_t>(i), c.From, c.To, c.Length);
  }
}

}  // namespace kantenfuchs
