#include "controls/name_validator.h"

#include "graph_store.h"

namespace kantenfuchs {
namespace {

/// Whether a pair of UTF-16 units ends at `end` of `text`.
bool PairEndsAt(const QString& text, qsizetype end) {
  return end >= 2 && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate();
}

}  // namespace

QValidator::State TNameValidator::validate(QString& text, int& cursor) const {
  // toUcs4 gives one code point per pair and one per unit on its own.
  qsizetype excess = text.toUcs4().size() - static_cast<qsizetype>(MaxNameLength);
  if (excess <= 0) return Acceptable;
  qsizetype end = cursor;
  qsizetype begin = end;
  for (; excess > 0 && begin > 0; --excess) begin -= PairEndsAt(text, begin) ? 2 : 1;
  if (excess > 0) return Invalid;  // more than was inserted before the cursor
  text.remove(begin, end - begin);
  cursor = static_cast<int>(begin);
  return Acceptable;
}

}  // namespace kantenfuchs
