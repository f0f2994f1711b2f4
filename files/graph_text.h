// The graph text (extension .kfg), one directive per line:
//   point NAME                    one per point, in index order (NAME may be empty)
//   connection FROM TO [LENGTH]   one per connection, in index order; LENGTH defaults to 1
// An end of -1 is unset. Blank lines and lines starting with '#' are ignored; a trailing CR
// is dropped, and so is a byte order mark at the start. Names are taken as UTF-8, with each
// ill-formed byte sequence replaced by U+FFFD.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "graph_file.h"

namespace kantenfuchs {

/// Reads a whole graph text; on failure `error` gets the line and what is wrong (its
/// FileName is left to the caller).
std::optional<TGraphFile> ReadGraphText(std::string_view text, const TGraphFileLimits& limits,
                                        TFileError& error);

/// The graph text of `graph`. Fails for an end that names no point and for a name with a
/// line break (CR or LF), which a line of its own cannot hold.
std::optional<std::string> WriteGraphText(const TGraphFile& graph, TFileError& error);

}  // namespace kantenfuchs
