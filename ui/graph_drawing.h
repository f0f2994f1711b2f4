// A picture of the graph: its points with their names and its connections, with one walk
// traced on it stroke by stroke.
#pragma once

#include <QFrame>
#include <QPainterPath>
#include <QPointF>
#include <QTimer>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "graph_store.h"
#include "walk_steps.h"

class QToolButton;

namespace kantenfuchs {

/// Draws a copy of the graph taken by ShowGraph, so painting never reads the store. The
/// "Haus vom Nikolaus" (five points joined as the preset joins them, whatever their names)
/// is drawn as a house; any other graph as points spread evenly on a circle, parallel
/// connections as separate curves. Points the user placed are drawn where they were put,
/// kept as fractions of the picture area so that they scale with the widget. Connections
/// with an end unset or out of range are not drawn but counted in a corner ("2 offen").
///
/// A traced walk is kept as the connections it uses, in order; painting reads only these,
/// however many walks the solution list holds. A play button in the corner draws the walk
/// again one stroke at a time.
class TGraphDrawing : public QFrame {
  Q_OBJECT

 public:
  /// Time between two strokes while the walk is played.
  static constexpr int StrokeIntervalMs = 300;

  explicit TGraphDrawing(QWidget* parent = nullptr);

  /// Takes the points and connections of `store` as they are now; drops the traced walk.
  /// Placed points stay placed while the number of points stays the same.
  void ShowGraph(const TGraphStore& store);
  /// Puts the points at `places`, fractions of the picture area (0 left or top, 1 right or
  /// bottom), clamped to 0..1; no places, or a count other than the points', gives the
  /// automatic layout.
  void PlacePoints(std::vector<QPointF> places);
  /// Where the user placed the points, as PlacePoints takes them; empty while the layout
  /// is automatic.
  const std::vector<QPointF>& PlacedPoints() const { return placed_; }
  /// Moves point `point` to `at` in the widget, clamped inside the picture area; the other
  /// points keep where they are drawn now.
  void MovePoint(std::size_t point, QPointF at);
  /// The point whose mark is at `at` in the widget, the topmost one, or nothing.
  std::optional<std::size_t> PointAt(QPointF at) const;
  /// Traces the walk that starts at point `start` and takes `connections` in order, each
  /// from the point the one before led to. A walk that does not fit the graph shown (a
  /// connection out of range, not drawn or not touching that point) traces nothing.
  void TraceWalk(std::int32_t start, std::span<const std::int32_t> connections);
  void TraceSteps(const TWalkSteps& steps) { TraceWalk(steps.Start, steps.Connections); }
  /// Draws the traced walk again from its start, one stroke every StrokeIntervalMs.
  void Play();
  /// Marks points `from` and `to` as a and b of the route search; -1 marks none.
  void MarkRouteEnds(std::int32_t from, std::int32_t to);

  /// The connections of the traced walk in the order used; empty when nothing is traced.
  std::vector<std::int32_t> TracedConnections() const { return traced_; }
  /// The start point of the traced walk, or -1.
  std::int32_t TracedStart() const { return tracedPoints_.empty() ? -1 : tracedPoints_.front(); }
  /// How many strokes of the traced walk the picture shows now (fewer while playing).
  int ShownStrokes() const { return shownStrokes_; }
  /// The points marked as a and b, -1 where none is.
  std::pair<std::int32_t, std::int32_t> MarkedRouteEnds() const { return {routeFrom_, routeTo_}; }
  /// Connections not drawn because an end is unset or out of range.
  int OpenConnections() const { return openConnections_; }
  bool DrawnAsHouse() const { return house_ && placed_.empty(); }
  /// Where point `point` sits in the widget.
  QPointF PointPlace(std::size_t point) const { return places_.at(point); }
  /// The middle of connection `connection`'s line, or nothing when it is not drawn.
  std::optional<QPointF> ConnectionMiddle(std::size_t connection) const;
  QToolButton* PlayButton() const { return play_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  /// One connection as drawn: its ends, and its line once both ends are points.
  struct TLine {
    std::int32_t From = -1;
    std::int32_t To = -1;
    bool Drawn = false;
    QPainterPath Path;  ///< from the lower-numbered end to the other
  };

  /// The points of the walk from `start` over `connections`, or nothing when it does not
  /// fit the graph shown.
  std::optional<std::vector<std::int32_t>> PointsOf(
      std::int32_t start, std::span<const std::int32_t> connections) const;
  /// Places points, names and lines in the widget's current size.
  void Arrange();
  void StopPlaying();
  void ShowNextStroke();
  void UpdateDescription();
  /// Where the drawing may paint: inside the frame, above the play button's row.
  QRectF PictureArea() const;
  /// Where the middles of placed points may be: the picture area less a point's mark.
  QRectF PlacingArea() const;

  std::vector<TGraphPoint> points_;
  std::vector<TLine> lines_;
  int openConnections_ = 0;
  bool house_ = false;

  std::vector<QPointF> placed_;      ///< per point as fractions, or empty: automatic
  std::vector<QPointF> places_;      ///< per point
  std::vector<QRectF> nameBoxes_;    ///< per point, where its name is written
  std::vector<QString> shownNames_;  ///< per point, shortened to fit

  std::vector<std::int32_t> tracedPoints_;
  std::vector<std::int32_t> traced_;
  int shownStrokes_ = 0;
  std::int32_t routeFrom_ = -1;  ///< a of the route search
  std::int32_t routeTo_ = -1;    ///< b of the route search
  QTimer strokeTimer_;
  QToolButton* play_ = nullptr;
};

}  // namespace kantenfuchs
