// Drawing the graph in the picture: points put with a click, joined with a drag, selected,
// renamed, given lengths and removed, by mouse or keyboard alone.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "graph_edits.h"

class QMenu;
class QWidget;

namespace kantenfuchs {

class TDrawingEdits;
class TGraphDrawing;

/// A point or a connection of the drawing, by its index.
struct TDrawnItem {
  enum class TKind { Point, Connection };
  TKind Kind = TKind::Point;
  std::size_t Index = 0;
  friend bool operator==(const TDrawnItem&, const TDrawnItem&) = default;
};

/// The controller of the drawing mode: mouse and keys in, graph edits out through
/// TDrawingEdits. It never changes the store or the drawing itself; the drawing shows the
/// graph the window gives it, and this marks the selection and the line being drawn over it.
///
/// In the mode: a click on empty space puts a point there; a drag from a point to another
/// joins them, a drag into empty space puts a new point there joined to it (with Shift held
/// a drag moves the point instead); a click selects a point or a connection; Delete removes
/// the selection; F2, a double-click or typing (on a point) edits its name or length in
/// place (Enter takes it, Escape drops it); Tab and Shift+Tab move the selection; Insert
/// puts a point in a free place; "Verbinden" joins the selected point to the one then
/// chosen with Tab and Enter. Outside the mode every event goes on as if this were not there.
///
/// Edits may arrive while something is under way (a key, undo, the form, a file opened):
/// a press or a line drawn with the mouse ends at any change of the graph, and at any key
/// the mode acts on; a join by keyboard, the in-place editor and the selection stay while
/// the graph keeps its shape (its points and the ends of its connections), and end when it
/// does not, since an index may name another item then.
class TDrawingMode : public QObject {
  Q_OBJECT

 public:
  /// The drawing mode of `drawing`, off; the drawing owns it. Install it after any other
  /// event filter of the drawing, so that it sees the events first.
  static TDrawingMode* Install(TGraphDrawing* drawing);

  void SetEdits(TDrawingEdits* edits);
  void SetActive(bool active);
  bool IsActive() const { return active_; }

  std::optional<TDrawnItem> Selected() const { return selected_; }
  /// Selects `item`, or nothing; an item the drawing does not show selects nothing.
  void Select(std::optional<TDrawnItem> item);
  /// The point a keyboard join starts from, while one is under way.
  std::optional<std::size_t> JoiningFrom() const { return joinFrom_; }
  /// The in-place editor of a name or length, while it is open.
  QLineEdit* Editor() const { return editor_; }
  /// The point a line is drawn from with the mouse, while one is.
  std::optional<std::size_t> LineFrom() const {
    return dragging_ ? std::optional(pressed_) : std::nullopt;
  }

  // The commands of the keys and the context menu.
  /// Puts a new point at `at` in the drawing.
  void AddPointAt(QPointF at);
  /// Puts a new point at `at` joined to point `from`, as one step, and selects it.
  void AddJoinedPointAt(std::size_t from, QPointF at);
  /// Puts a new point in the place farthest from every point.
  void AddPointInFreePlace();
  void RemoveSelected();
  /// Opens the in-place editor on the selected point's name or connection's length.
  void EditSelected();
  /// Starts joining the selected point to another one chosen with Tab and Enter.
  void StartJoining();
  /// The context menu for `item`, or for empty space at `at`; the caller shows it.
  QMenu* MenuFor(std::optional<TDrawnItem> item, QPointF at, QWidget* parent);

  /// Drops what is under way (a line drawn with the mouse, a join), else the selection, as
  /// Escape does on the picture; false when there was nothing to drop.
  bool DropUnderway();

  /// "Punkt 2: Südufer, 3 Verbindungen" or "Verbindung 4: Nordufer – Kneiphof, Länge 1".
  QString SelectionText() const;

 signals:
  /// A hint or why an edit was refused, for the user to read.
  void Message(const QString& text);
  /// The selection or a join under way changed.
  void SelectionChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class TOverlay;
  explicit TDrawingMode(TGraphDrawing* drawing);

  bool MouseEvent(QEvent* event);
  bool KeyEvent(QEvent* event);
  /// Makes `edit` with the points at `places`; tells the user when it was refused.
  bool Make(const TGraphEdit& edit, std::vector<QPointF> places);
  /// Moves the selection one item on, or back, through the points and then the connections
  /// (points only while joining).
  void Step(bool forward);
  void Join(std::size_t from, std::size_t to);
  void CancelJoining();
  /// Whether a press of the mode's own is under way (not one passed on to move a point).
  bool Pressing() const {
    return press_ == TPress::Point || press_ == TPress::Connection || press_ == TPress::Empty;
  }
  /// Ends a press of the mode's own, and the line drawn from it, making nothing.
  void CancelPress();
  void CloseEditor(bool take);
  /// The selection and the join as they should be after the drawing showed a new graph.
  void FollowGraph();
  /// Ends what the change of the graph shown leaves unsound (see the class).
  void FollowGraphChange();
  /// The selectable items in Tab order.
  std::vector<TDrawnItem> Items() const;
  bool Shows(const TDrawnItem& item) const;
  void ShowCursorAt(QPointF at);
  void Changed();

  /// What the indices of points and connections refer to: the number of points and the
  /// ends of each connection.
  struct TShape {
    std::size_t Points = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> Ends;
    friend bool operator==(const TShape&, const TShape&) = default;
  };
  TShape ShapeNow() const;

  TGraphDrawing* drawing_;
  TDrawingEdits* edits_ = nullptr;
  TShape shape_;
  TOverlay* overlay_ = nullptr;
  bool active_ = false;
  std::optional<TDrawnItem> selected_;
  std::optional<std::size_t> joinFrom_;  ///< a keyboard join's first point

  // A mouse press and what it turns into.
  enum class TPress { None, Point, Connection, Empty, PassedOn };
  TPress press_ = TPress::None;
  std::size_t pressed_ = 0;  ///< the point or connection pressed on
  QPointF pressAt_;
  bool dragging_ = false;  ///< a line drawn from the pressed point
  QPointF dragAt_;

  QPointer<QLineEdit> editor_;
  std::optional<TDrawnItem> edited_;

  friend class TOverlay;
};

}  // namespace kantenfuchs
