// Keeps the window alive during a long solve. After half a second a modal display shows
// the walks found so far, the current start point, the time taken, while the search lists
// walk by walk how far it has come and the time left, and an estimate of how many walks
// there are with the time listing them all would take, with an "Abbrechen" button (Esc
// presses it too) that stops the search.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

#include "graph_store.h"
#include "search/solve_run.h"
#include "estimate/walk_estimate.h"

class QProgressDialog;
class QWidget;

namespace kantenfuchs {

/// A modal progress display of the window's long work with an "Abbrechen" button: pressing
/// it, Esc and closing the display all set `*cancelled`. `maximum` 0 shows a busy bar.
QProgressDialog* NewCancellableDisplay(QWidget* window, const QString& objectName, int maximum,
                                       bool* cancelled);

/// Thrown from the search's heartbeat once the user has cancelled the solve.
class TSolveCancelled : public std::runtime_error {
 public:
  TSolveCancelled() : std::runtime_error("the solve was cancelled") {}
};

/// The progress of one solve, polled from the search on the window's thread.
class TSolveProgress {
 public:
  /// How long a solve runs before the display shows, and how often it is brought up to
  /// date (and the window repainted) after that.
  static constexpr qint64 ShowAfterMs = 500;
  static constexpr qint64 UpdateEveryMs = 25;
  /// Probes of the estimate of the walks, made once when the display first shows: an
  /// uncertainty of a few percent on the complete graph on nine points, in well under a
  /// tenth of a second.
  static constexpr std::uint64_t EstimateProbes = 2000;

  /// `beforeUpdate` runs each time just before the window gets to repaint.
  TSolveProgress(QWidget* window, const TGraphStore& store, std::function<void()> beforeUpdate);
  TSolveProgress(const TSolveProgress&) = delete;
  TSolveProgress& operator=(const TSolveProgress&) = delete;
  ~TSolveProgress();

  /// Shows or updates the display and lets the window repaint and take the press of
  /// "Abbrechen", at most every UpdateEveryMs; throws TSolveCancelled after that press.
  /// `view` is the solve's, which says what search runs, for the estimate of the rest.
  void Poll(const TResultView& view);
  /// Whether a walk table is being built to count the walks: the display then says so
  /// instead of how long listing them would take.
  void SetCounting(bool counting) { counting_ = counting; }
  /// The walks are counted: the display tells `count` (decimal digits) as exact instead of
  /// the estimate.
  void SetExactCount(QString count) { exactCount_ = std::move(count); }

 private:
  void Update(qint64 elapsedMs, const TResultView& view);

  QWidget* window_;
  const TGraphStore& store_;
  std::function<void()> beforeUpdate_;
  QElapsedTimer clock_;
  qint64 lastUpdateMs_ = 0;
  QPointer<QProgressDialog> display_;
  bool cancelled_ = false;
  bool walksEstimated_ = false;
  bool counting_ = false;
  QString exactCount_;  ///< empty until a walk table has counted the walks
  std::optional<TWalkEstimate> walks_;  ///< none where the solve's graph has no estimate
};

}  // namespace kantenfuchs
