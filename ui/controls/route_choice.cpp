#include "controls/route_choice.h"

#include <QSignalBlocker>

#include "graph_editing.h"

namespace kantenfuchs {

TPointChoice::TPointChoice(QWidget* parent) : QComboBox(parent) {
  // Assistive technology reads it through Qt's own interface of a drop-down list: its
  // entries, open or closed, and the point chosen; its caption comes from the label whose
  // buddy it is.
  addItem(QString::fromUtf8(NoPointEntry));
  // activated comes only from the user, never from ShowPoints.
  connect(this, &QComboBox::activated, this, [this] { emit Chosen(); });
}

void TPointChoice::ShowPoints(const TGraphStore& store) {
  const std::int32_t chosen = ChosenPoint();
  const QSignalBlocker quiet(this);
  clear();
  addItem(QString::fromUtf8(NoPointEntry));
  for (std::size_t i = 0; i < store.Points.size(); ++i) {
    addItem(QString::fromStdString(PointLine(i, store.Points[i])));
  }
  const bool stillAPoint = chosen >= 0 && static_cast<std::size_t>(chosen) < store.Points.size();
  setCurrentIndex(stillAPoint ? chosen + 1 : 0);
}

void TPointChoice::Choose(std::int32_t point) {
  const QSignalBlocker quiet(this);
  setCurrentIndex(point >= 0 && point + 1 < count() ? point + 1 : 0);
}

}  // namespace kantenfuchs
