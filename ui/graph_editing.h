// Steps 1 and 2 of the window: reading numbers from edit fields and the lines of the point
// and connection lists. The handlers that use them are methods of TForm1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "graph_store.h"

namespace kantenfuchs {

/// A number read from an edit field. Value is always usable: on failure it holds what the
/// digits before the offending character amount to.
struct TParsedInteger {
  std::int32_t Value = 0;
  bool Success = false;
};

/// Reads a signed 32-bit number from `text` (UTF-8): leading blanks, an optional sign, then
/// decimal digits or, without a sign, hexadecimal digits after "$", "x", "X" or "0x".
/// Every text gives a value; Success tells whether the whole text was a number.
TParsedInteger ParseIntegerText(std::string_view text);

/// The line of point `index` in the point list: "3: Dach".
std::string PointLine(std::size_t index, const TGraphPoint& point);
/// The line of connection `index` in the connection list: "6: 2 <=> 4".
std::string ConnectionLine(std::size_t index, const TConnection& connection);

}  // namespace kantenfuchs
