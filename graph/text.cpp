#include "text.h"

#include <algorithm>
#include <cstdint>

namespace kantenfuchs {
namespace {

/// Length in bytes of the valid UTF-8 sequence at the start of `text`, or 1 when the
/// first byte starts no valid sequence (so malformed input still advances).
std::size_t SequenceLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
  }
  if (length > text.size()) return 1;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 1;
  }
  return length;
}

/// Decodes the character at the start of `text`; a malformed byte decodes as itself
/// shifted out of the Unicode range so that it never equals a real character.
char32_t Decode(std::string_view text, std::size_t length) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (length == 1) return lead < 0x80 ? lead : 0x110000u + lead;
  char32_t value = lead & (0xFFu >> (length + 1));
  for (std::size_t i = 1; i < length; ++i) {
    value = (value << 6) | (static_cast<unsigned char>(text[i]) & 0x3Fu);
  }
  return value;
}

char32_t FoldCase(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  // Latin-1 capitals À..Þ map to à..þ, except the multiplication sign ×.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  return c;
}

/// The range of second bytes a lead byte allows; the others continue with 80..BF. It is
/// these ranges that exclude overlong forms, surrogates and values beyond U+10FFFF.
struct TSecondByte {
  unsigned char Low;
  unsigned char High;
};

TSecondByte SecondByteRange(unsigned char lead) {
  if (lead == 0xE0) return {0xA0, 0xBF};
  if (lead == 0xED) return {0x80, 0x9F};
  if (lead == 0xF0) return {0x90, 0xBF};
  if (lead == 0xF4) return {0x80, 0x8F};
  return {0x80, 0xBF};
}

/// Bytes of a well-formed sequence that starts with `lead`, or 0 when no sequence does.
std::size_t WellFormedLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::string WellFormedUtf8(std::string_view text) {
  constexpr std::string_view Replacement = "\xEF\xBF\xBD";
  std::string result;
  result.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = WellFormedLength(lead);
    // How many bytes from i start a well-formed sequence: the lead, then each byte that
    // continues it.
    std::size_t good = length == 0 ? 0 : 1;
    while (good < length && i + good < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + good]);
      const TSecondByte range = good == 1 ? SecondByteRange(lead) : TSecondByte{0x80, 0xBF};
      if (next < range.Low || next > range.High) break;
      ++good;
    }
    if (good > 0 && good == length) {
      result.append(text.substr(i, length));
    } else {
      // One replacement for the maximal ill-formed part: the lead with the bytes that
      // continued it, or a byte that starts no sequence.
      result.append(Replacement);
    }
    i += std::max<std::size_t>(good, 1);
  }
  return result;
}

std::string PrintableText(std::string_view text) {
  constexpr std::string_view Replacement = "\xEF\xBF\xBD";
  const std::string wellFormed = WellFormedUtf8(text);
  std::string result;
  result.reserve(wellFormed.size());
  for (std::size_t i = 0; i < wellFormed.size(); ++i) {
    const auto c = static_cast<unsigned char>(wellFormed[i]);
    // C1 controls are U+0080 to U+009F: C2 80 to C2 9F in UTF-8.
    const bool c1 = c == 0xC2 && i + 1 < wellFormed.size() &&
                    static_cast<unsigned char>(wellFormed[i + 1]) <= 0x9F;
    if (c >= 0x20 && c != 0x7F && !c1) {
      result += wellFormed[i];
    } else if (c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r') {
      result += ' ';
    } else {
      result.append(Replacement);
      if (c1) ++i;
    }
  }
  return result;
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t taken = 0; taken < count && end < text.size(); ++taken) {
    end += SequenceLength(text.substr(end));
  }
  return std::string(text.substr(0, end));
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const std::size_t la = SequenceLength(a.substr(i));
    const std::size_t lb = SequenceLength(b.substr(j));
    if (FoldCase(Decode(a.substr(i), la)) != FoldCase(Decode(b.substr(j), lb))) return false;
    i += la;
    j += lb;
  }
  return i == a.size() && j == b.size();
}

std::string FillArguments(std::string_view pattern, const std::vector<std::string>& arguments) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const std::size_t number = i + 1 < pattern.size() && pattern[i] == '%'
                                   ? static_cast<std::size_t>(pattern[i + 1] - '0')
                                   : 0;
    if (number >= 1 && number <= arguments.size()) {
      text += arguments[number - 1];
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace kantenfuchs
