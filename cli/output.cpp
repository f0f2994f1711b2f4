#include "output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kantenfuchs {

void TOutput::Write(std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) Failed();
}

void TOutput::Flush() {
  if (std::fflush(stdout) != 0) Failed();
}

void TOutput::Failed() {
  if (error_ == 0) error_ = errno != 0 ? errno : EIO;
}

std::optional<int> OutputFailure(TOutput& out) {
  out.Flush();
  if (out.Error() == 0) return std::nullopt;
  if (out.Error() == EPIPE) return 141;
  std::fprintf(stderr, "kantenfuchs-solve: cannot write the output: %s\n",
               std::strerror(out.Error()));
  return 2;
}

}  // namespace kantenfuchs
