// GraphML (extension .graphml), the format that yEd, Gephi, networkx and igraph exchange.
//
// Written: one undirected <graph>; a node per point in index order (ids n0, n1, …) and an
// edge per connection in index order (ids e0, e1, …; parallel connections as separate
// edges), with the keys `name` (string, nodes), `length` (int, edges) and, when every point
// has a position of finite numbers, `x` and `y` (double, nodes); positions in the picture's
// square of which one lies beyond 0 to 1 add `places` (string, graph) with the text
// "square", so that they read back as they are (positions within 0 to 1 read the same
// either way, and are written as before).
//
// Read: keys are matched by attr.name, not by id. A point's name comes from `name`, else
// `label`, else the node's id; a connection's length from `length`, else `weight`, else the
// key's <default>, else 1, written as an integer or a double with no fractional part. The
// nodes of the first <graph> are the points in document order; an edge's ends name nodes
// by id. Unknown keys and elements are ignored; a directed edge is read as undirected.
// Positions are kept when every node has an `x` and a `y` that are finite numbers; the
// graph's `places` "square" says that they are fractions of the picture's square.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "graph_file.h"

namespace kantenfuchs {

/// Reads a whole GraphML document; on failure `error` gets the line of the element at
/// fault and what is wrong (its FileName is left to the caller).
std::optional<TGraphFile> ReadGraphMl(std::string_view text, const TGraphFileLimits& limits,
                                      TFileError& error);

/// The GraphML of `graph`. Fails for an unset end, which GraphML cannot express (the graph
/// text keeps it), and for a name with characters that XML cannot hold.
std::optional<std::string> WriteGraphMl(const TGraphFile& graph, TFileError& error);

}  // namespace kantenfuchs
