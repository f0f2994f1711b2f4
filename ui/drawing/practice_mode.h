// Trying a walk in the picture ("Ausprobieren"): a pupil clicks a walk point by point or
// connection by connection, and the line under the controls says how many walks can still
// be finished, why none can after a step that leaves none, and which walk it was.
#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "facts/traced_walk.h"
#include "graph_store.h"
#include "walk_count.h"
#include "walk_steps.h"

namespace kantenfuchs {

class TGraphDrawing;

/// A number written on the picture by "Tipps": the walks that go on through one next step.
struct TPracticeTip {
  std::int32_t Connection = -1;  ///< the connection it is written on; -1 for a start point
  std::int32_t Point = -1;       ///< the point the step leads to, or starts at
  QString Text;                  ///< "12", or "≈12" where estimated
  QPointF At;                    ///< the middle of its box in the drawing
};

/// The controller of the practice mode: clicks and keys on the drawing in, steps of a
/// TTracedWalk out. It never changes the graph; the window gives it the traced walk of the
/// graph shown (Practise) and traces the steps it reports (Traced).
///
/// In the mode: a click on a point starts the walk there; once started, a click on a
/// connection at the point the walk stands at takes it, and a click on another point takes
/// the one connection not yet used that leads there. A click the rules refuse changes
/// nothing and says why. A step after which no walk can be finished is taken all the same;
/// the drawing marks it and the steps after it, and the line gives the reason. Backspace
/// takes the last step back, Escape clears the walk. Outside the mode every event goes on as
/// if this were not there.
class TPracticeMode : public QObject {
  Q_OBJECT

 public:
  /// The practice mode of `drawing`, off; the drawing owns it. Install it after any other
  /// event filter of the drawing, so that it sees the events first.
  static TPracticeMode* Install(TGraphDrawing* drawing);

  /// Leaving the mode drops the walk.
  void SetActive(bool active);
  bool IsActive() const { return active_; }

  /// Practises `walk`, not yet started, on `graph` (the graph shown); `note` is said before
  /// what to do, until the first click.
  void Practise(const TGraphStore& graph, std::unique_ptr<TTracedWalk> walk,
                const QString& note = {});
  /// Nothing can be practised on the graph shown: `why` says so.
  void Refuse(const QString& why);
  /// The walk being practised; none while nothing can be.
  const TTracedWalk* Walk() const { return walk_.get(); }

  /// "Tipps": writes on each step possible next how many walks go on through it.
  void ShowTips(bool shown);
  bool TipsShown() const { return tipsShown_; }
  /// The numbers written now; none while tips are not shown.
  std::vector<TPracticeTip> Tips() const;

  /// What the line under the controls says now.
  const QString& Line() const { return line_; }

  // The commands of clicks and keys.
  /// A click on point `point`: starts there, or steps there.
  void ClickPoint(std::int32_t point);
  /// A click on connection `connection`: steps over it.
  void ClickConnection(std::int32_t connection);
  /// Takes the last step back (Backspace); false when there was none.
  bool StepBack();
  /// Clears the walk (Escape); false when it was not started.
  bool StartAgain();

  /// The line for the walk as it stands: what to do, the walks still possible, the reason
  /// of a dead end, or that the walk is done.
  QString StateText() const;

 signals:
  /// The line under the controls changed.
  void Message(const QString& text);
  /// The steps to trace changed; no start while the walk is not started.
  void Traced(const TWalkSteps& steps);
  /// The walk is complete, and stands at `line` (from 0) of the method's list.
  void Finished(const TWalkCount& line);
  void ActiveChanged(bool active);
  /// The graph shown changed while a walk was tried: the walk is dropped, and the window
  /// should give one over the new graph.
  void Outdated();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class TOverlay;
  explicit TPracticeMode(TGraphDrawing* drawing);

  bool MouseEvent(QEvent* event);
  bool KeyEvent(QEvent* event);
  /// Reports the walk as it stands, with `before` said first (a refusal or a note).
  void Changed(const QString& before = {});
  /// `count` walks, "12" or "≈12" as the tips write them.
  static QString CountText(const TWalksAhead& ahead);
  /// A point's name, or "?" where there is no such point.
  QString PointName(std::int32_t point) const;
  /// The graph shown changed: the walk belonged to the one before.
  void FollowGraphChange();

  TGraphDrawing* drawing_;
  TOverlay* overlay_ = nullptr;
  bool active_ = false;
  bool tipsShown_ = false;
  TGraphStore graph_;
  std::unique_ptr<TTracedWalk> walk_;
  QString refusal_;  ///< why nothing can be practised, while no walk is
  QString note_;     ///< said before the line until the next click
  QString line_;
  bool pressed_ = false;  ///< a left button press of the mode's own
  QPointF pressAt_;

  friend class TOverlay;
};

}  // namespace kantenfuchs
