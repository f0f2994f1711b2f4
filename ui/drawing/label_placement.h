// Putting the labels of the drawing where they cover nothing: each label tries the places
// it prefers, in order, and takes the first that lies inside the picture and is clear of
// every label placed before it and of every mark kept free.
#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <functional>
#include <span>
#include <vector>

namespace kantenfuchs {

/// One pass of placing labels, most important first, over one picture.
class TLabelPlacement {
 public:
  /// Labels go inside `frame`.
  explicit TLabelPlacement(QRectF frame) : frame_(frame) {}

  /// Keeps `area` free of the labels placed from now on: a point's mark, a stroke.
  void Keep(const QPainterPath& area);
  /// Keeps `area` free where a label can do without it: a line that a label may cross
  /// where no other place is clear.
  void Prefer(const QPainterPath& area);
  /// Places a label of `size` centred on the first of `centres` where it is clear; a box
  /// that would leave the frame is first moved the least distance back inside. Where no
  /// place is clear, the label goes where it covers least. Its box is kept free of later
  /// labels and returned. With `preferring`, a place is clear only where it is clear of
  /// the preferred areas too; with `belongs`, only a place it accepts (a length nearer its
  /// own line than any other) is clear.
  QRectF Place(QSizeF size, std::span<const QPointF> centres, bool preferring = false,
               const std::function<bool(const QRectF&)>& belongs = {});

  /// `box` moved the least distance that brings it inside the frame.
  QRectF Inside(QRectF box) const;
  /// How much `box` covers of what is placed and kept (and, `preferring`, of the
  /// preferred areas, which weigh less than any of the others): 0 when it is clear.
  qreal Covered(const QRectF& box, bool preferring = false) const;

 private:
  QRectF frame_;
  std::vector<QPainterPath> kept_;
  std::vector<QPainterPath> preferred_;
  std::vector<QRectF> placed_;
};

/// `count` places around `centre` for a box of `size`, `gap` away from a mark of radius
/// `radius`: first in `direction`, then turning from it to either side in steps of an
/// eighth of a turn; then the same twice as far out.
std::vector<QPointF> PlacesAround(QPointF centre, QSizeF size, QPointF direction, qreal radius,
                                  qreal gap);

/// Places beside `path` for a box of `size`: at each of `along` (fractions of its length),
/// on the path itself when `onThePath`, then `gap` away on the side of `side` and on the
/// other; then all of them again two and a half times as far away.
std::vector<QPointF> PlacesAlong(const QPainterPath& path, QSizeF size,
                                 std::span<const qreal> along, QPointF side, qreal gap,
                                 bool onThePath);

}  // namespace kantenfuchs
