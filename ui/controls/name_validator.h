// A point's name typed in place: as many characters as the store keeps, counted as it counts
// them, so that a name of letters outside the Basic Multilingual Plane comes back whole.
#pragma once

#include <QValidator>

namespace kantenfuchs {

/// Holds an edit field to MaxNameLength characters (code points: a surrogate pair is one,
/// as the store's name rule counts a character of UTF-8). QLineEdit's own maximum length
/// counts UTF-16 units, which halves a name of emoji and can split a pair.
class TNameValidator : public QValidator {
 public:
  using QValidator::QValidator;

  /// Acceptable within the length. A longer text, just typed or pasted, loses the characters
  /// before the cursor that do not fit, as a maximum length cuts what is inserted; never half
  /// a pair.
  State validate(QString& text, int& cursor) const override;
};

}  // namespace kantenfuchs
