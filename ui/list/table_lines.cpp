/*
 * Fetches single walks from a shared walk table by line number and turns them into point indices,
 * steps or text.
 */
#include "list/table_lines.h"

#include <stdexcept>
#include <utility>

#include "search/solve_run.h"

namespace kantenfuchs {

TTableLines::TTableLines(std::shared_ptr<const TWalkTable> table, std::vector<TGraphPoint> points)
    : table_(std::move(table)), points_(std::move(points)) {}

std::vector<std::int32_t> TTableLines::Walk(const TWalkCount& line) const {
  if (line < 0 || line >= Count()) throw std::out_of_range("no such line in the solution list");
  table_->Walk(line, walk_);
  return walk_.Points;
}

// Walk() must run first, because it checks the line and refills walk_, from which the connections
// are then taken.
TWalkSteps TTableLines::Steps(const TWalkCount& line) const {
  const std::vector<std::int32_t> points = Walk(line);
  return {points.front(), walk_.Connections};
}

std::string TTableLines::Text(const TWalkCount& line) const {
  const std::vector<std::int32_t> walk = Walk(line);
  return SolutionLine(CountText(line), TWalk{walk, points_});
}

}  // namespace kantenfuchs
