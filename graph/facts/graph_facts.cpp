/*
 * Turns a graph and the outcome of a solve into a reason for that outcome. Explain gathers the
 * facts first, then hands the same TExplanation to one helper per method, which sets Kind, Text
 * and the points or parts named. Proofs from the shape come before anything the search reported,
 * so they also hold for a search that was cut short. A helper that finds no reason leaves Kind at
 * None and Text empty, and no makeup of the count is appended then.
 */
#include "facts/graph_facts.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "facts/count_makeup.h"
#include "facts/reason_text.h"
#include "text.h"

namespace kantenfuchs {
namespace {

using reason_text::NameOf;
using reason_text::Names;
using reason_text::Say;

/// Per point, the part it lies in, leaving out point `without` (its part is -1); parts are
/// numbered in the order of their lowest point.
std::vector<std::int32_t> PartOfEachPoint(const TGraphStore& store, std::int32_t without = -1) {
  const std::size_t count = store.Points.size();
  std::vector<std::vector<std::int32_t>> neighbours(count);
  for (const TConnection& c : store.Connections) {
    if (!JoinsTwoPoints(store, c) || c.FromPoint == without || c.ToPoint == without) continue;
    neighbours[static_cast<std::size_t>(c.FromPoint)].push_back(c.ToPoint);
    neighbours[static_cast<std::size_t>(c.ToPoint)].push_back(c.FromPoint);
  }
  // During the search -1 means "not reached yet"; in the result it marks only the point left out,
  // whose connections were dropped above and from which the loop below never starts.
  std::vector<std::int32_t> part(count, -1);
  std::int32_t parts = 0;
  // Starts are taken in ascending order, so a start without a number is the lowest point of a new
  // part. For points 0 to 3 with connections 0-2 and 1-3 the result is {0, 1, 0, 1}.
  for (std::size_t start = 0; start < count; ++start) {
    if (part[start] >= 0 || static_cast<std::int32_t>(start) == without) continue;
    std::vector<std::size_t> stack{start};
    part[start] = parts;
    while (!stack.empty()) {
      const std::size_t point = stack.back();
      stack.pop_back();
      for (const std::int32_t next : neighbours[point]) {
        const auto n = static_cast<std::size_t>(next);
        if (part[n] < 0) {
          part[n] = parts;
          stack.push_back(n);
        }
      }
    }
    ++parts;
  }
  return part;
}

/// "{A, B}; {C, D}": the points of each of `parts`.
std::string PartsText(const TGraphStore& store, const TGraphFacts& facts,
                      const std::vector<std::size_t>& parts) {
  std::vector<std::vector<std::int32_t>> points;
  for (const std::size_t part : parts) points.push_back(facts.Parts[part].Points);
  return reason_text::PartsText(store, points);
}

/// Per point, how many different points it is joined to.
std::vector<std::size_t> NeighbourCounts(const TGraphStore& store) {
  // Sets make parallel connections count once, unlike Degrees: a point with three connections to
  // the same neighbour has degree 3 but one neighbour here.
  std::vector<std::set<std::int32_t>> neighbours(store.Points.size());
  for (const TConnection& c : store.Connections) {
    if (!JoinsTwoPoints(store, c)) continue;
    neighbours[static_cast<std::size_t>(c.FromPoint)].insert(c.ToPoint);
    neighbours[static_cast<std::size_t>(c.ToPoint)].insert(c.FromPoint);
  }
  std::vector<std::size_t> counts;
  for (const auto& set : neighbours) counts.push_back(set.size());
  return counts;
}

/// By Euler's theorem the shape alone decides whether walks over every connection exist.
void ExplainEdgeWalks(const TGraphStore& store, const TTextLookup& lookup, TExplanation& e) {
  const TGraphFacts& facts = e.Facts;
  for (std::size_t i = 0; i < facts.Parts.size(); ++i) {
    // A part that is just a point without connections is passed over, since a walk over every
    // connection need not visit it. Three parts, one of them such a point, leave two indices here.
    if (!facts.Parts[i].Connections.empty()) e.Parts.push_back(i);
  }
  if (e.Parts.size() > 1) {
    e.Kind = TReasonKind::ConnectionsApart;
    e.Text =
        FillArguments(Say(lookup, CoreText("kantenfuchs::Core",
                                           "Keine Wege: Die Verbindungen liegen in %1 getrennten "
                                           "Teilen (%2). Ein Weg über alle Verbindungen kommt von "
                                           "keinem Teil in einen anderen.")),
                      {std::to_string(e.Parts.size()), PartsText(store, facts, e.Parts)});
    return;
  }
  e.Points = facts.OddPoints;
  // Each counted connection adds two to the sum of the degrees, so the number of odd points is
  // even. The three branches therefore cover every case, and the last is reached with no odd
  // point, never with one. For two, CountMakeup later reads both from e.Points.
  if (facts.OddPoints.size() > 2) {
    e.Kind = TReasonKind::ManyOddPoints;
    e.Text = FillArguments(
        Say(lookup, CoreText("kantenfuchs::Core",
                             "Keine Wege: %1 Punkte haben ungeraden Grad (%2). Ein "
                             "Weg über alle Verbindungen braucht 0 oder 2 solche "
                             "Punkte.")),
        {std::to_string(facts.OddPoints.size()), PointsWithDegrees(store, facts, facts.OddPoints)});
  } else if (facts.OddPoints.size() == 2) {
    e.Kind = TReasonKind::TwoOddPoints;
    e.Text =
        FillArguments(Say(lookup, CoreText("kantenfuchs::Core",
                                           "Zwei Punkte haben ungeraden Grad (%1): Jeder Weg über "
                                           "alle Verbindungen beginnt an einem von ihnen und endet "
                                           "am anderen.")),
                      {PointsWithDegrees(store, facts, facts.OddPoints)});
  } else {
    e.Kind = TReasonKind::NoOddPoint;
    e.Text = Say(lookup, CoreText("kantenfuchs::Core",
                                  "Jeder Punkt hat geraden Grad: Jeder Weg über alle "
                                  "Verbindungen endet, wo er beginnt, und kann an jedem Punkt "
                                  "mit Verbindungen beginnen."));
  }
}

// Tries the reasons the shape gives and returns at the first that fits; only if none rules a walk
// out does it look at what the search found. Once the first two checks have passed, a graph of two
// or more points hangs together, so each point has a neighbour.
void ExplainPointWalks(const TGraphStore& store, TSolveOutcome outcome, const TTextLookup& lookup,
                       TExplanation& e) {
  const TGraphFacts& facts = e.Facts;
  const std::size_t count = store.Points.size();
  // A single point is visited without any connection, so a graph of one point skips this check.
  for (std::size_t p = 0; count > 1 && p < count; ++p) {
    if (facts.Degrees[p] == 0) {
      e.Kind = TReasonKind::LonePoint;
      e.Points = {static_cast<std::int32_t>(p)};
      e.Text = FillArguments(Say(lookup, CoreText("kantenfuchs::Core",
                                                  "Keine Wege: Punkt %1 hat keine Verbindung, also "
                                                  "kommt kein Weg zu ihm.")),
                             {NameOf(store, e.Points[0])});
      return;
    }
  }
  if (facts.Parts.size() > 1) {
    e.Kind = TReasonKind::PointsApart;
    e.Parts.resize(facts.Parts.size());
    std::iota(e.Parts.begin(), e.Parts.end(), std::size_t{0});
    e.Text =
        FillArguments(Say(lookup, CoreText("kantenfuchs::Core",
                                           "Keine Wege: Der Graph zerfällt in %1 Teile (%2). Ein "
                                           "Weg durch alle Punkte kommt von keinem Teil in einen "
                                           "anderen.")),
                      {std::to_string(facts.Parts.size()), PartsText(store, facts, e.Parts)});
    return;
  }
  const std::vector<std::size_t> neighbours = NeighbourCounts(store);
  std::vector<std::int32_t> leaves;
  for (std::size_t p = 0; p < count; ++p) {
    if (neighbours[p] == 1) leaves.push_back(static_cast<std::int32_t>(p));
  }
  // A point inside a walk is entered from one neighbour and left to another, so a point with one
  // neighbour can only be first or last. A centre with three tips therefore has no walk through
  // every point.
  if (leaves.size() > 2) {
    e.Kind = TReasonKind::ManyLeaves;
    e.Points = leaves;
    e.Text =
        FillArguments(Say(lookup, CoreText("kantenfuchs::Core",
                                           "Keine Wege: %1 Punkte haben nur einen Nachbarn (%2). "
                                           "Ein Weg durch alle Punkte kann nur an zweien von ihnen "
                                           "beginnen oder enden.")),
                      {std::to_string(leaves.size()), Names(store, leaves, lookup)});
    return;
  }
  // Catches graphs the check above misses: a centre joined by one connection to each of three
  // triangles has no point with a single neighbour, yet falls into three parts without the centre.
  // This is the costliest shape check, as it searches the graph once per point.
  const std::vector<std::int32_t> splitting = PointsThatSplit(store, 3);
  if (!splitting.empty()) {
    e.Kind = TReasonKind::SplittingPoint;
    e.Points = {splitting.front()};
    // PointsThatSplit only promises three or more parts, so the exact number for the text is
    // counted again.
    const std::size_t parts = PartsWithout(store, splitting.front());
    const std::string name = NameOf(store, splitting.front());
    e.Text =
        FillArguments(Say(lookup, CoreText("kantenfuchs::Core",
                                           "Keine Wege: Ohne Punkt %1 zerfällt der Graph in %2 "
                                           "Teile. Ein Weg durch alle Punkte geht nur einmal durch "
                                           "%1 und verbindet so höchstens zwei davon.")),
                      {name, std::to_string(parts)});
    return;
  }
  if (!outcome.AnyWalk) {
    if (!outcome.Complete) return;  // cut short: nothing is known
    e.Kind = TReasonKind::SearchedAll;
    e.Text = Say(lookup, CoreText("kantenfuchs::Core",
                                  "Keine Wege: Kein Weg besucht jeden Punkt genau einmal; die "
                                  "Suche hat alle Möglichkeiten geprüft."));
    return;
  }
  e.Points = leaves;
  if (leaves.size() == 2) {
    e.Kind = TReasonKind::EndsAtLeaves;
    e.Text =
        FillArguments(Say(lookup, CoreText("kantenfuchs::Core",
                                           "Punkte %1 haben nur einen Nachbarn: Jeder Weg durch "
                                           "alle Punkte beginnt an einem von ihnen und endet am "
                                           "anderen.")),
                      {Names(store, leaves, lookup)});
  } else if (leaves.size() == 1) {
    e.Kind = TReasonKind::EndsAtLeaves;
    e.Text =
        FillArguments(Say(lookup, CoreText("kantenfuchs::Core",
                                           "Punkt %1 hat nur einen Nachbarn: Jeder Weg durch alle "
                                           "Punkte beginnt oder endet dort.")),
                      {Names(store, leaves, lookup)});
  } else {
    e.Kind = TReasonKind::WalksFound;
    e.Text = FillArguments(Say(lookup, CoreText("kantenfuchs::Core",
                                                "Jeder gefundene Weg besucht alle %1 Punkte genau "
                                                "einmal.")),
                           {std::to_string(count)});
  }
}

void ExplainRoutes(const TGraphStore& store, TSolveOutcome outcome, TRouteEnds ends,
                   const TTextLookup& lookup, TExplanation& e) {
  // Ends that are unset or out of range leave the explanation without a reason. The check also
  // lets partOf end, as a point outside the graph lies in no part.
  if (!IsPointIndex(store, ends.From) || !IsPointIndex(store, ends.To)) return;
  const auto partOf = [&e](std::int32_t point) {
    std::size_t part = 0;
    // Binary search needs the ascending order in which FactsOf appends points. Each point of the
    // graph lies in exactly one part, so the loop stops before it runs past the last.
    while (!std::binary_search(e.Facts.Parts[part].Points.begin(), e.Facts.Parts[part].Points.end(),
                               point)) {
      ++part;
    }
    return part;
  };
  const std::size_t partOfA = partOf(ends.From);
  e.Points = {ends.From, ends.To};
  if (partOfA != partOf(ends.To)) {
    e.Kind = TReasonKind::Unreachable;
    e.Parts = {partOfA};
    e.Text = FillArguments(
        Say(lookup, CoreText("kantenfuchs::Core",
                             "Keine Wege: %2 ist von %1 aus nicht zu erreichen; %1 "
                             "liegt im Teil %3.")),
        {NameOf(store, ends.From), NameOf(store, ends.To), PartsText(store, e.Facts, e.Parts)});
  } else if (outcome.AnyWalk) {
    e.Kind = TReasonKind::Reachable;
    e.Text =
        FillArguments(Say(lookup, CoreText("kantenfuchs::Core",
                                           "%2 ist von %1 aus zu erreichen; jeder Weg bleibt in "
                                           "ihrem Teil.")),
                      {NameOf(store, ends.From), NameOf(store, ends.To)});
  } else {
    // Both ends share a part, yet no walk was reported, and the shape gives no reason for that.
    // The points set above are taken back, so that an explanation of kind None names nothing.
    e.Points.clear();
  }
}

/// Whether both ends of `c` are points of `store`, the same point or two.
bool EndsArePoints(const TGraphStore& store, const TConnection& c) {
  return IsPointIndex(store, c.FromPoint) && IsPointIndex(store, c.ToPoint);
}

/// The solve refuses a connection from a point to itself with a message that names none;
/// the reason names the first such connection.
void ExplainLoop(const TGraphStore& store, const TTextLookup& lookup, TExplanation& e) {
  // If no such connection is found, e stays as it is: a graph refused for something else ends with
  // Kind None and an empty text.
  for (std::size_t i = 0; i < store.Connections.size(); ++i) {
    const TConnection& c = store.Connections[i];
    if (!EndsArePoints(store, c) || c.FromPoint != c.ToPoint) continue;
    e.Kind = TReasonKind::LoopConnection;
    e.Points = {c.FromPoint};
    e.Text = FillArguments(Say(lookup, CoreText("kantenfuchs::Core",
                                                "Verbindung %1 führt von %2 zu %2 zurück: Eine "
                                                "Verbindung braucht zwei verschiedene Punkte.")),
                           {std::to_string(i), NameOf(store, c.FromPoint)});
    return;
  }
}

}  // namespace

TGraphFacts FactsOf(const TGraphStore& store) {
  TGraphFacts facts;
  const std::size_t count = store.Points.size();
  facts.Degrees.assign(count, 0);
  for (const TConnection& c : store.Connections) {
    if (!EndsArePoints(store, c)) continue;
    // A connection from a point to itself raises the same counter twice and so never changes
    // whether the degree is odd.
    ++facts.Degrees[static_cast<std::size_t>(c.FromPoint)];
    ++facts.Degrees[static_cast<std::size_t>(c.ToPoint)];
  }
  for (std::size_t p = 0; p < count; ++p) {
    if (facts.Degrees[p] % 2 == 1) facts.OddPoints.push_back(static_cast<std::int32_t>(p));
  }
  const std::vector<std::int32_t> part = PartOfEachPoint(store);
  for (std::size_t p = 0; p < count; ++p) {
    const auto index = static_cast<std::size_t>(part[p]);
    // No point was left out, so each part number is 0 or more. Parts are numbered by their lowest
    // point, so index is at most Parts.size() and each resize adds exactly one part; points arrive
    // in it ascending.
    if (index >= facts.Parts.size()) facts.Parts.resize(index + 1);
    facts.Parts[index].Points.push_back(static_cast<std::int32_t>(p));
  }
  for (std::size_t i = 0; i < store.Connections.size(); ++i) {
    const TConnection& c = store.Connections[i];
    if (!EndsArePoints(store, c)) continue;
    // Either end would do, as two joined points lie in the same part.
    facts.Parts[static_cast<std::size_t>(part[static_cast<std::size_t>(c.FromPoint)])]
        .Connections.push_back(static_cast<std::int32_t>(i));
  }
  return facts;
}

std::size_t PartsWithout(const TGraphStore& store, std::int32_t point) {
  const std::vector<std::int32_t> part = PartOfEachPoint(store, point);
  // Part numbers run from 0 without gaps, so the highest plus one is how many there are. For A-B-C
  // without B the parts are {0, -1, 1} and the result is 2; with no other point left it is -1 + 1
  // = 0.
  const std::int32_t last = part.empty() ? -1 : *std::max_element(part.begin(), part.end());
  return static_cast<std::size_t>(last + 1);
}

std::vector<std::int32_t> PointsThatSplit(const TGraphStore& store, std::size_t parts) {
  std::vector<std::int32_t> splitting;
  for (std::size_t p = 0; p < store.Points.size(); ++p) {
    const auto point = static_cast<std::int32_t>(p);
    if (PartsWithout(store, point) >= parts) splitting.push_back(point);
  }
  return splitting;
}

// The degrees come from facts, not from store, so facts may describe a graph reduced to some of
// its connections, as long as its points are numbered alike.
std::string PointsWithDegrees(const TGraphStore& store, const TGraphFacts& facts,
                              const std::vector<std::int32_t>& points) {
  std::string text;
  for (const std::int32_t p : points) {
    if (!text.empty()) text += ", ";
    text += NameOf(store, p) + " " + std::to_string(facts.Degrees[static_cast<std::size_t>(p)]);
  }
  return text;
}

// Reads "12" as walks found by a finished search, "12+" as walks found before it was cut short,
// and "0+" as none found so far. The tests for empty come before front and back, which need at
// least one character.
TSolveOutcome OutcomeOfCount(std::string_view count) {
  return {!count.empty() && count.front() != '0', count.empty() || count.back() != '+',
          CountFromDecimal(count)};
}

TExplanation Explain(const TGraphStore& store, TSolveMethod method, TSolveOutcome outcome,
                     TRouteEnds ends, const TTextLookup& lookup) {
  TExplanation e;
  e.Facts = FactsOf(store);
  // A graph the solve refuses has no outcome to explain, only what it refused.
  if (SolveRefusal(store)) {
    ExplainLoop(store, lookup, e);
    return e;
  }
  switch (method) {
    case TSolveMethod::AllEdges:
      ExplainEdgeWalks(store, lookup, e);
      break;
    case TSolveMethod::AllPoints:
      ExplainPointWalks(store, outcome, lookup, e);
      break;
    case TSolveMethod::ShortestRoute:
      ExplainRoutes(store, outcome, ends, lookup, e);
      break;
  }
  // Only a final count that follows a reason is broken down. CountMakeup chooses its argument by
  // e.Kind, so it has to run after the switch. A triangle walked over every connection has no odd
  // point, 3 connections and 6 walks, which gives 6 = 2 · 3 · 1.
  if (outcome.Count && outcome.Complete && !e.Text.empty()) {
    const std::string makeup = CountMakeup(store, e, *outcome.Count, lookup);
    if (!makeup.empty()) e.Text += " " + makeup;
  }
  return e;
}

}  // namespace kantenfuchs
