/*
 * Cuts a text to the words that fit a box whose top part may be narrower, and paints it with the
 * same line layout that measured it. SetReason, SetShape and resizeEvent each store the result of
 * FittedText, which drops words until LayOut reports a fit. paintEvent then lays out that stored,
 * already cut text. The uncut text goes to the tooltip and the accessible description.
 */
#include "controls/reason_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>

namespace kantenfuchs {

TReasonLabel::TReasonLabel(QWidget* parent) : QLabel(parent) {
  setAccessibleName(tr("Begründung"));
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setTextFormat(Qt::PlainText);
}

void TReasonLabel::SetReason(const QString& reason) {
  reason_ = reason;
  const QString shown = ShownReason();
  setToolTip(shown);
  setAccessibleDescription(shown);
  setText(FittedText());
}

void TReasonLabel::SetStale(bool stale) {
  if (stale == stale_) return;
  stale_ = stale;
  // Runs the whole refresh, since the mark changes the tooltip and description as well as where
  // the text is cut.
  SetReason(reason_);
}

QString TReasonLabel::ShownReason() const {
  if (!stale_) return reason_;
  if (reason_.isEmpty()) return tr("Die Ergebnisse gelten für den Graphen vor der Änderung.");
  return tr("Vor der Änderung des Graphen:") + QLatin1Char(' ') + reason_;
}

void TReasonLabel::SetShape(int besideWidth, int besideHeight) {
  besideWidth_ = besideWidth;
  besideHeight_ = besideHeight;
  setMask(TextRegion());
  setText(FittedText());
}

QRegion TReasonLabel::TextRegion() const {
  if (besideWidth_ <= 0 || besideHeight_ <= 0) return QRegion(rect());
  // A 300 by 100 label with 180 by 40 beside the controls gives a 180 by 40 strip and a 300 by 60
  // block below it.
  return QRegion(0, 0, besideWidth_, besideHeight_) +
         QRegion(0, besideHeight_, width(), std::max(0, height() - besideHeight_));
}

void TReasonLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  setMask(TextRegion());
  setText(FittedText());
}

void TReasonLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  QTextLayout layout;
  LayOut(layout, text());
  layout.draw(&painter, contentsRect().topLeft());
}

bool TReasonLabel::LayOut(QTextLayout& layout, const QString& text) const {
  const QRect box = contentsRect();
  layout.setText(text);
  layout.setFont(font());
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  const qreal lineHeight = QFontMetricsF(font()).lineSpacing();
  // Line positions count from the top of the contents rectangle but besideHeight_ from the top of
  // the label, so the margin comes off.
  const qreal besideHeight = besideHeight_ - box.top();
  qreal y = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // A line beside the controls is as wide as the space left of them; the next line that
    // does not fit there goes below them, as wide as the box.
    const bool beside = besideWidth_ > 0 && y + lineHeight <= besideHeight;
    if (besideWidth_ > 0 && !beside) y = std::max(y, besideHeight);
    line.setLineWidth(beside ? besideWidth_ - box.left() : box.width());
    line.setPosition(QPointF(0, y));
    y += line.height();
  }
  layout.endLayout();
  return y <= box.height();
}

QString TReasonLabel::FittedText() const {
  const auto fits = [this](const QString& text) {
    QTextLayout layout;
    return LayOut(layout, text);
  };
  const QString reason = ShownReason();
  if (reason.isEmpty() || fits(reason)) return reason;
  // Whole words from the front, as many as fit with the ellipsis after them.
  QStringList words = reason.split(u' ');
  while (words.size() > 1) {
    words.removeLast();
    const QString text = words.join(u' ') + QStringLiteral(" …");
    if (fits(text)) return text;
  }
  // Reached when not even the first word fits with its ellipsis; this cuts between characters, to
  // one line of the contents width.
  return QFontMetrics(font()).elidedText(reason, Qt::ElideRight, contentsRect().width());
}

}  // namespace kantenfuchs
