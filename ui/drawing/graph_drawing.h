// A picture of the graph: its points with their names and its connections, with one walk
// traced on it stroke by stroke.
#pragma once

#include <QFont>
#include <QFrame>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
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
/// kept as fractions of a square frame that each drawing fits into its picture area with
/// one scale for both directions, so that every drawing shows the same shape. Connections
/// with an end unset or out of range are not drawn but counted in a corner ("2 offen").
///
/// A traced walk is kept as the connections it uses, in order; painting reads only these,
/// however many walks the solution list holds. A play button in the corner draws the walk
/// again one stroke at a time; a button beside it, and a double-click, ask for the picture.
///
/// Sizes grow with the widget: past ZoomUnit pixels on its short side, line widths, marks
/// and fonts are drawn that much larger, so that a full-screen picture reads from afar.
class TGraphDrawing : public QFrame {
  Q_OBJECT

 public:
  /// Time between two strokes while the walk is played.
  static constexpr int StrokeIntervalMs = 300;
  /// The short side of the picture area at which sizes start to grow.
  static constexpr qreal ZoomUnit = 240;

  /// Small: the drawing beside the lists, with its buttons. Picture: the drawing of the
  /// picture window, whose window has the controls; it marks the current stroke and point
  /// and names the step shown in its description.
  enum class TRole { Small, Picture };

  explicit TGraphDrawing(QWidget* parent = nullptr, TRole role = TRole::Small);

  /// Takes the points and connections of `store` as they are now; drops the traced walk.
  /// Placed points stay placed while the number of points stays the same.
  void ShowGraph(const TGraphStore& store);
  /// Puts the points at `places`, fractions of the placing frame (0 left or top, 1 right or
  /// bottom; beyond 0..1 along the longer side of a wide or tall picture); no places, places
  /// that are no finite numbers, or a count other than the points', give the automatic
  /// layout.
  void PlacePoints(std::vector<QPointF> places);
  /// Where the user placed the points, as PlacePoints takes them; empty while the layout
  /// is automatic.
  const std::vector<QPointF>& PlacedPoints() const { return placed_; }
  /// Moves point `point` to `at` in the widget, clamped inside PointArea; the other points
  /// keep where they are drawn now.
  void MovePoint(std::size_t point, QPointF at);
  /// The point whose mark is at `at` in the widget, the topmost one, or nothing.
  std::optional<std::size_t> PointAt(QPointF at) const;
  /// The drawn connection whose line passes within a few pixels of `at`, the nearest one,
  /// or nothing.
  std::optional<std::size_t> ConnectionAt(QPointF at) const;
  /// `at` in the widget as a fraction of the placing frame, as PlacePoints takes it.
  QPointF FractionAt(QPointF at) const;
  /// Where every point is drawn now, as fractions of the placing frame: the places
  /// PlacePoints takes to keep the picture as it is.
  std::vector<QPointF> CurrentPlaces() const;
  /// A text the description starts with, such as what is selected; empty for none.
  void SetDescriptionLead(const QString& lead);
  /// Traces the walk that starts at point `start` and takes `connections` in order, each
  /// from the point the one before led to. A walk that does not fit the graph shown (a
  /// connection out of range, not drawn or not touching that point) traces nothing.
  void TraceWalk(std::int32_t start, std::span<const std::int32_t> connections);
  void TraceSteps(const TWalkSteps& steps) { TraceWalk(steps.Start, steps.Connections); }
  /// Draws the traced walk again from its start, one stroke every StrokeIntervalMs.
  void Play();
  /// Marks points `from` and `to` as a and b of the route search; -1 marks none.
  void MarkRouteEnds(std::int32_t from, std::int32_t to);
  /// Takes the graph, places, traced walk and route ends `other` shows. The strokes shown
  /// and a play under way are kept while the traced walk stays the same.
  void ShowSame(const TGraphDrawing& other);

  // Stepping through the traced walk.
  /// Shows the first `strokes` strokes of the traced walk, at most all; stops playing.
  void ShowStrokes(int strokes);
  /// Plays on from the strokes shown now, from the start when all are shown.
  void PlayOn();
  /// Stops playing and keeps the strokes shown.
  void Pause();
  bool IsPlaying() const { return strokeTimer_.isActive(); }
  void SetStrokeInterval(int milliseconds) { strokeTimer_.setInterval(milliseconds); }
  int StrokeInterval() const { return strokeTimer_.interval(); }
  /// The number of strokes of the traced walk, 0 when nothing is traced.
  int StrokeCount() const { return static_cast<int>(traced_.size()); }
  /// "Schritt 3 von 8: 2 => 0 über Verbindung 1" for the strokes shown, or an empty text
  /// when nothing is traced.
  QString StepText() const;

  /// Writes each connection's length beside it.
  void ShowLengths(bool shown);
  bool LengthsShown() const { return lengthsShown_; }
  /// Draws the traced walk from step `step` on in the warning colour, dashed: the step after
  /// which no walk could be finished, and those after it (0 the start, whose ring is marked
  /// too, i the i-th stroke); nothing marks none.
  void MarkDeadEnd(std::optional<std::size_t> step);
  std::optional<std::size_t> DeadEndMark() const { return deadEnd_; }
  /// Writes each point's degree after its name, "Kneiphof (5)", and marks the points of
  /// odd degree with a diamond round their mark, in a colour of its own.
  void ShowDegrees(bool shown);
  bool DegreesShown() const { return degreesShown_; }
  /// The connections drawn at point `point`, one at each of their ends.
  std::size_t Degree(std::size_t point) const;
  /// The text written beside point `point`: its name, shortened to fit, and its degree
  /// while degrees are shown.
  QString ShownName(std::size_t point) const { return shownNames_.at(point); }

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
  /// Where the name of point `point` is written.
  QRectF NameBox(std::size_t point) const { return Labels().Names.at(point); }
  /// Where the length of connection `connection` is written; empty while lengths are not
  /// shown or the connection is not drawn.
  QRectF LengthBox(std::size_t connection) const { return Labels().Lengths.at(connection); }
  /// Where the tag "a", "b" or "a=b" of point `point` is written; empty where it has none.
  QRectF TagBox(std::size_t point) const { return Labels().Tags.at(point); }
  /// Where the number of the `k`-th stroke shown (from 0) is written.
  QRectF NumberBox(std::size_t k) const { return Labels().Numbers.at(k); }
  /// The mark of point `point`: the ring of a start point, as large as any point's mark,
  /// or the diamond of an odd degree while degrees are shown, which reaches beyond it.
  QPainterPath PointMark(std::size_t point) const;
  /// The corners of the diamond round point `point` while its degree is shown odd; empty
  /// otherwise.
  QPolygonF OddMark(std::size_t point) const;
  /// What the drawing mode's selection ring round point `point` covers, its edge included.
  QPainterPath SelectionRing(std::size_t point) const;
  /// Keeps every label clear of the selection ring round any point, as the drawing mode
  /// needs: a point put is selected at once, and its ring covers no name.
  void KeepRoomForSelection(bool kept);
  bool KeepsRoomForSelection() const { return selectionRoom_; }
  /// What the stroke stepped to last covers, its arrow included, with room for a label's
  /// gap; empty in the small drawing and while no stroke is shown.
  QPainterPath CurrentStrokeArea() const;
  /// The arrow on the `k`-th stroke shown (from 0).
  QPolygonF ArrowHead(std::size_t k) const;
  /// The line of connection `connection`, from its lower-numbered end; empty when not drawn.
  QPainterPath LinePath(std::size_t connection) const { return lines_.at(connection).Path; }
  /// The middle of connection `connection`'s line, or nothing when it is not drawn or there
  /// is no such connection.
  std::optional<QPointF> ConnectionMiddle(std::size_t connection) const;
  QToolButton* PlayButton() const { return play_; }
  QToolButton* PictureButton() const { return picture_; }
  TRole Role() const { return role_; }
  /// How many times their small size marks, lines and fonts are drawn now, at least 1.
  qreal Zoom() const { return zoom_; }
  /// The font of the names, grown with the picture.
  QFont NameFont() const;
  /// Where the picture may paint, inside the frame.
  QRectF PictureArea() const;
  /// The square in the middle of the picture that the fractions of placed points refer
  /// to: one scale for both directions, so that every drawing shows the same shape. It
  /// fills the short side of the picture, less a start ring, unless a place beyond it would
  /// leave the picture: then it shrinks about its middle just enough to keep it in.
  QRectF PlacingFrame() const;
  /// Where a point may be put or dropped: the whole white area of the picture window, so
  /// that a point goes where it is clicked; the placing frame in the small drawing.
  QRectF PointArea() const;
  /// `at` moved the least distance into PointArea.
  QPointF ClampedToPointArea(QPointF at) const;
  /// What the picture paints now: lines, marks, names, numbers and lengths.
  QRectF DrawnBounds() const;

 signals:
  /// The graph, places, traced walk or route ends changed.
  void ContentChanged();
  /// The graph shown changed: its points or their names, its connections, their ends or
  /// lengths; not merely where the points are drawn. Sent before ContentChanged.
  void GraphChanged();
  /// The strokes shown changed, or playing started or stopped.
  void StrokesChanged();
  /// The user asked for the picture window: double-click or the button beside play.
  void PictureRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  /// One connection as drawn: its ends, and its line once both ends are points.
  struct TLine {
    std::int32_t From = -1;
    std::int32_t To = -1;
    std::int32_t Length = 0;
    bool Drawn = false;
    QPainterPath Path;   ///< from the lower-numbered end to the other
    QPointF LengthSide;  ///< the side of the line its length prefers
  };
  /// One traced stroke as painted: its line and whether it is walked from the line's start.
  struct TStroke {
    const QPainterPath* Path;
    bool Forward;
  };
  /// Where the labels are written, placed so that none covers another, a point's mark or
  /// the stroke stepped to last.
  struct TLabelBoxes {
    std::vector<QRectF> Names;    ///< per point
    std::vector<QRectF> Tags;     ///< per point; empty where it has no tag
    std::vector<QRectF> Lengths;  ///< per connection; empty where none is written
    std::vector<QRectF> Numbers;  ///< per stroke shown
  };
  /// What the labels depend on besides the arrangement.
  struct TLabelKey {
    int Arrangement = -1;
    int Trace = 0;
    int ShownStrokes = 0;
    std::int32_t RouteFrom = -1;
    std::int32_t RouteTo = -1;
    bool SelectionRoom = false;
    friend bool operator==(const TLabelKey&, const TLabelKey&) = default;
  };

  /// Whether `points` and `lines` show the same graph as points_ and lines_: the same
  /// names, ends and lengths.
  bool ShowsGraph(const std::vector<TGraphPoint>& points, const std::vector<TLine>& lines) const;
  /// The points of the walk from `start` over `connections`, or nothing when it does not
  /// fit the graph shown.
  std::optional<std::vector<std::int32_t>> PointsOf(
      std::int32_t start, std::span<const std::int32_t> connections) const;
  /// Places points and lines in the widget's current size.
  void Arrange();
  /// The label boxes for what is shown now, placed anew when that changed.
  const TLabelBoxes& Labels() const;
  TLabelBoxes PlaceLabels() const;
  void StopPlaying();
  void ShowNextStroke();
  void UpdateDescription();
  /// Where the middles of placed points may be: the picture area less a point's mark.
  QRectF PlacingArea() const;
  /// The placing frame with the points placed at `places`.
  QRectF PlacingFrameFor(const std::vector<QPointF>& places) const;
  /// `size` pixels of the small drawing at the current zoom.
  qreal Scaled(qreal size) const { return size * zoom_; }

  // Painting (graph_drawing_paint.cpp).
  std::vector<TStroke> ShownStrokesPaths() const;
  QFont NumberFont() const;
  /// The size of the number of the `k`-th stroke (from 0).
  QSizeF NumberSize(std::size_t k) const;
  /// The tag "a", "b" or "a=b" of point `point`, or an empty text.
  QString RouteTag(std::size_t point) const;
  /// Whether the stroke stepped to last is marked: in the picture, while one is shown.
  bool MarksCurrentStroke() const { return role_ == TRole::Picture && shownStrokes_ > 0; }
  /// Whether the `k`-th stroke (from 0) lies on or after the step marked as a dead end.
  bool Warned(std::size_t k) const { return deadEnd_ && k + 1 >= *deadEnd_; }
  /// The row below the picture where the open connections are counted.
  QRectF OpenRow() const;
  /// The count of the open connections, as that row writes it: "2 offen".
  QString OpenText() const;
  void PaintStrokes(QPainter& painter, const std::vector<TStroke>& strokes, std::size_t first,
                    std::size_t end) const;
  void PaintNumbers(QPainter& painter, std::size_t first, std::size_t end) const;
  void PaintPoints(QPainter& painter) const;
  void PaintLengths(QPainter& painter) const;

  std::vector<TGraphPoint> points_;
  std::vector<TLine> lines_;
  int openConnections_ = 0;
  bool house_ = false;

  std::vector<QPointF> placed_;      ///< per point as fractions, or empty: automatic
  std::vector<QPointF> places_;      ///< per point
  std::vector<QPointF> nameSides_;   ///< per point, the side its name prefers
  std::vector<QString> shownNames_;  ///< per point, shortened to fit
  int arrangement_ = 0;              ///< counts the arrangements, for the labels
  int trace_ = 0;                    ///< counts the walks traced, for the labels
  mutable TLabelKey labelKey_;
  mutable TLabelBoxes labels_;

  std::vector<std::int32_t> tracedPoints_;
  std::vector<std::int32_t> traced_;
  int shownStrokes_ = 0;
  std::int32_t routeFrom_ = -1;  ///< a of the route search
  std::int32_t routeTo_ = -1;    ///< b of the route search
  bool lengthsShown_ = false;
  bool degreesShown_ = false;
  bool selectionRoom_ = false;
  std::optional<std::size_t> deadEnd_;  ///< the traced step from which strokes are warned of
  QString descriptionLead_;
  qreal zoom_ = 1;
  TRole role_;
  QTimer strokeTimer_;
  QToolButton* play_ = nullptr;
  QToolButton* picture_ = nullptr;
};

}  // namespace kantenfuchs
