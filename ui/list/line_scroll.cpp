/*
 * Converts between scroll bar positions and first lines in sight, one to one for short lists and
 * in proportion for long ones.
 */
#include "list/line_scroll.h"

#include <algorithm>

namespace kantenfuchs {

int TLineScroll::Maximum(const TWalkCount& lastTop) {
  if (lastTop <= 0) return 0;
  return Direct(lastTop) ? static_cast<int>(SmallCount(lastTop)) : Steps;
}

TWalkCount TLineScroll::TopOf(int value, const TWalkCount& lastTop) {
  const int maximum = Maximum(lastTop);
  value = std::clamp(value, 0, maximum);
  if (Direct(lastTop)) return TWalkCount(value);
  // Both are at least 0: the quotient rounds down.
  return TWalkCount(lastTop * value / Steps);
}

// With lastTop 2^31 a position spans two lines: top 3 gives 1.5, rounded up to 2, and TopOf(2) is
// 4.
int TLineScroll::ValueOf(const TWalkCount& top, const TWalkCount& lastTop) {
  if (top <= 0) return 0;
  if (top >= lastTop) return Maximum(lastTop);
  if (Direct(lastTop)) return static_cast<int>(SmallCount(top));
  // Rounded up: both are above 0.
  const TWalkCount value = (top * Steps + lastTop - 1) / lastTop;
  return static_cast<int>(SmallCount(value));
}

}  // namespace kantenfuchs
