// The lengths of walks told by their start and connections, as the walks' CSV gives them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "graph_store.h"
#include "walk_steps.h"

namespace kantenfuchs {

/// A walk measured on a graph: the points it passes and the sum of its connections' lengths.
struct TMeasuredWalk {
  std::vector<std::int32_t> Points;
  std::int64_t Length = 0;  ///< not wrapped
};

/// The lengths of walks on one graph: a walk is its start point and the connections it
/// takes, so parallel connections of different lengths give each walk its own length.
class TWalkLengths {
 public:
  explicit TWalkLengths(const TGraphStore& store);

  /// The points and length of the walk from `steps.Start` over `steps.Connections`;
  /// nothing when a point or connection is not in the graph or a connection does not
  /// leave the point the walk is at.
  std::optional<TMeasuredWalk> Measure(const TWalkSteps& steps) const;

 private:
  std::int32_t pointCount_ = 0;
  std::vector<TConnection> connections_;
};

}  // namespace kantenfuchs
