#include "controls/edit_field.h"

namespace kantenfuchs {

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (text == lastText_) return;
    lastText_ = text;
    emit Changed();
  });
}

std::string TEdit::Text() const {
  return text().toStdString();
}

void TEdit::SetText(std::string_view text) {
  const QString newText = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (newText == this->text()) return;
  setText(newText);
  // A text set by the program is shown from its beginning, as desktop edit fields do;
  // QLineEdit would scroll to its end and hide the start of a long route.
  setCursorPosition(0);
}

}  // namespace kantenfuchs
