// The window's document: the graph in the store with where its points are drawn, its undo
// history and its files, and the dragging of points that changes it.
#include <vector>

#include "document/file_commands.h"
#include "document/undo_history.h"
#include "drawing/graph_drawing.h"
#include "drawing/point_drag.h"
#include "drawing/point_positions.h"
#include "main_window.h"

namespace kantenfuchs {

void TForm1::BuildDocument() {
  // Where the user put the points belongs to the graph: the drawing keeps them as
  // fractions of its picture, and the history and the files take them as they are.
  const TPositionsAccess positions{[this] {
                                     std::vector<TPointPosition> read;
                                     for (const QPointF& place : GraphDrawing->PlacedPoints()) {
                                       read.push_back({place.x(), place.y()});
                                     }
                                     return read;
                                   },
                                   [this](const std::vector<TPointPosition>& replaced) {
                                     std::vector<QPointF> places;
                                     for (const TPointPosition& position : replaced)
                                       places.emplace_back(position.X, position.Y);
                                     GraphDrawing->PlacePoints(std::move(places));
                                   }};
  history_ = new TUndoHistory(
      store_, [this] { ShowStoreGraph(); }, positions, this);
  fileCommands_ = new TFileCommands(
      this, store_, *history_, [this] { ShowStoreGraph(); }, positions);
  connect(TPointDrag::Install(GraphDrawing), &TPointDrag::Dropped, this,
          Guarded([this] { GraphChanged(tr("Move point")); }));
}

}  // namespace kantenfuchs
