/*
 * Keeps the tab stop of sibling radio buttons on the checked one by running the same pass over the
 * parent's direct children after each toggle and each focus gain.
 */
#include "controls/option_button.h"

#include <algorithm>

namespace kantenfuchs {

TOptionButton::TOptionButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {
  connect(this, &QAbstractButton::toggled, this, &TOptionButton::PlaceTabStop);
}

void TOptionButton::focusInEvent(QFocusEvent* event) {
  QRadioButton::focusInEvent(event);
  // Comes after the base class so that this pass has the last word on the focus policies.
  PlaceTabStop();
}

void TOptionButton::PlaceTabStop() {
  if (parentWidget() == nullptr) return;
  const QList<QRadioButton*> group =
      parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
  const bool anySelected =
      std::any_of(group.begin(), group.end(), [](const QRadioButton* o) { return o->isChecked(); });
  if (!anySelected) return;
  for (QRadioButton* option : group) {
    if (!option->autoExclusive()) continue;
    const Qt::FocusPolicy policy = option->focusPolicy();
    // Only the tab bit changes, so an unchecked option with StrongFocus can still gain focus by a
    // click.
    option->setFocusPolicy(option->isChecked() ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                               : Qt::FocusPolicy(policy & ~Qt::TabFocus));
  }
}

}  // namespace kantenfuchs
