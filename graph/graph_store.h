// The graph the user works on and the working state of a solve.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kantenfuchs {

/// Longest name of a point or connection, in characters.
inline constexpr std::size_t MaxNameLength = 10;

/// A point of the graph; its number is its index in TGraphStore::Points.
struct TGraphPoint {
  std::string Name;      ///< UTF-8, at most MaxNameLength characters
  bool Visited = false;  ///< on the point walk under construction; false outside a search
};

/// An undirected connection between two points; its number is its index.
struct TConnection {
  std::string Name;            ///< its index in decimal; no view shows it
  std::int32_t FromPoint = 0;  ///< one end, -1 while unset
  std::int32_t ToPoint = 0;    ///< the other end, -1 while unset
  bool Used = false;           ///< on the edge walk under construction; false outside a search
  std::int32_t Length = 0;     ///< any value, 0 and negative included
};

/// The store: the graph and the working variables of a solve.
struct TGraphStore {
  std::vector<TGraphPoint> Points;
  std::vector<TConnection> Connections;
  std::vector<std::int32_t> Path;  ///< the walk under construction; Path[0] is its start
  /// The connections of the walk under construction: PathConnections[i] joins Path[i] and
  /// Path[i + 1].
  std::vector<std::int32_t> PathConnections;
  std::uint64_t SolutionCount = 0;  ///< walks reported in the current solve (at most 2^64 - 1)
  std::int32_t RouteLength = 0;     ///< length of the current point walk, wrapping modulo 2^32
  std::int32_t BestLength = 0;      ///< length of the best walk so far, once a walk is reported
};

/// The program's one graph, used by the window; tests make stores of their own.
extern TGraphStore Store;

/// A fresh graph: points named by their index, connections with unset ends and length 1.
/// Negative counts are taken as 0.
void ResetGraph(TGraphStore& store, std::int32_t pointCount, std::int32_t connectionCount);

/// The "Haus vom Nikolaus": a square 0-1-3-2 with both diagonals and the roof 2-4-3.
void LoadHousePreset(TGraphStore& store);

/// Renames point `index` to the first MaxNameLength characters of `text`.
/// An index outside the points changes nothing.
void SetPointName(TGraphStore& store, std::int32_t index, std::string_view text);

/// The connection "SAVE": with equal `from` and `to` nothing changes; otherwise each end
/// is taken only when it is a point's index, and the length always.
/// An index outside the connections changes nothing.
void UpdateConnection(TGraphStore& store, std::int32_t index, std::int32_t from, std::int32_t to,
                      std::int32_t length);

/// Whether `index` is the number of a point of `store`.
bool IsPointIndex(const TGraphStore& store, std::int32_t index);
/// Whether `connection` joins two different points of `store`.
bool JoinsTwoPoints(const TGraphStore& store, const TConnection& connection);

/// True when every connection joins two different points in range (true for none).
bool ConnectionsValid(const TGraphStore& store);

/// The sum of every connection's length, wrapping modulo 2^32 as walk lengths do: the
/// length of each walk that uses every connection once.
std::int32_t TotalLength(const TGraphStore& store);

/// Whether `a` and `b` are the same graph to a solve: points of the same names, and
/// connections with the same ends and lengths, in the same order.
bool SameGraph(const TGraphStore& a, const TGraphStore& b);

}  // namespace kantenfuchs
