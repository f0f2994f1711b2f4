// Lines a list shows by their number, which may be beyond what an int counts.
#pragma once

#include <QString>

#include "walk_count.h"

namespace kantenfuchs {

/// What the long list box reads from a model that has more lines than Qt's rows count.
class TLineSource {
 public:
  virtual ~TLineSource() = default;
  /// How many lines there are.
  virtual TWalkCount LineTotal() const = 0;
  /// The text of line `line`, numbered from 0 and below LineTotal().
  virtual QString LineTextAt(const TWalkCount& line) const = 0;
};

}  // namespace kantenfuchs
