// Where the points of a drawing are, for the tests of placing them.
#pragma once

#include <QPointF>
#include <cmath>
#include <cstddef>
#include <vector>

#include "drawing/graph_drawing.h"

namespace kantenfuchs::testing {

inline qreal Distance(QPointF a, QPointF b) {
  return std::hypot(a.x() - b.x(), a.y() - b.y());
}

/// Where the first `count` points of `drawing` sit in the widget.
inline std::vector<QPointF> Places(const TGraphDrawing* drawing, std::size_t count) {
  std::vector<QPointF> places;
  for (std::size_t i = 0; i < count; ++i) places.push_back(drawing->PointPlace(i));
  return places;
}

}  // namespace kantenfuchs::testing
