/*
 * Keeps the history as pairs of whole graphs. Record compares the store with last_ and pushes a
 * step holding both states; undo and redo hand one of them to Restore, which rebuilds the store,
 * moves last_ along and calls the window back.
 */
#include "document/undo_history.h"

#include <QUndoCommand>
#include <utility>

#include "store_file.h"

namespace kantenfuchs {

/// One change of the graph: the graph before and after it.
class TUndoHistory::TSnapshotStep : public QUndoCommand {
 public:
  TSnapshotStep(TUndoHistory& history, const QString& text, TGraphFile before, TGraphFile after,
                TStepAlongside alongside)
      : QUndoCommand(text),
        history_(history),
        before_(std::move(before)),
        after_(std::move(after)),
        alongside_(std::move(alongside)) {}

  void undo() override {
    history_.Restore(before_);
    if (alongside_.Undo) alongside_.Undo();
  }
  void redo() override {
    // QUndoStack::push runs redo at once; the change it records has already happened.
    if (pushed_) {
      pushed_ = false;
      return;
    }
    history_.Restore(after_);
    if (alongside_.Redo) alongside_.Redo();
  }

 private:
  TUndoHistory& history_;
  TGraphFile before_;
  TGraphFile after_;
  TStepAlongside alongside_;
  bool pushed_ = true;
};

TUndoHistory::TUndoHistory(TGraphStore& store, std::function<void()> restored,
                           TPositionsAccess positions, QObject* parent)
    : QObject(parent),
      store_(store),
      restored_(std::move(restored)),
      positions_(std::move(positions)),
      last_(GraphFileFromStore(store, positions_.Get())) {}

TUndoHistory::~TUndoHistory() {
  // The stack is destroyed after this body, and dropping its steps there would still emit its
  // signals.
  stack_.blockSignals(true);
}

void TUndoHistory::Record(const QString& text, TStepAlongside alongside) {
  TGraphFile now = GraphFileFromStore(store_, positions_.Get());
  if (now == last_) return;
  // `now` is copied into last_ here because the step below takes it by move.
  TGraphFile before = std::exchange(last_, now);
  stack_.push(
      new TSnapshotStep(*this, text, std::move(before), std::move(now), std::move(alongside)));
}

void TUndoHistory::Restore(const TGraphFile& graph) {
  BuildStore(graph, store_);
  // Without this the next Record would compare with the state left behind and push a step for the
  // undo itself.
  last_ = graph;
  if (restored_) restored_();
  positions_.Set(graph.Positions);
}

}  // namespace kantenfuchs
