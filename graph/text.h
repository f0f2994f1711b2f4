// UTF-8 text helpers shared by the store, the result view and the front ends.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kantenfuchs {

/// The first `count` characters (code points) of UTF-8 `text`, never half a character.
/// A byte that starts no valid sequence counts as one character of its own.
std::string FirstCharacters(std::string_view text, std::size_t count);

/// `text` with every byte sequence that is not well-formed UTF-8 (a stray byte, a cut-off,
/// overlong or surrogate sequence) replaced by U+FFFD, one per maximal ill-formed part, as
/// the Unicode standard recommends. Well-formed text comes back unchanged.
std::string WellFormedUtf8(std::string_view text);

/// WellFormedUtf8(`text`) without control characters, as names and titles read from a
/// file are kept: a tab or a line break becomes a blank, any other control character (C0,
/// DEL or C1) U+FFFD, so that a name never splits a line of output or reaches a terminal
/// as a command.
std::string PrintableText(std::string_view text);

/// True when the two UTF-8 texts are equal with letter case ignored: ASCII letters and
/// the Latin-1 letters (ä/Ä, ö/Ö, ü/Ü, é/É, …) count as equal to their other case.
bool SameTextIgnoringCase(std::string_view a, std::string_view b);

/// `pattern` with each %1 … %9 replaced by the argument it numbers, in one pass, so that an
/// argument holding "%2" stays as it is; a number beyond the arguments stays as written.
std::string FillArguments(std::string_view pattern, const std::vector<std::string>& arguments);

}  // namespace kantenfuchs
