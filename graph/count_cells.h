// The counts of a walk table: one 64-bit cell per state, zero until the state's count is
// known. Counts that need more than 63 bits live in a side list that the cell points to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "walk_count.h"

namespace kantenfuchs {

class TCountCells {
 public:
  /// Room for `states` cells. The memory comes zeroed from the system, page by page as
  /// cells are written, so a large table whose states are mostly never reached costs
  /// little. Throws std::bad_alloc when there is no room.
  explicit TCountCells(std::size_t states) {
    if (states > MaxStates) throw std::bad_alloc();
    cells_.reset(
        static_cast<std::uint64_t*>(std::calloc(states == 0 ? 1 : states, sizeof(std::uint64_t))));
    if (!cells_) throw std::bad_alloc();
  }

  bool Known(std::size_t state) const { return cells_.get()[state] != 0; }
  bool Zero(std::size_t state) const { return cells_.get()[state] == 1; }
  /// Whether the count fits a plain 64-bit number (below 2^63 - 1).
  bool Small(std::size_t state) const { return (cells_.get()[state] & BigFlag) == 0; }
  /// The count of a state whose count is Small.
  std::uint64_t SmallValue(std::size_t state) const { return cells_.get()[state] - 1; }
  TWalkCount Value(std::size_t state) const {
    return Small(state) ? CountOf(SmallValue(state)) : big_[cells_.get()[state] & ~BigFlag];
  }
  /// Adds the count of `state` to `sum`.
  void AddTo(TWalkCount& sum, std::size_t state) const {
    if (Small(state)) {
      sum += CountOf(SmallValue(state));
    } else {
      sum += big_[cells_.get()[state] & ~BigFlag];
    }
  }
  /// Whether `line` is below the count of `state`.
  bool Below(const TWalkCount& line, std::size_t state) const {
    return Small(state) ? cmp(line, CountOf(SmallValue(state))) < 0
                        : line < big_[cells_.get()[state] & ~BigFlag];
  }
  /// Takes the count of `state` off `line`.
  void SubtractFrom(TWalkCount& line, std::size_t state) const {
    if (Small(state)) {
      line -= CountOf(SmallValue(state));
    } else {
      line -= big_[cells_.get()[state] & ~BigFlag];
    }
  }

  /// A count being summed: plain 64-bit arithmetic until it overflows.
  class TSum {
   public:
    /// Adds factor × count(state).
    void Add(std::uint64_t factor, const TCountCells& cells, std::size_t state) {
      if (!big_ && cells.Small(state)) {
        std::uint64_t product = 0;
        std::uint64_t total = 0;
        if (!__builtin_mul_overflow(factor, cells.SmallValue(state), &product) &&
            !__builtin_add_overflow(small_, product, &total)) {
          small_ = total;
          return;
        }
      }
      if (!big_) {
        value_ = CountOf(small_);
        big_ = true;
      }
      value_ += CountOf(factor) * cells.Value(state);
    }
    bool IsZero() const { return !big_ && small_ == 0; }

   private:
    friend class TCountCells;
    std::uint64_t small_ = 0;
    bool big_ = false;
    TWalkCount value_;
  };

  void Set(std::size_t state, const TSum& sum) {
    if (!sum.big_ && sum.small_ < BigFlag - 1) {
      cells_.get()[state] = sum.small_ + 1;
    } else {
      big_.push_back(sum.big_ ? sum.value_ : CountOf(sum.small_));
      cells_.get()[state] = BigFlag | (big_.size() - 1);
    }
  }
  void SetOne(std::size_t state) { cells_.get()[state] = 2; }
  void SetZero(std::size_t state) { cells_.get()[state] = 1; }

 private:
  static constexpr std::uint64_t BigFlag = std::uint64_t{1} << 63;
  static constexpr std::size_t MaxStates = std::size_t{1} << 40;
  struct TFree {
    void operator()(std::uint64_t* p) const { std::free(p); }
  };
  std::unique_ptr<std::uint64_t, TFree> cells_;
  std::vector<TWalkCount> big_;
};

}  // namespace kantenfuchs
