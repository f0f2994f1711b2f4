// Where the user put the points of the picture: the window keeps them with the graph, for
// undo and in the files, as fractions of the picture's square (0 left or top, 1 right or
// bottom; beyond 0..1 beside the square of a wide or tall picture).
#pragma once

#include <functional>
#include <vector>

#include "graph_file.h"

namespace kantenfuchs {

/// How the window's point positions are read and replaced. Empty positions mean the
/// automatic layout; otherwise there is one per point. Either function may be unset: then
/// there are no positions to read, or none are kept.
struct TPositionsAccess {
  std::function<std::vector<TPointPosition>()> Read;
  std::function<void(const std::vector<TPointPosition>&)> Replace;

  std::vector<TPointPosition> Get() const { return Read ? Read() : std::vector<TPointPosition>{}; }
  void Set(const std::vector<TPointPosition>& positions) const {
    if (Replace) Replace(positions);
  }
};

/// Positions as a file gives them, made fractions of the picture's square: positions that
/// all lie in 0..1, or that the file says are in the square (`inSquare`) and lie within
/// SquareReach of it, are the window's own and kept; any others (another program's
/// pixels) are scaled alike in both directions so that they fill the square 0..1 and
/// centred in it. Positions of which one is not a finite number give none: the automatic
/// layout.
std::vector<TPointPosition> PicturePositions(std::vector<TPointPosition> positions,
                                             bool inSquare = false);

/// How far beyond the square 0..1 positions said to be in it are kept: a picture a hundred
/// times as wide as high is none that a screen shows.
inline constexpr double SquareReach = 100;

}  // namespace kantenfuchs
