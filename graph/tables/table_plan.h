// When a walk table is built during a solve, and how much memory it may take. A table that
// fits answers everything at once, but building a large one takes seconds; the first walks
// of a search take microseconds. So a table that is cheap for certain is built first, and
// any other after the search has listed its first walks.
#pragma once

#include <cstddef>

#include "graph_store.h"
#include "search/solve_run.h"

namespace kantenfuchs {

/// A table that keeps only the states it reaches cannot know its size before it is built;
/// it gives up once it takes more than this, so that trying one costs about a second.
inline constexpr std::size_t SparseWalkTableBytes = std::size_t{64} << 20;

/// Tables whose every state fits this are built before the first walk: some 30 ms of work
/// at most.
inline constexpr std::size_t QuickWalkTableBytes = std::size_t{8} << 20;

/// An edge-walk table over classes of states gives up past this many classes, whatever
/// memory it may take: about a minute of work, as the doubled complete graph on seven
/// points takes some 1.8 million. Beyond, the estimate answers.
inline constexpr std::size_t MaxClassTableClasses = std::size_t{1} << 22;

/// Where the plain edge-walk table fits, a table over classes of states is tried first with
/// at most one class per this many of the plain table's cells. A class costs the time of
/// some 25 to 600 plain cells (the canonical forms of the states after it, against a few
/// additions; `make bench` measures both on the complete graph on eight points less a
/// perfect matching), so a class table within this many wins, and one that gives up has
/// cost about as much as the plain table then takes.
inline constexpr std::size_t PlainCellsPerClass = 64;

/// The memory a walk table may take on this machine: a quarter of its physical memory,
/// and never less than SparseWalkTableBytes.
std::size_t MachineWalkTableBytes();

/// When a solve tries its walk table.
enum class TTableTiming {
  Never,            ///< the view allows none: the search lists every walk
  First,            ///< before the search: every state the table may reach fits `quickBytes`
  AfterFirstWalks,  ///< once the search has listed its first walks
};

/// When the solve of `method` on `store` (valid connections) tries its table, given the
/// view's limits.
TTableTiming TableTiming(const TGraphStore& store, TSolveMethod method, std::size_t maxBytes,
                         std::size_t quickBytes);

}  // namespace kantenfuchs
