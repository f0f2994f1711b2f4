// The module's solve(): the answer of kantenfuchs-solve --json to a graph file's text and
// options given as a JSON object, made by the command line's own code.
#pragma once

#include <string>
#include <string_view>

namespace kantenfuchs {

/// `{"answer": <the object kantenfuchs-solve --json prints>}` for the graph in
/// `graphText` (GraphML or graph text, read as the command line reads standard input) and
/// `optionsJson`: `method` ("edges", "points", "shortest"), `from`/`to` (point indices),
/// `lines` ("K", "FROM:TO", a number K or [FROM, TO]), `summary`, `explain`, `estimate`,
/// `probes`, `seed`. Where the command line would refuse the graph file or the options,
/// `{"error": "<its one-line reason>"}`. With `"json": false` the answer is the text the
/// command line prints without --json, as a JSON string.
std::string AnswerJson(std::string_view graphText, std::string_view optionsJson);

/// The same answer's size and FNV-1a digest, {"bytes": N, "digest": "<16 hex digits>"}, made
/// without keeping it: for benchmarks and checks of answers too large to hold.
std::string AnswerDigest(std::string_view graphText, std::string_view optionsJson);

}  // namespace kantenfuchs
