/*
 * Shows and scrolls a list whose line count may exceed an int, by working out each line's place
 * from its number and one common line height. The first line in sight (top_) and the selected line
 * (selected_) are kept as big counts; the scroll bar and Qt's selection model are followers that
 * may be unable to express them. Keys, mouse and typed numbers end in SelectByUser, which scrolls,
 * updates selected_, mirrors it to Qt and then signals. Two flags, movingBar_ and mirroring_, mark
 * changes the box makes itself, so that the handlers they set off do not write the coarser value
 * back.
 */
#include "list/long_list_box.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <limits>

#include "list/line_scroll.h"

namespace kantenfuchs {
namespace {

/// `value` as an int, kept within ±limit.
int Clamped(const TWalkCount& value, int limit) {
  // Compared as big counts first, so that SmallCount only gets a value that fits an int.
  if (value > limit) return limit;
  if (value < -limit) return -limit;
  return static_cast<int>(SmallCount(value));
}

}  // namespace

TLongListBox::TLongListBox(QWidget* parent) : TListBox(parent) {
  setVerticalScrollMode(ScrollPerItem);
  setHorizontalScrollMode(ScrollPerPixel);
  // Qt emits actionTriggered after moving the slider position but before taking it over as the
  // value, which lets BarAction replace the position.
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
          [this](int action) { BarAction(action); });
}

int TLongListBox::Rows() const {
  return model() != nullptr ? model()->rowCount(rootIndex()) : 0;
}

QModelIndex TLongListBox::Row(int row) const {
  if (row < 0 || row >= Rows()) return {};
  return model()->index(row, modelColumn(), rootIndex());
}

TWalkCount TLongListBox::LineTotal() const {
  // A model that is also a TLineSource tells its own total, which may be beyond its row count; for
  // other models lines and rows are the same.
  if (const auto* source = dynamic_cast<const TLineSource*>(model())) return source->LineTotal();
  return TWalkCount(Rows());
}

QString TLongListBox::LineText(const TWalkCount& line) const {
  if (const auto* source = dynamic_cast<const TLineSource*>(model())) {
    return source->LineTextAt(line);
  }
  return Row(static_cast<int>(SmallCount(line))).data().toString();
}

QSize TLongListBox::LineSize() const {
  // Measured once and kept until the lines, the font or the style change, since painting and hit
  // testing ask for it constantly.
  if (lineSize_.isValid()) return lineSize_;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.features |= QStyleOptionViewItem::HasDisplay;
  const TWalkCount total = LineTotal();
  QSize size;
  // Just the first and the last line are measured, so the cost does not grow with the list. In an
  // empty list the two numbers are 0 and -1, and both are skipped.
  for (const TWalkCount& line : {TWalkCount(0), TWalkCount(total - 1)}) {
    if (line < 0 || line >= total) continue;
    option.text = LineText(line);
    size = size.expandedTo(style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, {}, this));
  }
  // The height is used as a divisor, so a list without lines takes the font's height instead of 0.
  if (size.height() <= 0) size.setHeight(fontMetrics().height());
  if (total > 0) lineSize_ = size;  // an empty list asks again once it has a line
  return size;
}

int TLongListBox::PageRows() const {
  // Whole lines only: a viewport 105 high with lines of 20 holds 5. At least 1, even when the
  // viewport is lower than a line.
  return std::max(1, viewport()->height() / LineHeight());
}

TWalkCount TLongListBox::LastTop() const {
  // With 12 lines and 5 to a page the last top is 7; a list shorter than a page gives a negative
  // number here and stays at 0.
  const TWalkCount last = LineTotal() - PageRows();
  return last > 0 ? last : TWalkCount(0);
}

void TLongListBox::SetTop(const TWalkCount& top) {
  const TWalkCount lastTop = LastTop();
  top_ = top < 0 ? TWalkCount(0) : top > lastTop ? lastTop : top;
  // setValue calls scrollContentsBy right away. The flag tells it that top_ is settled, even if
  // the bar still has an older range and cuts the value off.
  movingBar_ = true;
  verticalScrollBar()->setValue(TLineScroll::ValueOf(top_, lastTop));
  movingBar_ = false;
  viewport()->update();
}

std::optional<TWalkCount> TLongListBox::LineAt(QPoint point) const {
  // There is no limit at the bottom: dragging below the viewport hits a line past the page, and
  // selecting it scrolls the list on. Above the viewport nothing is hit.
  if (point.y() < 0 || point.x() < 0 || point.x() >= viewport()->width()) return std::nullopt;
  const TWalkCount line = top_ + point.y() / LineHeight();
  if (line >= LineTotal()) return std::nullopt;
  return line;
}

QRect TLongListBox::visualRect(const QModelIndex& index) const {
  if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn()) {
    return {};
  }
  // Lines far outside the viewport are placed just beyond it, which keeps int coordinates.
  const int limit = std::numeric_limits<int>::max() / 2;
  const int y = Clamped((TWalkCount(index.row()) - top_) * LineHeight(), limit);
  // At least as wide as the viewport, so that a short line is covered over its full width.
  const int width = std::max(viewport()->width(), LineSize().width());
  return {-horizontalOffset(), y, width, LineHeight()};
}

void TLongListBox::ScrollToLine(const TWalkCount& line, ScrollHint hint) {
  const int page = PageRows();
  TWalkCount top = top_;
  switch (hint) {
    case PositionAtTop:
      top = line;
      break;
    case PositionAtBottom:
      top = line - page + 1;
      break;
    case PositionAtCenter:
      top = line - page / 2;
      break;
    case EnsureVisible:
      if (line < top_) {
        top = line;
      } else if (line >= top_ + page) {
        top = line - page + 1;
      }
      break;
  }
  if (top != top_) SetTop(top);
}

void TLongListBox::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!index.isValid() || index.row() >= Rows()) return;
  ScrollToLine(TWalkCount(index.row()), hint);
}

QModelIndex TLongListBox::indexAt(const QPoint& point) const {
  const std::optional<TWalkCount> line = LineAt(point);
  // A line beyond the model's rows can be in sight and still has no index.
  if (!line || *line >= Rows()) return {};
  return Row(static_cast<int>(SmallCount(*line)));
}

void TLongListBox::keyboardSearch(const QString& search) {
  // Lines start with their number, so a number typed is the line to go to. Anything else
  // finds nothing: searching the text of every line could take hours.
  const std::optional<TWalkCount> line = typed_.Type(search);
  // A number past the end leaves the selection alone: with 100 lines, 99 is the last one found.
  if (line && *line < LineTotal()) SelectByUser(line);
}

// Qt also calls this when a model is set, as that brings a new selection model, so the connection
// is made anew for each.
void TLongListBox::setSelectionModel(QItemSelectionModel* selectionModel) {
  TListBox::setSelectionModel(selectionModel);
  if (selectionModel == nullptr) return;
  connect(selectionModel, &QItemSelectionModel::selectionChanged, this, [this] {
    if (!mirroring_) AdoptSelection();
  });
}

// Copies selected_ to Qt's selection model. A line beyond the rows cannot be expressed there, so
// the model is cleared; without mirroring_, AdoptSelection would take that for "nothing selected"
// and drop the line.
void TLongListBox::MirrorSelection() {
  if (selectionModel() == nullptr) return;
  mirroring_ = true;
  if (selected_ && *selected_ < Rows()) {
    selectionModel()->setCurrentIndex(Row(static_cast<int>(SmallCount(*selected_))),
                                      QItemSelectionModel::ClearAndSelect);
  } else {
    selectionModel()->clear();
  }
  mirroring_ = false;
}

// The way back: takes over a selection made through Qt's selection model. It does not emit Click,
// which SelectByUser keeps for the user's own choice.
void TLongListBox::AdoptSelection() {
  const int row = SelectedIndex();
  const std::optional<TWalkCount> line =
      row >= 0 ? std::optional<TWalkCount>(row) : std::optional<TWalkCount>();
  if (line == selected_) return;
  selected_ = line;
  viewport()->update();
  emit SelectedLineChanged();
}

void TLongListBox::SelectByUser(const std::optional<TWalkCount>& line) {
  // Comes before the test for an unchanged line, so choosing the selected line again brings it
  // back into sight without a signal.
  if (line) ScrollToLine(*line);
  if (line == selected_) return;
  // Set before MirrorSelection, which reads it; the signals come last, when both selections agree.
  selected_ = line;
  MirrorSelection();
  viewport()->update();
  emit SelectedLineChanged();
  emit Click();
}

void TLongListBox::doItemsLayout() {
  // Nothing to lay out: where a line is follows from its number.
  QAbstractItemView::doItemsLayout();
}

void TLongListBox::reset() {
  // The kept size, top and selection belong to the old lines and are dropped before
  // updateGeometries works out the bars from them.
  lineSize_ = QSize();
  top_ = 0;
  selected_.reset();
  QAbstractItemView::reset();
  updateGeometries();
  viewport()->update();
  // The lines are new: what was shown for the old selection, or for none, is out of date.
  emit SelectedLineChanged();
}

void TLongListBox::rowsInserted(const QModelIndex& parent, int start, int end) {
  lineSize_ = QSize();  // the first or the last line is new
  QAbstractItemView::rowsInserted(parent, start, end);
  updateGeometries();
  // Lines added below the page change the bar but need no repainting: with top_ 0 and 20 lines to
  // a page, rows from 1000 on are out of sight. The line just after the page counts as in sight,
  // as part of it may show.
  if (top_ + PageRows() >= start) viewport()->update();
}

void TLongListBox::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
  QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
  // The rows are still there at this point. The delayed layout runs from the event loop, once they
  // are gone, and then sets the bars anew.
  scheduleDelayedItemsLayout();
}

void TLongListBox::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                               const QList<int>& roles) {
  // The changed text may have another width, so the next use measures again.
  lineSize_ = QSize();
  QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

void TLongListBox::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  QStyleOptionViewItem base;
  initViewItemOption(&base);
  base.features |= QStyleOptionViewItem::HasDisplay;
  if (isEnabled()) base.palette.setCurrentColorGroup(QPalette::Normal);  // as QListView does
  const bool focused = hasFocus() || viewport()->hasFocus();
  const int height = LineHeight();
  const int width = std::max(viewport()->width(), LineSize().width());
  const QRect area = event->rect();
  const TWalkCount total = LineTotal();
  const int first = std::max(0, area.top()) / height;
  const int last = std::max(0, area.bottom()) / height;
  for (int shown = first; shown <= last; ++shown) {
    const TWalkCount line = top_ + shown;
    if (line >= total) break;
    QStyleOptionViewItem option = base;
    option.rect = QRect(-horizontalOffset(), shown * height, width, height);
    option.text = LineText(line);
    // An empty selected_ equals no line, so nothing is marked without a selection.
    if (line == selected_) {
      option.state |= QStyle::State_Selected;
      if (focused) option.state |= QStyle::State_HasFocus;
    }
    style()->drawControl(QStyle::CE_ItemViewItem, &option, &painter, this);
  }
}

// The overrides that only pass on to QAbstractItemView keep QListView's own layout, which
// would go through every row, from running at all.
void TLongListBox::resizeEvent(QResizeEvent* event) {
  QAbstractItemView::resizeEvent(event);
}

void TLongListBox::scrollContentsBy(int, int) {
  // The bar moved. Where it stands for the first line in sight already, that line stays;
  // a position of many lines would otherwise round the line away.
  const int value = verticalScrollBar()->value();
  const TWalkCount lastTop = LastTop();
  // While movingBar_ is set, SetTop or updateGeometries has chosen top_ itself. Otherwise, as when
  // the slider is dragged, the position is turned into a line.
  if (!movingBar_ && TLineScroll::ValueOf(top_, lastTop) != value) {
    top_ = TLineScroll::TopOf(value, lastTop);
  }
  viewport()->update();
}

// Makes arrow and page steps of the bar move by lines where a position stands for many. With
// lastTop 2^40 a position is 1024 lines, so a plain step of the bar would jump that far.
void TLongListBox::BarAction(int action) {
  if (TLineScroll::Direct(LastTop())) return;  // a position is a line already
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
      ScrollLines(1);
      break;
    case QAbstractSlider::SliderSingleStepSub:
      ScrollLines(-1);
      break;
    case QAbstractSlider::SliderPageStepAdd:
      ScrollLines(PageRows());
      break;
    case QAbstractSlider::SliderPageStepSub:
      ScrollLines(-PageRows());
      break;
    default:
      // Other actions, such as dragging the slider, keep the position Qt gave them and reach top_
      // through scrollContentsBy.
      return;
  }
  // The action sets the bar to its slider position next: the one that stands for top_.
  verticalScrollBar()->setSliderPosition(verticalScrollBar()->value());
}

void TLongListBox::ScrollLines(const TWalkCount& lines) {
  // Steps past either end need no test here, as SetTop clamps the sum.
  SetTop(top_ + lines);
}

void TLongListBox::updateGeometries() {
  const TWalkCount lastTop = LastTop();
  // A list that got shorter or a viewport that got higher can leave top_ too far down.
  if (top_ > lastTop) top_ = lastTop;
  const bool direct = TLineScroll::Direct(lastTop);
  QScrollBar* bar = verticalScrollBar();
  movingBar_ = true;
  bar->setSingleStep(1);
  // Where a position is not a line, BarAction scrolls by PageRows() itself, and the bar's own step
  // stays at its least.
  bar->setPageStep(direct ? PageRows() : 1);
  // The range goes before the value, because the bar cuts a value off at the range it has.
  // Changing the range may itself move the bar, so movingBar_ is set already.
  bar->setRange(0, TLineScroll::Maximum(lastTop));
  bar->setValue(TLineScroll::ValueOf(top_, lastTop));
  movingBar_ = false;
  const int width = LineTotal() > 0 ? LineSize().width() : 0;
  horizontalScrollBar()->setSingleStep(std::max(1, fontMetrics().averageCharWidth() * 2));
  horizontalScrollBar()->setPageStep(viewport()->width());
  horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
  QAbstractItemView::updateGeometries();
}

bool TLongListBox::event(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    // Dropped before the base class handles the event, so that a layout it starts measures with
    // the new font or style.
    lineSize_ = QSize();
  }
  return TListBox::event(event);
}

std::optional<TWalkCount> TLongListBox::KeyTarget(int key) const {
  const TWalkCount total = LineTotal();
  if (total == 0) return std::nullopt;
  const TWalkCount last = total - 1;
  // Without a selection every key starts at the first line, but End goes to the last one.
  if (!selected_) return key == Qt::Key_End ? last : TWalkCount(0);
  const TWalkCount& line = *selected_;
  const int page = PageRows();
  switch (key) {
    case Qt::Key_Up:
      return line > 0 ? TWalkCount(line - 1) : line;
    case Qt::Key_Down:
      return line < last ? TWalkCount(line + 1) : line;
    case Qt::Key_PageUp:
      return line - page + 1 > 0 ? TWalkCount(line - page + 1) : TWalkCount(0);
    case Qt::Key_PageDown:
      return line + page - 1 < last ? TWalkCount(line + page - 1) : last;
    case Qt::Key_Home:
      return TWalkCount(0);
    case Qt::Key_End:
      return last;
    default:
      return line;
  }
}

void TLongListBox::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      SelectByUser(KeyTarget(event->key()));
      // Accepted even when the selection did not move, so that the key does not go on to the
      // parent widget.
      event->accept();
      return;
    default:
      // Other keys as QListView takes them; a typed number reaches keyboardSearch.
      QListView::keyPressEvent(event);
  }
}

// Selects on the press, with the right button as with the left; other buttons do nothing.
void TLongListBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
  // A press below the last line changes nothing, as in a list of single selection.
  if (const std::optional<TWalkCount> line = LineAt(event->position().toPoint())) {
    SelectByUser(line);
  }
  event->accept();
}

void TLongListBox::mouseMoveEvent(QMouseEvent* event) {
  // Dragging with the button down selects the line under the pointer.
  if ((event->buttons() & Qt::LeftButton) == 0) return;
  // Moving within one line sends no further Click, as SelectByUser stops at an unchanged line.
  if (const std::optional<TWalkCount> line = LineAt(event->position().toPoint())) {
    SelectByUser(line);
  }
  event->accept();
}

// The press has selected already. The release is not passed on to QAbstractItemView, which would
// handle it as a click on a model index.
void TLongListBox::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
}

// Qt sends the second of two quick presses as a double click; taken as a press, it still selects
// when it falls on another line.
void TLongListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  mousePressEvent(event);
}

void TLongListBox::wheelEvent(QWheelEvent* event) {
  // Each notch moves by the desktop's wheel lines, also when a bar position is many lines.
  wheelDelta_ += event->angleDelta().y();
  // Fine wheels and touchpads send parts of a notch, which add up: at 120 to a notch, three moves
  // of 50 make 150, one notch, with 30 kept for later. Division towards zero treats both
  // directions alike.
  const int notches = wheelDelta_ / QWheelEvent::DefaultDeltasPerStep;
  wheelDelta_ -= notches * QWheelEvent::DefaultDeltasPerStep;
  // Turning the wheel up gives a positive delta but must lower top_, hence the minus sign.
  if (notches != 0) ScrollLines(TWalkCount(-notches) * QApplication::wheelScrollLines());
  event->accept();
}

int TLongListBox::horizontalOffset() const {
  return horizontalScrollBar()->value();
}

int TLongListBox::verticalOffset() const {
  // The true offset in pixels can be far beyond an int, so it stops at the largest one; line
  // positions are worked out from top_ instead.
  return Clamped(top_ * LineHeight(), std::numeric_limits<int>::max());
}

QModelIndex TLongListBox::moveCursor(CursorAction, Qt::KeyboardModifiers) {
  // The keys that move the selection are taken in keyPressEvent, by line number.
  return currentIndex();
}

// Looks at just the top left corner of `rect`, since one line at most is selected. Where no row is
// hit, the empty selection still goes through with `flags`, so flags that clear take the old
// selection away.
void TLongListBox::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) {
  if (selectionModel() == nullptr) return;
  const QModelIndex index = indexAt(rect.normalized().topLeft());
  selectionModel()->select(index.isValid() ? QItemSelection(index, index) : QItemSelection(),
                           flags);
}

QRegion TLongListBox::visualRegionForSelection(const QItemSelection& selection) const {
  QRegion region;
  const TWalkCount last = top_ + PageRows();
  for (const QItemSelectionRange& range : selection) {
    // Cuts the range to the lines in sight, the partly shown last one included. The rectangles of
    // its first and last line, united, cover those between, so a long range costs no more than a
    // short one.
    const TWalkCount top = std::max(TWalkCount(range.top()), top_);
    const TWalkCount bottom = std::min(TWalkCount(range.bottom()), last);
    if (top > bottom) continue;
    region += visualRect(Row(static_cast<int>(SmallCount(top))))
                  .united(visualRect(Row(static_cast<int>(SmallCount(bottom)))));
  }
  return region;
}

bool TLongListBox::isIndexHidden(const QModelIndex&) const {
  // A line's place follows from its number alone, so a hidden row would leave a gap; no row counts
  // as hidden.
  return false;
}

QSize TLongListBox::viewportSizeHint() const {
  return QAbstractItemView::viewportSizeHint();
}

}  // namespace kantenfuchs
