// Painting the graph drawing: lines, the traced strokes with their arrows and numbers,
// lengths, points with their names and the tags of the route search.
#include <QPainter>
#include <QToolButton>
#include <algorithm>

#include "drawing/graph_drawing.h"
#include "drawing/graph_drawing_sizes.h"

namespace kantenfuchs {
namespace {

/// The point `part` (0 to 1) along `stroke` in the direction it is walked.
template <typename TStroke>
QPointF Along(const TStroke& stroke, qreal part) {
  return stroke.Path->pointAtPercent(stroke.Forward ? part : 1 - part);
}

}  // namespace

QRectF TGraphDrawing::Inside(QRectF box) const {
  const QRectF area = PictureArea();
  box.translate(
      std::max<qreal>(0, area.left() - box.left()) - std::max<qreal>(0, box.right() - area.right()),
      std::max<qreal>(0, area.top() - box.top()) -
          std::max<qreal>(0, box.bottom() - area.bottom()));
  return box;
}

QFont TGraphDrawing::NumberFont() const {
  QFont bold = NameFont();
  bold.setBold(true);
  return bold;
}

std::vector<TGraphDrawing::TStroke> TGraphDrawing::ShownStrokesPaths() const {
  std::vector<TStroke> strokes;
  for (int k = 0; k < shownStrokes_; ++k) {
    const TLine& line = lines_[static_cast<std::size_t>(traced_[static_cast<std::size_t>(k)])];
    const bool forward = tracedPoints_[static_cast<std::size_t>(k)] == std::min(line.From, line.To);
    strokes.push_back({&line.Path, forward});
  }
  return strokes;
}

QRectF TGraphDrawing::NumberBox(const std::vector<TStroke>& strokes, std::size_t k) const {
  // A little after the stroke's start, so that the numbers of crossing lines do not meet.
  const QFontMetricsF metrics(NumberFont());
  const QString number = QString::number(k + 1);
  const QSizeF size(std::max(metrics.horizontalAdvance(number) + Scaled(6), metrics.height()),
                    metrics.height());
  return Inside(
      QRectF(Along(strokes[k], 0.4) - QPointF(size.width() / 2, size.height() / 2), size));
}

QString TGraphDrawing::RouteTag(std::size_t point) const {
  const auto index = static_cast<std::int32_t>(point);
  if (index == routeFrom_ && index == routeTo_) return QStringLiteral("a=b");
  if (index == routeFrom_) return QStringLiteral("a");
  if (index == routeTo_) return QStringLiteral("b");
  return {};
}

QRectF TGraphDrawing::RouteTagBox(std::size_t point) const {
  // Below and right of the point, clear of the names beside it.
  const QFontMetricsF metrics(NumberFont());
  const QSizeF size(metrics.horizontalAdvance(RouteTag(point)) + Scaled(6), metrics.height());
  const qreal offset = Scaled(PointRadius - 1);
  return Inside(QRectF(places_[point] + QPointF(offset, offset), size));
}

QRectF TGraphDrawing::OpenRow() const {
  if (play_ != nullptr) {
    const qreal left = contentsRect().x() + Padding + 1;
    return QRectF(left, play_->y(), picture_->x() - left - Padding, play_->height());
  }
  const QRectF area = PictureArea();
  return QRectF(area.left(), area.bottom() + Scaled(Padding), area.width(), Scaled(PlaySize));
}

QRectF TGraphDrawing::DrawnBounds() const {
  QRectF bounds;
  const qreal beside = Scaled(ArrowLength / 2 + 1);  // arrows and wide strokes
  for (const TLine& line : lines_) {
    if (!line.Drawn) continue;
    bounds |= line.Path.boundingRect().adjusted(-beside, -beside, beside, beside);
    if (lengthsShown_) bounds |= line.LengthBox;
  }
  const qreal ring = Scaled(StartRingRadius);
  for (std::size_t i = 0; i < places_.size(); ++i) {
    bounds |= QRectF(places_[i] - QPointF(ring, ring), QSizeF(2 * ring, 2 * ring));
    if (!shownNames_[i].isEmpty()) bounds |= nameBoxes_[i];
    if (!RouteTag(i).isEmpty()) bounds |= RouteTagBox(i);
  }
  const std::vector<TStroke> strokes = ShownStrokesPaths();
  for (std::size_t k = 0; k < strokes.size(); ++k) bounds |= NumberBox(strokes, k);
  if (openConnections_ > 0) {
    const QFontMetricsF metrics(NameFont());
    const QRectF row = OpenRow();
    const QString text = QStringLiteral("%1 offen").arg(openConnections_);
    bounds |= metrics.boundingRect(row, Qt::AlignLeft | Qt::AlignVCenter, text);
  }
  return bounds;
}

void TGraphDrawing::PaintStrokes(QPainter& painter, const std::vector<TStroke>& strokes) const {
  // The stroke stepped to last is marked in the picture: the one that is being explained.
  const bool markCurrent = role_ == TRole::Picture && !strokes.empty();
  const auto colour = [&](std::size_t k) {
    return markCurrent && k + 1 == strokes.size() ? CurrentColour : TraceColour;
  };
  for (std::size_t k = 0; k < strokes.size(); ++k) {
    const bool current = markCurrent && k + 1 == strokes.size();
    painter.setPen(QPen(colour(k), Scaled(current ? CurrentWidth : TraceWidth), Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(*strokes[k].Path);
  }
  // An arrow two thirds along each stroke.
  painter.setPen(Qt::NoPen);
  const qreal arrow = Scaled(ArrowLength);
  for (std::size_t k = 0; k < strokes.size(); ++k) {
    const QPointF tip = Along(strokes[k], 0.7);
    const QPointF direction = Normalised(tip - Along(strokes[k], 0.66));
    const QPointF across(-direction.y(), direction.x());
    const QPointF back = tip - direction * arrow;
    painter.setBrush(colour(k));
    painter.drawPolygon(QPolygonF{tip, back + across * (arrow / 2), back - across * (arrow / 2)});
  }
  painter.setFont(NumberFont());
  for (std::size_t k = 0; k < strokes.size(); ++k) {
    const QRectF box = NumberBox(strokes, k);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour(k));
    painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, QString::number(k + 1));
  }
}

void TGraphDrawing::PaintLengths(QPainter& painter) const {
  painter.setFont(NameFont());
  QColor back = palette().color(QPalette::Base);
  back.setAlpha(220);
  for (const TLine& line : lines_) {
    if (!line.Drawn || line.LengthBox.isEmpty()) continue;
    painter.setPen(Qt::NoPen);
    painter.setBrush(back);
    painter.drawRoundedRect(line.LengthBox, Scaled(3), Scaled(3));
    painter.setPen(LengthColour);
    painter.drawText(line.LengthBox, Qt::AlignCenter, QString::number(line.Length));
  }
}

void TGraphDrawing::PaintPoints(QPainter& painter) const {
  const QColor text = palette().color(QPalette::Text);
  // The point the stroke stepped to last ends at.
  const std::int32_t current = role_ == TRole::Picture && shownStrokes_ > 0
                                   ? tracedPoints_[static_cast<std::size_t>(shownStrokes_)]
                                   : -1;
  painter.setFont(NameFont());
  for (std::size_t i = 0; i < places_.size(); ++i) {
    const auto point = static_cast<std::int32_t>(i);
    const bool start = point == TracedStart();
    if (start) {
      painter.setPen(QPen(StartColour, Scaled(2)));
      painter.setBrush(Qt::NoBrush);
      painter.drawEllipse(places_[i], Scaled(StartRingRadius - 1), Scaled(StartRingRadius - 1));
    }
    painter.setPen(QPen(text, Scaled(1.2)));
    painter.setBrush(point == current ? CurrentColour
                     : start          ? StartColour
                                      : palette().color(QPalette::Base));
    painter.drawEllipse(places_[i], Scaled(PointRadius), Scaled(PointRadius));
    painter.setPen(text);
    painter.drawText(nameBoxes_[i], Qt::AlignCenter, shownNames_[i]);
  }

  painter.setFont(NumberFont());
  for (std::size_t i = 0; i < places_.size(); ++i) {
    const QString tag = RouteTag(i);
    if (tag.isEmpty()) continue;
    const QRectF box = RouteTagBox(i);
    painter.setPen(Qt::NoPen);
    painter.setBrush(RouteEndColour);
    painter.drawRoundedRect(box, Scaled(3), Scaled(3));
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, tag);
  }
}

void TGraphDrawing::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);

  if (points_.empty()) {
    painter.setFont(NameFont());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(PictureArea(), Qt::AlignCenter, QStringLiteral("Noch kein Graph"));
    return;
  }

  painter.setPen(QPen(LineColour, Scaled(LineWidth)));
  painter.setBrush(Qt::NoBrush);
  for (const TLine& line : lines_) {
    if (line.Drawn) painter.drawPath(line.Path);
  }
  PaintStrokes(painter, ShownStrokesPaths());
  if (lengthsShown_) PaintLengths(painter);
  PaintPoints(painter);

  if (openConnections_ > 0) {
    painter.setFont(NameFont());
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(OpenRow(), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("%1 offen").arg(openConnections_));
  }
}

}  // namespace kantenfuchs
