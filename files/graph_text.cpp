/*
 * Turns the line-based graph text into a TGraphFile and back. ReadGraphText makes one pass over
 * the lines, hands connection lines to ReadConnectionLine, and checks the ends only after that
 * pass, with the help of a line number remembered for each connection. WriteGraphText puts the
 * points first and applies the same end check, so its connections satisfy the reader's rule. Only
 * names and connections travel through this format: the title and positions of a TGraphFile are
 * neither read nor written here.
 */
#include "graph_text.h"

#include <charconv>
#include <vector>

#include "text.h"

namespace kantenfuchs {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

/// Splits `text` at runs of blanks.
std::vector<std::string_view> Words(std::string_view text) {
  // The words are views into `text` and must not outlive it.
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
    // Trailing blanks leave an empty span at the end, which is no word: "connection 0 1  " gives
    // three words.
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

/// A word read as a decimal integer with at most one sign, '-' or '+'.
struct TNumber {
  enum { Valid, NotANumber, Beyond32Bits } State = NotANumber;
  std::int32_t Value = 0;
};

TNumber ReadInt32(std::string_view word) {
  // from_chars takes '-' but no '+', so a plus is removed first. Without the check for a following
  // minus, "+-5" would then be read as -5.
  if (!word.empty() && word.front() == '+') {
    word.remove_prefix(1);
    if (!word.empty() && word.front() == '-') return {};
  }
  TNumber number;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number.Value);
  // The whole word must be consumed, and this is tested before the range: "99999999999" is
  // Beyond32Bits, but "99999999999x" is NotANumber.
  if (word.empty() || end != word.data() + word.size()) return {};
  if (error == std::errc::result_out_of_range) return {TNumber::Beyond32Bits, 0};
  if (error != std::errc()) return {};
  number.State = TNumber::Valid;
  return number;
}

bool StartsWithWord(std::string_view line, std::string_view word) {
  // The word must end at a blank or at the line's end, so "pointer" does not count as "point". The
  // size comparison comes first and keeps the index within the line.
  return line.substr(0, word.size()) == word &&
         (line.size() == word.size() || IsBlank(line[word.size()]));
}

/// Reads one "connection FROM TO [LENGTH]" line; false with `error` said when it cannot.
bool ReadConnectionLine(std::string_view line, TGraphFile& graph, TFileError& error) {
  const std::vector<std::string_view> words = Words(line);
  if (words.size() < 3 || words.size() > 4) {
    error.Say(file_texts::ExpectedConnection);
    return false;
  }
  const TNumber from = ReadInt32(words[1]);
  const TNumber to = ReadInt32(words[2]);
  const TNumber length = words.size() == 4 ? ReadInt32(words[3]) : TNumber{TNumber::Valid, 1};
  // All three words are checked for form before any is checked for range, so "connection
  // 99999999999 x" is reported as not being integers.
  if (from.State == TNumber::NotANumber || to.State == TNumber::NotANumber ||
      length.State == TNumber::NotANumber) {
    error.Say(file_texts::NotDecimalIntegers);
    return false;
  }
  // An end beyond 32 bits can name no point either.
  if (from.State == TNumber::Beyond32Bits || to.State == TNumber::Beyond32Bits) {
    // No usable value exists for such an end, so the message quotes the word as it was written.
    error.Say(file_texts::EndNamesNoPoint,
              {std::string(from.State == TNumber::Beyond32Bits ? words[1] : words[2])});
    return false;
  }
  if (length.State == TNumber::Beyond32Bits) {
    error.Say(file_texts::LengthBeyond32Bits, {std::string(words[3])});
    return false;
  }
  graph.Connections.push_back({from.Value, to.Value, length.Value});
  return true;
}

bool NamesPointOrIsUnset(std::int32_t end, std::size_t pointCount) {
  // With 3 points, -1 to 2 pass while -2 and 3 fail; with no points only -1 passes.
  return end == -1 || (end >= 0 && static_cast<std::size_t>(end) < pointCount);
}

}  // namespace

std::optional<TGraphFile> ReadGraphText(std::string_view text, const TGraphFileLimits& limits,
                                        TFileError& error) {
  TGraphFile graph;
  std::vector<int> connectionLines;  // for an end found to name no point at the end
  int lineNumber = 0;
  const auto fail = [&](const TFileText& said, std::vector<std::string> arguments = {}) {
    // `lineNumber` is captured by reference, so an error names the line that is current when fail
    // is called.
    error.Line = lineNumber;
    error.Say(said, std::move(arguments));
    return std::nullopt;
  };
  // Editors on Windows may start a UTF-8 file with a byte order mark.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t lineEnd = text.find('\n');
    std::string_view line = text.substr(0, lineEnd);
    // A last line without a line feed uses up the rest of the text, which ends the loop.
    text.remove_prefix(lineEnd == std::string_view::npos ? text.size() : lineEnd + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Only a '#' in the first column makes a comment, and directives may not be indented either.
    if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#') continue;
    // A bare "point" gives an empty name. Only one blank after the word is a separator; further
    // ones are passed on as part of the name.
    if (StartsWithWord(line, "point")) {
      if (graph.PointNames.size() == limits.MaxPoints) {
        return fail(file_texts::TooManyPoints, {std::to_string(limits.MaxPoints)});
      }
      // Names are shown and written as UTF-8 on one line: bytes that are not UTF-8 and
      // control characters are replaced.
      graph.PointNames.push_back(PrintableText(line.substr(std::min(line.size(), std::size_t{6}))));
    } else if (StartsWithWord(line, "connection")) {
      if (graph.Connections.size() == limits.MaxConnections) {
        return fail(file_texts::TooManyConnections, {std::to_string(limits.MaxConnections)});
      }
      if (!ReadConnectionLine(line, graph, error)) {
        error.Line = lineNumber;
        return std::nullopt;
      }
      // Kept in step with graph.Connections: entry i is the line of connection i.
      connectionLines.push_back(lineNumber);
    } else if (graph.PointNames.empty() && graph.Connections.empty()) {
      return fail(file_texts::NotAGraphText);
    } else {
      return fail(file_texts::ExpectedDirective);
    }
  }
  // Points may follow the connections that name them, so ends are checked at the end.
  for (std::size_t i = 0; i < graph.Connections.size(); ++i) {
    // Sets the line that fail reports back to the one that held this connection.
    lineNumber = connectionLines[i];
    for (const std::int32_t end : {graph.Connections[i].From, graph.Connections[i].To}) {
      if (!NamesPointOrIsUnset(end, graph.PointNames.size())) {
        return fail(file_texts::EndNamesNoPoint, {std::to_string(end)});
      }
    }
  }
  if (!HasEnough(graph, limits, error)) return std::nullopt;
  return graph;
}

std::optional<std::string> WriteGraphText(const TGraphFile& graph, TFileError& error) {
  std::string text;
  for (std::size_t i = 0; i < graph.PointNames.size(); ++i) {
    const std::string& name = graph.PointNames[i];
    // The reader would end the line at a line feed and drop a carriage return before it, so such a
    // name could not come back whole.
    if (name.find_first_of("\r\n") != std::string::npos) {
      error.Say(file_texts::NameHoldsLineBreak, {std::to_string(i)});
      return std::nullopt;
    }
    text += "point " + name + "\n";
  }
  for (std::size_t i = 0; i < graph.Connections.size(); ++i) {
    const TGraphFile::TConnectionEntry& c = graph.Connections[i];
    if (!NamesPointOrIsUnset(c.From, graph.PointNames.size()) ||
        !NamesPointOrIsUnset(c.To, graph.PointNames.size())) {
      error.Say(file_texts::ConnectionEndNamesNoPoint, {std::to_string(i)});
      return std::nullopt;
    }
    text += "connection " + std::to_string(c.From) + " " + std::to_string(c.To) + " " +
            std::to_string(c.Length) + "\n";
  }
  return text;
}

}  // namespace kantenfuchs
