// std::from_chars and std::to_chars for double, also where the C++ library lacks them
// (Emscripten's libc++ 14): there the same results are made with strtod and snprintf,
// which run in the C locale there.
#pragma once

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace kantenfuchs {

/// std::from_chars(first, last, value) in its general format.
inline std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value) {
#ifdef __cpp_lib_to_chars
  return std::from_chars(first, last, value);
#else
  // The longest prefix from_chars takes: [-] digits [. digits] [e [+-] digits], or inf,
  // infinity, nan, nan(chars); no blanks, no plus sign, no hexadecimal.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const auto startsWith = [&](const char* at, const char* word) {
    for (; *word != '\0'; ++at, ++word) {
      if (at == last || lower(*at) != *word) return false;
    }
    return true;
  };
  const char* at = first;
  if (at != last && *at == '-') ++at;
  const char* end = nullptr;
  if (startsWith(at, "infinity")) {
    end = at + 8;
  } else if (startsWith(at, "inf")) {
    end = at + 3;
  } else if (startsWith(at, "nan")) {
    end = at + 3;
    if (end != last && *end == '(') {
      const char* close = end + 1;
      while (close != last && (digit(*close) || (lower(*close) >= 'a' && lower(*close) <= 'z') ||
                               *close == '_')) {
        ++close;
      }
      if (close != last && *close == ')') end = close + 1;
    }
  } else {
    const char* p = at;
    bool digits = false;
    for (; p != last && digit(*p); ++p) digits = true;
    if (p != last && *p == '.') {
      for (++p; p != last && digit(*p); ++p) digits = true;
    }
    if (!digits) return {first, std::errc::invalid_argument};
    end = p;
    if (p != last && lower(*p) == 'e') {
      const char* e = p + 1;
      if (e != last && (*e == '+' || *e == '-')) ++e;
      if (e != last && digit(*e)) {
        while (e != last && digit(*e)) ++e;
        end = e;
      }
    }
  }
  const std::string text(first, end);
  errno = 0;
  const double parsed = std::strtod(text.c_str(), nullptr);
  if (errno == ERANGE) return {end, std::errc::result_out_of_range};
  value = parsed;
  return {end, std::errc()};
#endif
}

/// std::to_chars(first, last, value): the shortest text that reads back as `value`.
inline std::to_chars_result DoubleToChars(char* first, char* last, double value) {
#ifdef __cpp_lib_to_chars
  return std::to_chars(first, last, value);
#else
  char scientific[40];
  int precision = 1;
  for (; precision < 17; ++precision) {
    std::snprintf(scientific, sizeof scientific, "%.*e", precision - 1, value);
    if (std::strtod(scientific, nullptr) == value) break;
  }
  std::snprintf(scientific, sizeof scientific, "%.*e", precision - 1, value);
  // The same digits in fixed notation; to_chars takes the shorter, fixed on a tie.
  const char* e = std::strchr(scientific, 'e');
  const int exponent = e ? std::atoi(e + 1) : 0;
  const int decimals = precision - 1 - exponent > 0 ? precision - 1 - exponent : 0;
  char fixed[400];
  std::snprintf(fixed, sizeof fixed, "%.*f", decimals, value);
  const char* best = std::strlen(fixed) <= std::strlen(scientific) ? fixed : scientific;
  const std::size_t size = std::strlen(best);
  if (static_cast<std::size_t>(last - first) < size) return {last, std::errc::value_too_large};
  std::memcpy(first, best, size);
  return {first + size, std::errc()};
#endif
}

}  // namespace kantenfuchs
