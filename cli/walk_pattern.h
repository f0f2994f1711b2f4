// Steps given on the command line (--prefix 1,3,4 or '#3,#5'; --rank Start=>1=>3=>…): read
// against the graph, and unfolded into the step sequences they stand for, in search order.
// A point names where the walk goes, over any connection that leads there; a connection
// (#N) the one it takes; a first connection leaves the start to either of its ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graph_store.h"
#include "search/solve_run.h"
#include "walk_steps.h"

namespace kantenfuchs {

/// One step as given: to a point, or over a connection.
struct TGivenStep {
  bool Connection = false;  ///< Index is a connection's, else a point's
  std::int32_t Index = 0;
};

/// "1,3,4" or "#3,#5" (mixed as well): points by name or number, connections by number with
/// a leading '#'. Returns nothing and sets `error` to a one-line reason where an item names
/// no point or connection of `store`. A name wins over a number.
std::optional<std::vector<TGivenStep>> ReadSteps(std::string_view text, const TGraphStore& store,
                                                 std::string& error);

/// "Start=>1=>3=>4", a solution line's route text: its points by name.
std::optional<std::vector<TGivenStep>> ReadRouteText(std::string_view text,
                                                     const TGraphStore& store, std::string& error);

/// Whether `text` is given as a route text rather than as steps.
bool IsRouteText(std::string_view text);

/// The step sequences `given` stands for under the rules of `method` on `store` (routes
/// between `ends`), in search order; or, where none keeps the rules, the first step that
/// fails on the way that got furthest, and why.
struct TUnfolded {
  std::vector<TWalkSteps> Walks;
  std::vector<bool> Complete;  ///< per sequence: whether it is one of the method's walks
  std::size_t FailedStep = 0;  ///< 0 for the start, i for the i-th connection
  std::string Failure;         ///< "Schritt 3: Verbindung 5 ist schon gegangen."
  bool TooMany = false;        ///< more than the limit: Walks holds the first of them
};

/// The most sequences Unfold gives; points joined by many parallel connections each may
/// stand for more.
inline constexpr std::size_t MaxUnfoldedSteps = std::size_t{1} << 16;

TUnfolded Unfold(const TGraphStore& store, TSolveMethod method, TRouteEnds ends,
                 const std::vector<TGivenStep>& given, std::size_t limit = MaxUnfoldedSteps);

}  // namespace kantenfuchs
