// Comparing whole stores in the tests of the file layer.
#pragma once

#include <gtest/gtest.h>

#include "graph_store.h"

namespace kantenfuchs {

/// Every name, end, length and mark of the two stores' graphs, one difference per failure.
inline void ExpectSameGraph(const TGraphStore& actual, const TGraphStore& expected) {
  ASSERT_EQ(actual.Points.size(), expected.Points.size());
  ASSERT_EQ(actual.Connections.size(), expected.Connections.size());
  for (std::size_t i = 0; i < expected.Points.size(); ++i) {
    EXPECT_EQ(actual.Points[i].Name, expected.Points[i].Name) << "point " << i;
    EXPECT_EQ(actual.Points[i].Visited, expected.Points[i].Visited) << "point " << i;
  }
  for (std::size_t i = 0; i < expected.Connections.size(); ++i) {
    const TConnection& a = actual.Connections[i];
    const TConnection& e = expected.Connections[i];
    EXPECT_EQ(a.Name, e.Name) << "connection " << i;
    EXPECT_EQ(a.FromPoint, e.FromPoint) << "connection " << i;
    EXPECT_EQ(a.ToPoint, e.ToPoint) << "connection " << i;
    EXPECT_EQ(a.Length, e.Length) << "connection " << i;
    EXPECT_EQ(a.Used, e.Used) << "connection " << i;
  }
}

}  // namespace kantenfuchs
