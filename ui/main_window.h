// The program's one window: four group boxes for the four steps, the menu, the binding of
// every control event to its handler, and the result view over the result controls.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>

#include "graph_store.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace kantenfuchs {

class TEdit;
class TFileCommands;
class TGraphDrawing;
class TListBox;
class TLongListBox;
class TManualWindow;
class TPictureAnswers;
class TPicturePractice;
class TPictureWindow;
class TPointChoice;
class TReasonLabel;
class TRecentFiles;
class TScrollBar;
class TSolutionListModel;
class TTextListModel;
class TUndoHistory;
class TWindowDrawingEdits;
class TWindowResultView;

/// Follows the count in Edit6 when the user cancelled the solve: more walks may exist.
inline constexpr char CancelledCountMark[] = "+";

/// The main window. Every control carries its numbered name as objectName (Button3,
/// ListBox3, Edit6 …). Handlers run one user action each; an exception that escapes one is
/// shown in the error box and the program goes on.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  /// A window over `store`: the program passes its one Store, tests a store of their own.
  explicit TForm1(TGraphStore& store = Store, QWidget* parent = nullptr);
  ~TForm1() override;

  // Step 1: the count selectors (count_selectors.cpp).
  void ScrollBar1Change();
  void ScrollBar2Change();
  void Edit1Change();
  void Edit2Change();

  // Steps 1 and 2: creating and editing the graph (graph_editing.cpp).
  void RefreshLists();
  void Button1Click();
  void Button5Click();
  void ListBox1Click();
  void Button4Click();
  void ListBox2Click();
  void Button2Click();

  // Step 4 and the menu (main_window.cpp).
  /// a or b of the route search chosen by the user: selects the third option.
  void RouteEndChosen();
  void Button3Click();
  /// Shows why the last solve came out as it did (solve_reason.cpp).
  void ShowReason();
  void Close1Click();

  // Files, undo and export (wired in main_window.cpp, done in their own files).
  /// Opening and saving the graph, and the title.
  TFileCommands& FileCommands() { return *fileCommands_; }
  /// Shows the store's graph after it was replaced as a whole (opened, undone): the count
  /// selectors take its counts, the lists and the drawing follow as after "Create", and
  /// the edit fields of step 2 are emptied.
  void ShowStoreGraph();
  /// Shows the store's graph after the drawing changed it: the count selectors take its
  /// counts and the lists and the drawing follow; the edit fields keep their texts.
  void ShowEditedGraph();
  /// Records a change of the graph, named `what`, for undo and the unsaved-changes mark.
  void GraphChanged(const QString& what);
  void ExportWalks1Click();
  void ExportPicture1Click();

  // The picture window (picture_commands.cpp).
  /// Opens the picture window, or brings it to the front; a graph without points is
  /// shown in the drawing mode, ready to be drawn.
  void Picture1Click();
  /// "Zeichnen": opens the picture in the drawing mode.
  void Draw1Click();
  /// "Ausprobieren": opens the picture in the practice mode.
  void Practise1Click();
  /// "Neu": asks about unsaved changes, then starts an empty graph without a file.
  void New1Click();
  /// The picture window; nothing before it was first opened.
  TPictureWindow* PictureWindow() const { return picture_; }

  // The manual (help_commands.cpp).
  /// Opens the manual in its own window, or brings it to the front.
  void Anleitung1Click();
  /// The manual's window; nothing before it was first opened.
  TManualWindow* ManualWindow() const { return manual_; }

 protected:
  /// Asks about a graph that would be lost; the window stays open when the user cancels.
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  /// A graph file dropped on the window is opened.
  void dropEvent(QDropEvent* event) override;

 private:
  friend class TWindowResultView;
  friend class TWindowDrawingEdits;
  friend class TPictureAnswers;
  friend class TPicturePractice;

  void BuildLayout();
  /// The undo history and the files over the store and the points' positions, and the
  /// dragging of points (window_document.cpp).
  void BuildDocument();
  void BuildMenu();
  /// The file entries of "Program" with "Zuletzt geöffnet", the menu "Bearbeiten" and the
  /// examples.
  void BuildFileMenus();
  /// The menu "Ansicht" with "Bild", and the drawing's ways to open the picture.
  void BuildPicture();
  /// The menu "Hilfe" with "Anleitung" (F1), before "About".
  void BuildHelp();
  void SetTabOrder();
  /// The count selectors show the store's counts. A count below a bar's least value (a
  /// graph being drawn, with no connection yet) is written in the edit beside it, and the
  /// bar stays at its least value, as when the count is typed.
  void ShowGraphCounts();
  void BindEvents();
  /// Traces on the drawing the walk of the selected solution line or, with none selected,
  /// the shortest walk.
  void TraceShownWalk();
  /// Marks a and b on the drawing while the route search is the method.
  void MarkRouteEnds();
  /// After the graph shown changed: the results are marked as those of the graph before
  /// the change (or no longer, after an undo back to it), and the picture answers anew.
  void GraphShownChanged();
  /// Whether the results shown belong to a graph other than the store's.
  bool ResultsStale() const;
  /// Runs `handler`; an exception that escapes it ends the handler, not the program.
  void RunHandler(void (TForm1::*handler)());
  /// Runs `action` as RunHandler runs a handler.
  void RunGuarded(const std::function<void()>& action);
  /// A slot that runs `handler` through RunHandler.
  auto Handler(void (TForm1::*handler)()) {
    return [this, handler] { RunHandler(handler); };
  }
  /// A slot that runs `action` through RunGuarded.
  auto Guarded(std::function<void()> action) {
    return [this, action = std::move(action)] { RunGuarded(action); };
  }

  TGraphStore& store_;

  QGroupBox* GroupBox1 = nullptr;
  QLabel* Label1 = nullptr;
  TEdit* Edit1 = nullptr;
  TScrollBar* ScrollBar1 = nullptr;
  QLabel* Label2 = nullptr;
  TEdit* Edit2 = nullptr;
  TScrollBar* ScrollBar2 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button5 = nullptr;

  QGroupBox* GroupBox2 = nullptr;
  QLabel* Label3 = nullptr;
  TListBox* ListBox1 = nullptr;
  QLabel* Label7 = nullptr;
  TEdit* Edit5 = nullptr;
  QPushButton* Button4 = nullptr;
  QLabel* Label4 = nullptr;
  TListBox* ListBox2 = nullptr;
  QLabel* Label5 = nullptr;
  TEdit* Edit3 = nullptr;
  QLabel* Label6 = nullptr;
  TEdit* Edit4 = nullptr;
  QLabel* Label11 = nullptr;
  TEdit* Edit7 = nullptr;
  QPushButton* Button2 = nullptr;

  QGroupBox* GroupBox4 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QRadioButton* RadioButton3 = nullptr;
  TGraphDrawing* GraphDrawing = nullptr;

  QGroupBox* GroupBox3 = nullptr;
  TLongListBox* ListBox3 = nullptr;
  QLabel* Label9 = nullptr;
  TListBox* ListBox4 = nullptr;
  QLabel* Label10 = nullptr;
  TEdit* Edit9 = nullptr;
  QLabel* Label12 = nullptr;
  TEdit* Edit8 = nullptr;
  QPushButton* Button3 = nullptr;
  QLabel* Label8 = nullptr;
  TEdit* Edit6 = nullptr;
  TReasonLabel* ReasonLabel = nullptr;  ///< why the count is what it is ("Begründung")
  QLabel* Label13 = nullptr;
  TPointChoice* ComboBox1 = nullptr;  ///< a of the route search ("von a")
  QLabel* Label14 = nullptr;
  TPointChoice* ComboBox2 = nullptr;  ///< b of the route search ("nach b")

  QMenuBar* MainMenu1 = nullptr;
  QMenu* Program1 = nullptr;
  QAction* New1 = nullptr;
  QAction* Open1 = nullptr;
  QMenu* RecentFiles1 = nullptr;  ///< "Zuletzt geöffnet"
  QAction* Save1 = nullptr;
  QAction* SaveAs1 = nullptr;
  QAction* ExportWalks1 = nullptr;
  QAction* ExportPicture1 = nullptr;
  QAction* Close1 = nullptr;
  QMenu* Bearbeiten1 = nullptr;
  QAction* Undo1 = nullptr;
  QAction* Redo1 = nullptr;
  QMenu* Examples1 = nullptr;
  QMenu* Ansicht1 = nullptr;
  QAction* Picture1 = nullptr;
  QAction* Draw1 = nullptr;
  QAction* Practise1 = nullptr;
  QMenu* Hilfe1 = nullptr;
  QAction* Anleitung1 = nullptr;
  QMenu* About1 = nullptr;
  QAction* Help1 = nullptr;
  QAction* Version1011 = nullptr;

  TTextListModel* pointLines_ = nullptr;         ///< ListBox1
  TTextListModel* connectionLines_ = nullptr;    ///< ListBox2
  TSolutionListModel* solutionLines_ = nullptr;  ///< ListBox3
  TTextListModel* startPointLines_ = nullptr;    ///< ListBox4
  std::unique_ptr<TWindowResultView> resultView_;
  /// The graph as the last solve saw it: the exported walks take their lengths from it,
  /// however the graph was edited since.
  TGraphStore solvedGraph_;
  TUndoHistory* history_ = nullptr;
  TFileCommands* fileCommands_ = nullptr;
  TRecentFiles* recentFiles_ = nullptr;
  TPictureWindow* picture_ = nullptr;
  TPictureAnswers* pictureAnswers_ = nullptr;    ///< the picture's answer panel, driven
  TPicturePractice* picturePractice_ = nullptr;  ///< the walks tried in the picture
  bool solved_ = false;  ///< "Solve" ran: the results belong to solvedGraph_
  TManualWindow* manual_ = nullptr;
  std::unique_ptr<TWindowDrawingEdits> drawingEdits_;
};

}  // namespace kantenfuchs
