/*
 * Turns edits of the drawn graph into changes of the window's store, and gives the texts for
 * refusals and undo steps. EditAll tries a list of edits on a copy of the store; if none is
 * refused, the copy replaces the store, the form and route choices follow, the points are placed
 * and one undo step is recorded, in that order. A single edit takes the same path, while a mere
 * placing skips the store but is recorded too. A refusal comes back as text, and empty text means
 * that nothing was refused.
 */
#include "drawn_edits.h"

#include <QCoreApplication>

#include "controls/route_choice.h"
#include "document/undo_history.h"
#include "drawing/graph_drawing.h"
#include "main_window.h"

namespace kantenfuchs {

// EditAll takes a nonempty text as the sign to stop, so a refusal with an empty text here would
// count as accepted.
QString RefusalText(TEditRefusal refusal) {
  switch (refusal) {
    case TEditRefusal::None:
      return {};
    case TEditRefusal::TooManyPoints:
      // One arg call fills both markers: with a limit of 10 it reads "Höchstens 10 Punkte: Es gibt
      // schon 10."
      return QCoreApplication::translate("kantenfuchs::DrawnEdits",
                                         "Höchstens %1 Punkte: Es gibt schon %1.")
          .arg(WindowMaxPoints);
    case TEditRefusal::TooManyConnections:
      return QCoreApplication::translate("kantenfuchs::DrawnEdits",
                                         "Höchstens %1 Verbindungen: Es gibt schon %1.")
          .arg(WindowMaxConnections);
    case TEditRefusal::NoSuchPoint:
      return QCoreApplication::translate("kantenfuchs::DrawnEdits", "Diesen Punkt gibt es nicht.");
    case TEditRefusal::NoSuchConnection:
      return QCoreApplication::translate("kantenfuchs::DrawnEdits",
                                         "Diese Verbindung gibt es nicht.");
    case TEditRefusal::SameEnds:
      return QCoreApplication::translate("kantenfuchs::DrawnEdits",
                                         "Eine Verbindung braucht zwei verschiedene Punkte.");
    case TEditRefusal::OpenEnds:
      return QCoreApplication::translate("kantenfuchs::DrawnEdits",
                                         "Die Verbindung hat keine zwei Punkte als Enden.");
  }
  return {};
}

QString EditName(TEditKind kind) {
  switch (kind) {
    case TEditKind::AddPoint:
      return QCoreApplication::translate("kantenfuchs::DrawnEdits", "Punkt hinzufügen");
    case TEditKind::RemovePoint:
      return QCoreApplication::translate("kantenfuchs::DrawnEdits", "Punkt löschen");
    case TEditKind::AddConnection:
      return QCoreApplication::translate("kantenfuchs::DrawnEdits", "Verbindung hinzufügen");
    case TEditKind::RemoveConnection:
      return QCoreApplication::translate("kantenfuchs::DrawnEdits", "Verbindung löschen");
    case TEditKind::RenamePoint:
      return QCoreApplication::translate("kantenfuchs::DrawnEdits", "Punkt umbenennen");
    case TEditKind::SetLength:
      return QCoreApplication::translate("kantenfuchs::DrawnEdits", "Länge ändern");
  }
  return {};
}

// Points behind the removed one move down by one: with 2 removed, choice 4 becomes 3 and choice 1
// stays. No choice (-1) stays -1, being below every valid index.
std::int32_t ChoiceAfterRemoving(std::int32_t chosen, std::int32_t removed) {
  if (chosen == removed) return -1;
  return chosen > removed ? chosen - 1 : chosen;
}

QString TWindowDrawingEdits::Edit(const TGraphEdit& edit, std::vector<QPointF> places) {
  return EditAll({edit}, std::move(places), EditName(edit.Kind));
}

QString TWindowDrawingEdits::EditAll(const std::vector<TGraphEdit>& edits,
                                     std::vector<QPointF> places, const QString& name) {
  QString refusal;
  // The early return in the loop leaves just this lambda; the reason gets out through the captured
  // refusal.
  window_.RunGuarded([&] {
    // The route's a and b follow their points when points before them are removed.
    std::int32_t a = window_.ComboBox1->ChosenPoint();
    std::int32_t b = window_.ComboBox2->ChosenPoint();
    // Made on a copy first, so that a refusal halfway leaves the graph as it was.
    TGraphStore changed = window_.store_;
    for (const TGraphEdit& edit : edits) {
      if (edit.Kind == TEditKind::RemovePoint) {
        // Adjusted edit by edit, since each index counts in the graph left by the edits before it:
        // a = 4 with 3 and then 1 removed becomes 3, then 2. After a refusal a and b are not used.
        a = ChoiceAfterRemoving(a, edit.Index);
        b = ChoiceAfterRemoving(b, edit.Index);
      }
      refusal = RefusalText(ApplyEdit(changed, edit));
      if (!refusal.isEmpty()) return;
    }
    window_.store_ = std::move(changed);
    window_.ShowEditedGraph();
    window_.ComboBox1->Choose(a);
    window_.ComboBox2->Choose(b);
    window_.MarkRouteEnds();
    // Must follow the showing of the new graph, because PlacePoints discards places whose number
    // differs from the points the drawing holds.
    window_.GraphDrawing->PlacePoints(std::move(places));
    window_.history_->Record(name);
  });
  return refusal;
}

void TWindowDrawingEdits::Place(std::vector<QPointF> places, const QString& name) {
  window_.RunGuarded([&] {
    window_.GraphDrawing->PlacePoints(std::move(places));
    window_.history_->Record(name);
  });
}

// A reference to the window's own store, not a snapshot: its contents change with the next
// accepted edit.
const TGraphStore& TWindowDrawingEdits::Graph() const {
  return window_.store_;
}

}  // namespace kantenfuchs
