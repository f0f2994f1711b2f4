// The walks of a walk table that begin with given steps, as a table of their own: what a
// solve shows when it keeps only those walks.
#pragma once

#include <memory>
#include <vector>

#include "tables/walk_table.h"
#include "walk_steps.h"

namespace kantenfuchs {

/// The walks of `table` that begin with one of `beginnings` (equally long step sequences
/// that keep the rules of the table's method, in search order, each once), numbered from 0
/// in the order of `table`, as if they were all the walks there are.
std::shared_ptr<const TWalkTable> WalksBeginningWith(std::shared_ptr<const TWalkTable> table,
                                                     std::vector<TWalkSteps> beginnings);

}  // namespace kantenfuchs
