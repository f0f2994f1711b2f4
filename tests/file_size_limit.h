// A limit on the size of the files the process writes, which stands in a test for a full
// disk: a write past it fails with EFBIG ("File too large") instead of ending the process.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace kantenfuchs::testing {

/// Holds the limit `bytes` while it lives; the limit and the signal as they were after.
class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(rlim_t bytes) : previousSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    struct rlimit small = saved_;
    small.rlim_cur = bytes;
    active_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  ~TFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousSignal_);
  }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

  /// Whether the limit could be set; a test without it proves nothing.
  bool Active() const { return active_; }

 private:
  struct rlimit saved_ {};
  void (*previousSignal_)(int);
  bool active_ = false;
};

}  // namespace kantenfuchs::testing
