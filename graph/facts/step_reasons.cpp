/*
 * Explains why a walk under way cannot be finished, why a step is refused and what a walk still
 * lacks. DeadEndOf chooses the argument by method: it reduces the graph to the connections still
 * of use, lets FactsOf measure the rest and compares that with the point reached. The checks run
 * in a fixed order, later ones relying on earlier ones not having applied, and the first that fits
 * fills the result. The walk and the store must belong together, as both are addressed by the same
 * indices.
 */
#include "facts/step_reasons.h"

#include <algorithm>
#include <set>

#include "facts/reason_text.h"

namespace kantenfuchs {
namespace {

using reason_text::Fill;
using reason_text::Listing;
using reason_text::NameOf;
using reason_text::Names;
using reason_text::PartsText;
using reason_text::Say;

/// The graph with only the connections `keep` holds to, its points all kept.
template <class F>
TGraphStore RestOf(const TGraphStore& store, F keep) {
  // All points are copied, so point indices mean the same in both graphs. Connections are
  // renumbered: keeping 0 and 2 makes them 0 and 1, so connection indices from the facts of the
  // rest must not be used on store.
  TGraphStore rest;
  rest.Points = store.Points;
  for (std::size_t i = 0; i < store.Connections.size(); ++i) {
    if (keep(static_cast<std::int32_t>(i))) rest.Connections.push_back(store.Connections[i]);
  }
  return rest;
}

/// The points of each part of `facts` that holds a point `wanted` allows, ascending.
template <class F>
std::vector<std::vector<std::int32_t>> PartsOf(const TGraphFacts& facts, F wanted) {
  std::vector<std::vector<std::int32_t>> parts;
  for (const TGraphPart& part : facts.Parts) {
    // A part is taken whole as soon as one point qualifies. Points that lost all their connections
    // in RestOf form parts of their own, and it is `wanted` that keeps those out.
    if (std::any_of(part.Points.begin(), part.Points.end(), wanted)) parts.push_back(part.Points);
  }
  return parts;
}

bool Holds(const std::vector<std::int32_t>& points, std::int32_t point) {
  return std::find(points.begin(), points.end(), point) != points.end();
}

/// Walks over every connection: by Euler's rule the unused connections can all be walked
/// from the point reached exactly when they hang together with it and it is one of the
/// two points of odd degree among them, or there are none.
std::optional<TDeadEnd> EdgeWalkDeadEnd(const TGraphStore& store, const TWalkRules& walk,
                                        const TTextLookup& lookup) {
  const TGraphStore rest = RestOf(store, [&](std::int32_t c) { return !walk.Used(c); });
  const TGraphFacts facts = FactsOf(rest);
  const std::int32_t here = walk.Current();
  TDeadEnd end;
  end.Parts = PartsOf(
      facts, [&](std::int32_t p) { return facts.Degrees[static_cast<std::size_t>(p)] > 0; });
  // Tested before the number of parts, because without an unused connection here it makes no
  // difference whether the others form one part or several: the walk cannot get to them.
  if (facts.Degrees[static_cast<std::size_t>(here)] == 0) {
    end.Kind = TDeadEndKind::NoConnectionLeft;
    end.Points = {here};
    end.Text = Fill(Say(lookup, CoreText("kantenfuchs::Core",
                                         "Sackgasse: Von %1 führt keine übrige Verbindung weg; "
                                         "die übrigen liegen bei %2.")),
                    {NameOf(store, here), PartsText(store, end.Parts)});
    return end;
  }
  if (end.Parts.size() > 1) {
    end.Kind = TDeadEndKind::RestApart;
    end.Text = Fill(Say(lookup, CoreText("kantenfuchs::Core",
                                         "Sackgasse: Die übrigen Verbindungen liegen in %1 "
                                         "getrennten Teilen (%2). Ein Weg kommt von keinem Teil "
                                         "in einen anderen.")),
                    {std::to_string(end.Parts.size()), PartsText(store, end.Parts)});
    return end;
  }
  end.Parts.clear();
  // Degrees count unused connections only, so they change with each step. If A and B are the odd
  // points and a walk begins from C to D, using that connection makes C and D odd too, which
  // leaves four.
  end.Points = facts.OddPoints;
  if (facts.OddPoints.size() > 2) {
    end.Kind = TDeadEndKind::RestManyOdd;
    end.Text = Fill(
        Say(lookup, CoreText("kantenfuchs::Core",
                             "Sackgasse: In den übrigen Verbindungen haben %1 Punkte ungeraden "
                             "Grad (%2). Ein Weg über alle übrigen Verbindungen braucht 0 oder 2 "
                             "solche Punkte.")),
        {std::to_string(facts.OddPoints.size()), PointsWithDegrees(rest, facts, facts.OddPoints)});
    return end;
  }
  // With two odd points the rest must start at one of them. If A and B were odd and the walk went
  // from C to A, then B and C are odd while it stands at A. With no odd point the rest is a round
  // trip, which can start here because this point still has an unused connection.
  if (facts.OddPoints.size() == 2 && !Holds(facts.OddPoints, here)) {
    end.Kind = TDeadEndKind::RestOddElsewhere;
    end.Text = Fill(Say(lookup, CoreText("kantenfuchs::Core",
                                         "Sackgasse: In den übrigen Verbindungen haben zwei "
                                         "Punkte ungeraden Grad (%1). Ein Weg über alle übrigen "
                                         "Verbindungen beginnt an einem von ihnen, nicht an %2.")),
                    {PointsWithDegrees(rest, facts, facts.OddPoints), NameOf(store, here)});
    return end;
  }
  // The unused connections hang together with this point and the degrees fit, so the walk can
  // still be finished.
  return std::nullopt;
}

/// The text of a point, or of b, that no way through unvisited points reaches.
std::string CutOffText(const TGraphStore& store, std::int32_t here,
                       const std::vector<std::int32_t>& points, const TTextLookup& lookup) {
  return Fill(Say(lookup, CoreText("kantenfuchs::Core",
                                   "Sackgasse: Von %1 aus führt kein Weg über unbesuchte Punkte "
                                   "zu %2.")),
              {NameOf(store, here), Names(store, points, lookup)});
}

/// Walks through every point: the rest of the walk runs from the point reached through
/// every unvisited point, never coming back. So every unvisited point must be reachable
/// through unvisited points, they must hang together among themselves, and at most one of
/// them can be entered only from a single neighbour without a way out again.
std::optional<TDeadEnd> PointWalkDeadEnd(const TGraphStore& store, const TWalkRules& walk,
                                         const TTextLookup& lookup) {
  const std::int32_t here = walk.Current();
  // The point reached is itself visited. `free` lets it in as the start of the remaining walk,
  // while `unvisited` leaves it out for the question of whether the other points hang together
  // without it.
  const auto free = [&](std::int32_t p) { return p == here || !walk.Visited(p); };
  const auto unvisited = [&](std::int32_t p) { return !walk.Visited(p); };
  const TGraphStore reachable = RestOf(store, [&](std::int32_t c) {
    const auto [from, to] = walk.Ends(c);
    return free(from) && free(to);
  });
  const TGraphFacts reach = FactsOf(reachable);
  TDeadEnd end;
  for (const TGraphPart& part : reach.Parts) {
    if (Holds(part.Points, here)) continue;
    for (const std::int32_t p : part.Points) {
      // Visited points lost their connections in `reachable` and appear as parts of their own;
      // they are not cut off, only done with.
      if (unvisited(p)) end.Points.push_back(p);
    }
  }
  // Parts are ordered by their lowest point alone, so {1, 4} and {2} arrive as 1, 4, 2.
  std::sort(end.Points.begin(), end.Points.end());
  // A route need not visit the other points, so it matters only whether b is cut off, and the
  // checks further down do not apply. The list gives way to the two points the text names.
  if (walk.Method() == TSolveMethod::ShortestRoute) {
    if (!Holds(end.Points, walk.RouteEnds().To)) return std::nullopt;
    end.Kind = TDeadEndKind::EndCutOff;
    end.Points = {here, walk.RouteEnds().To};
    end.Text = CutOffText(store, here, {walk.RouteEnds().To}, lookup);
    return end;
  }
  if (!end.Points.empty()) {
    end.Kind = TDeadEndKind::CutOff;
    end.Text = CutOffText(store, here, end.Points, lookup);
    return end;
  }
  // Now the point reached is left out as well. Where it joins two unvisited groups, both passed
  // the check above through it, but the walk leaves it only once and so enters just one of them.
  const TGraphStore among = RestOf(store, [&](std::int32_t c) {
    const auto [from, to] = walk.Ends(c);
    return unvisited(from) && unvisited(to);
  });
  end.Parts = PartsOf(FactsOf(among), unvisited);
  if (end.Parts.size() > 1) {
    end.Kind = TDeadEndKind::RestSplit;
    end.Text =
        Fill(Say(lookup, CoreText("kantenfuchs::Core",
                                  "Sackgasse: Die unbesuchten Punkte zerfallen in %1 "
                                  "Teile (%2). Von %3 aus kommt ein Weg nur in einen "
                                  "davon und von dort in keinen anderen.")),
             {std::to_string(end.Parts.size()), PartsText(store, end.Parts), NameOf(store, here)});
    return end;
  }
  end.Parts.clear();
  // An unvisited point with one unvisited neighbour and no connection to the point reached
  // is entered from that neighbour and cannot be left again: the walk must end there.
  std::vector<std::set<std::int32_t>> neighbours(store.Points.size());
  // A point beside the one reached has a second way in: it can be visited next and left towards
  // its one unvisited neighbour, so it need not be the end.
  std::vector<bool> besideHere(store.Points.size(), false);
  for (std::int32_t c = 0; c < walk.ConnectionCount(); ++c) {
    const auto [from, to] = walk.Ends(c);
    if (unvisited(from) && unvisited(to)) {
      neighbours[static_cast<std::size_t>(from)].insert(to);
      neighbours[static_cast<std::size_t>(to)].insert(from);
    }
    if (from == here) besideHere[static_cast<std::size_t>(to)] = true;
    if (to == here) besideHere[static_cast<std::size_t>(from)] = true;
  }
  for (std::int32_t p = 0; p < walk.PointCount(); ++p) {
    const auto i = static_cast<std::size_t>(p);
    if (unvisited(p) && neighbours[i].size() == 1 && !besideHere[i]) end.Points.push_back(p);
  }
  // One such point is allowed, as the walk may end there. If the point reached leads to M, and X
  // and Y are joined to M alone, both have the neighbour set {M} and neither is beside the point
  // reached, so the walk would have to end at both.
  if (end.Points.size() > 1) {
    end.Kind = TDeadEndKind::RestEnds;
    end.Text = Fill(Say(lookup, CoreText("kantenfuchs::Core",
                                         "Sackgasse: %1 sind nur noch über je einen Nachbarn zu "
                                         "erreichen und dann nicht mehr zu verlassen. Ein Weg "
                                         "kann nur an einem von ihnen enden.")),
                    {Names(store, end.Points, lookup)});
    return end;
  }
  // Unlike for walks over every connection, passing all checks does not prove that the walk can be
  // finished. TriedEveryWay supplies the text for when a search has settled that.
  return std::nullopt;
}

/// "3, 5 und 7": numbers listed.
std::string NumbersText(const std::vector<std::int32_t>& numbers, const TTextLookup& lookup) {
  std::vector<std::string> items;
  for (const std::int32_t n : numbers) items.push_back(std::to_string(n));
  return Listing(items, lookup);
}

}  // namespace

std::optional<TDeadEnd> DeadEndOf(const TGraphStore& store, const TWalkRules& walk,
                                  const TTextLookup& lookup) {
  // Without a start there is no point to argue from, and a finished walk is no dead end.
  if (!walk.Started() || walk.Complete()) return std::nullopt;
  if (walk.Method() == TSolveMethod::AllEdges) return EdgeWalkDeadEnd(store, walk, lookup);
  return PointWalkDeadEnd(store, walk, lookup);
}

// Does no search itself: the caller must have tried every continuation before using this text.
TDeadEnd TriedEveryWay(const TTextLookup& lookup) {
  TDeadEnd end;
  end.Kind = TDeadEndKind::TriedAll;
  end.Text = Say(lookup, CoreText("kantenfuchs::Core",
                                  "Sackgasse: Kein Weg von hier besucht alle übrigen Punkte "
                                  "genau einmal; alle Möglichkeiten sind geprüft."));
  return end;
}

std::string StepFaultText(const TGraphStore& store, const TWalkRules& walk, TStepFault fault,
                          std::int32_t point, std::int32_t connection, const TTextLookup& lookup) {
  const auto say = [&](const char* text, std::initializer_list<std::string> arguments) {
    return Fill(Say(lookup, text), arguments);
  };
  const std::string number = std::to_string(connection);
  // Names only of points of the graph, whatever a caller passes.
  const auto name = [&](std::int32_t p) {
    return IsPointIndex(store, p) ? NameOf(store, p) : std::to_string(p);
  };
  switch (fault) {
    case TStepFault::None:
      return {};
    case TStepFault::NotStarted:
      return Say(lookup, CoreText("kantenfuchs::Core", "Der Weg hat noch keinen Start."));
    case TStepFault::NotAPoint:
      return say(CoreText("kantenfuchs::Core", "%1 ist kein Punkt des Graphen."),
                 {std::to_string(point)});
    case TStepFault::NotTheRouteStart:
      return say(CoreText("kantenfuchs::Core", "Jeder Weg beginnt an a, an %1."),
                 {NameOf(store, walk.RouteEnds().From)});
    case TStepFault::NotAConnection:
      return say(CoreText("kantenfuchs::Core", "%1 ist keine Verbindung des Graphen."), {number});
    case TStepFault::NotAtThePoint:
      return say(CoreText("kantenfuchs::Core", "Verbindung %1 führt nicht von %2 weg."),
                 {number, name(walk.Current())});
    case TStepFault::ConnectionUsed:
      return say(CoreText("kantenfuchs::Core", "Verbindung %1 ist schon gegangen."), {number});
    case TStepFault::PointVisited:
      // The step may have been given as a connection or as a point. With a connection, the visited
      // point is its far end; a negative number means that `point` itself was asked for.
      return say(CoreText("kantenfuchs::Core", "%1 ist schon besucht."),
                 {name(connection >= 0 ? walk.FarEnd(connection) : point)});
    case TStepFault::RouteEnded:
      return say(CoreText("kantenfuchs::Core", "Der Weg ist an %1 schon am Ziel."),
                 {name(walk.Current())});
    case TStepFault::NoConnectionTo:
      return say(CoreText("kantenfuchs::Core", "Keine Verbindung führt von %1 zu %2."),
                 {name(walk.Current()), name(point)});
    case TStepFault::NoFreeConnectionTo:
      return say(CoreText("kantenfuchs::Core", "Jede Verbindung von %1 zu %2 ist schon gegangen."),
                 {name(walk.Current()), name(point)});
  }
  // Each case returns, so only a value without a case gets here; a new fault needs its own case or
  // its text stays empty.
  return {};
}

// Meant for a walk that is not finished: with nothing missing, the plural text would be filled
// with an empty list.
std::string UnfinishedText(const TGraphStore& store, const TWalkRules& walk,
                           const TTextLookup& lookup) {
  std::vector<std::int32_t> missing;
  switch (walk.Method()) {
    case TSolveMethod::AllEdges:
      for (std::int32_t c = 0; c < walk.ConnectionCount(); ++c) {
        if (!walk.Used(c)) missing.push_back(c);
      }
      return Fill(Say(lookup, missing.size() == 1
                                  ? CoreText("kantenfuchs::Core",
                                             "Der Weg ist nicht fertig: Verbindung %1 fehlt noch.")
                                  : CoreText("kantenfuchs::Core",
                                             "Der Weg ist nicht fertig: Die Verbindungen %1 "
                                             "fehlen noch.")),
                  {NumbersText(missing, lookup)});
    case TSolveMethod::AllPoints:
      for (std::int32_t p = 0; p < walk.PointCount(); ++p) {
        if (!walk.Visited(p)) missing.push_back(p);
      }
      return Fill(Say(lookup, missing.size() == 1
                                  ? CoreText("kantenfuchs::Core",
                                             "Der Weg ist nicht fertig: Punkt %1 fehlt noch.")
                                  : CoreText("kantenfuchs::Core",
                                             "Der Weg ist nicht fertig: Die Punkte %1 fehlen "
                                             "noch.")),
                  {Names(store, missing, lookup)});
    case TSolveMethod::ShortestRoute:
      return Fill(Say(lookup, CoreText("kantenfuchs::Core",
                                       "Der Weg ist nicht fertig: Er endet nicht an %1.")),
                  {NameOf(store, walk.RouteEnds().To)});
  }
  return {};
}

// Step 0 is the start and carries no number. The reason goes in as an argument, so a "%1" inside
// it stays as it is.
std::string StepText(std::size_t step, const std::string& reason, const TTextLookup& lookup) {
  if (step == 0) return Fill(Say(lookup, CoreText("kantenfuchs::Core", "Start: %1")), {reason});
  return Fill(Say(lookup, CoreText("kantenfuchs::Core", "Schritt %1: %2")),
              {std::to_string(step), reason});
}

}  // namespace kantenfuchs
