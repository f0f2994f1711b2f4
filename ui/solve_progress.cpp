#include "solve_progress.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include "message_boxes.h"

namespace kantenfuchs {

TSolveProgress::TSolveProgress(QWidget* window, const TGraphStore& store,
                               std::function<void()> beforeUpdate)
    : window_(window), store_(store), beforeUpdate_(std::move(beforeUpdate)) {
  clock_.start();
}

TSolveProgress::~TSolveProgress() {
  delete display_.data();
}

void TSolveProgress::Poll() {
  if (cancelled_) throw TSolveCancelled();
  const qint64 elapsedMs = clock_.elapsed();
  if (elapsedMs < ShowAfterMs || elapsedMs - lastUpdateMs_ < UpdateEveryMs) return;
  lastUpdateMs_ = elapsedMs;
  Update(elapsedMs);
  // The display is modal: while the events run, the user can reach nothing but its
  // button, so nothing can change the graph or start another solve.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (cancelled_) throw TSolveCancelled();
}

void TSolveProgress::Update(qint64 elapsedMs) {
  if (display_.isNull()) {
    display_ = new QProgressDialog(window_);
    display_->setObjectName(QStringLiteral("SolveProgress"));
    display_->setWindowTitle(QString::fromUtf8(ProgramTitle));
    display_->setWindowModality(Qt::ApplicationModal);
    display_->setCancelButtonText(QStringLiteral("Abbrechen"));
    display_->setRange(0, 0);  // no end is known: a busy bar
    display_->setAutoClose(false);
    display_->setAutoReset(false);
    display_->setMinimumDuration(0);
    display_->setMinimumWidth(320);
    // "Abbrechen", Esc and closing the display all cancel the solve.
    QObject::connect(display_.data(), &QProgressDialog::canceled, [this] { cancelled_ = true; });
    QObject::connect(display_.data(), &QDialog::rejected, [this] { cancelled_ = true; });
    display_->show();
  }
  if (beforeUpdate_) beforeUpdate_();
  const std::size_t start = store_.Path.empty() ? 0 : static_cast<std::size_t>(store_.Path[0]);
  const QString startName =
      start < store_.Points.size() ? QString::fromStdString(store_.Points[start].Name) : QString();
  display_->setLabelText(QStringLiteral("Gefundene Wege: %1\nStartpunkt: %2\nZeit: %3 s")
                             .arg(store_.SolutionCount)
                             .arg(startName)
                             .arg(static_cast<double>(elapsedMs) / 1000.0, 0, 'f', 1));
}

}  // namespace kantenfuchs
