// Standard output of kantenfuchs-solve, and the exit status when it could not be written.
#pragma once

#include <optional>
#include <string_view>

namespace kantenfuchs {

/// Standard output that remembers why its first write failed, so that a reader that went
/// away (EPIPE) can be told from other failures however late it is noticed.
class TOutput {
 public:
  void Write(std::string_view text);
  void Line(std::string_view text) {
    Write(text);
    Write("\n");
  }
  void Flush();
  /// The errno of the first failed write, or 0 while every write succeeded.
  int Error() const { return error_; }

 private:
  void Failed();
  int error_ = 0;
};

/// Flushes the output; returns the exit status a failed output ends with (141, quietly,
/// for a reader that went away, as a program killed by SIGPIPE would; else 2, saying why),
/// or nothing.
std::optional<int> OutputFailure(TOutput& out);

}  // namespace kantenfuchs
