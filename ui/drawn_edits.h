// The window's side of drawing the graph in the picture: each edit is made on the store
// through the core's operations, shown in every control of the form and recorded for undo.
#pragma once

#include <QString>
#include <cstdint>

#include "drawing/drawing_edits.h"
#include "graph_edits.h"

namespace kantenfuchs {

class TForm1;

/// What the user reads when an edit is refused: "Höchstens 10 Punkte: …".
QString RefusalText(TEditRefusal refusal);
/// The name of an edit in the undo history: "Punkt hinzufügen", "Verbindung löschen" …
QString EditName(TEditKind kind);

/// The point a route choice of `chosen` names after point `removed` went: the same point,
/// renumbered, or none (-1) when it was the one removed.
std::int32_t ChoiceAfterRemoving(std::int32_t chosen, std::int32_t removed);

/// Drawing edits made by the window: the store changes through ApplyEdit, then the count
/// selectors, both lists, the route choices and the drawings follow, and the history
/// records one step. The results of the last solve stay, as after a "SAVE".
class TWindowDrawingEdits : public TDrawingEdits {
 public:
  explicit TWindowDrawingEdits(TForm1& window) : window_(window) {}

  QString Edit(const TGraphEdit& edit, std::vector<QPointF> places) override;
  QString EditAll(const std::vector<TGraphEdit>& edits, std::vector<QPointF> places,
                  const QString& name) override;
  void Place(std::vector<QPointF> places, const QString& name) override;
  const TGraphStore& Graph() const override;

 private:
  TForm1& window_;
};

}  // namespace kantenfuchs
