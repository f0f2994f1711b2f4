#include "controls/label_fit.h"

#include <QLabel>
#include <algorithm>
#include <climits>

namespace kantenfuchs {
namespace {

/// Pixels from the label's left edge to the nearest control to its right on its row;
/// INT_MAX when none is there.
int RoomBeside(const QLabel& label) {
  int room = INT_MAX;
  const QRect place = label.geometry();
  for (const QWidget* other :
       label.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QRect beside = other->geometry();
    if (other == &label || beside.left() <= place.left()) continue;
    if (beside.top() > place.bottom() || beside.bottom() < place.top()) continue;
    room = std::min(room, beside.left() - place.left());
  }
  return room;
}

void FitCaption(QLabel& label) {
  const int room = RoomBeside(label);
  if (room == INT_MAX) return;
  QFont font = label.font();
  // Tenths of a pixel closer per letter, up to a whole pixel.
  for (int tenths = 1; tenths <= 10 && label.sizeHint().width() > room; ++tenths) {
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.1 * tenths);
    label.setFont(font);
  }
  label.resize(std::min(label.sizeHint().width(), room), label.height());
}

}  // namespace

void FitCaptionsBesideControls(std::initializer_list<QWidget*> groups) {
  for (QWidget* group : groups) {
    for (QLabel* label : group->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      // A text that wraps keeps the box it was given; only captions take their size.
      if (!label->wordWrap()) FitCaption(*label);
    }
  }
}

}  // namespace kantenfuchs
