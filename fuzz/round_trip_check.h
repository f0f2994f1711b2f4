// What every fuzz target checks beyond "no crash": a graph that was read, built into a
// store and written again reads back as the same store and the same text.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "graph_file_io.h"
#include "store_file.h"

namespace kantenfuchs {

[[noreturn]] inline void RoundTripFailed(const char* what, const std::string& text) {
  std::fprintf(stderr, "round trip: %s\n--- written ---\n%s\n", what, text.c_str());
  std::abort();
}

/// Writes `graph`'s store in `format` (when the format can hold it), reads it back and
/// aborts unless the store and the text come back unchanged.
inline void CheckRoundTrip(const TGraphFile& graph, TGraphFormat format) {
  TGraphStore store;
  BuildStore(graph, store);
  TFileError error;
  const std::optional<std::string> text =
      WriteGraph(GraphFileFromStore(store, graph.Positions), format, error);
  if (!text) return;  // an unset end in GraphML, a line break in a name of the graph text
  const std::optional<TGraphFile> again =
      ReadGraph(*text, format, "written", CommandLineLimits, error);
  if (!again) RoundTripFailed(error.Text().c_str(), *text);
  TGraphStore second;
  BuildStore(*again, second);
  if (GraphFileFromStore(second) != GraphFileFromStore(store)) {
    RoundTripFailed("another store", *text);
  }
  const std::optional<std::string> textAgain =
      WriteGraph(GraphFileFromStore(second, again->Positions), format, error);
  if (textAgain != text) RoundTripFailed("another text", *text);
}

}  // namespace kantenfuchs
