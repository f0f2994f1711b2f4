// The two kinds of walk table behind BuildWalkTable.
#pragma once

#include <cstddef>
#include <memory>

#include "graph_store.h"
#include "tables/walk_table.h"

namespace kantenfuchs {

/// States of a point-walk or route table: a set of visited points and a current point.
std::size_t PointTableStates(const TGraphStore& store);
/// Bytes each state of a point-walk or route table takes.
inline constexpr std::size_t PointTableStateBytes = 24;
/// The table of every point walk, or with `routes` of every route between `ends`.
std::unique_ptr<TWalkTable> BuildPointTable(const TGraphStore& store, bool routes, TRouteEnds ends,
                                            const THeartbeat& heartbeat);

/// States of an edge-walk table: a current point and how many connections of each pair of
/// points are left; SIZE_MAX when beyond counting.
std::size_t EdgeTableStates(const TGraphStore& store);
/// Bytes each state of an edge-walk table with a cell per state takes.
inline constexpr std::size_t EdgeTableStateBytes = 8;
/// The table of every edge walk: one cell per state when they fit `maxBytes`, else cells
/// for the states reached only; null when those outgrow `maxBytes` too.
std::unique_ptr<TWalkTable> BuildEdgeTable(const TGraphStore& store, const THeartbeat& heartbeat,
                                           std::size_t maxBytes);

/// Whether this build has edge-walk tables over classes of states, which need nauty.
bool ClassTablesBuilt();
/// Bytes each class of an edge-walk table over classes takes on `store`; SIZE_MAX where it
/// has too many points, or in a build without such tables.
std::size_t ClassTableClassBytes(const TGraphStore& store);
/// The table of every edge walk with a cell per class of states (a current point and what is
/// left of the graph, up to renumbering the points); null when it would need more than
/// `maxClasses` classes, where ClassTableClassBytes is SIZE_MAX, or in a build without such
/// tables.
std::unique_ptr<TWalkTable> BuildClassTable(const TGraphStore& store, const THeartbeat& heartbeat,
                                            std::size_t maxClasses);

}  // namespace kantenfuchs
