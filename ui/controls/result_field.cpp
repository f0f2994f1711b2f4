/*
 * Mirrors a line edit's text into its tooltip and accessible description on each change, and
 * answers its context menu event with a menu of one copy entry.
 */
#include "controls/result_field.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>

namespace kantenfuchs {

void TResultFieldCopy::Install(QLineEdit* field) {
  field->installEventFilter(new TResultFieldCopy(field));
}

TResultFieldCopy::TResultFieldCopy(QLineEdit* field) : QObject(field), field_(field) {
  connect(field, &QLineEdit::textChanged, this, &TResultFieldCopy::ShowWholeText);
  // textChanged reports later changes only, so text already in the field is mirrored here.
  ShowWholeText();
}

void TResultFieldCopy::ShowWholeText() {
  field_->setToolTip(field_->text());
  field_->setAccessibleDescription(field_->text());
}

bool TResultFieldCopy::eventFilter(QObject* watched, QEvent* event) {
  if (watched != field_ || event->type() != QEvent::ContextMenu) return false;
  const auto* request = static_cast<const QContextMenuEvent*>(event);
  QMenu menu(field_);
  QAction* copy =
      menu.addAction(QCoreApplication::translate("kantenfuchs::TResultFieldCopy", "Kopieren"));
  copy->setEnabled(!field_->text().isEmpty());
  // The text is read when the entry is triggered, not when the menu opens.
  connect(copy, &QAction::triggered, this,
          [this] { QGuiApplication::clipboard()->setText(field_->text()); });
  menu.exec(request->globalPos());
  // Consuming the event keeps the line edit's own context menu from opening as well.
  return true;
}

}  // namespace kantenfuchs
