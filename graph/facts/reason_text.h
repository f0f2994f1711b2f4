// The pieces the reasons are written with: a German text filled in with what it names, in
// the reader's language, and the usual ways of naming points and parts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "facts/graph_facts.h"
#include "graph_store.h"

namespace kantenfuchs::reason_text {

/// Replaces each %1 … %9 of `pattern` by the argument it numbers, in one pass, so that an
/// argument holding "%2" stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string> arguments);

/// The text the reasons are built from, in the reader's language.
std::string Say(const TTextLookup& lookup, const char* text);

std::string NameOf(const TGraphStore& store, std::int32_t point);

/// "A, B und C": `items` listed.
std::string Listing(const std::vector<std::string>& items, const TTextLookup& lookup);

/// "A, B und C": the names of `points`.
std::string Names(const TGraphStore& store, const std::vector<std::int32_t>& points,
                  const TTextLookup& lookup);

/// "{A, B}; {C, D}": the names of the points of each part.
std::string PartsText(const TGraphStore& store,
                      const std::vector<std::vector<std::int32_t>>& parts);

}  // namespace kantenfuchs::reason_text
