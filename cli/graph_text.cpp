/*
 * Turns line-based graph text into a TGraphText, then into a TGraphStore. ReadGraphText picks a
 * handler by each line's first word and gives up at the first bad line, so a caller gets a whole
 * graph or none. Connection ends are checked only as 32-bit numbers while reading, not against the
 * points, so a connection may come before the points it names. BuildStore hands them on unchanged.
 */
#include "graph_text.h"

#include <charconv>
#include <string_view>

#include "text.h"

namespace kantenfuchs {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

/// Splits `text` at runs of blanks.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
    // After trailing blanks `i` equals `start` at the end of the text, so no empty word is added.
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

/// A whole word as a signed 32-bit decimal number with at most one sign, '-' or '+'.
std::optional<std::int32_t> ReadInt32(std::string_view word) {
  // std::from_chars takes '-' but not '+', so the plus is removed here; without the second check
  // "+-5" would pass as -5.
  if (!word.empty() && word.front() == '+') {
    word.remove_prefix(1);
    if (!word.empty() && word.front() == '-') return std::nullopt;
  }
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The `end` test refuses "12x", where parsing stops early; `error` catches values out of range
  // such as 2147483648.
  if (word.empty() || error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

bool StartsWithWord(std::string_view line, std::string_view word) {
  // The word must end at a blank or at the line's end: "points A" does not match "point", while a
  // bare "point" does.
  return line.substr(0, word.size()) == word &&
         (line.size() == word.size() || IsBlank(line[word.size()]));
}

/// Reads one "connection FROM TO [LENGTH]" line; returns an error message or "".
std::string ReadConnectionLine(std::string_view line, TGraphText& graph) {
  const std::vector<std::string_view> words = Words(line);
  // The count includes the directive itself, hence 3 words without LENGTH and 4 with it.
  if (words.size() < 3 || words.size() > 4) {
    return "expected 'connection FROM TO [LENGTH]'";
  }
  TGraphText::TConnectionLine connection;
  const std::optional<std::int32_t> from = ReadInt32(words[1]);
  const std::optional<std::int32_t> to = ReadInt32(words[2]);
  const std::optional<std::int32_t> length =
      words.size() == 4 ? ReadInt32(words[3]) : std::optional<std::int32_t>(1);
  if (!from || !to || !length) return "FROM, TO and LENGTH must be 32-bit decimal integers";
  graph.ConnectionLines.push_back({*from, *to, *length});
  return "";
}

}  // namespace

std::optional<TGraphText> ReadGraphText(std::istream& input, TGraphTextError& error) {
  TGraphText graph;
  std::string buffer;
  int lineNumber = 0;
  // Captures `lineNumber` by reference, so the error carries the line being read when it is
  // called.
  const auto fail = [&](std::string message) {
    error = {lineNumber, std::move(message)};
    return std::nullopt;
  };
  while (std::getline(input, buffer)) {
    ++lineNumber;
    std::string_view line = buffer;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The blank test comes first, so front() never sees an empty line. A '#' after leading blanks
    // is not a comment and ends in the error below.
    if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#') continue;
    // The name starts at offset 6, past "point" and one blank; further blanks belong to it. The
    // min keeps substr from throwing on a bare "point", which gives an empty name.
    if (StartsWithWord(line, "point")) {
      if (graph.PointNames.size() == MaxGraphTextEntries) return fail("too many points");
      // Names are shown and written as UTF-8; bytes that are not UTF-8 become U+FFFD.
      graph.PointNames.push_back(
          WellFormedUtf8(line.substr(std::min(line.size(), std::size_t{6}))));
    } else if (StartsWithWord(line, "connection")) {
      if (graph.ConnectionLines.size() == MaxGraphTextEntries) return fail("too many connections");
      if (std::string message = ReadConnectionLine(line, graph); !message.empty()) {
        return fail(std::move(message));
      }
    } else {
      return fail("expected 'point NAME' or 'connection FROM TO [LENGTH]'");
    }
  }
  // getline ends the loop at the end of input and on a failure alike; only bad() tells a read
  // error apart.
  if (input.bad()) {
    lineNumber = 0;  // the failure belongs to the file, not to a line
    return fail("read error");
  }
  return graph;
}

void BuildStore(const TGraphText& graph, TGraphStore& store) {
  store = TGraphStore{};
  if (graph.PointNames.empty() || graph.ConnectionLines.empty()) return;
  // ReadGraphText allows at most 1000 of each, so these casts lose nothing for its graphs.
  ResetGraph(store, static_cast<std::int32_t>(graph.PointNames.size()),
             static_cast<std::int32_t>(graph.ConnectionLines.size()));
  for (std::size_t i = 0; i < graph.PointNames.size(); ++i) {
    SetPointName(store, static_cast<std::int32_t>(i), graph.PointNames[i]);
  }
  for (std::size_t i = 0; i < graph.ConnectionLines.size(); ++i) {
    const TGraphText::TConnectionLine& c = graph.ConnectionLines[i];
    UpdateConnection(store, static_cast<std::int32_t>(i), c.From, c.To, c.Length);
  }
}

}  // namespace kantenfuchs
