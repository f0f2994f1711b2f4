/*
 * Writes the solution list row by row into a TAtomicFile, which takes its place at the path when
 * Commit succeeds. For each line the list gives the steps, TWalkLengths measures them against the
 * store, and TWalksCsvWriter writes the row. Everything runs on the calling thread, so
 * TExportProgress lets events through between rows to keep the display and its cancel alive.
 */
#include "document/walk_export.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProgressDialog>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "atomic_file.h"
#include "controls/message_boxes.h"
#include "language.h"
#include "list/solution_list_model.h"
#include "list/solve_progress.h"
#include "search/solve_run.h"
#include "walks_csv.h"

namespace kantenfuchs {
namespace {

/// The display of a long export, polled between rows on the window's thread.
class TExportProgress {
 public:
  static constexpr qint64 ShowAfterMs = 500;
  static constexpr qint64 UpdateEveryMs = 25;

  /// `total` rows, and `totalText` their exact number, which may be beyond 64 bits.
  TExportProgress(QWidget* window, std::size_t total, QString totalText)
      : window_(window), total_(total), totalText_(std::move(totalText)) {
    clock_.start();
  }
  TExportProgress(const TExportProgress&) = delete;
  TExportProgress& operator=(const TExportProgress&) = delete;
  // The QPointer is null when no display was made or when it was already deleted elsewhere, and
  // deleting null does nothing.
  ~TExportProgress() { delete display_.data(); }

  /// Shows how many of the rows are written and lets the user cancel; true once cancelled.
  bool Cancelled(std::size_t written) {
    if (cancelled_) return true;
    const qint64 elapsedMs = clock_.elapsed();
    // A poll at 490 ms shows nothing, one at 510 ms opens the display, one at 530 ms is skipped as
    // only 20 ms have passed, and one at 540 ms updates again.
    if (elapsedMs < ShowAfterMs || elapsedMs - lastUpdateMs_ < UpdateEveryMs) return false;
    lastUpdateMs_ = elapsedMs;
    if (display_.isNull()) Show();
    // In thousandths: 1500 of 6000 rows give 250. The rows written stay below the total during the
    // loop, so the bar does not reach 1000, where QProgressDialog would reset itself.
    display_->setValue(static_cast<int>(written * 1000 / std::max<std::size_t>(total_, 1)));
    display_->setLabelText(
        QCoreApplication::translate("kantenfuchs::WalkExport", "Exportierte Wege: %1 von %2")
            .arg(QString::number(written), totalText_));
    // The display is modal: nothing but its button can be reached while the rows go out.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return cancelled_;
  }

 private:
  void Show() {
    display_ = NewCancellableDisplay(window_, QStringLiteral("ExportProgress"), 1000, &cancelled_);
    display_->show();
  }

  QWidget* window_;
  std::size_t total_;
  QString totalText_;
  QElapsedTimer clock_;
  qint64 lastUpdateMs_ = 0;
  QPointer<QProgressDialog> display_;
  bool cancelled_ = false;
};

}  // namespace

TExportResult ExportWalks(QWidget* window, const TSolutionListModel& lines,
                          const TGraphStore& store, const QString& path, QString& error) {
  TAtomicFile file;
  TFileError fileError;
  if (!file.Open(std::filesystem::path(QFile::encodeName(path).toStdString()), fileError)) {
    error = FileErrorShown(fileError);
    return TExportResult::Failed;
  }
  TWalksCsvWriter writer(file.Stream());
  TWalkLengths lengths(store);
  // The bar runs on the line count; the text prefers the exact count and falls back to the line
  // count.
  TExportProgress progress(
      window, lines.LineCount(),
      QString::fromStdString(lines.ExactCount().value_or(std::to_string(lines.LineCount()))));
  const std::vector<TGraphPoint>& points = lines.LinePoints();
  for (std::size_t line = 0; line < lines.LineCount(); ++line) {
    if (line % ExportPollRows == 0 && progress.Cancelled(line)) {
      file.Discard();
      return TExportResult::Cancelled;
    }
    const TWalkSteps steps = lines.LineConnections(line);
    if (steps.Start < 0) continue;  // a line of free text is no walk
    const std::optional<TMeasuredWalk> walk = lengths.Measure(steps);
    // Start is known not to be negative here, so the cast keeps its value, and the check guards
    // the lookup of its name below.
    if (!walk || static_cast<std::size_t>(steps.Start) >= points.size()) {
      file.Discard();
      error = QCoreApplication::translate(
          "kantenfuchs::WalkExport",
          "Die Wege passen nicht mehr zum Graphen; lösen Sie zuerst noch einmal");
      return TExportResult::Failed;
    }
    if (!writer.WriteRow(lines.LineNumber(line), TWalk{walk->Points, points}.RouteText(),
                         walk->Length, points[static_cast<std::size_t>(steps.Start)].Name)) {
      // Leaves the report to the check after the loop, which a full pass goes through as well.
      break;
    }
  }
  if (!writer.Ok()) {
    file.Discard();
    fileError.FileName = QFile::encodeName(path).toStdString();
    fileError.Line = 0;
    // With no error number from the writer, EIO still gives the message a cause.
    fileError.Say(file_texts::CannotWrite,
                  {std::strerror(writer.Error() != 0 ? writer.Error() : EIO)});
    error = FileErrorShown(fileError);
    return TExportResult::Failed;
  }
  if (!file.Commit(fileError)) {
    error = FileErrorShown(fileError);
    return TExportResult::Failed;
  }
  return TExportResult::Written;
}

}  // namespace kantenfuchs
