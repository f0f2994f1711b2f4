#include "tables/walks_beginning_with.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "search/walk_rules.h"

namespace kantenfuchs {
namespace {

/// Whether `prefix` is where `steps` begin.
bool BeginsWith(const TWalkSteps& steps, const TWalkSteps& prefix) {
  return steps.Start == prefix.Start && prefix.Connections.size() <= steps.Connections.size() &&
         std::equal(prefix.Connections.begin(), prefix.Connections.end(),
                    steps.Connections.begin());
}

/// Finds where the walks that begin with given steps stand in a table's list. The walks
/// before them are those that begin with an earlier start or, at some step, with an
/// earlier connection: the search takes both in ascending order. For step sequences asked
/// for in search order, what one shares with the one before is not counted again.
class TBeginningPlaces {
 public:
  TBeginningPlaces(const TWalkTable& table, const TGraphStore& store, TSolveMethod method,
                   TRouteEnds ends)
      : table_(table), walk_(store, method, ends) {}

  TWalksBeginning Find(const TWalkSteps& steps) {
    // before_[0] counts the walks before the start, before_[i + 1] those before the state
    // after connection i, of the steps asked for last (last_).
    std::size_t kept = 0;
    if (!before_.empty() && last_.Start == steps.Start) {
      kept = 1;
      while (kept < before_.size() && kept - 1 < steps.Connections.size() &&
             last_.Connections[kept - 1] == steps.Connections[kept - 1]) {
        ++kept;
      }
    }
    before_.resize(kept);
    last_ = {steps.Start, {}};
    while (walk_.Started()) walk_.Back();
    TWalksBeginning walks;
    if (before_.empty()) {
      before_.push_back(0);
      for (const std::int32_t start : walk_.Next()) {
        if (start == steps.Start) break;
        before_[0] += table_.WalksAfter({start, {}});
      }
    }
    walks.First = before_[0];
    if (walk_.StartFault(steps.Start) != TStepFault::None) return Unusable(walks);
    walk_.Start(steps.Start);
    for (std::size_t i = 0; i < steps.Connections.size(); ++i) {
      const std::int32_t taken = steps.Connections[i];
      if (walk_.StepFault(taken) != TStepFault::None) return Unusable(walks);
      if (i + 1 >= before_.size()) {
        TWalkCount before = before_.back();
        TWalkSteps sibling = walk_.Steps();
        for (const std::int32_t connection : walk_.Next()) {
          if (connection == taken) break;
          sibling.Connections.push_back(connection);
          before += table_.WalksAfter(sibling);
          sibling.Connections.pop_back();
        }
        before_.push_back(std::move(before));
      }
      walks.First = before_[i + 1];
      walk_.Take(taken);
      last_.Connections.push_back(taken);
    }
    walks.Count = table_.WalksAfter(steps);
    return walks;
  }

 private:
  /// Steps that break the rules: none begins so, and nothing is kept for the next.
  TWalksBeginning Unusable(const TWalksBeginning& walks) {
    before_.clear();
    return walks;
  }

  const TWalkTable& table_;
  TWalkRules walk_;
  TWalkSteps last_;
  std::vector<TWalkCount> before_;
};

class TWalksBeginningWith final : public TWalkTable {
 public:
  TWalksBeginningWith(std::shared_ptr<const TWalkTable> table, const TGraphStore& store,
                      TSolveMethod method, TRouteEnds ends, std::vector<TWalkSteps> beginnings)
      : table_(std::move(table)) {
    TBeginningPlaces places(*table_, store, method, ends);
    for (TWalkSteps& steps : beginnings) {
      const TWalksBeginning walks = places.Find(steps);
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

  TWalkCount WalksAfter(const TWalkSteps& prefix) const override {
    // A prefix that goes as far as the beginnings lies within one block at most; a shorter
    // one begins whole blocks.
    TWalkCount walks;
    for (const TBlock& block : blocks_) {
      if (BeginsWith(prefix, block.Steps)) return table_->WalksAfter(prefix);
      if (BeginsWith(block.Steps, prefix)) walks += block.Count;
    }
    return walks;
  }

  std::optional<TWalkCount> LineOf(const TWalkSteps& walk) const override {
    for (const TBlock& block : blocks_) {
      if (!BeginsWith(walk, block.Steps)) continue;
      const std::optional<TWalkCount> line = table_->LineOf(walk);
      if (!line) return std::nullopt;
      return TWalkCount(block.Before + (*line - block.First));
    }
    return std::nullopt;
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

TWalksBeginning WalksBeginning(const TWalkTable& table, const TGraphStore& store,
                               TSolveMethod method, TRouteEnds ends, const TWalkSteps& steps) {
  return TBeginningPlaces(table, store, method, ends).Find(steps);
}

std::shared_ptr<const TWalkTable> WalksBeginningWith(std::shared_ptr<const TWalkTable> table,
                                                     const TGraphStore& store, TSolveMethod method,
                                                     TRouteEnds ends,
                                                     std::vector<TWalkSteps> beginnings) {
  return std::make_shared<TWalksBeginningWith>(std::move(table), store, method, ends,
                                               std::move(beginnings));
}

}  // namespace kantenfuchs
