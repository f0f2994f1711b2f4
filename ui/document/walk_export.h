// "Export walks…": the solution list as a CSV file, with a display and a cancel for
// lists of millions of lines.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "graph_store.h"
#include "walk_steps.h"

class QWidget;

namespace kantenfuchs {

class TSolutionListModel;

/// A walk measured on a graph: the points it passes and the sum of its connections' lengths.
struct TMeasuredWalk {
  std::vector<std::int32_t> Points;
  std::int64_t Length = 0;  ///< not wrapped
};

/// The lengths of walks on one graph: a walk is its start point and the connections it
/// takes, so parallel connections of different lengths give each walk its own length.
class TWalkLengths {
 public:
  explicit TWalkLengths(const TGraphStore& store);

  /// The points and length of the walk from `steps.Start` over `steps.Connections`;
  /// nothing when a point or connection is not in the graph or a connection does not
  /// leave the point the walk is at.
  std::optional<TMeasuredWalk> Measure(const TWalkSteps& steps) const;

 private:
  std::int32_t pointCount_ = 0;
  std::vector<TConnection> connections_;
};

enum class TExportResult { Written, Cancelled, Failed };

/// How many rows are written between two looks at the display and its cancel.
inline constexpr std::size_t ExportPollRows = 4096;

/// Writes every walk of `lines` to `path` as CSV (number, walk, length, start point), the
/// lengths from `store`'s graph, the one the walks were found in. After half a second a modal
/// display with "Abbrechen" shows how far it is. The file appears whole or not at all: a cancel or
/// a failure leaves whatever was at `path` before. On failure `error` says why.
TExportResult ExportWalks(QWidget* window, const TSolutionListModel& lines,
                          const TGraphStore& store, const QString& path, QString& error);

}  // namespace kantenfuchs
