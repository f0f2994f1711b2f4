// The reason behind a solve's outcome in the small space of step 4: as much of the text as
// fits, wrapped, the rest elided; the whole text as its tooltip and for screen readers.
#pragma once

#include <QLabel>
#include <QString>

namespace kantenfuchs {

/// A label named "Begründung" that shows a text of one or two sentences in a fixed box.
class TReasonLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TReasonLabel(QWidget* parent = nullptr);

  /// Shows `reason`; an empty text shows nothing.
  void SetReason(const QString& reason);
  const QString& Reason() const { return reason_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  /// The words of the reason that fit the box, with "…" where it was cut.
  QString FittedText() const;

  QString reason_;
};

}  // namespace kantenfuchs
