// Between a graph file and the store: the store is built only through the window's own
// operations, so that a graph comes back exactly as it was saved.
#pragma once

#include <cstdint>
#include <vector>

#include "graph_file.h"
#include "graph_store.h"

namespace kantenfuchs {

/// The file form of `store`'s graph; `positions` is empty or holds one position per point.
TGraphFile GraphFileFromStore(const TGraphStore& store,
                              const std::vector<TPointPosition>& positions = {});

/// Replaces `store`'s graph by `graph` the way the window builds one: ResetGraph, then
/// SetPointName for each point (names longer than MaxNameLength are cut) and the calls of
/// SetConnectionEnds for each connection. Every end must be -1 or a point's index.
void BuildStore(const TGraphFile& graph, TGraphStore& store);

/// Gives connection `index` of a fresh graph (both ends unset, length 1) the ends `from`
/// and `to` (each -1 or a point's index) and `length`, through UpdateConnection alone.
void SetConnectionEnds(TGraphStore& store, std::int32_t index, std::int32_t from, std::int32_t to,
                       std::int32_t length);

}  // namespace kantenfuchs
