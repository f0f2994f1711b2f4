// A single-line edit field whose change signal means a real change of its text.
#pragma once

#include <QLineEdit>
#include <QString>
#include <string>
#include <string_view>

#include "search/solve_run.h"

namespace kantenfuchs {

/// QLineEdit reports an edit even when it leaves the text as it was (typing a character
/// over the same selected character). The count selectors rely on "no change, no event"
/// to end their mirroring, so this field reports only texts that differ from the last.
class TEdit : public QLineEdit, public TTextField {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent = nullptr);

  /// The text in UTF-8.
  std::string Text() const;
  /// Sets the text, shown from its beginning; the same text again changes nothing (no
  /// signal, cursor kept).
  void SetText(std::string_view text) override;

 signals:
  /// The text now differs from what it was, by the user or by SetText.
  void Changed();

 private:
  QString lastText_;
};

}  // namespace kantenfuchs
