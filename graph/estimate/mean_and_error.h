// The mean of a sample and its standard error, for samples of any size and values up to
// the range of long double: the estimate of the number of walks over its probes.
#pragma once

#include <cmath>
#include <cstdint>

namespace kantenfuchs {

/// Welford's running mean and sum of squared deviations. The values are kept in units of a
/// power of two at least as large as each one so far, so that the squares stay in range
/// even where the values' own squares would not.
class TMeanAndError {
 public:
  /// Adds `value`, at least 0.
  void Add(long double value) {
    ++count_;
    if (value > unit_) {
      const long double unit = std::ldexp(1.0L, std::ilogb(value) + 1);
      const long double shrink = unit_ / unit;
      mean_ *= shrink;
      squares_ *= shrink * shrink;
      unit_ = unit;
    }
    const long double x = value / unit_;
    const long double delta = x - mean_;
    mean_ += delta / static_cast<long double>(count_);
    squares_ += delta * (x - mean_);
  }

  std::uint64_t Count() const { return count_; }
  long double Mean() const { return mean_ * unit_; }
  /// The sample standard deviation over the square root of the count; 0 below two values.
  long double StandardError() const {
    if (count_ < 2) return 0;
    const auto n = static_cast<long double>(count_);
    return std::sqrt(squares_ / (n - 1) / n) * unit_;
  }

 private:
  std::uint64_t count_ = 0;
  long double unit_ = 1;
  long double mean_ = 0;     ///< in units
  long double squares_ = 0;  ///< the sum of squared deviations from the mean, in units squared
};

}  // namespace kantenfuchs
