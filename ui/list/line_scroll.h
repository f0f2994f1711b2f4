// The scroll bar of a list with more lines than a scroll bar counts: its positions spread
// evenly over the lines.
#pragma once

#include "walk_count.h"

namespace kantenfuchs {

/// Positions of a vertical scroll bar for a list whose first line in sight runs from 0 to
/// `lastTop`. While lastTop fits Steps, a position is a line; beyond, the Steps + 1
/// positions spread proportionally over the lines, 0 at the first and Steps at lastTop.
struct TLineScroll {
  /// The most positions the bar gets; far from INT_MAX, so that a bar adding a page step
  /// to its value cannot overflow.
  static constexpr int Steps = 1 << 30;

  /// Whether a position is a line.
  static bool Direct(const TWalkCount& lastTop) { return lastTop <= Steps; }
  /// The bar's maximum.
  static int Maximum(const TWalkCount& lastTop);
  /// The first line in sight at bar position `value`.
  static TWalkCount TopOf(int value, const TWalkCount& lastTop);
  /// The bar position that shows `top`: the least position whose top is `top` or beyond,
  /// so that TopOf(ValueOf(TopOf(v))) == TopOf(v).
  static int ValueOf(const TWalkCount& top, const TWalkCount& lastTop);
};

}  // namespace kantenfuchs
