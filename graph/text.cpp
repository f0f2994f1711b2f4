#include "text.h"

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

}  // namespace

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

}  // namespace kantenfuchs
