/*
 * Writes the walks of a solution list to a CSV file, row by row, with the length each has on the
 * graph. ExportWalks opens an atomic file, takes each walk from the list model, has TWalkLengths
 * measure it and hands both to the CSV writer. Every ExportPollRows lines it asks TExportProgress,
 * which may run the event loop and so learn of a cancel. The file is committed only after the last
 * row went out well; the ways out after opening discard it or report the failed commit.
 */
#include "walk_export.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProgressDialog>
#include <algorithm>
#include <filesystem>

#include "atomic_file.h"
#include "message_boxes.h"
#include "solution_list_model.h"
#include "solve_progress.h"
#include "solve_run.h"
#include "walks_csv.h"

namespace kantenfuchs {
namespace {

/// The display of a long export, polled between rows on the window's thread.
class TExportProgress {
 public:
  static constexpr qint64 ShowAfterMs = 500;
  static constexpr qint64 UpdateEveryMs = 25;

  TExportProgress(QWidget* window, std::size_t total) : window_(window), total_(total) {
    clock_.start();
  }
  // The display is given the address of cancelled_, so this object has to stay where it is while
  // the display lives.
  TExportProgress(const TExportProgress&) = delete;
  TExportProgress& operator=(const TExportProgress&) = delete;
  // If Qt has already deleted the display, the QPointer is null and the delete does nothing.
  ~TExportProgress() { delete display_.data(); }

  /// Shows how many of the rows are written and lets the user cancel; true once cancelled.
  bool Cancelled(std::size_t written) {
    if (cancelled_) return true;
    const qint64 elapsedMs = clock_.elapsed();
    // lastUpdateMs_ starts at 0, so only ShowAfterMs holds back the first update. After one at 510
    // ms, a call at 520 ms returns at once, since 10 is below 25.
    if (elapsedMs < ShowAfterMs || elapsedMs - lastUpdateMs_ < UpdateEveryMs) return false;
    lastUpdateMs_ = elapsedMs;
    if (display_.isNull()) Show();
    // In thousandths, to match the display's range of 1000 and to fit an int for long lists: 4096
    // of 8192 rows gives 500.
    display_->setValue(static_cast<int>(written * 1000 / std::max<std::size_t>(total_, 1)));
    display_->setLabelText(QStringLiteral("Exportierte Wege: %1 von %2").arg(written).arg(total_));
    // The display is modal: nothing but its button can be reached while the rows go out.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Read again because processEvents may just have run the cancel.
    return cancelled_;
  }

 private:
  void Show() {
    display_ = NewCancellableDisplay(window_, QStringLiteral("ExportProgress"), 1000, &cancelled_);
    display_->show();
  }

  QWidget* window_;
  std::size_t total_;
  QElapsedTimer clock_;
  qint64 lastUpdateMs_ = 0;
  QPointer<QProgressDialog> display_;
  bool cancelled_ = false;
};

QString ErrorText(const TFileError& error) {
  return QString::fromStdString(error.Text());
}

}  // namespace

TWalkLengths::TWalkLengths(const TGraphStore& store)
    : pointCount_(store.Points.size()),
      connectionCount_(store.Connections.size()),
      pairConnections_(pointCount_ * pointCount_),
      uses_(pointCount_ * pointCount_, 0) {
  for (std::size_t i = 0; i < store.Connections.size(); ++i) {
    const TConnection& c = store.Connections[i];
    // Goes in before the check below, also for connections that are skipped, so that lengths_ can
    // be indexed by connection number.
    lengths_.push_back(c.Length);
    const auto n = static_cast<std::int32_t>(pointCount_);
    if (c.FromPoint < 0 || c.ToPoint < 0 || c.FromPoint >= n || c.ToPoint >= n) continue;
    const auto low = static_cast<std::size_t>(std::min(c.FromPoint, c.ToPoint));
    const auto high = static_cast<std::size_t>(std::max(c.FromPoint, c.ToPoint));
    // With 4 points, a connection from 3 to 1 lands at 1 * 4 + 3 = 7, as one from 1 to 3 does.
    // Going through the connections in order keeps each list ascending.
    pairConnections_[low * pointCount_ + high].push_back(static_cast<std::int32_t>(i));
  }
}

std::optional<std::int64_t> TWalkLengths::Length(std::span<const std::int32_t> walk) {
  // Every point is checked first, since the loop below uses them as indices into the table. An
  // empty walk or a single point has length 0.
  for (const std::int32_t point : walk) {
    if (point < 0 || static_cast<std::size_t>(point) >= pointCount_) return std::nullopt;
  }
  const bool everyConnection = walk.size() == connectionCount_ + 1;
  std::fill(uses_.begin(), uses_.end(), 0u);
  std::int64_t length = 0;
  for (std::size_t step = 1; step < walk.size(); ++step) {
    const auto low = static_cast<std::size_t>(std::min(walk[step - 1], walk[step]));
    const auto high = static_cast<std::size_t>(std::max(walk[step - 1], walk[step]));
    const std::size_t pair = low * pointCount_ + high;
    const std::vector<std::int32_t>& between = pairConnections_[pair];
    // With connections 2 and 5 between the same points, a walk through every connection takes 2,
    // then 5, and a third pass finds nothing. In other walks each pass takes 2.
    const std::size_t taken = everyConnection ? uses_[pair]++ : 0;
    if (taken >= between.size()) return std::nullopt;
    length += lengths_[static_cast<std::size_t>(between[taken])];
  }
  return length;
}

TExportResult ExportWalks(QWidget* window, const TSolutionListModel& lines,
                          const TGraphStore& store, const QString& path, QString& error) {
  TAtomicFile file;
  TFileError fileError;
  if (!file.Open(std::filesystem::path(QFile::encodeName(path).toStdString()), fileError)) {
    error = ErrorText(fileError);
    return TExportResult::Failed;
  }
  TWalksCsvWriter writer(file.Stream());
  TWalkLengths lengths(store);
  TExportProgress progress(window, lines.LineCount());
  const std::vector<TGraphPoint>& points = lines.LinePoints();
  for (std::size_t line = 0; line < lines.LineCount(); ++line) {
    if (line % ExportPollRows == 0 && progress.Cancelled(line)) {
      file.Discard();
      return TExportResult::Cancelled;
    }
    const std::vector<std::int32_t> walk = lines.LineWalk(line);
    if (walk.empty()) continue;  // a line of free text is no walk
    const std::optional<std::int64_t> length = lengths.Length(walk);
    // Length has checked the point against the store; the names come from the list's own points,
    // which may be fewer.
    if (!length || static_cast<std::size_t>(walk.front()) >= points.size()) {
      file.Discard();
      error = QStringLiteral("The walks do not fit the graph any more; solve again first");
      return TExportResult::Failed;
    }
    if (!writer.WriteRow(lines.LineNumber(line), TWalk{walk, points}.RouteText(), *length,
                         points[static_cast<std::size_t>(walk.front())].Name)) {
      break;
    }
  }
  // Reached after the last row as well as after a failed one, so this check decides for both.
  if (!writer.Ok()) {
    file.Discard();
    fileError.FileName = QFile::encodeName(path).toStdString();
    fileError.Message = "cannot write file";
    error = ErrorText(fileError);
    return TExportResult::Failed;
  }
  if (!file.Commit(fileError)) {
    error = ErrorText(fileError);
    return TExportResult::Failed;
  }
  return TExportResult::Written;
}

}  // namespace kantenfuchs
