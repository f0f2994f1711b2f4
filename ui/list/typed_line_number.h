// Typing a number in a list jumps to the line of that number.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <optional>
#include <string>

#include "walk_count.h"

namespace kantenfuchs {

/// The digits typed in quick succession, as one line number. A pause longer than the
/// desktop's keyboard input interval starts a new number.
class TTypedLineNumber {
 public:
  /// Takes the digits of `text`; returns the number typed so far, or nothing when `text`
  /// holds anything but digits (the number typed so far is then forgotten).
  std::optional<TWalkCount> Type(const QString& text);

 private:
  std::string digits_;
  QElapsedTimer sinceLast_;
};

}  // namespace kantenfuchs
