/*
 * Gathers typed digits into one number.
 */
#include "list/typed_line_number.h"

#include <QApplication>

namespace kantenfuchs {

std::optional<TWalkCount> TTypedLineNumber::Type(const QString& text) {
  if (!sinceLast_.isValid() || sinceLast_.elapsed() > QApplication::keyboardInputInterval()) {
    digits_.clear();
  }
  // Restarting at each key measures the pause between keys, not the time since the first digit;
  // typing 1, 2, 3 quickly yields 1, 12, 123.
  sinceLast_.start();
  if (text.isEmpty()) return std::nullopt;
  for (const QChar c : text) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
      digits_.clear();
      return std::nullopt;
    }
    digits_ += static_cast<char>(c.unicode());
  }
  return CountOfDecimal(digits_);
}

}  // namespace kantenfuchs
