/*
 * Looks up list lines by a linear scan, giving the first match or -1 for none.
 */
#include "search/memory_outputs.h"

#include "text.h"

namespace kantenfuchs {

std::int32_t TMemoryList::IndexOfIgnoringCase(std::string_view text) const {
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    if (SameTextIgnoringCase(Lines[i], text)) return static_cast<std::int32_t>(i);
  }
  return -1;
}

}  // namespace kantenfuchs
