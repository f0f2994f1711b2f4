/*
 * Turns typed steps into the walks they can mean, in two stages. ReadSteps and ReadRouteText split
 * the text and look each item up in the store, stopping at the first that names nothing. Unfold
 * then plays the resulting steps on one shared TWalkRules, branching where a step leaves a choice,
 * and gathers each sequence that keeps the rules, or else the failure that came furthest.
 */
#include "walk_pattern.h"

#include <charconv>

#include "facts/step_reasons.h"
#include "search/walk_rules.h"
#include "text.h"

namespace kantenfuchs {
namespace {

/// A decimal number from 0 to 2^31 - 1, or nothing.
std::optional<std::int32_t> Number(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit, so "12x" is refused by the end
  // check; "-1" does parse and needs the sign check, and 2147483648 sets error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) {
    return std::nullopt;
  }
  return value;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

/// The point `text` names: the first of that name, else the first of that name with letter
/// case ignored, else the point of that number.
std::optional<std::int32_t> PointNamed(std::string_view text, const TGraphStore& store) {
  // The text is tried as typed before it is trimmed, so a name with outer blanks can still be met.
  // Numbers come last: with points named "2", "1", "0", the text "0" gives index 2, not 0.
  for (const std::string_view name : {text, Trimmed(text)}) {
    for (std::size_t p = 0; p < store.Points.size(); ++p) {
      if (store.Points[p].Name == name) return static_cast<std::int32_t>(p);
    }
    for (std::size_t p = 0; p < store.Points.size(); ++p) {
      if (SameTextIgnoringCase(store.Points[p].Name, name)) return static_cast<std::int32_t>(p);
    }
  }
  const std::optional<std::int32_t> number = Number(Trimmed(text));
  if (number && static_cast<std::size_t>(*number) < store.Points.size()) return number;
  return std::nullopt;
}

std::optional<TGivenStep> ReadPoint(std::string_view text, const TGraphStore& store,
                                    std::string& error) {
  const std::optional<std::int32_t> point = PointNamed(text, store);
  if (!point) {
    error = "no point is named or numbered '" + std::string(text) + "'";
    return std::nullopt;
  }
  return TGivenStep{false, *point};
}

std::optional<TGivenStep> ReadStep(std::string_view text, const TGraphStore& store,
                                   std::string& error) {
  const std::string_view item = Trimmed(text);
  // The untrimmed text is passed on because PointNamed tries it first. A leading '#' always means
  // a connection here, so a point whose name begins so is reached by its number or in a route
  // text.
  if (item.empty() || item.front() != '#') return ReadPoint(text, store, error);
  const std::optional<std::int32_t> connection = Number(item.substr(1));
  if (!connection || static_cast<std::size_t>(*connection) >= store.Connections.size()) {
    error = "'" + std::string(item) + "' is no connection of the graph, which has " +
            std::to_string(store.Connections.size()) + " (#0 to #" +
            std::to_string(store.Connections.size() - 1) + ")";
    return std::nullopt;
  }
  return TGivenStep{true, *connection};
}

/// The items of `text` between `separator`s, each read by `read`.
template <class F>
std::optional<std::vector<TGivenStep>> ReadItems(std::string_view text, std::string_view separator,
                                                 F read) {
  std::vector<TGivenStep> steps;
  for (;;) {
    const std::size_t at = text.find(separator);
    // Without a further separator `at` is npos and substr takes the whole rest. Empty text thus
    // still yields one empty item, and "1," ends with one, which `read` must judge.
    const std::optional<TGivenStep> step = read(text.substr(0, at));
    if (!step) return std::nullopt;
    steps.push_back(*step);
    if (at == std::string_view::npos) return steps;
    text.remove_prefix(at + separator.size());
  }
}

/// Unfolds the given steps depth first, in search order.
class TUnfolder {
 public:
  TUnfolder(const TGraphStore& store, TSolveMethod method, TRouteEnds ends,
            const std::vector<TGivenStep>& given, std::size_t limit)
      : store_(store), walk_(store, method, ends), given_(given), limit_(limit) {}

  TUnfolded Unfold() {
    const TGivenStep& first = given_.front();
    if (!first.Connection) {
      // A point given first is the start itself and uses up step 0; a connection given first is
      // still to be taken, so Go begins with it.
      StartAt(first.Index, 1);
    } else {
      // The start is either end of the first connection, as the steps allow.
      auto [a, b] = walk_.Ends(first.Index);
      if (b < a) std::swap(a, b);
      for (const std::int32_t start : {a, b}) StartAt(start, 0);
    }
    return std::move(unfolded_);
  }

 private:
  void StartAt(std::int32_t point, std::size_t next) {
    const TStepFault fault = walk_.StartFault(point);
    if (fault != TStepFault::None) {
      Failed(0, StepFaultText(store_, walk_, fault, point, -1));
      return;
    }
    walk_.Start(point);
    Go(next);
    // Each Start and Take is paired with a Back, so the next branch finds walk_ as this one did.
    walk_.Back();
  }

  void Go(std::size_t next) {
    if (unfolded_.TooMany) return;
    if (next == given_.size()) {
      // Checked before adding, so TooMany is set only when one more sequence turns up: with a
      // limit of 2, exactly 2 sequences leave it false.
      if (unfolded_.Walks.size() == limit_) {
        unfolded_.TooMany = true;
        return;
      }
      unfolded_.Walks.push_back(walk_.Steps());
      unfolded_.Complete.push_back(walk_.Complete());
      return;
    }
    const std::size_t step = walk_.Steps().Connections.size() + 1;
    const TGivenStep& given = given_[next];
    if (given.Connection) {
      const TStepFault fault = walk_.StepFault(given.Index);
      if (fault != TStepFault::None) {
        Failed(step, StepFaultText(store_, walk_, fault, -1, given.Index));
        return;
      }
      Take(given.Index, next + 1);
      return;
    }
    const TStepFault fault = walk_.StepToFault(given.Index);
    if (fault != TStepFault::None) {
      Failed(step, StepFaultText(store_, walk_, fault, given.Index, -1));
      return;
    }
    // Parallel connections to the same point each open a branch: two from 1 to 3 and then three
    // from 3 to 4 make "1,3,4" stand for 6 sequences, if the rules allow all.
    for (const std::int32_t connection : walk_.Next()) {
      if (walk_.FarEnd(connection) == given.Index) Take(connection, next + 1);
    }
  }

  void Take(std::int32_t connection, std::size_t next) {
    walk_.Take(connection);
    Go(next);
    walk_.Back();
  }

  /// Keeps the failure of the way that got furthest, the first of those.
  void Failed(std::size_t step, const std::string& reason) {
    // Failures at steps 2, 3 and 3 leave the first of step 3. The test for an empty Failure lets a
    // failure at step 0 be kept, since FailedStep also begins at 0.
    if (!unfolded_.Failure.empty() && step <= unfolded_.FailedStep) return;
    unfolded_.FailedStep = step;
    unfolded_.Failure = StepText(step, reason);
  }

  const TGraphStore& store_;
  TWalkRules walk_;
  // Only referred to, like store_, so the caller's steps must outlive the unfolding.
  const std::vector<TGivenStep>& given_;
  std::size_t limit_;
  TUnfolded unfolded_;
};

}  // namespace

std::optional<std::vector<TGivenStep>> ReadSteps(std::string_view text, const TGraphStore& store,
                                                 std::string& error) {
  return ReadItems(text, ",", [&](std::string_view item) { return ReadStep(item, store, error); });
}

bool IsRouteText(std::string_view text) {
  return text.starts_with("Start=>");
}

std::optional<std::vector<TGivenStep>> ReadRouteText(std::string_view text,
                                                     const TGraphStore& store, std::string& error) {
  if (!IsRouteText(text)) {
    error = "a route text begins with Start=>, not '" + std::string(text) + "'";
    return std::nullopt;
  }
  text.remove_prefix(std::string_view("Start=>").size());
  return ReadItems(text, "=>",
                   [&](std::string_view item) { return ReadPoint(item, store, error); });
}

TUnfolded Unfold(const TGraphStore& store, TSolveMethod method, TRouteEnds ends,
                 const std::vector<TGivenStep>& given, std::size_t limit) {
  // TUnfolder reads the first step unasked; no steps give no walks and no failure text.
  if (given.empty()) return {};
  return TUnfolder(store, method, ends, given, limit).Unfold();
}

}  // namespace kantenfuchs
