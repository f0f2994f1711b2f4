// "Export walks…": the solution list as a CSV file, with a display and a cancel for
// lists of millions of lines.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "graph_store.h"

class QWidget;

namespace kantenfuchs {

class TSolutionListModel;

/// The lengths of walks on one graph. A walk takes, for each step, the lowest-numbered
/// connection between its two points; a walk through every connection (one point more
/// than there are connections) the lowest-numbered one it has not used yet. This is the
/// rule the drawing traces walks by, so the length is that of the walk the picture shows.
class TWalkLengths {
 public:
  explicit TWalkLengths(const TGraphStore& store);

  /// The sum of the lengths of the connections `walk` takes, not wrapped; nothing when a
  /// step has no connection left between its points.
  std::optional<std::int64_t> Length(std::span<const std::int32_t> walk);

 private:
  std::size_t pointCount_ = 0;
  std::size_t connectionCount_ = 0;
  /// Per pair of points (lower index first, row-major): its connections, lowest first.
  std::vector<std::vector<std::int32_t>> pairConnections_;
  std::vector<std::int32_t> lengths_;
  std::vector<std::uint32_t> uses_;  ///< per pair, taken by the walk so far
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
