// The picture's answer panel, driven by the window: "Lösen" runs the form's "Solve", the
// method follows the form's options both ways, and after each change of the graph the panel
// answers at once where a small walk table can, while the form's outputs stay as they were.
#pragma once

#include <QObject>
#include <memory>
#include <optional>

#include "graph_store.h"
#include "search/solve_run.h"
#include "walk_count.h"

namespace kantenfuchs {

class TForm1;
class TPictureWindow;
class TWalkTable;

class TPictureAnswers : public QObject {
  Q_OBJECT

 public:
  TPictureAnswers(TForm1& form, TPictureWindow& picture);

  /// After the form's "Solve" (pressed in either window): the panel shows its outputs.
  void ShowSolved();
  /// After a change of the graph, the method or the route's ends: the panel answers anew,
  /// once it has answered at all.
  void Update();

 private:
  /// The method the form's options select.
  TSolveMethod FormMethod() const;
  /// The panel's answer from a walk table, or what "Lösen" would give.
  void ShowQuickAnswer();
  void TraceWalk(const TWalkCount& number);

  TForm1& form_;
  TPictureWindow& picture_;
  bool answered_ = false;  ///< "Lösen" or "Solve" ran since the panel was made
  /// The walks of the quick answer shown; none while the panel shows the form's.
  std::shared_ptr<const TWalkTable> table_;
  TSolveMethod solvedMethod_ = TSolveMethod::AllEdges;  ///< the method of the form's outputs
  TRouteEnds solvedEnds_;
};

}  // namespace kantenfuchs
