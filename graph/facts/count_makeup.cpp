#include "facts/count_makeup.h"

#include "facts/reason_text.h"

namespace kantenfuchs {
namespace {

using reason_text::Fill;
using reason_text::NameOf;
using reason_text::Say;

}  // namespace

std::string CountMakeup(const TGraphStore& store, const TExplanation& explanation,
                        const TWalkCount& count, const TTextLookup& lookup) {
  if (count <= 0) return {};
  switch (explanation.Kind) {
    case TReasonKind::TwoOddPoints: {
      // A walk over every connection takes each once; walked backwards it takes each once
      // too, from the other odd point: a walk of the list, and never the same one. So the
      // walks from each of the two points are as many as those from the other.
      if (count % 2 != 0) return {};
      return Fill(Say(lookup, CoreText("kantenfuchs::Core",
                                       "Rückwärts gegangen ist jeder Weg ein anderer der Liste: "
                                       "%1 = 2 · %2, die Hälfte beginnt an %3, die andere an "
                                       "%4.")),
                  {CountText(count), CountText(count / 2), NameOf(store, explanation.Points[0]),
                   NameOf(store, explanation.Points[1])});
    }
    case TReasonKind::NoOddPoint: {
      // Every walk ends where it begins, so it may begin with any of its m connections and
      // go either way round: 2m walks of the list for each round trip, all different, as
      // the connections of a walk are different from one another.
      const TWalkCount each = CountOf(store.Connections.size()) * 2;
      if (count % each != 0) return {};
      return Fill(
          Say(lookup, CoreText("kantenfuchs::Core",
                               "Jeder Rundweg kann mit jeder seiner %2 Verbindungen "
                               "beginnen, in beide Richtungen: %1 = 2 · %2 · %3.")),
          {CountText(count), std::to_string(store.Connections.size()), CountText(count / each)});
    }
    case TReasonKind::EndsAtLeaves:
    case TReasonKind::WalksFound: {
      // A walk through every point, walked backwards, visits every point once too and
      // starts at another point (there are at least two): another walk of the list.
      if (count % 2 != 0) return {};
      return Fill(Say(lookup, CoreText("kantenfuchs::Core",
                                       "Rückwärts gegangen ist jeder Weg ein anderer der Liste: "
                                       "%1 = 2 · %2.")),
                  {CountText(count), CountText(count / 2)});
    }
    default:
      return {};
  }
}

}  // namespace kantenfuchs
