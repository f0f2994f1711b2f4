/*
 * Chooses where label boxes go in a picture, one label at a time and without revising earlier
 * choices. PlacesAround and PlacesAlong produce candidate centres in order of preference; Place
 * turns each into a box, shifts it into the frame, scores it with Covered and takes the cheapest.
 * The chosen box joins the state that later scores read, so the order of calls decides who gets
 * the good places, and areas must be registered before the labels that should avoid them.
 */
#include "drawing/label_placement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace kantenfuchs {
namespace {

QPointF Turned(QPointF v, qreal angle) {
  const qreal c = std::cos(angle);
  const qreal s = std::sin(angle);
  // With y pointing down, a positive angle turns clockwise on screen: (0, -1), up, turned by a
  // quarter becomes (1, 0), right.
  return {v.x() * c - v.y() * s, v.x() * s + v.y() * c};
}

QPointF Unit(QPointF v) {
  const qreal length = std::hypot(v.x(), v.y());
  return length > 0 ? v / length : QPointF(0, -1);
}

/// How far from the middle of a box of `size` its edge lies in direction `unit`.
qreal Reach(QSizeF size, QPointF unit) {
  // This is the box's extent projected on `unit`, so a centre moved out by it leaves even the
  // nearest corner beyond the starting line. A 40 by 20 box gives 20 sideways, 10 upwards and
  // about 21.2 diagonally.
  return std::abs(unit.x()) * size.width() / 2 + std::abs(unit.y()) * size.height() / 2;
}

}  // namespace

void TLabelPlacement::Keep(const QPainterPath& area) {
  if (!area.isEmpty()) kept_.push_back(area);
}

void TLabelPlacement::Prefer(const QPainterPath& area) {
  if (!area.isEmpty()) preferred_.push_back(area);
}

QRectF TLabelPlacement::Inside(QRectF box) const {
  box.translate(std::max<qreal>(0, frame_.left() - box.left()) -
                    std::max<qreal>(0, box.right() - frame_.right()),
                std::max<qreal>(0, frame_.top() - box.top()) -
                    std::max<qreal>(0, box.bottom() - frame_.bottom()));
  return box;
}

qreal TLabelPlacement::Covered(const QRectF& box, bool preferring) const {
  qreal covered = 0;
  for (const QRectF& other : placed_) {
    const QRectF both = box.intersected(other);
    if (!both.isEmpty()) covered += both.width() * both.height();
  }
  // A mark or a stroke counts as much as the whole box would: better to cover a label a
  // little than a point or the stroke being explained.
  const qreal whole = std::max<qreal>(box.width() * box.height(), 1);
  for (const QPainterPath& area : kept_) {
    if (area.intersects(box)) covered += whole;
  }
  if (!preferring) return covered;
  for (const QPainterPath& area : preferred_) {
    if (area.intersects(box)) covered += 1e-6;
  }
  return covered;
}

QRectF TLabelPlacement::Place(QSizeF size, std::span<const QPointF> centres, bool preferring,
                              const std::function<bool(const QRectF&)>& belongs) {
  QRectF best;
  qreal leastCovered = std::numeric_limits<qreal>::infinity();
  for (const QPointF& centre : centres) {
    const QRectF box = Inside(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size));
    // A place that belongs elsewhere is worse than covering a little of the others.
    const qreal covered = Covered(box, preferring) + (belongs && !belongs(box) ? 1e-3 : 0);
    // Strictly less, so among equal scores the earlier centre wins. An overlap of 5 by 4 costs 20,
    // so a clear place that `belongs` rejects, at 0.001, beats it.
    if (covered < leastCovered) {
      leastCovered = covered;
      best = box;
    }
    if (covered == 0) break;
  }
  // Without any centres this is a null box, which overlaps no later label.
  placed_.push_back(best);
  return best;
}

std::vector<QPointF> PlacesAround(QPointF centre, QSizeF size, QPointF direction, qreal radius,
                                  qreal gap) {
  std::vector<QPointF> places;
  const QPointF first = Unit(direction);
  for (const qreal distance : {radius + gap, 2 * (radius + gap)}) {
    for (int step = 0; step <= 4; ++step) {
      for (const int turn : {step, -step}) {
        if (step == 0 && turn < 0) continue;
        if (step == 4 && turn < 0) continue;  // half a turn is reached once
        const QPointF unit = Turned(first, turn * std::numbers::pi / 4);
        places.push_back(centre + unit * (distance + Reach(size, unit)));
      }
    }
  }
  return places;
}

std::vector<QPointF> PlacesAlong(const QPainterPath& path, QSizeF size,
                                 std::span<const qreal> along, QPointF side, qreal gap,
                                 bool onThePath) {
  std::vector<QPointF> places;
  if (path.isEmpty()) return places;
  for (const qreal distance : {gap, 2.5 * gap}) {
    for (const qreal part : along) {
      const QPointF at = path.pointAtPercent(part);
      const qreal angle = path.angleAtPercent(part) * std::numbers::pi / 180;
      // Qt's angles turn counter-clockwise with y upwards.
      const QPointF across(-std::sin(angle), -std::cos(angle));
      const QPointF preferred = QPointF::dotProduct(across, side) >= 0 ? across : -across;
      if (onThePath && distance == gap) places.push_back(at);
      for (const QPointF& unit : {preferred, -preferred}) {
        places.push_back(at + unit * (distance + Reach(size, unit)));
      }
    }
  }
  return places;
}

}  // namespace kantenfuchs
