#include "controls/list_box.h"

#include <QItemSelectionModel>

namespace kantenfuchs {

TListBox::TListBox(QWidget* parent) : QListView(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setUniformItemSizes(true);  // one size query for all lines, however many there are
}

int TListBox::SelectedIndex() const {
  if (selectionModel() == nullptr) return -1;
  const QModelIndexList rows = selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

template <typename Step>
void TListBox::ReportSelectionChange(Step step) {
  const int before = SelectedIndex();
  step();
  if (SelectedIndex() != before) emit Click();
}

void TListBox::mousePressEvent(QMouseEvent* event) {
  ReportSelectionChange([&] { QListView::mousePressEvent(event); });
}

void TListBox::mouseMoveEvent(QMouseEvent* event) {
  ReportSelectionChange([&] { QListView::mouseMoveEvent(event); });
}

void TListBox::mouseReleaseEvent(QMouseEvent* event) {
  ReportSelectionChange([&] { QListView::mouseReleaseEvent(event); });
}

void TListBox::keyPressEvent(QKeyEvent* event) {
  ReportSelectionChange([&] { QListView::keyPressEvent(event); });
}

void TListBox::focusInEvent(QFocusEvent* event) {
  QListView::focusInEvent(event);
  // Qt puts the cursor on the first line when an unselected list gains focus, so the first
  // Down would select the second line. Without a cursor, Down selects the first one.
  if (SelectedIndex() < 0 && selectionModel() != nullptr) {
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
}

QModelIndex TListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  // Without a cursor Qt starts every move at the first line; End goes to the last one.
  if (action == MoveEnd && !currentIndex().isValid() && model() != nullptr) {
    const int rows = model()->rowCount(rootIndex());
    if (rows > 0) return model()->index(rows - 1, modelColumn(), rootIndex());
  }
  return QListView::moveCursor(action, modifiers);
}

}  // namespace kantenfuchs
