// Shows a TGraphFile in test failures.
#pragma once

#include <ostream>

#include "graph_file.h"

namespace kantenfuchs {

// Must stay in the namespace of TGraphFile, where gtest looks it up by argument type.
inline void PrintTo(const TGraphFile& graph, std::ostream* os) {
  for (const std::string& name : graph.PointNames) *os << "\n  point '" << name << "'";
  // Ends are indices into the points listed above, counted from 0.
  for (const TGraphFile::TConnectionEntry& c : graph.Connections) {
    *os << "\n  connection " << c.From << " " << c.To << " " << c.Length;
  }
  for (const TPointPosition& p : graph.Positions) *os << "\n  at " << p.X << ", " << p.Y;
}

}  // namespace kantenfuchs
