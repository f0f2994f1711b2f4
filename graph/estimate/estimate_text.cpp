#include "estimate/estimate_text.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace kantenfuchs {
namespace {

/// A number rounded to two significant digits: its two digits and the power of ten of
/// the first.
struct TTwoDigits {
  char First;
  char Second;
  int Exponent;
};

/// `value`, greater than 0, to two significant digits.
TTwoDigits TwoDigits(long double value) {
  // "3.3e+19" whatever the locale: the window runs under the user's, and printf would
  // write its decimal point, which can take more than one byte.
  char text[64] = {};
#ifdef __cpp_lib_to_chars
  std::to_chars(text, text + sizeof text - 1, value, std::chars_format::scientific, 1);
#else
  // A C++ library without to_chars for floating point (Emscripten's) runs in the C locale.
  std::snprintf(text, sizeof text, "%.1Le", value);
#endif
  return {text[0], text[2], std::atoi(text + 4)};
}

/// The digits written out: "4,5", "45", "4500", "0,045".
std::string Plain(const TTwoDigits& digits, char separator) {
  const std::string both{digits.First, digits.Second};
  if (digits.Exponent == 0) return std::string{digits.First, separator, digits.Second};
  if (digits.Exponent > 0)
    return both + std::string(static_cast<std::size_t>(digits.Exponent - 1), '0');
  return std::string{'0', separator} +
         std::string(static_cast<std::size_t>(-digits.Exponent - 1), '0') + both;
}

}  // namespace

std::string EstimatedCountText(long double value, char decimalSeparator) {
  if (value <= 0) return "0";
  const TTwoDigits digits = TwoDigits(value);
  if (digits.Exponent >= 0 && digits.Exponent <= 5) return Plain(digits, decimalSeparator);
  return std::string{digits.First, decimalSeparator, digits.Second} + "·10^" +
         std::to_string(digits.Exponent);
}

std::string PercentText(long double value, char decimalSeparator) {
  return value <= 0 ? "0" : Plain(TwoDigits(value), decimalSeparator);
}

}  // namespace kantenfuchs
