// A build without nauty (KANTENFUCHS_CLASS_TABLES off) has no edge-walk tables over classes
// of states: the plain tables and the estimate answer alone.
#include <cstdint>

#include "tables/walk_table_kinds.h"

namespace kantenfuchs {

bool ClassTablesBuilt() {
  return false;
}

std::size_t ClassTableClassBytes(const TGraphStore&) {
  return SIZE_MAX;
}

std::unique_ptr<TWalkTable> BuildClassTable(const TGraphStore&, const THeartbeat&, std::size_t) {
  return nullptr;
}

}  // namespace kantenfuchs
