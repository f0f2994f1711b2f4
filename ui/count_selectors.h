// Step 1 of the window: each count is a scroll bar mirrored by an edit field. Only the
// scroll bars' positions count; the handlers are methods of TForm1.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kantenfuchs {

/// The position an edit text asks of a scroll bar from `minimum` to `maximum`: the value
/// ParseIntegerText reads (failed readings included), or nothing when it is out of range.
std::optional<std::int32_t> CountInRange(std::string_view text, std::int32_t minimum,
                                         std::int32_t maximum);

}  // namespace kantenfuchs
