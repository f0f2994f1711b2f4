// Editing the graph one point or connection at a time, as drawing it does: adding and
// removing points and connections, renaming a point and setting a connection's length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "graph_store.h"

namespace kantenfuchs {

/// The most points and connections the window works with: its count selectors offer no
/// more, and an edit that would pass them is refused.
inline constexpr std::size_t WindowMaxPoints = 10;
inline constexpr std::size_t WindowMaxConnections = 100;

/// What an edit does.
enum class TEditKind {
  AddPoint,          ///< a new last point, named by its index
  RemovePoint,       ///< `Index`, with every connection at it
  AddConnection,     ///< from `Index` to `Other`, length 1
  RemoveConnection,  ///< `Index`
  RenamePoint,       ///< `Index` to `Name`, cut to MaxNameLength characters
  SetLength,         ///< of connection `Index` to `Length`
};

/// One edit of the graph.
struct TGraphEdit {
  TEditKind Kind = TEditKind::AddPoint;
  std::int32_t Index = -1;
  std::int32_t Other = -1;
  std::string Name;
  std::int32_t Length = 0;
};

/// Why an edit was refused; None when it was made.
enum class TEditRefusal {
  None,
  TooManyPoints,       ///< there are WindowMaxPoints points already
  TooManyConnections,  ///< there are WindowMaxConnections connections already
  NoSuchPoint,         ///< an index that is not a point's
  NoSuchConnection,    ///< an index that is not a connection's
  SameEnds,            ///< a connection from a point to itself
  OpenEnds,            ///< a length for a connection whose ends are not two points
};

/// Makes `edit` on `store`, or changes nothing and says why not. Removing renumbers what
/// follows: points and connections after the removed one move down by one, and the ends of
/// connections follow their points; names and lengths stay as they are.
TEditRefusal ApplyEdit(TGraphStore& store, const TGraphEdit& edit);

// The same, one function per kind.
TEditRefusal AddPoint(TGraphStore& store);
TEditRefusal RemovePoint(TGraphStore& store, std::int32_t point);
TEditRefusal AddConnection(TGraphStore& store, std::int32_t from, std::int32_t to);
TEditRefusal RemoveConnection(TGraphStore& store, std::int32_t connection);
TEditRefusal RenamePoint(TGraphStore& store, std::int32_t point, const std::string& name);
/// Sets the length through the connection "SAVE"'s own rule, with the connection's own ends.
TEditRefusal SetConnectionLength(TGraphStore& store, std::int32_t connection, std::int32_t length);

/// How many connection ends lie at `point`: a connection counts once at each of its ends.
std::size_t ConnectionsAt(const TGraphStore& store, std::int32_t point);

}  // namespace kantenfuchs
