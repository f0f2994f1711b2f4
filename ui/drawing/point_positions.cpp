/*
 * Checks positions in turn for numbers that are not finite, for an empty list and for lying within
 * reach, and only what passes none of these is scaled, about the middle of its bounding box.
 */
#include "drawing/point_positions.h"

#include <algorithm>
#include <cmath>

namespace kantenfuchs {

std::vector<TPointPosition> PicturePositions(std::vector<TPointPosition> positions, bool inSquare) {
  // A position that is no number cannot be drawn: the automatic layout is used instead.
  if (std::any_of(positions.begin(), positions.end(), [](const TPointPosition& p) {
        return !std::isfinite(p.X) || !std::isfinite(p.Y);
      })) {
    return {};
  }
  if (positions.empty()) return positions;
  const double reach = inSquare ? SquareReach : 0;
  const auto inUnit = [reach](double value) { return value >= -reach && value <= 1 + reach; };
  if (std::all_of(positions.begin(), positions.end(),
                  [&](const TPointPosition& p) { return inUnit(p.X) && inUnit(p.Y); })) {
    return positions;
  }
  const auto [left, right] = std::minmax_element(positions.begin(), positions.end(),
                                                 [](auto& a, auto& b) { return a.X < b.X; });
  const auto [top, bottom] = std::minmax_element(positions.begin(), positions.end(),
                                                 [](auto& a, auto& b) { return a.Y < b.Y; });
  // Copied as numbers, because the loop below overwrites the elements that the iterators point to.
  const double minX = left->X;
  const double minY = top->Y;
  const double width = right->X - minX;
  const double height = bottom->Y - minY;
  const double extent = std::max(width, height);
  // Points all in one place have no extent; scale 0 avoids the division and puts them at (0.5,
  // 0.5).
  const double scale = extent > 0 ? 1 / extent : 0;
  for (TPointPosition& p : positions) {
    // With x from 100 to 300 and y from 50 to 150 the scale is 1/200: x fills 0 to 1, y runs from
    // 0.25 to 0.75.
    p.X = 0.5 + (p.X - minX - width / 2) * scale;
    p.Y = 0.5 + (p.Y - minY - height / 2) * scale;
  }
  return positions;
}

}  // namespace kantenfuchs
