// The walks tried in the picture, driven by the window: the practice mode gets a traced walk
// of the graph, the method and a and b the window has, and a walk finished is selected in
// the solution list where that list holds it.
#pragma once

#include <QObject>

#include "graph_store.h"
#include "search/solve_run.h"
#include "walk_count.h"

namespace kantenfuchs {

class TForm1;
class TPictureWindow;

class TPicturePractice : public QObject {
  Q_OBJECT

 public:
  TPicturePractice(TForm1& form, TPictureWindow& picture);

 private:
  /// Gives the practice mode, while it is on, a walk not yet started over the graph as it
  /// is now: always when `fresh` or `outdated`, else where the graph, the method or a and b
  /// of a route changed since the last one; with a note that it starts again, unless fresh.
  void Follow(bool fresh, bool outdated = false);
  /// After a solve of the graph tried, selects `line` (from 0) of the solution list, and the
  /// walk in the answer beside the picture, where that line is the walk finished.
  void SelectInLists(const TWalkCount& line);

  TForm1& form_;
  TPictureWindow& picture_;
  bool given_ = false;  ///< a walk (or why none) was given for what is kept below
  TGraphStore graph_;
  TSolveMethod method_ = TSolveMethod::AllEdges;
  TRouteEnds ends_;
};

}  // namespace kantenfuchs
