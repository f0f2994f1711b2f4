// Exact walk counts: a count of walks can outgrow every fixed-width integer (the complete
// graph on five points with every connection tripled has about 1.9e21 edge walks).
//
// The desktop counts with GMP; the WebAssembly build, for which GMP is not packaged, with
// Boost.Multiprecision's header-only cpp_int (KANTENFUCHS_COUNT_CPP_INT). Code outside this
// file uses the count's operators and the helpers below, never either library's own calls,
// so that both builds give the same counts.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#ifdef KANTENFUCHS_COUNT_CPP_INT
#include <boost/multiprecision/cpp_int.hpp>
#else
#include <gmpxx.h>
#endif

namespace kantenfuchs {

#ifdef KANTENFUCHS_COUNT_CPP_INT
/// An exact, unbounded count of walks, also used for line numbers.
using TWalkCount = boost::multiprecision::cpp_int;
#else
/// An exact, unbounded count of walks, also used for line numbers.
using TWalkCount = mpz_class;
#endif

/// `count` in decimal.
inline std::string CountText(const TWalkCount& count) {
#ifdef KANTENFUCHS_COUNT_CPP_INT
  return count.str();
#else
  return count.get_str(10);
#endif
}

/// `value` as a count; mpz_class takes only `unsigned long` directly.
inline TWalkCount CountOf(std::uint64_t value) {
#ifdef KANTENFUCHS_COUNT_CPP_INT
  return TWalkCount(value);
#else
  static_assert(sizeof(unsigned long) == sizeof(std::uint64_t));
  return TWalkCount(static_cast<unsigned long>(value));
#endif
}

/// The count written in `digits`, decimal digits only (leading zeros are no octal sign).
inline TWalkCount CountOfDecimal(std::string_view digits) {
  TWalkCount count = 0;
  // Nineteen digits at a time fit 64 bits.
  while (!digits.empty()) {
    const std::size_t take = digits.size() < 19 ? digits.size() : 19;
    std::uint64_t part = 0;
    std::uint64_t scale = 1;
    for (const char digit : digits.substr(0, take)) {
      part = part * 10 + static_cast<std::uint64_t>(digit - '0');
      scale *= 10;
    }
    count = count * CountOf(scale) + CountOf(part);
    digits.remove_prefix(take);
  }
  return count;
}

/// The count written in `text` when it is decimal digits only, of any length; nothing for
/// any other text.
inline std::optional<TWalkCount> CountFromDecimal(std::string_view text) {
  if (text.empty()) return std::nullopt;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  return CountOfDecimal(text);
}

/// Whether `count` fits 64 bits, and then its value in `value`.
inline bool CountFits(const TWalkCount& count, std::uint64_t& value) {
#ifdef KANTENFUCHS_COUNT_CPP_INT
  if (count < 0 || count > CountOf(UINT64_MAX)) return false;
  value = static_cast<std::uint64_t>(count);
#else
  if (count < 0 || !count.fits_ulong_p()) return false;
  value = count.get_ui();
#endif
  return true;
}

/// The value of `count`, which must lie between 0 and 2^64 - 1.
inline std::uint64_t SmallCount(const TWalkCount& count) {
  std::uint64_t value = 0;
  CountFits(count, value);
  return value;
}

/// `count` as the nearest long double (to about 16 digits), also far beyond double's range.
inline long double ApproximateCount(const TWalkCount& count) {
#ifdef KANTENFUCHS_COUNT_CPP_INT
  return count.convert_to<long double>();
#else
  long exponent = 0;
  const double mantissa = mpz_get_d_2exp(&exponent, count.get_mpz_t());
  return std::ldexp(static_cast<long double>(mantissa), static_cast<int>(exponent));
#endif
}

}  // namespace kantenfuchs
