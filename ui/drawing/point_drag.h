// Dragging the points of the drawing with the mouse, so that the picture keeps the shape
// the user gives it.
#pragma once

#include <QObject>
#include <QPointF>
#include <cstddef>
#include <optional>
#include <vector>

namespace kantenfuchs {

class TGraphDrawing;

/// Press on a point of the drawing, move, release: the point goes where the mouse takes it
/// and stays there. An open hand over a point shows that it can be moved, a closed hand
/// that it is being moved. Escape during the move, or the drawing hidden, puts the point
/// back. A change of the graph shown lets the point go without a drop: the point it held may
/// be another one now, or none.
class TPointDrag : public QObject {
  Q_OBJECT

 public:
  /// Lets the user drag the points of `drawing`; the drawing owns what this returns.
  static TPointDrag* Install(TGraphDrawing* drawing);

  /// Ends a move under way and puts the point back where it was taken, as Escape does.
  void Cancel();

 signals:
  /// A point was moved and let go.
  void Dropped();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit TPointDrag(TGraphDrawing* drawing);
  /// The open hand over a point, else the drawing's own cursor.
  void ShowCursorAt(QPointF at);
  /// Ends a move without a drop.
  void LetGo();

  TGraphDrawing* drawing_;
  std::optional<std::size_t> dragged_;
  QPointF grip_;                 ///< from the point's middle to where it was taken
  std::vector<QPointF> before_;  ///< the places before the move, as PlacedPoints gives them
  bool moved_ = false;
};

}  // namespace kantenfuchs
