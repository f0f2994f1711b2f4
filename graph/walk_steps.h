// A walk told by its start and the connections it takes in order. Unlike its points, these
// fix the walk exactly also where parallel connections join the same two points.
#pragma once

#include <cstdint>
#include <vector>

namespace kantenfuchs {

struct TWalkSteps {
  std::int32_t Start = -1;                ///< -1 for no walk
  std::vector<std::int32_t> Connections;  ///< in the order taken

  bool operator==(const TWalkSteps&) const = default;
};

}  // namespace kantenfuchs
