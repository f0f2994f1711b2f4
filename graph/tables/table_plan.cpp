#include "tables/table_plan.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "tables/walk_table.h"

namespace kantenfuchs {

std::size_t MachineWalkTableBytes() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageBytes = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageBytes <= 0) return SparseWalkTableBytes;
  const auto physical = static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageBytes);
  return std::max<std::size_t>(static_cast<std::size_t>(physical / 4), SparseWalkTableBytes);
}

TTableTiming TableTiming(const TGraphStore& store, TSolveMethod method, std::size_t maxBytes,
                         std::size_t quickBytes) {
  if (maxBytes == 0) return TTableTiming::Never;
  const std::size_t bound = WalkTableBound(store, method);
  // Only an edge-walk table can do with fewer cells than its bound, keeping just the
  // states it reaches; any other beyond the limit is never built.
  if (bound > maxBytes && method != TSolveMethod::AllEdges) return TTableTiming::Never;
  // The bound counts every state the table could ever need, so a table within it is
  // certain to be built in the time those states take.
  return bound <= std::min(quickBytes, maxBytes) ? TTableTiming::First
                                                 : TTableTiming::AfterFirstWalks;
}

}  // namespace kantenfuchs
