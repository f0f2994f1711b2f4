#include "tables/walk_table.h"

#include <cstdint>

#include "tables/walk_table_kinds.h"

namespace kantenfuchs {

std::size_t WalkTableBound(const TGraphStore& store, TSolveMethod method) {
  const bool edges = method == TSolveMethod::AllEdges;
  const std::size_t states = edges ? EdgeTableStates(store) : PointTableStates(store);
  const std::size_t bytesPerState = edges ? EdgeTableStateBytes : PointTableStateBytes;
  if (states > SIZE_MAX / bytesPerState) return SIZE_MAX;
  return states * bytesPerState;
}

std::unique_ptr<TWalkTable> BuildWalkTable(const TGraphStore& store, TSolveMethod method,
                                           TRouteEnds ends, const THeartbeat& heartbeat,
                                           std::size_t maxBytes) {
  if (method == TSolveMethod::AllEdges) return BuildEdgeTable(store, heartbeat, maxBytes);
  if (WalkTableBound(store, method) > maxBytes) return nullptr;
  switch (method) {
    case TSolveMethod::AllEdges:
      break;
    case TSolveMethod::AllPoints:
      return BuildPointTable(store, false, ends, heartbeat);
    case TSolveMethod::ShortestRoute:
      return BuildPointTable(store, true, ends, heartbeat);
  }
  return nullptr;
}

}  // namespace kantenfuchs
