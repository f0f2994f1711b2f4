// The lines --line and --lines ask for: numbers of any size, in decimal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "walk_count.h"

namespace kantenfuchs {

/// Lines First to Last of the solution list, both included, First at most Last.
struct TLineRange {
  TWalkCount First;
  TWalkCount Last;

  bool Contains(const TWalkCount& line) const { return First <= line && line <= Last; }
};

/// A line number: decimal digits only, of any length.
std::optional<TWalkCount> ParseLineNumber(std::string_view text);

/// The argument of --line K: the range K:K.
std::optional<TLineRange> ParseLine(std::string_view text);

/// The argument of --lines FROM:TO, FROM at most TO. Returns nothing and sets `error` to a
/// one-line reason when it is not that.
std::optional<TLineRange> ParseLines(std::string_view text, std::string& error);

}  // namespace kantenfuchs
