/*
 * Builds the reasons' texts: Say puts a pattern into the reader's language, or keeps the German
 * one when there is no lookup, and Fill then inserts the names and numbers. Names and PartsText
 * turn point indices into such arguments.
 */
#include "facts/reason_text.h"

#include "text.h"

namespace kantenfuchs::reason_text {

std::string Fill(std::string_view pattern, std::initializer_list<std::string> arguments) {
  return FillArguments(pattern, std::vector<std::string>(arguments));
}

std::string Say(const TTextLookup& lookup, const char* text) {
  return lookup ? lookup(text) : std::string(text);
}

// The index is not checked here, so a caller with an untested one must check it first, as the name
// helper in StepFaultText does.
std::string NameOf(const TGraphStore& store, std::int32_t point) {
  return store.Points[static_cast<std::size_t>(point)].Name;
}

std::string Listing(const std::vector<std::string>& items, const TTextLookup& lookup) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i == 0) {
      text = items[i];
    } else if (i + 1 < items.size()) {
      text += ", " + items[i];
    } else {
      // The list so far becomes %1: "A" grows to "A, B" and then to "A, B und C".
      text = Fill(Say(lookup, CoreText("kantenfuchs::Core", "%1 und %2")), {text, items[i]});
    }
  }
  return text;
}

std::string Names(const TGraphStore& store, const std::vector<std::int32_t>& points,
                  const TTextLookup& lookup) {
  std::vector<std::string> names;
  for (const std::int32_t p : points) names.push_back(NameOf(store, p));
  return Listing(names, lookup);
}

std::string PartsText(const TGraphStore& store,
                      const std::vector<std::vector<std::int32_t>>& parts) {
  std::string text;
  for (const std::vector<std::int32_t>& part : parts) {
    if (!text.empty()) text += "; ";
    std::string points;
    for (const std::int32_t p : part) {
      if (!points.empty()) points += ", ";
      points += NameOf(store, p);
    }
    text += "{" + points + "}";
  }
  return text;
}

}  // namespace kantenfuchs::reason_text
