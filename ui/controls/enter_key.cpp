/*
 * Turns an unmodified Enter press on one button into a click, through an event filter that is a
 * child of that button and is deleted with it.
 */
#include "controls/enter_key.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace kantenfuchs {

void TEnterPressesButton::Install(QAbstractButton* button) {
  button->installEventFilter(new TEnterPressesButton(button));
}

TEnterPressesButton::TEnterPressesButton(QAbstractButton* button)
    : QObject(button), button_(button) {}

bool TEnterPressesButton::eventFilter(QObject* watched, QEvent* event) {
  if (watched != button_ || event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  // The keypad's Enter carries KeypadModifier, which would otherwise fail the test for no
  // modifiers.
  const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
  if (!enter || modifiers != Qt::NoModifier) return false;
  // Repeats and presses on a disabled button do nothing but are still consumed.
  if (!key->isAutoRepeat() && button_->isEnabled()) button_->click();
  return true;
}

}  // namespace kantenfuchs
