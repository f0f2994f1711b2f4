// What the page asks the engine, in its worker: graphs read from and written to files, the
// solve with its progress, the walk list's lines by number, the facts behind "Grade", and
// the walks as CSV. Every answer is a JSON text; the page shows it and computes nothing of
// its own.
//
// A graph travels as JSON: {"title", "points": [{"name", "x", "y"}], "connections":
// [{"from", "to", "length"}]}, x and y fractions of the picture's square (null where the
// points have no places).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graph_store.h"
#include "search/memory_outputs.h"
#include "search/solve_run.h"
#include "tables/walk_table.h"

namespace kantenfuchs {

/// Gives the page the text of one German text in its language (the reasons' texts).
using TPageTexts = std::function<std::string(const char* german)>;

/// {"graph": …} for a graph file's text (GraphML or graph text, within the window's limits),
/// or {"error": "FILE:LINE: reason"}.
std::string ReadPageGraph(std::string_view text, const std::string& fileName);

/// {"text": …} for `graphJson` written as `format` ("graphml" or "text"), or {"error": …}.
std::string WritePageGraph(std::string_view graphJson, std::string_view format);

/// {"degrees": […], "oddPoints": […]} of `graphJson`, as "Grade" shows them.
std::string PageGraphFacts(std::string_view graphJson);

/// The walks of the last solve, kept compactly: each as its start and connections, one byte
/// each, so that a list of tens of millions of walks fits; or the walk table that answers
/// for all of them.
class TPageWalkList : public TTextList {
 public:
  /// At most this many bytes of walks are kept; the walk after them ends the solve with the
  /// window's error, as the window's list does.
  static constexpr std::size_t MaxBytes = std::size_t{256} << 20;

  void Clear() override;
  void Append(std::string_view) override { throw TListRefusedError(); }
  std::int32_t IndexOfIgnoringCase(std::string_view) const override { return -1; }
  void AppendSolution(std::uint64_t number, const TWalk& walk) override;
  bool ShowTable(std::shared_ptr<const TWalkTable> table,
                 const std::vector<TGraphPoint>& points) override;

  /// How many walks the list holds (from its table or kept one by one).
  TWalkCount Count() const;
  /// Walk `line` (below Count()) as its points and connections.
  TTableWalk Walk(const TWalkCount& line) const;
  const std::shared_ptr<const TWalkTable>& Table() const { return table_; }
  /// Called for each walk kept, with its number: the page's progress takes the first ones.
  std::function<void(std::uint64_t number)> OnWalk;

 private:
  std::shared_ptr<const TWalkTable> table_;
  std::vector<std::uint8_t> steps_;     ///< per walk its start, then its connections
  std::vector<std::uint32_t> offsets_;  ///< where each walk starts in steps_, then the end
  std::vector<TConnection> connections_;
};

class TPageSession {
 public:
  /// Receives the progress of a long solve as JSON, at most every tenth of a second.
  using TProgress = std::function<void(const std::string& json)>;

  /// Solves `graphJson` by `method` ("edges", "points", "shortest"; routes between `from`
  /// and `to`, -1 for none) as the window does, the reason in the texts of `texts`; the
  /// summary as JSON: message, count, exact, startPoints, shortest, length, shortestWalk,
  /// reason, degrees, oddPoints, lines. `progress` hears from a solve that takes long: the
  /// walks found, the start point, the time, the estimate of all walks and the first lines.
  std::string Solve(std::string_view graphJson, std::string_view method, std::int32_t from,
                    std::int32_t to, const TPageTexts& texts, const TProgress& progress);

  /// Lines `first` (decimal digits) to `first + count - 1` of the last solve, those that
  /// exist: [{"number", "text", "points", "connections"}].
  std::string Lines(std::string_view first, std::uint32_t count) const;

  /// Every walk of the last solve as CSV, as "Export walks…" writes it; {"error"} beyond
  /// `maxRows` walks.
  std::string Csv(std::uint64_t maxRows) const;

 private:
  TGraphStore store_;
  TPageWalkList walks_;
};

}  // namespace kantenfuchs
