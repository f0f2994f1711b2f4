/*
 * Follows a walk connection by connection over its own copy of the graph's connections, collecting
 * points and summing lengths, and gives up at the first step that does not fit.
 */
#include "walk_lengths.h"

namespace kantenfuchs {

TWalkLengths::TWalkLengths(const TGraphStore& store)
    : pointCount_(static_cast<std::int32_t>(store.Points.size())),
      connections_(store.Connections) {}

std::optional<TMeasuredWalk> TWalkLengths::Measure(const TWalkSteps& steps) const {
  if (steps.Start < 0 || steps.Start >= pointCount_) return std::nullopt;
  TMeasuredWalk walk;
  walk.Points.reserve(steps.Connections.size() + 1);
  walk.Points.push_back(steps.Start);
  for (const std::int32_t index : steps.Connections) {
    if (index < 0 || static_cast<std::size_t>(index) >= connections_.size()) return std::nullopt;
    const TConnection& connection = connections_[static_cast<std::size_t>(index)];
    const std::int32_t at = walk.Points.back();
    // Either end may be the near one: at point 5, a connection from 2 to 5 leads to 2. The current
    // point is never negative, so an unset end of -1 cannot match it.
    const std::int32_t next = connection.FromPoint == at ? connection.ToPoint
                              : connection.ToPoint == at ? connection.FromPoint
                                                         : -1;
    if (next < 0 || next >= pointCount_) return std::nullopt;
    walk.Points.push_back(next);
    walk.Length += connection.Length;
  }
  return walk;
}

}  // namespace kantenfuchs
