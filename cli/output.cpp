/*
 * Sends answers through buffered stdout, so a failed write may surface only at Flush.
 */
#include "output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace kantenfuchs {

void TOutput::Write(std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) Failed();
}

void TOutput::Flush() {
  if (std::fflush(stdout) != 0) Failed();
}

bool TOutput::Interactive() const {
  return ::isatty(STDOUT_FILENO) != 0;
}

void TOutput::Tell(std::string_view line) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void TOutput::Failed() {
  // EIO stands in when errno is 0, because an `error_` of 0 means no failure.
  if (error_ == 0) error_ = errno != 0 ? errno : EIO;
}

}  // namespace kantenfuchs
