// An unsorted single-selection list whose "click" means: the user changed the selection.
#pragma once

#include <QListView>

namespace kantenfuchs {

/// A list view with a Click signal raised only when the user changes the selected line by
/// mouse or keyboard. Filling or clearing the model from a handler raises nothing, so a
/// handler that rebuilds a list never runs the list's click handler by accident.
class TListBox : public QListView {
  Q_OBJECT

 public:
  explicit TListBox(QWidget* parent = nullptr);

  /// Index of the selected line, or -1 when none is selected.
  int SelectedIndex() const;

 signals:
  void Click();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

 private:
  /// Runs one input step of the view and raises Click when the selection moved.
  template <typename Step>
  void ReportSelectionChange(Step step);
};

}  // namespace kantenfuchs
