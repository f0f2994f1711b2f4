// What the graph's shape says about its walks: each point's degree, the points of odd
// degree, the connected parts, and the reason that decides the outcome of each method.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graph_store.h"
#include "search/solve_run.h"
#include "walk_count.h"

namespace kantenfuchs {

/// A connected part of the graph: its points and the connections between them, ascending.
struct TGraphPart {
  std::vector<std::int32_t> Points;
  std::vector<std::int32_t> Connections;
  friend bool operator==(const TGraphPart&, const TGraphPart&) = default;
};

/// The facts of a graph. Only connections whose ends are both points count; one with an end
/// unset or out of range joins nothing. A connection from a point to itself joins it to no
/// other point, but counts at it twice, once for each of its ends.
struct TGraphFacts {
  /// Per point: the connections at it, a connection counting once at each of its ends.
  std::vector<std::size_t> Degrees;
  /// The points of odd degree, ascending.
  std::vector<std::int32_t> OddPoints;
  /// The connected parts, ordered by their lowest point; a point without connections is a
  /// part of its own.
  std::vector<TGraphPart> Parts;
};

TGraphFacts FactsOf(const TGraphStore& store);

/// How many parts the graph falls into without point `point` and its connections.
std::size_t PartsWithout(const TGraphStore& store, std::int32_t point);
/// The points whose removal leaves the rest of the graph in `parts` or more parts.
std::vector<std::int32_t> PointsThatSplit(const TGraphStore& store, std::size_t parts);
/// "Kneiphof 5, Nordufer 3": `points` by name, each with its degree.
std::string PointsWithDegrees(const TGraphStore& store, const TGraphFacts& facts,
                              const std::vector<std::int32_t>& points);

/// What a solve came to, as far as a reason needs it.
struct TSolveOutcome {
  bool AnyWalk = false;  ///< at least one walk was found
  bool Complete = true;  ///< the search ran to its end (not cancelled)
  /// How many walks there are, where that is known: the reason of a positive count then
  /// says how it is made up, as far as the shape tells it.
  std::optional<TWalkCount> Count = std::nullopt;
};

/// The outcome a count shows as the window and the command line write it: "0" for none,
/// a trailing "+" for a search cut short, and empty when no search ran; a count of digits
/// alone is known.
TSolveOutcome OutcomeOfCount(std::string_view count);

/// Which argument decides the outcome.
enum class TReasonKind {
  None,  ///< nothing to say: the solve gave a message, or was cut short
  // Walks over every connection.
  ConnectionsApart,  ///< the connections lie in two or more parts: no walk
  ManyOddPoints,     ///< more than two points of odd degree: no walk
  TwoOddPoints,      ///< every walk starts at one odd point and ends at the other
  NoOddPoint,        ///< every walk is closed and may start anywhere
  // Walks through every point.
  LonePoint,       ///< a point without connections: no walk
  PointsApart,     ///< the graph falls into several parts: no walk
  ManyLeaves,      ///< more than two points with one neighbour: no walk
  SplittingPoint,  ///< a point whose removal leaves three or more parts: no walk
  SearchedAll,     ///< none of the above, and the search tried every walk: none
  EndsAtLeaves,    ///< walks exist; every one starts or ends at the points of one neighbour
  WalksFound,      ///< walks exist; nothing in the shape narrows them
  // Routes from a to b.
  Unreachable,  ///< b lies in another part than a: no route
  Reachable,    ///< b lies in a's part: routes exist
  // Any method.
  LoopConnection,  ///< the solve refused a connection from a point to itself
};

/// The reason behind a solve's outcome, as facts and as one or two sentences.
struct TExplanation {
  TGraphFacts Facts;
  TReasonKind Kind = TReasonKind::None;
  /// The points the reason names: the odd points, the lone point, the points of one
  /// neighbour, the splitting point, a and b, or the point of a connection to itself.
  std::vector<std::int32_t> Points;
  /// The parts the reason names, as indices into Facts.Parts.
  std::vector<std::size_t> Parts;
  /// The reason; for a known positive count followed by how the count is made up.
  std::string Text;
};

/// Gives a German text the reasons are built from (a CoreText with %1 … for what it names)
/// in the reader's language.
using TTextLookup = std::function<std::string(const char* text)>;

/// Explains the outcome of solving `store` by `method` (routes between `ends`). Every
/// reason is a sound argument for that outcome. A graph the solve refuses gets a reason only
/// for a connection from a point to itself, which it names (the refusal's message does not).
/// The text is German, or built from the texts `lookup` gives.
TExplanation Explain(const TGraphStore& store, TSolveMethod method, TSolveOutcome outcome,
                     TRouteEnds ends = {}, const TTextLookup& lookup = {});

}  // namespace kantenfuchs
