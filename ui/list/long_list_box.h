// A list box for any number of lines: every line as high as the first, and lines counted
// in exact numbers, so that nothing depends on how many there are.
#pragma once

#include <optional>

#include "controls/list_box.h"
#include "list/line_source.h"
#include "list/typed_line_number.h"
#include "walk_count.h"

namespace kantenfuchs {

/// The solution list. QListView lays out every row, one by one, whenever rows arrive, and
/// draws nothing until it has laid out all of them: with millions of lines it showed an
/// empty box for seconds during and after a solve, and held up a cancel. This view gives
/// every line the height of the first and works out where a line is from its number, so
/// new lines, scrolling and drawing cost the same for ten lines as for a hundred million.
///
/// Lines are numbered exactly (TWalkCount), also beyond what Qt's int rows count: a model
/// that is a TLineSource gives the number of lines and each line's text. The selected line
/// is kept here as a number; while it is one of the model's rows the selection model holds
/// it too, so that Qt's selection, current index and accessibility see it. The vertical
/// scroll bar counts lines while they fit it, else spreads its positions over them.
///
/// It keeps the list box's behaviour: Click when the user changes the selection, Up, Down,
/// PageUp, PageDown, Home and End; typing a number selects the line of that number.
class TLongListBox : public TListBox {
  Q_OBJECT

 public:
  explicit TLongListBox(QWidget* parent = nullptr);

  /// The selected line, if any.
  const std::optional<TWalkCount>& SelectedLine() const { return selected_; }
  /// The first line in sight.
  const TWalkCount& TopLine() const { return top_; }
  /// How many lines there are.
  TWalkCount LineTotal() const;
  /// The text of line `line`, below LineTotal().
  QString LineText(const TWalkCount& line) const;
  /// The line at `point` of the viewport, if one is there.
  std::optional<TWalkCount> LineAt(QPoint point) const;
  /// Brings line `line` in sight as `hint` says.
  void ScrollToLine(const TWalkCount& line, ScrollHint hint = EnsureVisible);
  /// Selects line `line`, below LineTotal(), and brings it in sight, as a click on it does.
  void SelectLine(const TWalkCount& line) {
    if (line < LineTotal()) SelectByUser(line);
  }

  QRect visualRect(const QModelIndex& index) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  QModelIndex indexAt(const QPoint& point) const override;
  void keyboardSearch(const QString& search) override;
  void setSelectionModel(QItemSelectionModel* selectionModel) override;
  void doItemsLayout() override;
  void reset() override;

 signals:
  /// The selected line changed, by the user or because the list was emptied or refilled.
  void SelectedLineChanged();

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
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  int horizontalOffset() const override;
  int verticalOffset() const override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;
  bool isIndexHidden(const QModelIndex& index) const override;
  QSize viewportSizeHint() const override;

 private:
  int Rows() const;
  QModelIndex Row(int row) const;
  /// The size of every line: the first line's height and the wider of the first and the
  /// last line, asked once until the lines or the font change.
  QSize LineSize() const;
  int LineHeight() const { return LineSize().height(); }
  /// Lines that fit the viewport in full; at least one.
  int PageRows() const;
  /// The greatest first line in sight.
  TWalkCount LastTop() const;
  /// Makes `top` (kept within the lines) the first line in sight and moves the bar there.
  void SetTop(const TWalkCount& top);
  /// The line a key moves the selection to, if any.
  std::optional<TWalkCount> KeyTarget(int key) const;
  /// Selects `line` (or nothing) as the user did: brings it in sight, raises
  /// SelectedLineChanged and Click when the selection moved.
  void SelectByUser(const std::optional<TWalkCount>& line);
  /// Passes the selected line on to the selection model.
  void MirrorSelection();
  /// Takes a selection made through the selection model.
  void AdoptSelection();
  /// Moves the first line in sight by `lines` (less than 0: up), as the bar's arrows do.
  void ScrollLines(const TWalkCount& lines);
  /// The bar's arrows and page steps move by lines also when a position is many lines.
  void BarAction(int action);

  TWalkCount top_ = 0;
  std::optional<TWalkCount> selected_;
  bool mirroring_ = false;  ///< the selection model is being told of selected_
  bool movingBar_ = false;  ///< the bar is being moved to top_
  int wheelDelta_ = 0;      ///< wheel turns not yet taken as lines
  TTypedLineNumber typed_;
  mutable QSize lineSize_;
};

}  // namespace kantenfuchs
