// Undo and redo of the graph: a stack of snapshots of the points and connections. The
// store is small, so keeping it whole before and after each change is simpler and safer
// than undoing operations one by one.
#pragma once

#include <QObject>
#include <QUndoStack>
#include <functional>

#include "drawing/point_positions.h"
#include "graph_file.h"
#include "graph_store.h"

namespace kantenfuchs {

/// What a step changes besides the graph, such as the file the graph is tied to: `Undo`
/// runs after the graph before the step is back, `Redo` after the graph after it is back.
struct TStepAlongside {
  std::function<void()> Undo;
  std::function<void()> Redo;
};

/// The graph's history. Record() after every change of the graph; Undo and Redo put the
/// graph back through the window's own operations, then run `restored` and give the
/// positions of the points back. Only the graph (names, connection ends and lengths) and
/// where its points are drawn is kept: results are no part of the history.
class TUndoHistory : public QObject {
  Q_OBJECT

 public:
  /// A history whose first state is `store`'s graph as it is now, with the positions
  /// `positions` reads.
  TUndoHistory(TGraphStore& store, std::function<void()> restored, TPositionsAccess positions = {},
               QObject* parent = nullptr);
  /// Tells no one of the steps it drops: whoever listens may be gone with the window.
  ~TUndoHistory() override;

  /// Takes the graph as it is now as a step that can be undone, named `text`, with what
  /// changed `alongside` it; nothing happens when the graph is as it was after the last
  /// step.
  void Record(const QString& text, TStepAlongside alongside = {});
  /// The stack: its undo and redo, and its clean state (the graph as last saved or opened).
  QUndoStack& Stack() { return stack_; }

 private:
  class TSnapshotStep;
  void Restore(const TGraphFile& graph);

  TGraphStore& store_;
  std::function<void()> restored_;
  TPositionsAccess positions_;
  TGraphFile last_;  ///< the graph after the newest step the stack is at
  QUndoStack stack_;
};

}  // namespace kantenfuchs
