// Sets of up to 64 points as the bits of one word, for the searches' prunes.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

namespace kantenfuchs {

/// A set of points: bit p stands for point p.
using TPointSet = std::uint64_t;

constexpr TPointSet Bit(std::int32_t point) {
  return TPointSet{1} << point;
}

/// The points reachable from `from` by steps to neighbours inside `allowed`, stopping
/// early once all of `wanted` is reached. `neighbours[p]` is the set of p's neighbours.
inline TPointSet Reach(std::span<const TPointSet> neighbours, std::int32_t from, TPointSet allowed,
                       TPointSet wanted) {
  TPointSet reached = Bit(from);
  TPointSet frontier = reached;
  while (frontier != 0 && (wanted & ~reached) != 0) {
    const int p = std::countr_zero(frontier);
    frontier &= frontier - 1;
    const TPointSet fresh = neighbours[static_cast<std::size_t>(p)] & allowed & ~reached;
    reached |= fresh;
    frontier |= fresh;
  }
  return reached;
}

}  // namespace kantenfuchs
