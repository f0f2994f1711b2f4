// Why a walk under way cannot go on: a step that breaks the rules of its method, or a step
// after which no walk can be finished. Each reason comes from the graph facts of what the
// walk has left: the connections not yet used, or the points not yet visited.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "facts/graph_facts.h"
#include "graph_store.h"
#include "search/walk_rules.h"

namespace kantenfuchs {

/// Which argument shows that no walk can be finished from where a walk stands.
enum class TDeadEndKind {
  // Walks over every connection: by Euler's rule one of these holds exactly when none is
  // left to finish.
  NoConnectionLeft,  ///< no unused connection at the point, but some elsewhere
  RestApart,         ///< the unused connections lie in two or more parts
  RestManyOdd,       ///< more than two points of odd degree in what is left
  RestOddElsewhere,  ///< two points of odd degree in what is left, neither the current one
  // Walks through every point.
  CutOff,     ///< unvisited points out of reach of the current point through unvisited ones
  RestSplit,  ///< the unvisited points fall into two or more parts
  RestEnds,   ///< two or more unvisited points could only be the last of the walk
  TriedAll,   ///< none of the above; the walk table found no way on
  // Routes: b out of reach of the current point through unvisited points.
  EndCutOff,
};

/// A walk under way that can no longer be finished, and why.
struct TDeadEnd {
  TDeadEndKind Kind = TDeadEndKind::TriedAll;
  std::vector<std::int32_t> Points;              ///< the points the reason names
  std::vector<std::vector<std::int32_t>> Parts;  ///< the parts it names, by their points
  std::string Text;
};

/// Why no walk of `walk`'s method can be finished from where `walk` stands (started and
/// not complete), as far as the shape of what it has left proves it; nothing where a walk
/// may still be finished, or where only trying every way can show that none can (a walk
/// through every point). For walks over every connection and routes the shape always
/// tells. The text is German, or built from the texts `lookup` gives.
std::optional<TDeadEnd> DeadEndOf(const TGraphStore& store, const TWalkRules& walk,
                                  const TTextLookup& lookup = {});

/// The reason where a walk table found no way to finish a walk through every point and
/// the shape shows none: every way was tried.
TDeadEnd TriedEveryWay(const TTextLookup& lookup = {});

/// Why `walk` cannot go on as asked: to start at or step to point `point`, or over
/// connection `connection` (-1 where a point was asked for), with `fault` from the rules.
std::string StepFaultText(const TGraphStore& store, const TWalkRules& walk, TStepFault fault,
                          std::int32_t point, std::int32_t connection,
                          const TTextLookup& lookup = {});

/// Why `walk`, started, is not yet one of its method's walks: the connections or points it
/// leaves out, or the b it does not end at.
std::string UnfinishedText(const TGraphStore& store, const TWalkRules& walk,
                           const TTextLookup& lookup = {});

/// "Schritt 3: …" or "Start: …": `reason` told of step `step` (0 for the start).
std::string StepText(std::size_t step, const std::string& reason, const TTextLookup& lookup = {});

}  // namespace kantenfuchs
