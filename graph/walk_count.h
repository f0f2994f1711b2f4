// Exact walk counts: a count of walks can outgrow every fixed-width integer (the complete
// graph on five points with every connection tripled has about 1.9e21 edge walks).
#pragma once

#include <gmpxx.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kantenfuchs {

/// An exact, unbounded count of walks, also used for line numbers.
using TWalkCount = mpz_class;

/// `count` in decimal.
inline std::string CountText(const TWalkCount& count) {
  return count.get_str(10);
}

/// The count written in `text`: decimal digits only, of any length; nothing for any other
/// text.
inline std::optional<TWalkCount> CountFromDecimal(std::string_view text) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  if (text.empty() || !std::all_of(text.begin(), text.end(), isDigit)) return std::nullopt;
  return TWalkCount(std::string(text), 10);
}

/// `value` as a count; mpz_class takes only `unsigned long` directly.
inline TWalkCount CountOf(std::uint64_t value) {
  static_assert(sizeof(unsigned long) == sizeof(std::uint64_t));
  return TWalkCount(static_cast<unsigned long>(value));
}

/// Whether `count` fits 64 bits, and then its value in `value`.
inline bool CountFits(const TWalkCount& count, std::uint64_t& value) {
  if (count < 0 || !count.fits_ulong_p()) return false;
  value = count.get_ui();
  return true;
}

}  // namespace kantenfuchs
