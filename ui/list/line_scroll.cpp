#include "list/line_scroll.h"

#include <algorithm>

namespace kantenfuchs {

int TLineScroll::Maximum(const TWalkCount& lastTop) {
  if (lastTop <= 0) return 0;
  return Direct(lastTop) ? static_cast<int>(lastTop.get_si()) : Steps;
}

TWalkCount TLineScroll::TopOf(int value, const TWalkCount& lastTop) {
  const int maximum = Maximum(lastTop);
  value = std::clamp(value, 0, maximum);
  if (Direct(lastTop)) return TWalkCount(value);
  TWalkCount top = lastTop * value;
  mpz_fdiv_q_ui(top.get_mpz_t(), top.get_mpz_t(), static_cast<unsigned long>(Steps));
  return top;
}

int TLineScroll::ValueOf(const TWalkCount& top, const TWalkCount& lastTop) {
  if (top <= 0) return 0;
  if (top >= lastTop) return Maximum(lastTop);
  if (Direct(lastTop)) return static_cast<int>(top.get_si());
  TWalkCount value = top * Steps;
  mpz_cdiv_q(value.get_mpz_t(), value.get_mpz_t(), lastTop.get_mpz_t());
  return static_cast<int>(value.get_si());
}

}  // namespace kantenfuchs
