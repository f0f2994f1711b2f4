// Standard output of kantenfuchs-solve, with standard error beside it.
#pragma once

#include <string_view>

#include "solve_command.h"

namespace kantenfuchs {

/// Standard output that remembers why its first write failed, so that a reader that went
/// away (EPIPE) can be told from other failures however late it is noticed.
class TOutput : public TAnswerOutput {
 public:
  void Write(std::string_view text) override;
  void Flush() override;
  int Error() const override { return error_; }
  bool Interactive() const override;
  void Tell(std::string_view line) override;

 private:
  void Failed();
  int error_ = 0;
};

}  // namespace kantenfuchs
