// What the drawing mode asks of the window: each edit made through the core's graph
// operations and the undo history, exactly as the form's handlers make theirs.
#pragma once

#include <QPointF>
#include <QString>
#include <vector>

#include "graph_edits.h"
#include "graph_store.h"

namespace kantenfuchs {

/// The window's side of drawing. Places are fractions of the placing frame, one per point
/// as the graph is after the change.
class TDrawingEdits {
 public:
  virtual ~TDrawingEdits() = default;
  /// Makes `edit`, then puts the points at `places`, as one undo step. Gives why the edit
  /// was refused, for the user; an empty text when it was made.
  virtual QString Edit(const TGraphEdit& edit, std::vector<QPointF> places) = 0;
  /// Makes `edits` in order, then puts the points at `places`, as one undo step named
  /// `name`. Where one is refused none is made, and why is given.
  virtual QString EditAll(const std::vector<TGraphEdit>& edits, std::vector<QPointF> places,
                          const QString& name) = 0;
  /// Puts the points at `places` as one undo step named `name`.
  virtual void Place(std::vector<QPointF> places, const QString& name) = 0;
  /// The graph as it is now.
  virtual const TGraphStore& Graph() const = 0;
};

}  // namespace kantenfuchs
