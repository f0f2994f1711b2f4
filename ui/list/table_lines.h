// The lines of a solution list answered by a walk table: each line is made from the table
// when it is asked for, so the list needs no memory per line, however many there are.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graph_store.h"
#include "walk_count.h"
#include "walk_steps.h"
#include "tables/walk_table.h"

namespace kantenfuchs {

class TTableLines {
 public:
  /// The lines of `table`, with the names of `points` as they are now.
  TTableLines(std::shared_ptr<const TWalkTable> table, std::vector<TGraphPoint> points);

  const TWalkCount& Count() const { return table_->Count(); }
  /// The point indices of the walk on line `line`, which must be below Count().
  std::vector<std::int32_t> Walk(const TWalkCount& line) const;
  /// The start and connections of the walk on line `line`, which must be below Count().
  TWalkSteps Steps(const TWalkCount& line) const;
  /// "<line>: Start=>…", the solution line of walk `line`.
  std::string Text(const TWalkCount& line) const;
  const std::vector<TGraphPoint>& Points() const { return points_; }

 private:
  std::shared_ptr<const TWalkTable> table_;
  std::vector<TGraphPoint> points_;
  mutable TTableWalk walk_;  ///< reused, so that a line costs no allocation
};

}  // namespace kantenfuchs
