/*
 * Shows a list by arithmetic on row numbers instead of a stored layout: all lines share one
 * height, so a line's place is its distance from the top row times that height. The vertical
 * scroll bar counts rows, and its value is the only record of the top row, which painting, hit
 * testing and cursor paging build on. The size measured from row 0 is cached in lineSize_ until a
 * reset, a new or changed row 0, or another font or style drops it. updateGeometries() turns row
 * count and size into scroll ranges.
 */
#include "long_list_box.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <limits>

namespace kantenfuchs {

TLongListBox::TLongListBox(QWidget* parent) : TListBox(parent) {
  setVerticalScrollMode(ScrollPerItem);
  setHorizontalScrollMode(ScrollPerPixel);
}

int TLongListBox::Rows() const {
  return model() != nullptr ? model()->rowCount(rootIndex()) : 0;
}

QModelIndex TLongListBox::Row(int row) const {
  if (row < 0 || row >= Rows()) return {};
  return model()->index(row, modelColumn(), rootIndex());
}

// Row 0 stands for all lines, so no other row is measured. The font height steps in where the
// delegate gives no usable height, which keeps divisions by the line height possible.
QSize TLongListBox::LineSize() const {
  if (lineSize_.isValid()) return lineSize_;
  const QModelIndex first = Row(0);
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  QSize size = first.isValid() ? itemDelegateForIndex(first)->sizeHint(option, first) : QSize();
  if (size.height() <= 0) size.setHeight(fontMetrics().height());
  if (first.isValid()) lineSize_ = size;  // an empty list asks again once it has a line
  return size;
}

int TLongListBox::TopRow() const {
  return verticalScrollBar()->value();
}

// Counts whole lines only: 105 pixels at 20 a line give 5, although part of a sixth shows. At
// least 1 is returned even when the viewport is lower than a line.
int TLongListBox::PageRows() const {
  return std::max(1, viewport()->height() / LineHeight());
}

QRect TLongListBox::visualRect(const QModelIndex& index) const {
  if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn()) {
    return {};
  }
  // The product needs 64 bits: row 200000000 at 20 pixels lies at 4000000000, beyond int.
  const qint64 top = static_cast<qint64>(index.row() - TopRow()) * LineHeight();
  // Lines far outside the viewport are placed just beyond it, which keeps int coordinates.
  const int limit = std::numeric_limits<int>::max() / 2;
  const int y = static_cast<int>(std::clamp<qint64>(top, -limit, limit));
  const int width = std::max(viewport()->width(), LineSize().width());
  return {-horizontalOffset(), y, width, LineHeight()};
}

void TLongListBox::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!index.isValid() || index.row() >= Rows()) return;
  const int row = index.row();
  const int page = PageRows();
  int top = TopRow();
  switch (hint) {
    case PositionAtTop:
      top = row;
      break;
    case PositionAtBottom:
      top = row - page + 1;
      break;
    case PositionAtCenter:
      top = row - page / 2;
      break;
    case EnsureVisible:
      // Scrolls no further than needed: with top 10 and a page of 5, row 17 gives top 13, so rows
      // 13 to 17 show. The scroll bar clamps a top outside its range.
      if (row < top) {
        top = row;
      } else if (row >= top + page) {
        top = row - page + 1;
      }
      break;
  }
  verticalScrollBar()->setValue(top);
}

QModelIndex TLongListBox::indexAt(const QPoint& point) const {
  if (point.y() < 0 || point.x() < 0 || point.x() >= viewport()->width()) return {};
  return Row(TopRow() + point.y() / LineHeight());
}

void TLongListBox::doItemsLayout() {
  // Nothing to lay out: where a line is follows from its number.
  QAbstractItemView::doItemsLayout();
}

void TLongListBox::reset() {
  // Must come before updateGeometries(), which would otherwise use the width of the old first
  // line.
  lineSize_ = QSize();
  QAbstractItemView::reset();
  updateGeometries();
}

void TLongListBox::rowsInserted(const QModelIndex& parent, int start, int end) {
  if (start == 0) lineSize_ = QSize();
  QAbstractItemView::rowsInserted(parent, start, end);
  updateGeometries();
  // The row after the last whole one counts too, since it may be partly visible.
  if (end >= TopRow() && start <= TopRow() + PageRows()) viewport()->update();
}

void TLongListBox::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
  QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
  // The rows are still in the model here, so the scroll range can only be recomputed later; the
  // delayed layout does that through the base class.
  scheduleDelayedItemsLayout();
}

void TLongListBox::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                               const QList<int>& roles) {
  if (topLeft.row() == 0) lineSize_ = QSize();
  QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

void TLongListBox::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  QStyleOptionViewItem base;
  initViewItemOption(&base);
  const QModelIndex current = currentIndex();
  const bool focused = (hasFocus() || viewport()->hasFocus()) && current.isValid();
  const int height = LineHeight();
  const QRect area = event->rect();
  // Only rows touched by the exposed area are drawn: with top row 100 and height 20, pixels 30 to
  // 69 give rows 101 to 103. In an empty list last is -1 and the loop doesn't run.
  const int first = TopRow() + std::max(0, area.top()) / height;
  const int last = std::min(Rows() - 1, TopRow() + area.bottom() / height);
  for (int row = first; row <= last; ++row) {
    const QModelIndex index = Row(row);
    // A fresh copy per row keeps one line's selected, focused or disabled state from reaching the
    // next.
    QStyleOptionViewItem option = base;
    option.rect = visualRect(index);
    if (selectionModel() != nullptr && selectionModel()->isSelected(index)) {
      option.state |= QStyle::State_Selected;
    }
    if (focused && index == current) option.state |= QStyle::State_HasFocus;
    if ((model()->flags(index) & Qt::ItemIsEnabled) == 0) {
      option.state &= ~QStyle::State_Enabled;
      option.palette.setCurrentColorGroup(QPalette::Disabled);
    } else if (isEnabled()) {
      option.palette.setCurrentColorGroup(QPalette::Normal);  // as QListView draws its lines
    }
    itemDelegateForIndex(index)->paint(&painter, option, index);
  }
}

// The overrides that only pass on to QAbstractItemView keep QListView's own layout, which
// would go through every row, from running at all.
void TLongListBox::resizeEvent(QResizeEvent* event) {
  QAbstractItemView::resizeEvent(event);
}

void TLongListBox::scrollContentsBy(int dx, int dy) {
  // dy is in rows, dx in pixels. A move shorter than a page shifts the pixels already drawn and
  // repaints only the uncovered strip; a longer jump leaves nothing to reuse.
  if (dy != 0 && std::abs(dy) < PageRows()) {
    viewport()->scroll(dx, dy * LineHeight());
  } else if (dy != 0 || dx != 0) {
    viewport()->update();
  }
}

void TLongListBox::updateGeometries() {
  const int rows = Rows();
  const int page = PageRows();
  verticalScrollBar()->setSingleStep(1);
  verticalScrollBar()->setPageStep(page);
  // The largest value is the top row that puts the last line at the bottom: 100 rows with a page
  // of 8 give 92. A list that fits gets 0.
  verticalScrollBar()->setRange(0, std::max(0, rows - page));
  const int width = rows > 0 ? LineSize().width() : 0;
  horizontalScrollBar()->setSingleStep(std::max(1, fontMetrics().averageCharWidth() * 2));
  horizontalScrollBar()->setPageStep(viewport()->width());
  horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
  QAbstractItemView::updateGeometries();
}

bool TLongListBox::event(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    lineSize_ = QSize();
  }
  return TListBox::event(event);
}

int TLongListBox::horizontalOffset() const {
  return horizontalScrollBar()->value();
}

int TLongListBox::verticalOffset() const {
  const qint64 offset = static_cast<qint64>(TopRow()) * LineHeight();
  // Saturates instead of overflowing in very long lists.
  return static_cast<int>(std::min<qint64>(offset, std::numeric_limits<int>::max()));
}

QModelIndex TLongListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
  const int rows = Rows();
  if (rows == 0) return {};
  const QModelIndex current = currentIndex();
  // Without a cursor every key starts at the first line, but End goes to the last one.
  if (!current.isValid()) return Row(action == MoveEnd ? rows - 1 : 0);
  const int row = current.row();
  const int page = PageRows();
  switch (action) {
    case MoveUp:
    case MovePrevious:
      return Row(std::max(0, row - 1));
    case MoveDown:
    case MoveNext:
      return Row(std::min(rows - 1, row + 1));
    case MovePageUp:
      // A page step is page - 1 rows: from row 50 with a page of 10, up leads to 41 and down to
      // 59, stopping at the list's ends.
      return Row(std::max(0, row - page + 1));
    case MovePageDown:
      return Row(std::min(rows - 1, row + page - 1));
    case MoveHome:
      return Row(0);
    case MoveEnd:
      return Row(rows - 1);
    case MoveLeft:
    case MoveRight:
      return current;
  }
  return current;
}

void TLongListBox::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) {
  if (selectionModel() == nullptr) return;
  const QRect area = rect.normalized();
  // Negative coordinates are raised to 0 because indexAt() rejects them, as when a drag leaves the
  // viewport at the top or left.
  const QModelIndex top = indexAt(QPoint(std::max(0, area.left()), std::max(0, area.top())));
  if (!top.isValid()) {
    // An empty selection still lets the flags act, so a clearing flag deselects everything.
    selectionModel()->select(QItemSelection(), flags);
    return;
  }
  QModelIndex bottom = indexAt(QPoint(std::max(0, area.left()), area.bottom()));
  // A rectangle reaching below the last line selects up to that line.
  if (!bottom.isValid()) bottom = Row(Rows() - 1);
  selectionModel()->select(QItemSelection(top, bottom), flags);
}

QRegion TLongListBox::visualRegionForSelection(const QItemSelection& selection) const {
  QRegion region;
  const int first = TopRow();
  const int last = TopRow() + PageRows();
  for (const QItemSelectionRange& range : selection) {
    // Clipping to the visible rows keeps the cost independent of the selection's length; the
    // rectangles of the two end rows, united, cover those between.
    const int top = std::max(range.top(), first);
    const int bottom = std::min(range.bottom(), last);
    if (top > bottom) continue;
    region += visualRect(Row(top)).united(visualRect(Row(bottom)));
  }
  return region;
}

bool TLongListBox::isIndexHidden(const QModelIndex&) const {
  // Row positions are computed without gaps, so hidden rows have no place here.
  return false;
}

QSize TLongListBox::viewportSizeHint() const {
  return QAbstractItemView::viewportSizeHint();
}

}  // namespace kantenfuchs
