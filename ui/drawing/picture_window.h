// "Bild": the drawing in a window of its own, as large as the screen if need be, for
// showing a walk to a class one step at a time.
#pragma once

#include <QFont>
#include <QSize>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "walk_steps.h"

class QAction;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPrinter;
class QSlider;
class QToolButton;

namespace kantenfuchs {

class TAnswerPanel;
class TDrawingEdits;
class TDrawingMode;
class TGraphDrawing;
class TPointDrag;
class TPracticeMode;

/// Shows what a small drawing shows, scaled to the window, and follows it: the graph, the
/// places of the points, the traced walk and the route ends. Its own controls step through
/// the walk (Left, Right, Home, End, Space to play or pause), set the speed, write the
/// lengths, save the picture (Ctrl+Shift+E), print it and switch to full screen (F11;
/// Escape leaves it). Ctrl+S stays the graph's, as in the main window.
/// Points dragged here move in the small drawing too. In the drawing mode ("Zeichnen",
/// Ctrl+E) the graph is drawn with the mouse or the keyboard; "Anordnen" lays the points out
/// again on a circle or untangled by a spring model. In the practice mode ("Ausprobieren",
/// Ctrl+T, under the answer; it and the drawing mode exclude each other) a walk is tried
/// by clicking it.
/// Its size and place, full screen, "Längen" and "Tempo" are remembered in the settings when
/// it is hidden and taken back when it is first shown.
class TPictureWindow : public QWidget {
  Q_OBJECT

 public:
  /// Asks where to save the picture, in a dialog over `over`; an empty text cancels.
  using TAskPath = std::function<QString(QWidget* over)>;
  /// Lets the user set up `printer`; false cancels.
  using TAskPrinter = std::function<bool(QPrinter&)>;

  /// The slowest and fastest speeds, in strokes per ten seconds.
  static constexpr int SlowestSpeed = 4;
  static constexpr int FastestSpeed = 40;
  static constexpr int DefaultSpeed = 10;

  TPictureWindow(TGraphDrawing& source, QWidget* parent);
  ~TPictureWindow() override;

  TGraphDrawing* Drawing() const { return drawing_; }
  /// Shows the window in front, or brings it there, with the keyboard.
  void ShowInFront();
  void SetAskPath(TAskPath ask) { askPath_ = std::move(ask); }
  void SetAskPrinter(TAskPrinter ask) { askPrinter_ = std::move(ask); }
  /// Lets the user draw the graph and arrange its points, through `edits`.
  void SetEdits(TDrawingEdits* edits);
  TDrawingMode* Mode() const { return mode_; }
  /// The practice mode; the window that shows the graph gives it the walks to try.
  TPracticeMode* Practice() const { return practice_; }

  // The controls, for keys and tests.
  QAction* FirstAction() const { return first_; }
  QAction* PreviousAction() const { return previous_; }
  QAction* PlayAction() const { return play_; }
  QAction* NextAction() const { return next_; }
  QAction* LastAction() const { return last_; }
  QAction* FullScreenAction() const { return fullScreen_; }
  QAction* SaveAction() const { return save_; }
  QAction* PrintAction() const { return print_; }
  QAction* DrawAction() const { return draw_; }
  QAction* PractiseAction() const { return practise_; }
  QAction* ArrangeCircleAction() const { return arrangeCircle_; }
  QAction* ArrangeSpringAction() const { return arrangeSpring_; }
  /// What the drawing mode tells the user: how to draw, the selection, why an edit was
  /// refused; in the practice mode the walks still possible; hidden outside both modes.
  QLabel* DrawingStatus() const { return status_; }
  QLabel* Counter() const { return counter_; }
  /// How many times their first size the controls are drawn now: they grow with the
  /// window, half as fast as the picture and never wider than the window.
  qreal ControlScale() const { return controlScale_; }
  QSlider* Speed() const { return speed_; }
  QCheckBox* Lengths() const { return lengths_; }
  /// "Grade": each point's degree in both drawings, odd points marked.
  QCheckBox* Degrees() const { return degrees_; }
  /// "Tipps": in the practice mode, the walks through each step possible next.
  QCheckBox* Tips() const { return tips_; }
  /// The reason behind the last solve's outcome, shown under the controls with the degrees.
  void SetReason(const QString& reason);
  QLabel* Reason() const { return reason_; }
  /// The answer beside the picture: the method, "Lösen", the count, the reason, the walk.
  TAnswerPanel* Answer() const { return answer_; }
  /// Traces `walk` here instead of the small drawing's walk, until the small drawing traces
  /// another one; nothing follows the small drawing again.
  void TraceOwnWalk(std::optional<TWalkSteps> walk);

  /// Takes back what the settings remember before the window is first shown.
  void setVisible(bool visible) override;

 signals:
  /// A point was dragged in the picture and let go; the source drawing shows it moved.
  void PointMoved();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  /// The steps, full screen, save and print, with their keys.
  void BuildActions();
  /// "Ausprobieren" with its button and "Tipps", in `row` (picture_window_practice.cpp, as
  /// the two functions below).
  void BuildPractice(QHBoxLayout* row);
  /// The practice mode on the picture, after `pointDrag`, which it stops while it is on.
  void ConnectPractice(TPointDrag* pointDrag);
  /// Turns the practice mode on or off; the drawing shows the walk tried, or again what
  /// it showed before.
  void SetPractising(bool on);
  /// The line under the controls is shown in either mode, named after it.
  void ShowStatus();
  /// The picture above a row of buttons, the counter, the speed and the lengths box.
  void BuildControls();
  QAction* AddAction(const QString& text, const QString& name, QKeySequence key);
  QToolButton* ButtonFor(QAction* action);
  /// The counter, the enabled controls and the play icon, after the strokes shown changed.
  void ShowState();
  /// The counter at stroke `shown` of `strokes`: "Schritt 3 von 8".
  static QString CounterText(int shown, int strokes);
  /// Shows what the small drawing shows, with the own walk where there is one.
  void FollowSource();
  /// The drawing's status line and the reason keep room for two lines of their font.
  void KeepLinesOfText();
  /// Sizes the controls for the window's size.
  void ScaleControls();
  void TogglePlaying();
  void ToggleFullScreen();
  void Save();
  void Print();
  /// Lays the points out again: by the spring model, or on a circle.
  void Arrange(bool spring);
  /// Size and place, lengths and speed as the settings remember them; true when the window
  /// was left full screen.
  bool RestoreSettings();
  void RememberSettings() const;
  /// Puts the window beside the main window where the screen has room, else over the
  /// main window's right part, so that its results stay in view where they can.
  void PlaceBesideMainWindow();

  TGraphDrawing& source_;
  TGraphDrawing* drawing_ = nullptr;
  QAction* first_ = nullptr;
  QAction* previous_ = nullptr;
  QAction* play_ = nullptr;
  QAction* next_ = nullptr;
  QAction* last_ = nullptr;
  QAction* fullScreen_ = nullptr;
  QAction* save_ = nullptr;
  QAction* print_ = nullptr;
  QAction* draw_ = nullptr;
  QAction* practise_ = nullptr;
  QAction* arrangeCircle_ = nullptr;
  QAction* arrangeSpring_ = nullptr;
  QToolButton* arrangeButton_ = nullptr;
  QLabel* status_ = nullptr;
  TDrawingMode* mode_ = nullptr;
  TPracticeMode* practice_ = nullptr;
  QCheckBox* tips_ = nullptr;
  /// The walk tried in the practice mode, traced instead of any other while it is on.
  std::optional<TWalkSteps> practiceWalk_;
  TDrawingEdits* edits_ = nullptr;
  QLabel* counter_ = nullptr;
  QSlider* speed_ = nullptr;
  QCheckBox* lengths_ = nullptr;
  QCheckBox* degrees_ = nullptr;
  QLabel* reason_ = nullptr;
  TAnswerPanel* answer_ = nullptr;
  std::optional<TWalkSteps> ownWalk_;
  /// The small drawing's walk when the own walk was set: a new one there ends the own.
  TWalkSteps sourceWalk_;
  QToolButton* playButton_ = nullptr;
  /// Each control of the row with the font and icon size it was made with.
  struct TScaled {
    QWidget* Control;
    QFont Font;
    QSize IconSize;
  };
  std::vector<TScaled> scaled_;
  int rowWidth_ = 0;  ///< the row's width at the first size
  qreal controlScale_ = 1;
  TAskPath askPath_;
  TAskPrinter askPrinter_;
  bool restored_ = false;         ///< the settings were taken back
  bool maximisedBefore_ = false;  ///< maximised when full screen began
};

}  // namespace kantenfuchs
