// How a count of walks is made up, where the graph's shape tells it: every walk walked
// backwards is another walk of the list, and a closed walk may start with any of its
// connections.
#pragma once

#include <string>

#include "facts/graph_facts.h"
#include "graph_store.h"
#include "walk_count.h"

namespace kantenfuchs {

/// One or two sentences on how the `count` walks that `explanation` explains are made up,
/// each a proof from the shape; empty where the shape tells nothing or there are none.
std::string CountMakeup(const TGraphStore& store, const TExplanation& explanation,
                        const TWalkCount& count, const TTextLookup& lookup = {});

}  // namespace kantenfuchs
