// Sizes and colours of the graph drawing, shared by its layout and its painting. Sizes are
// pixels of the small drawing; the drawing multiplies them by its zoom.
#pragma once

#include <QColor>
#include <QPointF>
#include <cmath>

namespace kantenfuchs {

inline constexpr qreal PointRadius = 5;
inline constexpr qreal StartRingRadius = 9;  ///< the ring that marks the start point
/// From a point's middle to the corners of the diamond of an odd degree: they reach beyond
/// the start ring, so that a start point of odd degree shows both marks.
inline constexpr qreal OddMarkRadius = StartRingRadius + 3;
inline constexpr qreal OddMarkPen = 2;
/// The ring of the drawing mode's selection, round every other mark, and its width.
inline constexpr qreal SelectionRingRadius = OddMarkRadius + 4;
inline constexpr qreal SelectionRingWidth = 5;
inline constexpr qreal NameGap = 3;         ///< between a point and its name
inline constexpr qreal LengthGap = 3;       ///< between a line and its length
inline constexpr qreal LengthAlong = 0.25;  ///< where along its line a length is written
inline constexpr qreal Padding = 3;         ///< kept free inside the frame
inline constexpr int PlaySize = 22;
inline constexpr qreal ArrowLength = 8;
inline constexpr qreal CurrentArrowLength = 14;  ///< on the stroke stepped to last
inline constexpr qreal LabelGap = 3;             ///< kept between a label and a line or mark
inline constexpr qreal LineWidth = 1.5;
inline constexpr qreal TraceWidth = 3;
inline constexpr qreal CurrentWidth = 5;  ///< the stroke stepped to last

inline const QColor LineColour(160, 160, 160);
inline const QColor LengthColour(90, 90, 90);
inline const QColor TraceColour(214, 96, 0);
inline const QColor CurrentColour(190, 20, 60);  ///< the stroke stepped to last and its end
inline const QColor StartColour(30, 140, 70);
inline const QColor OddColour(120, 60, 170);      ///< the diamond round a point of odd degree
inline const QColor RouteEndColour(40, 90, 200);  ///< the tags "a" and "b" of the route search
/// Strokes from a dead end on, drawn dashed too, so that they stand out without colour.
inline const QColor WarningColour(225, 0, 0);

/// `v` at length 1; a null vector gives "up".
inline QPointF Normalised(QPointF v) {
  const qreal length = std::hypot(v.x(), v.y());
  return length > 0 ? v / length : QPointF(0, -1);
}

}  // namespace kantenfuchs
