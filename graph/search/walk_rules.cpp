/*
 * Tracks one walk and judges each next start or step by the method's rules. The fault queries
 * change nothing; Start and Take apply a move without checking it, so the matching query must come
 * first, as CheckSteps does. The point list, the recorded steps, the used marks and the visit
 * counts describe the same walk, and Start, Take and Back must change them together.
 */
#include "search/walk_rules.h"

namespace kantenfuchs {

TWalkRules::TWalkRules(const TGraphStore& store, TSolveMethod method, TRouteEnds ends)
    : method_(method),
      route_(ends),
      used_(store.Connections.size(), false),
      visits_(store.Points.size(), 0) {
  for (const TConnection& c : store.Connections) ends_.emplace_back(c.FromPoint, c.ToPoint);
}

TStepFault TWalkRules::StartFault(std::int32_t point) const {
  if (point < 0 || point >= PointCount()) return TStepFault::NotAPoint;
  if (method_ == TSolveMethod::ShortestRoute && point != route_.From) {
    return TStepFault::NotTheRouteStart;
  }
  return TStepFault::None;
}

TStepFault TWalkRules::StepFault(std::int32_t connection) const {
  if (!Started()) return TStepFault::NotStarted;
  // The range test precedes Ends and Used, which index their vectors unchecked.
  if (connection < 0 || connection >= ConnectionCount()) return TStepFault::NotAConnection;
  if (method_ == TSolveMethod::ShortestRoute && Current() == route_.To) {
    return TStepFault::RouteEnded;
  }
  const auto [from, to] = Ends(connection);
  if (from != Current() && to != Current()) return TStepFault::NotAtThePoint;
  if (method_ == TSolveMethod::AllEdges) {
    return Used(connection) ? TStepFault::ConnectionUsed : TStepFault::None;
  }
  return Visited(FarEnd(connection)) ? TStepFault::PointVisited : TStepFault::None;
}

// Parallel connections are tried in turn. If 4 and 7 both lead to `point` and an edge walk has
// used 4, the loop goes on to 7 and allows the step; with both used the result is
// NoFreeConnectionTo. For the other methods, all of them lead to the same visited point.
TStepFault TWalkRules::StepToFault(std::int32_t point) const {
  if (!Started()) return TStepFault::NotStarted;
  if (point < 0 || point >= PointCount()) return TStepFault::NotAPoint;
  if (method_ == TSolveMethod::ShortestRoute && Current() == route_.To) {
    return TStepFault::RouteEnded;
  }
  bool joined = false;
  for (std::int32_t c = 0; c < ConnectionCount(); ++c) {
    const auto [from, to] = Ends(c);
    if (!(from == Current() && to == point) && !(to == Current() && from == point)) continue;
    joined = true;
    if (StepFault(c) == TStepFault::None) return TStepFault::None;
  }
  if (!joined) return TStepFault::NoConnectionTo;
  return method_ == TSolveMethod::AllEdges ? TStepFault::NoFreeConnectionTo
                                           : TStepFault::PointVisited;
}

void TWalkRules::Start(std::int32_t point) {
  steps_.Start = point;
  points_.push_back(point);
  ++visits_[static_cast<std::size_t>(point)];
  // Setting the count to 1 is right only for a walk not yet started.
  visitedCount_ = 1;
}

void TWalkRules::Take(std::int32_t connection) {
  // FarEnd depends on Current, so it must be read before the new point is pushed.
  const std::int32_t far = FarEnd(connection);
  steps_.Connections.push_back(connection);
  points_.push_back(far);
  used_[static_cast<std::size_t>(connection)] = true;
  ++usedCount_;
  // An edge walk may return to a point, hence counts instead of flags. After 0, 1, 2, 0 the count
  // for point 0 is 2 and visitedCount_ is 3; one Back leaves 1 and still 3.
  if (visits_[static_cast<std::size_t>(far)]++ == 0) ++visitedCount_;
}

void TWalkRules::Back() {
  if (!Started()) return;
  const std::int32_t point = points_.back();
  points_.pop_back();
  if (--visits_[static_cast<std::size_t>(point)] == 0) --visitedCount_;
  // Without connections, the point just removed was the start, and -1 makes Started false again.
  if (steps_.Connections.empty()) {
    steps_.Start = -1;
    return;
  }
  used_[static_cast<std::size_t>(steps_.Connections.back())] = false;
  --usedCount_;
  steps_.Connections.pop_back();
}

bool TWalkRules::Complete() const {
  if (!Started()) return false;
  switch (method_) {
    case TSolveMethod::AllEdges:
      return usedCount_ == used_.size();
    case TSolveMethod::AllPoints:
      return visitedCount_ == PointCount();
    case TSolveMethod::ShortestRoute:
      // With equal route ends the walk is complete at its start.
      return Current() == route_.To;
  }
  return false;
}

// The numbers are points before the start and connections afterwards, so callers must check
// Started to read them.
std::vector<std::int32_t> TWalkRules::Next() const {
  std::vector<std::int32_t> next;
  if (!Started()) {
    for (std::int32_t p = 0; p < PointCount(); ++p) {
      if (StartFault(p) == TStepFault::None) next.push_back(p);
    }
    return next;
  }
  for (std::int32_t c = 0; c < ConnectionCount(); ++c) {
    if (StepFault(c) == TStepFault::None) next.push_back(c);
  }
  return next;
}

std::int32_t TWalkRules::FarEnd(std::int32_t connection) const {
  // As the searches read a connection: its ToPoint is the far end when it starts at the
  // point, else its FromPoint.
  const auto [from, to] = Ends(connection);
  return from == Current() ? to : from;
}

TStepCheck CheckSteps(const TGraphStore& store, TSolveMethod method, TRouteEnds ends,
                      const TWalkSteps& steps) {
  TWalkRules rules(store, method, ends);
  // Step is 0 both for a bad start and for a sequence without fault; only Fault tells them apart.
  if (const TStepFault fault = rules.StartFault(steps.Start); fault != TStepFault::None) {
    return {0, fault};
  }
  rules.Start(steps.Start);
  for (std::size_t i = 0; i < steps.Connections.size(); ++i) {
    const TStepFault fault = rules.StepFault(steps.Connections[i]);
    // With connections 2, 5, 1 and a fault at 5, i is 1 and Step is 2; connection 1 is not
    // examined.
    if (fault != TStepFault::None) return {i + 1, fault};
    rules.Take(steps.Connections[i]);
  }
  return {};
}

}  // namespace kantenfuchs
