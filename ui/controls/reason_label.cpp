#include "controls/reason_label.h"

#include <QFontMetrics>
#include <QStringList>

namespace kantenfuchs {

TReasonLabel::TReasonLabel(QWidget* parent) : QLabel(parent) {
  setAccessibleName(tr("Begründung"));
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setTextFormat(Qt::PlainText);
}

void TReasonLabel::SetReason(const QString& reason) {
  reason_ = reason;
  setToolTip(reason);
  setAccessibleDescription(reason);
  setText(FittedText());
}

void TReasonLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  setText(FittedText());
}

QString TReasonLabel::FittedText() const {
  const QFontMetrics metrics(font());
  const QRect box = contentsRect();
  const auto fits = [&](const QString& text) {
    return metrics.boundingRect(QRect(0, 0, box.width(), 100000), Qt::TextWordWrap, text)
               .height() <= box.height();
  };
  if (reason_.isEmpty() || fits(reason_)) return reason_;
  // Whole words from the front, as many as fit with the ellipsis after them.
  QStringList words = reason_.split(u' ');
  while (words.size() > 1) {
    words.removeLast();
    const QString text = words.join(u' ') + QStringLiteral(" …");
    if (fits(text)) return text;
  }
  return metrics.elidedText(reason_, Qt::ElideRight, box.width());
}

}  // namespace kantenfuchs
