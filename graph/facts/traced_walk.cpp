#include "facts/traced_walk.h"

#include <utility>

namespace kantenfuchs {
namespace {

TWalksAhead Exactly(TWalkCount count) {
  TWalksAhead ahead;
  ahead.Count = std::move(count);
  return ahead;
}

TWalksAhead Estimated(const TWalkEstimate& estimate) {
  TWalksAhead ahead;
  ahead.Exact = false;
  ahead.Estimate = estimate;
  return ahead;
}

/// Whether the graph's shape alone proves that `method` has no walk on it.
bool ShapeAllowsNoWalk(const TGraphStore& store, TSolveMethod method, TRouteEnds ends) {
  // Told that walks were found, Explain names only reasons that hold by the shape alone.
  switch (Explain(store, method, {true, true}, ends).Kind) {
    case TReasonKind::ConnectionsApart:
    case TReasonKind::ManyOddPoints:
    case TReasonKind::LonePoint:
    case TReasonKind::PointsApart:
    case TReasonKind::ManyLeaves:
    case TReasonKind::SplittingPoint:
    case TReasonKind::Unreachable:
      return true;
    default:
      return false;
  }
}

}  // namespace

TTracedWalk::TTracedWalk(const TGraphStore& store, TSolveMethod method, TRouteEnds ends,
                         TCounting counting, TTextLookup lookup)
    : store_(store),
      method_(method),
      ends_(ends),
      counting_(std::move(counting)),
      lookup_(std::move(lookup)),
      rules_(store, method, ends) {
  if (counting_.Table) {
    Arrive(Exactly(counting_.Table->Count()));
  } else if (ShapeAllowsNoWalk(store_, method_, ends_)) {
    Arrive(Exactly(0));
  } else {
    Arrive(Estimated(EstimateWalks(store_, method_, ends_, counting_.Probes, counting_.Seed)
                         .value_or(TWalkEstimate{})));
  }
}

TStepFault TTracedWalk::Start(std::int32_t point) {
  const TStepFault fault = rules_.StartFault(point);
  if (fault != TStepFault::None) return fault;
  Clear();
  TWalksAhead ahead;
  for (const TNextStep& next : Next()) {
    if (next.Point == point) ahead = next.Ahead;
  }
  rules_.Start(point);
  Arrive(std::move(ahead));
  return TStepFault::None;
}

TStepFault TTracedWalk::Take(std::int32_t connection) {
  const TStepFault fault = rules_.StepFault(connection);
  if (fault != TStepFault::None) return fault;
  TWalksAhead ahead;
  for (const TNextStep& next : Next()) {
    if (next.Connection == connection) ahead = next.Ahead;
  }
  rules_.Take(connection);
  Arrive(std::move(ahead));
  return TStepFault::None;
}

void TTracedWalk::Back() {
  if (!rules_.Started()) return;
  rules_.Back();
  states_.pop_back();
}

void TTracedWalk::Clear() {
  while (rules_.Started()) Back();
}

std::optional<TDeadEndStep> TTracedWalk::DeadEnd() const {
  for (std::size_t i = 1; i < states_.size(); ++i) {
    if (states_[i].DeadEnd) return TDeadEndStep{i - 1, *states_[i].DeadEnd};
  }
  return std::nullopt;
}

std::string TTracedWalk::FaultText(TStepFault fault, std::int32_t point,
                                   std::int32_t connection) const {
  return StepFaultText(store_, rules_, fault, point, connection, lookup_);
}

TWalksAhead TTracedWalk::AheadHere() const {
  if (counting_.Table) return Exactly(counting_.Table->WalksAfter(rules_.Steps()));
  if (rules_.Complete()) return Exactly(1);
  if (DeadEndOf(store_, rules_)) return Exactly(0);
  return Estimated(
      EstimateWalksAfter(store_, method_, ends_, rules_.Steps(), counting_.Probes, counting_.Seed)
          .value_or(TWalkEstimate{}));
}

void TTracedWalk::Arrive(TWalksAhead ahead) {
  TState state;
  state.Ahead = std::move(ahead);
  // No walk goes on below a point from which none goes on: only the first step into such
  // a point has a reason of its own (the start too where the graph has no walk at all).
  const bool deadBefore = states_.size() > 1 && states_.back().Ahead.None();
  if (rules_.Started() && state.Ahead.None() && !deadBefore) {
    state.DeadEnd = DeadEndOf(store_, rules_, lookup_);
    // Only for walks through every point can a table find none where the shape proves
    // nothing; for the others Euler's rule and reachability always tell.
    if (!state.DeadEnd && method_ == TSolveMethod::AllPoints)
      state.DeadEnd = TriedEveryWay(lookup_);
  }
  if (counting_.Table) state.Line = counting_.Table->LineOf(rules_.Steps());
  for (const std::int32_t next : rules_.Next()) {
    TNextStep step;
    if (rules_.Started()) {
      step.Connection = next;
      step.Point = rules_.FarEnd(next);
      rules_.Take(next);
    } else {
      step.Point = next;
      rules_.Start(next);
    }
    // Where no walk goes on from here, none goes on through any next step.
    step.Ahead = state.Ahead.None() ? Exactly(0) : AheadHere();
    rules_.Back();
    state.Next.push_back(std::move(step));
  }
  states_.push_back(std::move(state));
}

}  // namespace kantenfuchs
