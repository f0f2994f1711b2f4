// Reading a graph from its text form, one directive per line:
//   point NAME                    one per point, in index order (NAME may be empty)
//   connection FROM TO [LENGTH]   one per connection, in index order; LENGTH defaults to 1
// Blank lines and lines starting with '#' are ignored; a trailing CR is dropped. Names are
// taken as UTF-8, with each ill-formed byte sequence replaced by U+FFFD.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "graph_store.h"

namespace kantenfuchs {

/// A graph as its text gives it, before it is put into a store.
struct TGraphText {
  struct TConnectionLine {
    std::int32_t From = 0;
    std::int32_t To = 0;
    std::int32_t Length = 1;
  };
  std::vector<std::string> PointNames;
  std::vector<TConnectionLine> ConnectionLines;
};

/// Where and why a graph text could not be read.
struct TGraphTextError {
  int LineNumber = 0;  ///< 1-based; 0 when the input could not be read at all
  std::string Message;
};

/// Largest number of points or connections a graph text may have.
inline constexpr std::size_t MaxGraphTextEntries = 1000;

/// Reads a whole graph text; on failure `error` says where and why.
std::optional<TGraphText> ReadGraphText(std::istream& input, TGraphTextError& error);

/// Builds `graph` into `store` the way the window does: ResetGraph, then SetPointName for
/// each point and UpdateConnection for each connection (so an end out of range stays
/// unset and equal ends change nothing). With no point or no connection the store is
/// left empty.
void BuildStore(const TGraphText& graph, TGraphStore& store);

}  // namespace kantenfuchs
