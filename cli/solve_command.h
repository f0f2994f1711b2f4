// The answer of kantenfuchs-solve to a graph: its lines and summary as text or as one JSON
// object, or how many walks there are. The command line writes it to standard output; the
// web engine gathers the same text, so that both always give the same answer.
#pragma once

#include <csignal>
#include <optional>
#include <string_view>

#include "graph_store.h"
#include "solve_options.h"

namespace kantenfuchs {

/// Where the answer goes.
class TAnswerOutput {
 public:
  virtual ~TAnswerOutput() = default;
  /// Appends `text` to the answer.
  virtual void Write(std::string_view text) = 0;
  /// Hands on what was written and not yet handed on.
  virtual void Flush() = 0;
  /// The errno of the first write that failed, or 0 while every write succeeded.
  virtual int Error() const = 0;
  /// Whether a person reads the answer as it comes: lines are then handed on one by one.
  virtual bool Interactive() const = 0;
  /// Tells `line` beside the answer (standard error): a message or why the answer failed.
  virtual void Tell(std::string_view line) = 0;

  void Line(std::string_view text) {
    Write(text);
    Write("\n");
  }
};

/// Flushes `out`; returns the exit status a failed output ends with (141, quietly, for a
/// reader that went away, as a program killed by SIGPIPE would), or nothing.
std::optional<int> OutputFailure(TAnswerOutput& out);

/// Writes the answer to `options` for `store` (whose route ends, if given, are points of
/// it) to `out` and returns the command line's exit status: 0 when the search ran, 1 when
/// the graph was refused with one of the program's messages, 2 when the output failed,
/// 130 when `interrupted` was set during the search (the answer still ends with the walks
/// so far), 141 when the reader went away. `interrupted` may be set at any time, also by a
/// signal handler.
int WriteAnswer(TGraphStore& store, const TOptions& options, TAnswerOutput& out,
                const volatile std::sig_atomic_t& interrupted);

}  // namespace kantenfuchs
