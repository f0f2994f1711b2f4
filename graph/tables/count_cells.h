// The counts of a walk table: one 64-bit cell per state, zero until the state's count is
// known. Counts that need more than 63 bits live in a side list that the cell points to.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

#include "walk_count.h"

namespace kantenfuchs {

/// Thrown when a table kept sparse outgrows its memory limit.
class TTableFullError : public std::runtime_error {
 public:
  TTableFullError() : std::runtime_error("walk table full") {}
};

class TCountCells {
 public:
  /// Room for `states` cells, one per state. The memory comes zeroed from the system,
  /// page by page as cells are written, so a large table whose states are mostly never
  /// reached costs little. Throws std::bad_alloc when there is no room.
  explicit TCountCells(std::size_t states) {
    if (states > MaxStates) throw std::bad_alloc();
    cells_.reset(
        static_cast<std::uint64_t*>(std::calloc(states == 0 ? 1 : states, sizeof(std::uint64_t))));
    if (!cells_) throw std::bad_alloc();
  }
  /// Cells only for the states reached, found by hashing the state's number; throws
  /// TTableFullError when they would take more than `maxBytes`.
  struct TSparse {
    std::size_t MaxBytes;
  };
  explicit TCountCells(TSparse sparse)
      : maxBytes_(sparse.MaxBytes),
        keys_(std::min(InitialSlots, std::bit_floor(sparse.MaxBytes / SlotBytes)), EmptyKey),
        values_(keys_.size(), 0) {
    if (keys_.size() < 2) throw TTableFullError();
  }

  /// Bytes a reached state takes in a sparse table, slack for hashing included: its slot,
  /// and as many again free, since the slots are at most half full.
  static constexpr std::size_t SlotBytes = 16;
  static constexpr std::size_t SparseEntryBytes = 2 * SlotBytes;

  bool Known(std::size_t state) const { return Raw(state) != 0; }
  bool Zero(std::size_t state) const { return Raw(state) == 1; }
  /// Whether the count fits a plain 64-bit number (below 2^63 - 1).
  bool Small(std::size_t state) const { return (Raw(state) & BigFlag) == 0; }
  /// The count of a state whose count is Small.
  std::uint64_t SmallValue(std::size_t state) const { return Raw(state) - 1; }
  TWalkCount Value(std::size_t state) const {
    return Small(state) ? CountOf(SmallValue(state)) : big_[Raw(state) & ~BigFlag];
  }
  /// Adds the count of `state` to `sum`.
  void AddTo(TWalkCount& sum, std::size_t state) const {
    if (Small(state)) {
      sum += CountOf(SmallValue(state));
    } else {
      sum += big_[Raw(state) & ~BigFlag];
    }
  }
  /// Whether `line` is below the count of `state`.
  bool Below(const TWalkCount& line, std::size_t state) const {
    return Small(state) ? line < CountOf(SmallValue(state))
                        : line < big_[Raw(state) & ~BigFlag];
  }
  /// Takes the count of `state` off `line`.
  void SubtractFrom(TWalkCount& line, std::size_t state) const {
    if (Small(state)) {
      line -= CountOf(SmallValue(state));
    } else {
      line -= big_[Raw(state) & ~BigFlag];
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
      Write(state, sum.small_ + 1);
    } else {
      big_.push_back(sum.big_ ? sum.value_ : CountOf(sum.small_));
      Write(state, BigFlag | (big_.size() - 1));
    }
  }
  void SetOne(std::size_t state) { Write(state, 2); }
  void SetZero(std::size_t state) { Write(state, 1); }
  /// States whose count is known, in a sparse table; 0 for a table with a cell per state.
  std::size_t KnownStates() const { return cells_ ? 0 : entries_; }

 private:
  static constexpr std::uint64_t BigFlag = std::uint64_t{1} << 63;
  /// 2^40 cells, or as many as the address space holds (WebAssembly's is 32 bits).
  static constexpr std::size_t MaxStates =
      static_cast<std::size_t>(std::min<std::uint64_t>(std::uint64_t{1} << 40, SIZE_MAX / 8));
  static constexpr std::uint64_t EmptyKey = ~std::uint64_t{0};
  static constexpr std::size_t InitialSlots = std::size_t{1} << 12;

  /// The cell of `state`: 0 while unknown, 1 + count for a Small count, else BigFlag with
  /// the place of the count in big_.
  std::uint64_t Raw(std::size_t state) const {
    if (cells_) return cells_.get()[state];
    for (std::size_t slot = Slot(state);; slot = (slot + 1) & (keys_.size() - 1)) {
      if (keys_[slot] == state) return values_[slot];
      if (keys_[slot] == EmptyKey) return 0;
    }
  }
  void Write(std::size_t state, std::uint64_t raw) {
    if (cells_) {
      cells_.get()[state] = raw;
      return;
    }
    if (2 * (entries_ + 1) > keys_.size()) Grow();
    std::size_t slot = Slot(state);
    while (keys_[slot] != EmptyKey && keys_[slot] != state) slot = (slot + 1) & (keys_.size() - 1);
    if (keys_[slot] == EmptyKey) ++entries_;
    keys_[slot] = state;
    values_[slot] = raw;
  }
  std::size_t Slot(std::size_t state) const {
    const int bits = std::countr_zero(keys_.size());
    return static_cast<std::size_t>((state * 0x9E37'79B9'7F4A'7C15ull) >> (64 - bits));
  }
  /// Doubles the slots, or throws TTableFullError when the limit is reached.
  void Grow() {
    if (keys_.size() * 2 * SlotBytes > maxBytes_) throw TTableFullError();
    std::vector<std::uint64_t> keys(keys_.size() * 2, EmptyKey);
    std::vector<std::uint64_t> values(keys.size(), 0);
    keys.swap(keys_);
    values.swap(values_);
    entries_ = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] != EmptyKey) Write(keys[i], values[i]);
    }
  }
  struct TFree {
    void operator()(std::uint64_t* p) const { std::free(p); }
  };
  std::unique_ptr<std::uint64_t, TFree> cells_;  ///< dense cells, or null when sparse
  std::size_t maxBytes_ = 0;
  std::size_t entries_ = 0;
  std::vector<std::uint64_t> keys_;  ///< sparse: the state in each slot, or EmptyKey
  std::vector<std::uint64_t> values_;
  std::vector<TWalkCount> big_;
};

}  // namespace kantenfuchs
