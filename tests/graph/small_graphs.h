// Small graphs the tests of the core share: the house, Königsberg, and a few shapes whose
// walks and reasons are known by heart.
#pragma once

#include <string>
#include <vector>

#include "graph_store.h"
#include "recording_view.h"

namespace kantenfuchs::testing {

inline TGraphStore Named(TGraphStore store, std::vector<std::string> names) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    SetPointName(store, static_cast<std::int32_t>(i), names[i]);
  }
  return store;
}

inline TGraphStore Koenigsberg() {
  return Named(MakeGraph(4, {{0, 1}, {0, 1}, {0, 2}, {0, 2}, {0, 3}, {1, 3}, {2, 3}}),
               {"Kneiphof", "Nordufer", "Südufer", "Lomse"});
}

inline TGraphStore House() {
  TGraphStore store;
  LoadHousePreset(store);
  return store;
}

inline TGraphStore TriangleAndLonePoint() {
  return MakeGraph(4, {{0, 1}, {1, 2}, {2, 0}});
}

inline TGraphStore Star() {
  return MakeGraph(4, {{0, 1}, {0, 2}, {0, 3}});
}

inline TGraphStore ThreeParallel() {
  return MakeGraph(2, {{0, 1}, {1, 0}, {0, 1}});
}

/// Two points joined to each of four others: no walk through every point alternates them.
inline TGraphStore K24() {
  return MakeGraph(6, {{0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 2}, {1, 3}, {1, 4}, {1, 5}});
}

inline TGraphStore PathOfFour() {
  return MakeGraph(4, {{0, 1}, {1, 2}, {2, 3}});
}

/// A triangle with a tail: point 3 has one neighbour, the others two or more.
inline TGraphStore Lollipop() {
  return MakeGraph(4, {{0, 1}, {1, 2}, {2, 0}, {2, 3}});
}

}  // namespace kantenfuchs::testing
