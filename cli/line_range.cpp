#include "line_range.h"

#include <algorithm>

namespace kantenfuchs {

std::optional<TWalkCount> ParseLineNumber(std::string_view text) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  if (text.empty() || !std::all_of(text.begin(), text.end(), isDigit)) return std::nullopt;
  return CountOfDecimal(text);
}

std::optional<TLineRange> ParseLine(std::string_view text) {
  std::optional<TWalkCount> line = ParseLineNumber(text);
  if (!line) return std::nullopt;
  return TLineRange{*line, *line};
}

std::optional<TLineRange> ParseLines(std::string_view text, std::string& error) {
  const std::size_t colon = text.find(':');
  const std::optional<TWalkCount> first =
      colon == std::string_view::npos ? std::nullopt : ParseLineNumber(text.substr(0, colon));
  const std::optional<TWalkCount> last =
      colon == std::string_view::npos ? std::nullopt : ParseLineNumber(text.substr(colon + 1));
  if (!first || !last) {
    error = "--lines needs FROM:TO, two line numbers, not '" + std::string(text) + "'";
    return std::nullopt;
  }
  if (*first > *last) {
    error = "--lines needs FROM at most TO, not '" + std::string(text) + "'";
    return std::nullopt;
  }
  return TLineRange{*first, *last};
}

}  // namespace kantenfuchs
