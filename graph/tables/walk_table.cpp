#include "tables/walk_table.h"

#include <algorithm>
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

namespace {

/// The edge-walk table that answers soonest within `maxBytes`. A table whose every state
/// fits the quick size is plain: a class costs far more than a plain cell, and there are
/// few to save. Beyond, classes come first: where the plain table fits, as many as pay for
/// themselves against its cells; where it does not, as many as the memory and
/// MaxClassTableClasses allow, and then the plain table that keeps only the states it
/// reaches. A graph too asymmetric for classes to fold its states is refused by the class
/// table at once.
std::unique_ptr<TWalkTable> BuildEdgeWalkTable(const TGraphStore& store,
                                               const THeartbeat& heartbeat, std::size_t maxBytes) {
  const std::size_t states = EdgeTableStates(store);
  const bool plainFits = states <= maxBytes / EdgeTableStateBytes;
  if (plainFits && states * EdgeTableStateBytes <= QuickWalkTableBytes) {
    return BuildEdgeTable(store, heartbeat, maxBytes);
  }
  const std::size_t classBytes = ClassTableClassBytes(store);
  std::size_t classes =
      classBytes == SIZE_MAX ? 0 : std::min(maxBytes / classBytes, MaxClassTableClasses);
  if (plainFits) classes = std::min(classes, states / PlainCellsPerClass);
  if (classes > 0) {
    if (auto table = BuildClassTable(store, heartbeat, classes)) return table;
  }
  return BuildEdgeTable(store, heartbeat, maxBytes);
}

}  // namespace

std::unique_ptr<TWalkTable> BuildWalkTable(const TGraphStore& store, TSolveMethod method,
                                           TRouteEnds ends, const THeartbeat& heartbeat,
                                           std::size_t maxBytes) {
  if (method == TSolveMethod::AllEdges) return BuildEdgeWalkTable(store, heartbeat, maxBytes);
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
