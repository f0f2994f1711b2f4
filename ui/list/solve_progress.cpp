#include "list/solve_progress.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include "controls/message_boxes.h"
#include "list/solve_estimate.h"
#include "list/walk_count_estimate.h"

namespace kantenfuchs {

QProgressDialog* NewCancellableDisplay(QWidget* window, const QString& objectName, int maximum,
                                       bool* cancelled) {
  auto* display = new QProgressDialog(window);
  display->setObjectName(objectName);
  display->setWindowTitle(QString::fromUtf8(ProgramTitle));
  display->setWindowModality(Qt::ApplicationModal);
  display->setCancelButtonText(
      QCoreApplication::translate("kantenfuchs::SolveProgress", "Abbrechen"));
  display->setRange(0, maximum);
  display->setAutoClose(false);
  display->setAutoReset(false);
  display->setMinimumDuration(0);
  display->setMinimumWidth(320);
  QObject::connect(display, &QProgressDialog::canceled, [cancelled] { *cancelled = true; });
  QObject::connect(display, &QDialog::rejected, [cancelled] { *cancelled = true; });
  return display;
}

TSolveProgress::TSolveProgress(QWidget* window, const TGraphStore& store,
                               std::function<void()> beforeUpdate)
    : window_(window), store_(store), beforeUpdate_(std::move(beforeUpdate)) {
  clock_.start();
}

TSolveProgress::~TSolveProgress() {
  delete display_.data();
}

void TSolveProgress::Poll(const TResultView& view) {
  if (cancelled_) throw TSolveCancelled();
  const qint64 elapsedMs = clock_.elapsed();
  if (elapsedMs < ShowAfterMs || elapsedMs - lastUpdateMs_ < UpdateEveryMs) return;
  lastUpdateMs_ = elapsedMs;
  Update(elapsedMs, view);
  // The display is modal: while the events run, the user can reach nothing but its
  // button, so nothing can change the graph or start another solve.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (cancelled_) throw TSolveCancelled();
}

void TSolveProgress::Update(qint64 elapsedMs, const TResultView& view) {
  if (display_.isNull()) {
    display_ = NewCancellableDisplay(window_, QStringLiteral("SolveProgress"), 0, &cancelled_);
    display_->show();
  }
  if (beforeUpdate_) beforeUpdate_();
  const std::size_t start = store_.Path.empty() ? 0 : static_cast<std::size_t>(store_.Path[0]);
  const QString startName =
      start < store_.Points.size() ? QString::fromStdString(store_.Points[start].Name) : QString();
  QString text = QCoreApplication::translate("kantenfuchs::SolveProgress",
                                             "Gefundene Wege: %1\nStartpunkt: %2\nZeit: %3 s")
                     .arg(QString::number(store_.SolutionCount), startName,
                          QString::number(static_cast<double>(elapsedMs) / 1000.0, 'f', 1));
  TSolveMethod method = TSolveMethod::AllEdges;
  for (const TSolveMethod m :
       {TSolveMethod::AllEdges, TSolveMethod::AllPoints, TSolveMethod::ShortestRoute}) {
    if (view.MethodSelected(m)) method = m;
  }
  const std::optional<double> share = SearchShareDone(store_, method, view.RouteEnds());
  const QString estimate = share ? EstimateText(*share, elapsedMs) : QString();
  if (!estimate.isEmpty()) {
    text +=
        QLatin1Char('\n') +
        QCoreApplication::translate("kantenfuchs::SolveProgress", "Fortschritt: %1").arg(estimate);
  }
  if (!walksEstimated_) {
    walksEstimated_ = true;
    // The probes read only the graph, not the marks of the search under way. The seed is
    // fixed so that the same solve shows the same figures. No heartbeat: on the window's
    // largest graphs the probes take some 20 ms, and Cancel is taken right after them.
    walks_ = EstimateWalks(store_, method, view.RouteEnds(), EstimateProbes, DefaultEstimateSeed);
  }
  QString walks;
  if (!exactCount_.isEmpty()) {
    walks = ExactWalkCountText(exactCount_);
  } else if (walks_) {
    walks = WalkCountText(*walks_, store_.SolutionCount, elapsedMs, counting_);
  }
  if (!walks.isEmpty()) text += QLatin1Char('\n') + walks;
  display_->setLabelText(text);
}

}  // namespace kantenfuchs
