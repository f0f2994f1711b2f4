/*
 * Sets up, changes and compares graphs held as a vector of points and a vector of connections,
 * whose ends are indices into the points, or -1 while unset. ResetGraph and LoadHousePreset both
 * size and name the entries through ResizeAndName, then fill in the ends and lengths, which that
 * helper leaves alone. The functions work on the store they are given, not on the global one.
 */
#include "graph_store.h"

#include <algorithm>
#include <array>

#include "text.h"
#include "wrapping_int.h"

namespace kantenfuchs {

TGraphStore Store;

bool IsPointIndex(const TGraphStore& store, std::int32_t index) {
  // The sign is tested first because -1 cast to size_t would become a huge number.
  return index >= 0 && static_cast<std::size_t>(index) < store.Points.size();
}

bool JoinsTwoPoints(const TGraphStore& store, const TConnection& connection) {
  // Two unset ends (-1 and -1) already fail as equal; a single unset end fails the index test.
  return connection.FromPoint != connection.ToPoint && IsPointIndex(store, connection.FromPoint) &&
         IsPointIndex(store, connection.ToPoint);
}

namespace {

/// Resizes both arrays (connections first) and names every entry by its index.
void ResizeAndName(TGraphStore& store, std::int32_t pointCount, std::int32_t connectionCount) {
  // A negative count becomes 0 here; cast directly, it would ask for an enormous vector. Entries
  // that survive the resize keep their old ends and length until the caller overwrites them.
  store.Connections.resize(static_cast<std::size_t>(std::max(connectionCount, 0)));
  store.Points.resize(static_cast<std::size_t>(std::max(pointCount, 0)));
  for (std::size_t i = 0; i < store.Points.size(); ++i) {
    store.Points[i].Name = std::to_string(i);
  }
  for (std::size_t i = 0; i < store.Connections.size(); ++i) {
    store.Connections[i].Name = std::to_string(i);
    store.Connections[i].Used = false;
  }
}

}  // namespace

void ResetGraph(TGraphStore& store, std::int32_t pointCount, std::int32_t connectionCount) {
  ResizeAndName(store, pointCount, connectionCount);
  for (TConnection& connection : store.Connections) {
    connection.FromPoint = -1;
    connection.ToPoint = -1;
    connection.Length = 1;
  }
}

void LoadHousePreset(TGraphStore& store) {
  struct Ends {
    std::int32_t from;
    std::int32_t to;
  };
  // The four sides of 0-1-3-2, its diagonals 0-3 and 1-2, and the roof 2-4, 3-4.
  static constexpr std::array<Ends, 8> House{
      {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}, {2, 4}, {3, 4}}};
  ResizeAndName(store, 5, static_cast<std::int32_t>(House.size()));
  for (std::size_t i = 0; i < House.size(); ++i) {
    store.Connections[i].FromPoint = House[i].from;
    store.Connections[i].ToPoint = House[i].to;
    store.Connections[i].Length = 1;
  }
}

void SetPointName(TGraphStore& store, std::int32_t index, std::string_view text) {
  if (!IsPointIndex(store, index)) return;
  store.Points[static_cast<std::size_t>(index)].Name = FirstCharacters(text, MaxNameLength);
}

void UpdateConnection(TGraphStore& store, std::int32_t index, std::int32_t from, std::int32_t to,
                      std::int32_t length) {
  // A bad index or equal ends drop the whole update, the length included.
  if (index < 0 || static_cast<std::size_t>(index) >= store.Connections.size()) return;
  if (from == to) return;
  TConnection& connection = store.Connections[static_cast<std::size_t>(index)];
  // Each end is judged on its own, and the length is stored either way: 0-1 updated with from 2,
  // to -1 and length 7 becomes 2-1 with length 7.
  if (IsPointIndex(store, from)) connection.FromPoint = from;
  if (IsPointIndex(store, to)) connection.ToPoint = to;
  connection.Length = length;
}

std::int32_t TotalLength(const TGraphStore& store) {
  std::int32_t total = 0;
  // Added through WrapAdd because overflow of a plain signed sum is undefined in C++.
  for (const TConnection& c : store.Connections) total = WrapAdd(total, c.Length);
  return total;
}

bool ConnectionsValid(const TGraphStore& store) {
  // True for a store without connections, as all_of is on an empty range.
  return std::all_of(store.Connections.begin(), store.Connections.end(),
                     [&](const TConnection& c) { return JoinsTwoPoints(store, c); });
}

// Compares by position and direction: 0-1 and 1-0 differ, as do the same connections in another
// order. Connection names and the Used marks don't count.
bool SameGraph(const TGraphStore& a, const TGraphStore& b) {
  const auto sameName = [](const TGraphPoint& p, const TGraphPoint& q) { return p.Name == q.Name; };
  const auto sameConnection = [](const TConnection& c, const TConnection& d) {
    return c.FromPoint == d.FromPoint && c.ToPoint == d.ToPoint && c.Length == d.Length;
  };
  // With both end iterators given, std::equal also returns false for different sizes, so neither
  // range is read past its end.
  return std::equal(a.Points.begin(), a.Points.end(), b.Points.begin(), b.Points.end(), sameName) &&
         std::equal(a.Connections.begin(), a.Connections.end(), b.Connections.begin(),
                    b.Connections.end(), sameConnection);
}

}  // namespace kantenfuchs
