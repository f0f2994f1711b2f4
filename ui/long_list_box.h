// A list box for millions of lines: every line as high as the first, so that nothing
// depends on how many there are.
#pragma once

#include "list_box.h"

namespace kantenfuchs {

/// The solution list. QListView lays out every row, one by one, whenever rows arrive, and
/// draws nothing until it has laid out all of them: with millions of lines it showed an
/// empty box for seconds during and after a solve, and held up a cancel. This view gives
/// every line the height of the first and works out where a line is from its number, so
/// new lines, scrolling and drawing cost the same for ten lines as for a hundred million.
/// It keeps the list box's behaviour (Click, SelectedIndex, the keys); its vertical scroll
/// bar counts lines.
class TLongListBox : public TListBox {
  Q_OBJECT

 public:
  explicit TLongListBox(QWidget* parent = nullptr);

  QRect visualRect(const QModelIndex& index) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  QModelIndex indexAt(const QPoint& point) const override;
  void doItemsLayout() override;
  void reset() override;

 protected:
  void rowsInserted(const QModelIndex& parent, int start, int end) override;
  void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
  void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                   const QList<int>& roles = QList<int>()) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void updateGeometries() override;
  bool event(QEvent* event) override;
  int horizontalOffset() const override;
  int verticalOffset() const override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;
  bool isIndexHidden(const QModelIndex& index) const override;
  QSize viewportSizeHint() const override;

 private:
  int Rows() const;
  /// The size of every line: that of the first, asked once until the list or font changes.
  QSize LineSize() const;
  int LineHeight() const { return LineSize().height(); }
  int TopRow() const;
  /// Lines that fit the viewport in full; at least one.
  int PageRows() const;
  QModelIndex Row(int row) const;

  mutable QSize lineSize_;
};

}  // namespace kantenfuchs
