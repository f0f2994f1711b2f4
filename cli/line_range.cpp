/*
 * Turns the line arguments into inclusive ranges of TWalkCount, with ParseLineNumber as the one
 * place where digits are read.
 */
#include "line_range.h"

namespace kantenfuchs {

std::optional<TWalkCount> ParseLineNumber(std::string_view text) {
  return CountFromDecimal(text);
}

std::optional<TLineRange> ParseLine(std::string_view text) {
  std::optional<TWalkCount> line = ParseLineNumber(text);
  if (!line) return std::nullopt;
  return TLineRange{*line, *line};
}

std::optional<TLineRange> ParseLines(std::string_view text, std::string& error) {
  const std::size_t colon = text.find(':');
  // Without a colon both ends stay empty and share the error below; "1:2:3" splits at the first
  // colon, leaving "2:3" as the second number.
  const std::optional<TWalkCount> first =
      colon == std::string_view::npos ? std::nullopt : ParseLineNumber(text.substr(0, colon));
  const std::optional<TWalkCount> last =
      colon == std::string_view::npos ? std::nullopt : ParseLineNumber(text.substr(colon + 1));
  if (!first || !last) {
    error = "--lines needs FROM:TO, two line numbers, not '" + std::string(text) + "'";
    return std::nullopt;
  }
  // Equal ends pass, so 5:5 is a range of one line.
  if (*first > *last) {
    error = "--lines needs FROM at most TO, not '" + std::string(text) + "'";
    return std::nullopt;
  }
  return TLineRange{*first, *last};
}

}  // namespace kantenfuchs
