#include "controls/route_choice.h"

#include <QAccessibleWidget>
#include <QSignalBlocker>

#include "graph_editing.h"

namespace kantenfuchs {
namespace {

/// What assistive technology reads of a TPointChoice: its caption as its name ("von a")
/// and the point chosen as its value. Qt's own drop-down lists give their current entry as
/// their name on this platform, so a screen reader would announce "–" for both ends.
class TAccessiblePointChoice : public QAccessibleWidget {
 public:
  explicit TAccessiblePointChoice(QWidget* choice)
      : QAccessibleWidget(choice, QAccessible::ComboBox) {}

  QString text(QAccessible::Text kind) const override {
    const auto* choice = static_cast<const QComboBox*>(widget());
    if (kind == QAccessible::Name) return choice->accessibleName();
    if (kind == QAccessible::Value) return choice->currentText();
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* AccessiblePointChoice(const QString& className, QObject* object) {
  if (className != QLatin1String(TPointChoice::staticMetaObject.className())) return nullptr;
  return new TAccessiblePointChoice(static_cast<QWidget*>(object));
}

}  // namespace

TPointChoice::TPointChoice(QWidget* parent) : QComboBox(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(&AccessiblePointChoice);
    return true;
  }();
  (void)installed;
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
