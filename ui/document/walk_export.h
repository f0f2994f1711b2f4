// "Export walks…": the solution list as a CSV file, with a display and a cancel for
// lists of millions of lines.
#pragma once

#include <QString>
#include <cstddef>

#include "graph_store.h"
#include "walk_lengths.h"

class QWidget;

namespace kantenfuchs {

class TSolutionListModel;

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
