// Where the drawing writes its labels: names, the tags of the route search, lengths and
// the numbers of the strokes, placed so that none covers another, a point's mark or the
// stroke stepped to last.
#include <QPainterPathStroker>
#include <array>
#include <cmath>
#include <limits>

#include "drawing/graph_drawing.h"
#include "drawing/graph_drawing_sizes.h"
#include "drawing/label_placement.h"

namespace kantenfuchs {
namespace {

/// Where along a stroke its number may go, the preferred first: a little before the
/// middle, clear of the arrow two thirds along.
constexpr std::array<qreal, 9> NumberPlaces{0.4, 0.5, 0.3, 0.2, 0.55, 0.15, 0.85, 0.1, 0.9};
/// Where along its line a length may go, from the lower-numbered end: a quarter of the way,
/// clear of the crossing of lines through the same middle and of the step numbers.
constexpr std::array<qreal, 9> LengthPlaces{
    LengthAlong, 1 - LengthAlong, 0.35, 0.65, 0.15, 0.85, 0.45, 0.55, 0.08};

/// The point `part` (0 to 1) along `path` walked forward or backward.
QPointF Along(const QPainterPath& path, bool forward, qreal part) {
  return path.pointAtPercent(forward ? part : 1 - part);
}

}  // namespace

QString TGraphDrawing::RouteTag(std::size_t point) const {
  const auto index = static_cast<std::int32_t>(point);
  if (index == routeFrom_ && index == routeTo_) return QStringLiteral("a=b");
  if (index == routeFrom_) return QStringLiteral("a");
  if (index == routeTo_) return QStringLiteral("b");
  return {};
}

QSizeF TGraphDrawing::NumberSize(std::size_t k) const {
  const QFontMetricsF metrics(NumberFont());
  const QString number = QString::number(k + 1);
  return {std::max(metrics.horizontalAdvance(number) + Scaled(6), metrics.height()),
          metrics.height()};
}

QPainterPath TGraphDrawing::PointMark(std::size_t point) const {
  // The diamond's corners and the half of its pen beyond them.
  const qreal ring =
      Scaled(OddMark(point).isEmpty() ? StartRingRadius : OddMarkRadius + OddMarkPen / 2);
  QPainterPath mark;
  mark.addEllipse(places_.at(point), ring, ring);
  return mark;
}

QPolygonF TGraphDrawing::OddMark(std::size_t point) const {
  if (!degreesShown_ || Degree(point) % 2 == 0) return {};
  const qreal r = Scaled(OddMarkRadius);
  const QPointF at = places_.at(point);
  return QPolygonF{at + QPointF(0, -r), at + QPointF(r, 0), at + QPointF(0, r),
                   at + QPointF(-r, 0)};
}

QPainterPath TGraphDrawing::SelectionRing(std::size_t point) const {
  const qreal outer = Scaled(SelectionRingRadius + SelectionRingWidth / 2);
  QPainterPath ring;
  ring.addEllipse(places_.at(point), outer, outer);
  return ring;
}

void TGraphDrawing::KeepRoomForSelection(bool kept) {
  if (selectionRoom_ == kept) return;
  selectionRoom_ = kept;
  update();  // the labels are placed anew when painted
}

QPolygonF TGraphDrawing::ArrowHead(std::size_t k) const {
  const std::vector<TStroke> strokes = ShownStrokesPaths();
  if (k >= strokes.size()) return {};
  const TStroke& stroke = strokes[k];
  // The current stroke's arrow is drawn larger: it shows which way the walk goes now.
  const bool current = MarksCurrentStroke() && k + 1 == strokes.size();
  const qreal arrow = Scaled(current ? CurrentArrowLength : ArrowLength);
  const QPointF tip = Along(*stroke.Path, stroke.Forward, 0.7);
  const QPointF direction = Normalised(tip - Along(*stroke.Path, stroke.Forward, 0.66));
  const QPointF across(-direction.y(), direction.x());
  const QPointF back = tip - direction * arrow;
  return QPolygonF{tip, back + across * (arrow / 2), back - across * (arrow / 2)};
}

QPainterPath TGraphDrawing::CurrentStrokeArea() const {
  if (!MarksCurrentStroke()) return {};
  const std::vector<TStroke> strokes = ShownStrokesPaths();
  QPainterPathStroker stroker;
  stroker.setWidth(Scaled(CurrentWidth) + 2 * Scaled(LabelGap));
  stroker.setCapStyle(Qt::RoundCap);
  QPainterPath area = stroker.createStroke(*strokes.back().Path);
  QPainterPath arrow;
  arrow.addPolygon(ArrowHead(strokes.size() - 1));
  arrow.closeSubpath();
  return area.united(arrow).simplified();
}

const TGraphDrawing::TLabelBoxes& TGraphDrawing::Labels() const {
  const TLabelKey key{arrangement_, trace_, shownStrokes_, routeFrom_, routeTo_, selectionRoom_};
  if (!(key == labelKey_)) {
    labels_ = PlaceLabels();
    labelKey_ = key;
  }
  return labels_;
}

TGraphDrawing::TLabelBoxes TGraphDrawing::PlaceLabels() const {
  TLabelBoxes boxes;
  const std::size_t count = places_.size();
  boxes.Names.assign(count, {});
  boxes.Tags.assign(count, {});
  boxes.Lengths.assign(lines_.size(), {});
  const std::vector<TStroke> strokes = ShownStrokesPaths();
  boxes.Numbers.assign(strokes.size(), {});
  if (count == 0) return boxes;

  TLabelPlacement placement(PictureArea());
  for (std::size_t i = 0; i < count; ++i) {
    placement.Keep(selectionRoom_ ? SelectionRing(i) : PointMark(i));
  }
  // The arrows show the way: no label covers one.
  for (std::size_t k = 0; k < strokes.size(); ++k) {
    QPainterPath arrow;
    arrow.addPolygon(ArrowHead(k));
    arrow.closeSubpath();
    placement.Keep(arrow);
  }
  // Names and lengths keep off the lines where they can.
  QPainterPathStroker lineStroker;
  lineStroker.setWidth(Scaled(TraceWidth) + Scaled(LabelGap));
  for (const TLine& line : lines_) {
    if (line.Drawn) placement.Prefer(lineStroker.createStroke(line.Path));
  }
  const qreal ring = Scaled(StartRingRadius);
  const qreal gap = Scaled(LabelGap);
  // Beside a line far enough to clear it also where it is the stroke being explained.
  const qreal besideLine = Scaled(CurrentWidth / 2 + 2 * LabelGap);
  const auto placeNumber = [&](std::size_t k) {
    const QSizeF size = NumberSize(k);
    std::array<qreal, NumberPlaces.size()> along = NumberPlaces;
    if (!strokes[k].Forward) {
      for (qreal& part : along) part = 1 - part;
    }
    boxes.Numbers[k] = placement.Place(
        size, PlacesAlong(*strokes[k].Path, size, along, QPointF(0, -1), besideLine, true));
  };

  // The stroke being explained first: its number sits on it, and nothing else may.
  if (MarksCurrentStroke()) {
    placeNumber(strokes.size() - 1);
    placement.Keep(CurrentStrokeArea());
  }
  const QFontMetricsF nameMetrics(NameFont());
  for (std::size_t i = 0; i < count; ++i) {
    const QSizeF size(nameMetrics.horizontalAdvance(shownNames_[i]), nameMetrics.height());
    boxes.Names[i] = placement.Place(
        size, PlacesAround(places_[i], size, nameSides_[i], ring, Scaled(NameGap)), true);
  }
  const QFontMetricsF tagMetrics(NumberFont());
  for (std::size_t i = 0; i < count; ++i) {
    const QString tag = RouteTag(i);
    if (tag.isEmpty()) continue;
    const QSizeF size(tagMetrics.horizontalAdvance(tag) + Scaled(6), tagMetrics.height());
    // Below and right of the point where it can, away from the name beside it.
    boxes.Tags[i] =
        placement.Place(size, PlacesAround(places_[i], size, QPointF(1, 1), ring, gap), true);
  }
  // A length reads as its own line's where it is nearer that line than any other.
  std::vector<std::vector<QPointF>> traces(lines_.size());
  for (std::size_t i = 0; lengthsShown_ && i < lines_.size(); ++i) {
    if (!lines_[i].Drawn) continue;
    for (int k = 0; k <= 48; ++k) traces[i].push_back(lines_[i].Path.pointAtPercent(k / 48.0));
  }
  const auto distanceTo = [&traces](std::size_t line, QPointF at) {
    qreal nearest = std::numeric_limits<qreal>::infinity();
    for (const QPointF& on : traces[line]) {
      nearest = std::min(nearest, std::hypot(on.x() - at.x(), on.y() - at.y()));
    }
    return nearest;
  };
  for (std::size_t i = 0; lengthsShown_ && i < lines_.size(); ++i) {
    const TLine& line = lines_[i];
    if (!line.Drawn || line.Path.isEmpty()) continue;
    const QString text = QString::number(line.Length);
    const QSizeF size(nameMetrics.horizontalAdvance(text) + Scaled(6), nameMetrics.height());
    const auto nearestItsOwn = [&](const QRectF& box) {
      const qreal own = distanceTo(i, box.center());
      for (std::size_t other = 0; other < lines_.size(); ++other) {
        if (other != i && lines_[other].Drawn && distanceTo(other, box.center()) <= own) {
          return false;
        }
      }
      return true;
    };
    boxes.Lengths[i] = placement.Place(
        size, PlacesAlong(line.Path, size, LengthPlaces, line.LengthSide, gap, false), true,
        nearestItsOwn);
  }
  // The older strokes' numbers, the newest first.
  const std::size_t older = MarksCurrentStroke() ? strokes.size() - 1 : strokes.size();
  for (std::size_t k = older; k-- > 0;) placeNumber(k);
  return boxes;
}

}  // namespace kantenfuchs
