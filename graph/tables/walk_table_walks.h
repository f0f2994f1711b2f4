// What every walk table answers the same way, written once over a tree of search states.
//
// A tree walker W provides:
//   using TNode;                                  a state on the current walk
//   const TCountCells& Cells() const;
//   std::size_t Cell(const TNode&) const;         the state's cell in Cells()
//   std::int64_t Least(const TNode&) const;       least length its completions add
//   std::int64_t Most(const TNode&) const;        greatest length its completions add
//   std::int32_t Point(const TNode&) const;       the current point
//   std::int64_t StartLength() const;             the length a walk starts with
//   static constexpr bool EveryWalkTheSameLength; every walk has StartLength() (edge walks)
//   bool Complete(const TNode&) const;            a walk ends here
//   bool Key(const TNode&, TStateKey&) const;     what decides the walks below the node and
//                                                 their order; false when it cannot say
//   template <class F> void ForEachStart(F f);    f(node) for each start, ascending; f returns
//                                                 false to stop
//   template <class F> void ForEachStep(const TNode&, F f);
//                                                 f(child, connection, length) for each step in
//                                                 search order; f returns false to stop. The
//                                                 walker keeps the step taken while f runs.
// The counts of every state reached from a start must be known.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "tables/count_cells.h"
#include "tables/walk_table.h"
#include "walk_steps.h"
#include "wrapping_int.h"

namespace kantenfuchs::table_walks {

/// Heartbeats come once per this many states looked at.
inline constexpr std::uint32_t HeartbeatInterval = 1u << 14;

/// What decides the walks below a node of the tree and their order (see W::Key).
struct TStateKey {
  std::uint64_t High = 0;
  std::uint64_t Low = 0;
  bool operator==(const TStateKey&) const = default;
};

struct TStateKeyHash {
  std::size_t operator()(const TStateKey& key) const {
    return static_cast<std::size_t>((key.High * 0x9E3779B97F4A7C15u) ^
                                    (key.Low + (key.High >> 29)));
  }
};

/// The lister keeps the walks below a state with at most this many, once met, and plays
/// them back the next time: most of the tree lies in such small subtrees.
inline constexpr std::uint64_t ReplayWalks = 8;
/// The most numbers the lister keeps for playing back (4 MiB).
inline constexpr std::size_t ReplayLimit = std::size_t{1} << 20;

/// An unwrapped length as the search sees it, wrapped to 32 bits.
constexpr std::int32_t Wrapped(std::int64_t length) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(length)));
}

/// Whether every length from `least` to `most` wraps the same way, so that their order
/// and their wrapped order agree.
constexpr bool OneWrapWindow(std::int64_t least, std::int64_t most) {
  constexpr std::int64_t Half = std::int64_t{1} << 31;
  return ((least + Half) >> 32) == ((most + Half) >> 32);
}

template <class W>
std::vector<std::int32_t> StartPoints(W& walker) {
  std::vector<std::int32_t> starts;
  walker.ForEachStart([&](const typename W::TNode& start) {
    if (!walker.Cells().Zero(walker.Cell(start))) starts.push_back(walker.Point(start));
    return true;
  });
  return starts;
}

/// FollowSteps from `node`, reached over the first `taken` steps.
template <class W, class F>
bool FollowStepsFrom(W& walker, const typename W::TNode& node, const TWalkSteps& steps,
                     std::size_t taken, std::int64_t length, TWalkCount& first, F& at) {
  if (walker.Cells().Zero(walker.Cell(node))) return false;
  if (taken == steps.Connections.size()) {
    at(node, length);
    return true;
  }
  if (walker.Complete(node)) return false;  // a route goes no further than b
  bool arrived = false;
  walker.ForEachStep(
      node, [&](const typename W::TNode& child, std::int32_t connection, std::int32_t step) {
        if (connection != steps.Connections[taken]) {
          const std::size_t cell = walker.Cell(child);
          if (!walker.Cells().Zero(cell)) walker.Cells().AddTo(first, cell);
          return true;
        }
        arrived = FollowStepsFrom(walker, child, steps, taken + 1, length + step, first, at);
        return false;
      });
  return arrived;
}

/// Follows `steps` from the root of the tree: adds to `first` the walks that come before
/// the node they lead to, and calls `at(node, length)` there, with the length (unwrapped)
/// the steps add to the start's. `at` runs inside the walker's steps, so it may look
/// further down. Returns false, without calling `at`, where the steps break the rules or
/// a node on the way holds no walk: below such a node no count need be known.
template <class W, class F>
bool FollowSteps(W& walker, const TWalkSteps& steps, TWalkCount& first, F&& at) {
  bool arrived = false;
  walker.ForEachStart([&](const typename W::TNode& start) {
    const std::size_t cell = walker.Cell(start);
    if (walker.Point(start) != steps.Start) {
      if (!walker.Cells().Zero(cell)) walker.Cells().AddTo(first, cell);
      return true;
    }
    arrived = FollowStepsFrom(walker, start, steps, 0, walker.StartLength(), first, at);
    return false;
  });
  return arrived;
}

template <class W>
class TWalkFinder {
 public:
  TWalkFinder(W& walker, const TWalkCount& line, TTableWalk& walk)
      : walker_(walker), cells_(walker.Cells()), line_(line), walk_(walk) {}

  void Find() {
    walk_.Points.clear();
    walk_.Connections.clear();
    length_ = walker_.StartLength();
    walker_.ForEachStart([&](const typename W::TNode& start) {
      const std::size_t cell = walker_.Cell(start);
      if (cells_.Below(line_, cell)) {
        walk_.Points.push_back(walker_.Point(start));
        Descend(start);
        return false;
      }
      cells_.SubtractFrom(line_, cell);
      return true;
    });
    walk_.Length = Wrapped(length_);
  }

 private:
  void Descend(const typename W::TNode& node) {
    if (walker_.Complete(node)) return;
    walker_.ForEachStep(
        node, [&](const typename W::TNode& child, std::int32_t connection, std::int32_t length) {
          const std::size_t cell = walker_.Cell(child);
          if (cells_.Zero(cell)) return true;
          if (!cells_.Below(line_, cell)) {
            cells_.SubtractFrom(line_, cell);
            return true;
          }
          walk_.Points.push_back(walker_.Point(child));
          walk_.Connections.push_back(connection);
          length_ += length;
          Descend(child);
          return false;
        });
  }

  W& walker_;
  const TCountCells& cells_;
  TWalkCount line_;
  TTableWalk& walk_;
  std::int64_t length_ = 0;
};

template <class W>
class TWalkLister {
 public:
  TWalkLister(W& walker, const TWalkVisitor& visit, const THeartbeat& heartbeat)
      : walker_(walker), cells_(walker.Cells()), visit_(visit), heartbeat_(heartbeat) {}

  /// Visits the walks from number `first` on.
  void List(const TWalkCount& first) {
    skip_ = first;
    skipping_ = first != 0;
    walker_.ForEachStart([&](const typename W::TNode& start) {
      if (Passed(walker_.Cell(start))) return true;
      depth_ = 0;
      PushStart(walker_.Point(start));
      Descend(start, Wrapped(walker_.StartLength()));
      return true;
    });
  }

 private:
  void PushStart(std::int32_t point) {
    if (points_.empty()) Grow(16);
    points_[depth_++] = point;
  }
  /// Puts the step over `connection` to `point` on the walk so far.
  void Push(std::int32_t connection, std::int32_t point) {
    if (depth_ == points_.size()) Grow(2 * depth_);
    connections_[depth_ - 1] = connection;
    points_[depth_++] = point;
  }
  void Grow(std::size_t size) {
    points_.resize(size);
    connections_.resize(size);
  }
  /// The walk so far, `size` points long, for the visitor.
  void Visit(std::size_t size, std::int32_t length) {
    visit_(std::span<const std::int32_t>(points_.data(), size),
           std::span<const std::int32_t>(connections_.data(), size - 1), length);
  }

  /// Whether the walks of a state are passed over: it holds none, or all of them come
  /// before the first walk to visit (then they are counted off).
  bool Passed(std::size_t cell) {
    if (cells_.Zero(cell)) return true;
    if (!skipping_ || cells_.Below(skip_, cell)) return false;
    cells_.SubtractFrom(skip_, cell);
    return true;
  }

  void Descend(const typename W::TNode& node, std::int32_t length) {
    if (walker_.Complete(node)) {
      skipping_ = false;  // a walk is entered only with nothing left to pass over
      Visit(depth_, length);
      return;
    }
    if (++steps_ % HeartbeatInterval == 0 && heartbeat_) heartbeat_();
    if (PlayedBack(node, length)) return;
    walker_.ForEachStep(
        node, [&](const typename W::TNode& child, std::int32_t connection, std::int32_t step) {
          if (Passed(walker_.Cell(child))) return true;
          Push(connection, walker_.Point(child));
          Descend(child, WrapAdd(length, step));
          --depth_;
          return true;
        });
  }

  /// Points and connections are copied from tails_ in blocks of this many.
  static constexpr std::size_t CopyBlock = 8;

  /// Visits the walks below `node`, a state with few, from those kept for its key: kept
  /// the first time the key is met. False, having visited none, for a state with many
  /// walks, one without a key, or when no more can be kept.
  bool PlayedBack(const typename W::TNode& node, std::int32_t length) {
    const std::size_t cell = walker_.Cell(node);
    if (!cells_.Small(cell) || cells_.SmallValue(cell) > ReplayWalks) return false;
    TStateKey key;
    if (!walker_.Key(node, key)) return false;
    std::size_t at = 0;
    if (const auto kept = kept_.find(key); kept != kept_.end()) {
      at = kept->second;
    } else {
      if (tails_.size() >= ReplayLimit) return false;
      at = tails_.size();
      tails_.push_back(0);
      Keep(node, 0, depth_, at);
      tails_.insert(tails_.end(), CopyBlock, 0);  // room for copying the last walk in blocks
      kept_.emplace(key, at);
    }
    // Kept: the number of walks, then per walk the number of points after the node's, the
    // length they add, those points and the connections that lead to them; then CopyBlock
    // numbers of room.
    const std::size_t base = depth_;
    const std::int32_t walks = tails_[at];
    std::size_t next = at + 1;
    for (std::int32_t walk = 0; walk < walks; ++walk) {
      const auto size = static_cast<std::size_t>(tails_[next]);
      const std::int32_t added = tails_[next + 1];
      next += 2;
      if (skipping_ && skip_ != 0) {
        --skip_;
        next += 2 * size;
        continue;
      }
      skipping_ = false;
      if (points_.size() < base + size + CopyBlock) Grow(base + size + CopyBlock);
      for (std::size_t i = 0; i < size; i += CopyBlock) {
        __builtin_memcpy(&points_[base + i], &tails_[next + i], CopyBlock * sizeof(std::int32_t));
        __builtin_memcpy(&connections_[base - 1 + i], &tails_[next + size + i],
                         CopyBlock * sizeof(std::int32_t));
      }
      next += 2 * size;
      if (++steps_ % HeartbeatInterval == 0 && heartbeat_) heartbeat_();
      Visit(base + size, WrapAdd(length, added));
    }
    return true;
  }

  /// Keeps the walks below `node` (the walk so far ending at points_[base - 1]) after
  /// tails_[at].
  void Keep(const typename W::TNode& node, std::int32_t added, std::size_t base, std::size_t at) {
    if (walker_.Complete(node)) {
      ++tails_[at];
      tails_.push_back(static_cast<std::int32_t>(depth_ - base));
      tails_.push_back(added);
      tails_.insert(tails_.end(), points_.begin() + static_cast<std::ptrdiff_t>(base),
                    points_.begin() + static_cast<std::ptrdiff_t>(depth_));
      tails_.insert(tails_.end(), connections_.begin() + static_cast<std::ptrdiff_t>(base - 1),
                    connections_.begin() + static_cast<std::ptrdiff_t>(depth_ - 1));
      return;
    }
    walker_.ForEachStep(
        node, [&](const typename W::TNode& child, std::int32_t connection, std::int32_t step) {
          if (cells_.Zero(walker_.Cell(child))) return true;
          Push(connection, walker_.Point(child));
          Keep(child, WrapAdd(added, step), base, at);
          --depth_;
          return true;
        });
  }

  W& walker_;
  const TCountCells& cells_;
  const TWalkVisitor& visit_;
  const THeartbeat& heartbeat_;
  std::vector<std::int32_t> points_;       ///< the walk so far: its first depth_ numbers
  std::vector<std::int32_t> connections_;  ///< and its first depth_ - 1 connections
  std::size_t depth_ = 0;
  std::uint32_t steps_ = 0;
  TWalkCount skip_;  ///< walks still to pass over before the first to visit
  bool skipping_ = false;
  std::vector<std::int32_t> tails_;  ///< the walks kept for playing back
  std::unordered_map<TStateKey, std::size_t, TStateKeyHash> kept_;  ///< where in tails_
};

/// Plays the reporting rule over every walk in order: the first walk of least wrapped
/// length is kept. A subtree whose lengths all wrap alike is settled from its least
/// length; only a subtree whose lengths straddle a wrap is looked into.
template <class W>
class TShortestFinder {
 public:
  TShortestFinder(W& walker, const THeartbeat& heartbeat)
      : walker_(walker), cells_(walker.Cells()), heartbeat_(heartbeat) {}

  TTableShortest Find() {
    walker_.ForEachStart([&](const typename W::TNode& start) {
      Fold(start, walker_.StartLength());
      return true;
    });
    return {best_line_, best_};
  }

  /// The same over the walks that begin with one of `beginnings`, in their order, as if
  /// they were all the walks there are.
  TTableShortest FindAmong(std::span<const TWalkSteps> beginnings) {
    for (const TWalkSteps& steps : beginnings) {
      TWalkCount before;  // the walks of other beginnings count only as they are folded
      FollowSteps(walker_, steps, before,
                  [&](const TNode& node, std::int64_t length) { Fold(node, length); });
    }
    return {best_line_, best_};
  }

 private:
  using TNode = typename W::TNode;

  /// Plays the rule over the walks below `node`, which has `length` so far; `base_` is
  /// the number of the first of them and is moved past the last.
  void Fold(const TNode& node, std::int64_t length) {
    const std::size_t cell = walker_.Cell(node);
    if (cells_.Zero(cell)) return;
    const std::int64_t least = length + walker_.Least(node);
    const std::int64_t most = length + walker_.Most(node);
    if (OneWrapWindow(least, most)) {
      // The walk of least length here is the least once wrapped: it replaces the best when
      // it is shorter, or when it is the first walk.
      const std::int32_t low = Wrapped(least);
      if (!found_ || low < best_) {
        found_ = true;
        best_ = low;
        best_line_ = base_;
        FirstWith(node, length, least);
      }
      cells_.AddTo(base_, cell);
      return;
    }
    if (++steps_ % HeartbeatInterval == 0 && heartbeat_) heartbeat_();
    walker_.ForEachStep(node, [&](const TNode& child, std::int32_t, std::int32_t step) {
      Fold(child, length + step);
      return true;
    });
  }

  /// Adds to best_line_ the number of walks below `node` (with `length` so far) that come
  /// before the first one of length `target`, which is the least below it.
  void FirstWith(const TNode& node, std::int64_t length, std::int64_t target) {
    if (walker_.Complete(node)) return;
    walker_.ForEachStep(node, [&](const TNode& child, std::int32_t, std::int32_t step) {
      const std::size_t cell = walker_.Cell(child);
      if (cells_.Zero(cell)) return true;
      if (length + step + walker_.Least(child) == target) {
        FirstWith(child, length + step, target);
        return false;
      }
      cells_.AddTo(best_line_, cell);
      return true;
    });
  }

  W& walker_;
  const TCountCells& cells_;
  const THeartbeat& heartbeat_;
  bool found_ = false;
  std::int32_t best_ = 0;
  TWalkCount best_line_;
  TWalkCount base_;
  std::uint32_t steps_ = 0;
};

/// The answers every kind of table gives the same way, through its tree walker
/// `TTable::TWalker`, made from the table for each answer.
template <class TTable>
class TTableAnswers : public TWalkTable {
 public:
  std::vector<std::int32_t> StartPoints() const override {
    typename TTable::TWalker walker(Table());
    return table_walks::StartPoints(walker);
  }
  void Walk(const TWalkCount& line, TTableWalk& walk) const override {
    typename TTable::TWalker walker(Table());
    TWalkFinder(walker, line, walk).Find();
  }
  TTableShortest Shortest(const THeartbeat& heartbeat) const override {
    typename TTable::TWalker walker(Table());
    if constexpr (TTable::TWalker::EveryWalkTheSameLength) {
      // No walk is shorter than another: the search shows the last one found.
      return {Count() - 1, Wrapped(walker.StartLength())};
    } else {
      return TShortestFinder(walker, heartbeat).Find();
    }
  }
  void ForEachWalkFrom(const TWalkCount& first, const TWalkVisitor& visit,
                       const THeartbeat& heartbeat) const override {
    typename TTable::TWalker walker(Table());
    TWalkLister(walker, visit, heartbeat).List(first);
  }
  TWalkCount WalksAfter(const TWalkSteps& prefix) const override {
    typename TTable::TWalker walker(Table());
    TWalkCount below;
    TWalkCount before;
    FollowSteps(walker, prefix, before,
                [&](const typename TTable::TWalker::TNode& node, std::int64_t) {
                  below = walker.Cells().Value(walker.Cell(node));
                });
    return below;
  }
  std::optional<TWalkCount> LineOf(const TWalkSteps& walk) const override {
    typename TTable::TWalker walker(Table());
    std::optional<TWalkCount> line;
    TWalkCount before;
    FollowSteps(walker, walk, before,
                [&](const typename TTable::TWalker::TNode& node, std::int64_t) {
                  if (walker.Complete(node)) line = before;
                });
    return line;
  }
  TTableShortest ShortestAmong(std::span<const TWalkSteps> beginnings,
                               const THeartbeat& heartbeat) const override {
    typename TTable::TWalker walker(Table());
    if constexpr (TTable::TWalker::EveryWalkTheSameLength) {
      // No walk is shorter than another: the search shows the last one it finds.
      TWalkCount walks;
      for (const TWalkSteps& steps : beginnings) walks += WalksAfter(steps);
      if (walks == 0) return {};
      return {TWalkCount(walks - 1), Wrapped(walker.StartLength())};
    } else {
      return TShortestFinder(walker, heartbeat).FindAmong(beginnings);
    }
  }

 private:
  const TTable& Table() const { return static_cast<const TTable&>(*this); }
};

}  // namespace kantenfuchs::table_walks
