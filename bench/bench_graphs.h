// The graphs the benchmarks solve.
#pragma once

#include <string>
#include <vector>

#include "graph_store.h"
#include "search/solve_run.h"

namespace kantenfuchs::bench {

struct TBenchCase {
  std::string Name;
  TSolveMethod Method;
  TGraphStore Graph;
  TRouteEnds Ends = {};  ///< a and b, for the route search
};

/// A graph of `points` points with the given connections, all of length 1.
inline TGraphStore MakeGraph(int points, const std::vector<std::pair<int, int>>& connections) {
  TGraphStore store;
  ResetGraph(store, points, static_cast<std::int32_t>(connections.size()));
  for (std::size_t i = 0; i < connections.size(); ++i) {
    UpdateConnection(store, static_cast<std::int32_t>(i), connections[i].first,
                     connections[i].second, 1);
  }
  return store;
}

inline std::vector<std::pair<int, int>> Complete(int points) {
  std::vector<std::pair<int, int>> connections;
  for (int a = 0; a < points; ++a) {
    for (int b = a + 1; b < points; ++b) connections.emplace_back(a, b);
  }
  return connections;
}

inline std::vector<TBenchCase> BenchCases() {
  TGraphStore house;
  LoadHousePreset(house);

  // The complete graph on five points and a path through it once more: 15 connections,
  // two odd points, 4,070,400 edge walks.
  std::vector<std::pair<int, int>> rich = Complete(5);
  rich.insert(rich.end(), {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {0, 2}});

  // The complete graph on six points with three more 0-1 and two more 2-3 connections:
  // 20 connections, four odd points (2, 3, 4, 5), so no edge walk at all.
  std::vector<std::pair<int, int>> fourOdd = Complete(6);
  fourOdd.insert(fourOdd.end(), {{0, 1}, {0, 1}, {0, 1}, {2, 3}, {2, 3}});

  return {
      {"preset/edges", TSolveMethod::AllEdges, house},
      {"preset/points", TSolveMethod::AllPoints, house},
      {"complete10/points", TSolveMethod::AllPoints, MakeGraph(10, Complete(10))},
      {"rich15/edges", TSolveMethod::AllEdges, MakeGraph(5, rich)},
      {"fourodd20/edges", TSolveMethod::AllEdges, MakeGraph(6, fourOdd)},
      // Every route from 0 to 9 in the complete graph on ten points: 109,601.
      {"complete10/routes", TSolveMethod::ShortestRoute, MakeGraph(10, Complete(10)), {0, 9}},
  };
}

}  // namespace kantenfuchs::bench
