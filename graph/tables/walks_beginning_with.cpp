#include "tables/walks_beginning_with.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace kantenfuchs {
namespace {

/// Whether `prefix` is where `steps` begin.
bool BeginsWith(const TWalkSteps& steps, const TWalkSteps& prefix) {
  return steps.Start == prefix.Start && prefix.Connections.size() <= steps.Connections.size() &&
         std::equal(prefix.Connections.begin(), prefix.Connections.end(),
                    steps.Connections.begin());
}

class TWalksBeginningWith final : public TWalkTable {
 public:
  TWalksBeginningWith(std::shared_ptr<const TWalkTable> table, std::vector<TWalkSteps> beginnings)
      : table_(std::move(table)) {
    for (TWalkSteps& steps : beginnings) {
      const TWalksBeginning walks = table_->Beginning(steps);
      if (walks.Count == 0) continue;
      blocks_.push_back({std::move(steps), walks.First, walks.Count, count_});
      count_ += walks.Count;
    }
  }

  std::vector<std::int32_t> StartPoints() const override {
    std::vector<std::int32_t> starts;
    for (const TBlock& block : blocks_) {
      if (starts.empty() || starts.back() != block.Steps.Start) starts.push_back(block.Steps.Start);
    }
    return starts;
  }

  void Walk(const TWalkCount& line, TTableWalk& walk) const override {
    const TBlock& block = BlockOf(line);
    table_->Walk(block.First + (line - block.Before), walk);
  }

  TTableShortest Shortest(const THeartbeat& heartbeat) const override {
    return table_->ShortestAmong(Beginnings(), heartbeat);
  }

  void ForEachWalkFrom(const TWalkCount& first, const TWalkVisitor& visit,
                       const THeartbeat& heartbeat) const override {
    if (first >= count_) return;
    // Each block is a run of the table's walks; the visitor is stopped after its last.
    struct TBlockDone {};
    for (auto block = blocks_.begin() + (&BlockOf(first) - blocks_.data()); block != blocks_.end();
         ++block) {
      TWalkCount skipped;  // the walks of the first block visited that come before `first`
      if (first > block->Before) skipped = first - block->Before;
      TWalkCount left = block->Count - skipped;
      try {
        table_->ForEachWalkFrom(
            block->First + skipped,
            [&](std::span<const std::int32_t> points, std::span<const std::int32_t> connections,
                std::int32_t length) {
              visit(points, connections, length);
              if (--left == 0) throw TBlockDone{};
            },
            heartbeat);
      } catch (const TBlockDone&) {
      }
    }
  }

  TWalksBeginning Beginning(const TWalkSteps& steps) const override {
    // The walks that begin with `steps` form one run of the table's walks; those of it that
    // the blocks keep are counted here.
    const TWalksBeginning run = table_->Beginning(steps);
    TWalksBeginning kept;
    const TWalkCount runEnd = run.First + run.Count;
    for (const TBlock& block : blocks_) {
      const TWalkCount blockEnd = block.First + block.Count;
      const TWalkCount& from = std::max(run.First, block.First);
      const TWalkCount& to = std::min(runEnd, blockEnd);
      if (blockEnd <= run.First) kept.First += block.Count;
      if (from < to) {
        if (kept.Count == 0) kept.First = block.Before + (from - block.First);
        kept.Count += to - from;
      }
    }
    return kept;
  }

  TTableShortest ShortestAmong(std::span<const TWalkSteps> beginnings,
                               const THeartbeat& heartbeat) const override {
    // The walks kept here that begin with one of `beginnings`: each pair of a block and a
    // beginning where one begins with the other, the longer of the two.
    std::vector<TWalkSteps> both;
    for (const TWalkSteps& steps : beginnings) {
      for (const TBlock& block : blocks_) {
        if (BeginsWith(steps, block.Steps)) {
          both.push_back(steps);
        } else if (BeginsWith(block.Steps, steps)) {
          both.push_back(block.Steps);
        }
      }
    }
    return table_->ShortestAmong(both, heartbeat);
  }

  std::size_t Bytes() const override { return table_->Bytes(); }

 private:
  /// A beginning that some walks begin with, where its walks stand in the table and how
  /// many walks of the earlier blocks come before them here.
  struct TBlock {
    TWalkSteps Steps;
    TWalkCount First;
    TWalkCount Count;
    TWalkCount Before;
  };

  /// The block that holds walk number `line` (below Count()).
  const TBlock& BlockOf(const TWalkCount& line) const {
    const auto after = std::upper_bound(
        blocks_.begin(), blocks_.end(), line,
        [](const TWalkCount& number, const TBlock& block) { return number < block.Before; });
    return *(after - 1);
  }

  std::vector<TWalkSteps> Beginnings() const {
    std::vector<TWalkSteps> beginnings;
    for (const TBlock& block : blocks_) beginnings.push_back(block.Steps);
    return beginnings;
  }

  std::shared_ptr<const TWalkTable> table_;
  std::vector<TBlock> blocks_;  ///< in search order, each with walks
};

}  // namespace

std::shared_ptr<const TWalkTable> WalksBeginningWith(std::shared_ptr<const TWalkTable> table,
                                                     std::vector<TWalkSteps> beginnings) {
  return std::make_shared<TWalksBeginningWith>(std::move(table), std::move(beginnings));
}

}  // namespace kantenfuchs
