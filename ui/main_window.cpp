#include "main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <QUndoStack>
#include <algorithm>
#include <exception>
#include <optional>

#include "controls/edit_field.h"
#include "controls/enter_key.h"
#include "controls/label_fit.h"
#include "controls/list_box.h"
#include "controls/message_boxes.h"
#include "controls/option_button.h"
#include "controls/outer_size.h"
#include "controls/reason_label.h"
#include "controls/result_field.h"
#include "controls/route_choice.h"
#include "controls/scroll_bar.h"
#include "document/example_menu.h"
#include "document/file_commands.h"
#include "document/recent_files.h"
#include "document/undo_history.h"
#include "document/walk_export.h"
#include "drawing/graph_drawing.h"
#include "drawing/picture_export.h"
#include "drawing/picture_window.h"
#include "drawn_edits.h"
#include "language.h"
#include "list/long_list_box.h"
#include "list/solution_list_model.h"
#include "list/solve_progress.h"
#include "list/text_list_model.h"
#include "picture_answers.h"
#include "search/memory_outputs.h"
#include "search/solve_run.h"
#include "tables/walk_table.h"

namespace kantenfuchs {

/// Edit9 as the result view sees it: the search may replace its best walk on every walk,
/// so the walk is kept and its route text shown only when the window next repaints.
class TDeferredRouteEdit : public TTextField {
 public:
  explicit TDeferredRouteEdit(TEdit& edit) : edit_(edit) {}
  void SetText(std::string_view text) override {
    pending_ = false;
    route_.SetText(text);
    edit_.SetText(text);
  }
  void ShowWalk(const TWalk& walk) override {
    route_.ShowWalk(walk);
    pending_ = true;
  }
  /// Shows the walk kept last, if any.
  void Flush() {
    if (pending_) edit_.SetText(route_.Text());
    pending_ = false;
  }
  /// The start and connections of the walk kept last; none when the field was given a text.
  TWalkSteps Steps() const { return route_.Steps(); }

 private:
  TEdit& edit_;
  TRouteField route_;
  bool pending_ = false;
};

/// The result view of a solve: the result controls of step 4, the method options of
/// step 3 and the message box.
class TWindowResultView : public TResultView {
 public:
  explicit TWindowResultView(TForm1& form) : form_(form), edit9_(*form.Edit9) {}

  TTextList& ListBox3() override { return *form_.solutionLines_; }
  TTextList& ListBox4() override { return *form_.startPointLines_; }
  TTextField& Edit6() override { return *form_.Edit6; }
  TTextField& Edit8() override { return *form_.Edit8; }
  TTextField& Edit9() override { return edit9_; }
  bool MethodSelected(TSolveMethod method) const override {
    switch (method) {
      case TSolveMethod::AllEdges:
        return form_.RadioButton1->isChecked();
      case TSolveMethod::AllPoints:
        return form_.RadioButton2->isChecked();
      case TSolveMethod::ShortestRoute:
        return form_.RadioButton3->isChecked();
    }
    return false;
  }
  TRouteEnds RouteEnds() const override {
    return {form_.ComboBox1->ChosenPoint(), form_.ComboBox2->ChosenPoint()};
  }
  void ShowMessage(std::string_view text) override {
    // The box sits over what the solve cleared, not over the results before it.
    ShowReported();
    ShowMessageBox(&form_, CoreTextShown(std::string(text).c_str()));
  }
  std::size_t WalkTableBytes() const override { return form_.solutionLines_->TableBytes(); }
  std::size_t QuickWalkTableBytes() const override {
    return form_.solutionLines_->QuickTableBytes();
  }
  /// The first walks show before a walk table is built: the window repaints, and takes
  /// no input, since nothing may change the graph while the solve runs.
  void ShowReportedSoFar() override {
    if (progress_ != nullptr) progress_->SetCounting(true);
    ShowReported();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  void TableDidNotFit() override {
    if (progress_ != nullptr) progress_->SetCounting(false);
  }
  void TableCounted(const TWalkTable& table) override {
    if (progress_ != nullptr) {
      progress_->SetExactCount(QString::fromStdString(CountText(table.Count())));
    }
  }
  void Heartbeat() override {
    if (progress_ != nullptr) progress_->Poll(*this);
  }

  /// Shows everything reported so far: the kept shortest walk, the pending lines and the
  /// walk on the drawing. The solution list takes new lines at no cost beyond their count,
  /// so this runs each time the window gets to repaint during a solve.
  void ShowReported() {
    edit9_.Flush();
    form_.solutionLines_->FlushPendingRows();
    form_.TraceShownWalk();
  }

  /// The start and connections of the shortest walk Edit9 shows.
  TWalkSteps ShortestWalk() const { return edit9_.Steps(); }

  /// Runs one solve, with `progress` polled from the search's heartbeat.
  void Solve(TSolveProgress& progress) {
    progress_ = &progress;
    form_.solutionLines_->SetAutoFlush(false);
    const auto done = qScopeGuard([this] {
      progress_ = nullptr;
      form_.solutionLines_->SetAutoFlush(true);
      ShowReported();
    });
    RunSolve(form_.store_, *this);
  }

 private:
  TForm1& form_;

  TDeferredRouteEdit edit9_;
  TSolveProgress* progress_ = nullptr;
};

namespace {

/// Where and how large the window is, frame and caption included.
constexpr QPoint OuterPosition(239, 110);
constexpr QSize OuterSize(720, 784);

template <typename TWidget>
TWidget* Placed(TWidget* widget, const char* name, const QRect& place) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(place);
  return widget;
}

QGroupBox* GroupBox(QWidget* parent, const char* name, const QString& caption, QRect place) {
  return Placed(new QGroupBox(caption, parent), name, place);
}

/// A label keeps its corner but takes the size of its caption in the window's font.
QLabel* Label(QWidget* parent, const char* name, const QString& caption, QRect place) {
  QLabel* label = Placed(new QLabel(caption, parent), name, place);
  label->resize(label->sizeHint());
  return label;
}

/// An edit field named for assistive tools after the label that explains it.
TEdit* Edit(QWidget* parent, const char* name, QLabel* label, QRect place) {
  TEdit* edit = Placed(new TEdit(parent), name, place);
  edit->setAccessibleName(label->text());
  label->setBuddy(edit);
  return edit;
}

TScrollBar* ScrollBar(QWidget* parent, const char* name, QLabel* label, int minimum, int maximum,
                      QRect place) {
  TScrollBar* bar = Placed(new TScrollBar(parent, minimum, maximum), name, place);
  bar->setAccessibleName(label->text());
  return bar;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, QRect place) {
  QPushButton* button = Placed(new QPushButton(caption, parent), name, place);
  button->setAccessibleName(button->text());
  return button;
}

/// A list named for assistive tools after its label, when it has one.
TListBox* ListBox(QWidget* parent, const char* name, QLabel* label, QRect place) {
  TListBox* list = Placed(new TListBox(parent), name, place);
  if (label != nullptr) list->setAccessibleName(label->text());
  return list;
}

TPointChoice* PointChoice(QWidget* parent, const char* name, QLabel* label, QRect place) {
  TPointChoice* choice = Placed(new TPointChoice(parent), name, place);
  choice->setAccessibleName(label->text());
  label->setBuddy(choice);
  return choice;
}

QRadioButton* Option(QWidget* parent, const char* name, const QString& caption, QRect place) {
  QRadioButton* option = Placed(new TOptionButton(caption, parent), name, place);
  option->setAccessibleName(option->text());
  return option;
}

}  // namespace

TForm1::TForm1(TGraphStore& store, QWidget* parent) : QMainWindow(parent), store_(store) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(ProgramTitle));
  // Liberation Sans has the metrics of the sans font the layout was drawn with; where it
  // is missing the style hint lets the desktop's sans font stand in.
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSize(8);
  font.setStyleHint(QFont::SansSerif);
  setFont(font);

  pointLines_ = new TTextListModel(this);
  connectionLines_ = new TTextListModel(this);
  solutionLines_ = new TSolutionListModel(this);
  startPointLines_ = new TTextListModel(this);
  BuildLayout();
  resultView_ = std::make_unique<TWindowResultView>(*this);
  BuildDocument();
  setAcceptDrops(true);
  BuildMenu();
  BuildPicture();
  BuildHelp();
  SetTabOrder();
  BindEvents();

  move(OuterPosition);
  TOuterSizeKeeper::Install(this, OuterSize);
  Button1->setFocus();
}

TForm1::~TForm1() {
  // The picture window is a child and goes after the members: it may not draw by then.
  if (picture_ != nullptr) picture_->SetEdits(nullptr);
}

void TForm1::BuildLayout() {
  // The layout puts the first controls 16 pixels below a group box's top, which suits a
  // frame line through the middle of the caption. Fusion draws that line below the caption,
  // across those controls; the Windows style draws it where the layout expects.
  QStyle* frameStyle = QStyleFactory::create(QStringLiteral("Windows"));
  if (frameStyle != nullptr) frameStyle->setParent(this);

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(client);

  // Places are left, top, width, height in pixels, relative to the parent.
  // clang-format off

  // Step 1: how many points and connections "Create" makes.
  GroupBox1    = GroupBox(client, "GroupBox1", tr("1.Schritt - Vordefinition"), {8, 8, 169, 313});
  Label1       = Label(GroupBox1, "Label1", tr("Points"),                       {8, 16, 29, 13});
  Edit1        = Edit(GroupBox1, "Edit1", Label1,                               {72, 16, 41, 21});
  ScrollBar1   = ScrollBar(GroupBox1, "ScrollBar1", Label1, 1, 10,              {8, 40, 145, 17});
  Label2       = Label(GroupBox1, "Label2", tr("Connections"),                  {8, 72, 59, 13});
  Edit2        = Edit(GroupBox1, "Edit2", Label2,                               {72, 72, 41, 21});
  ScrollBar2   = ScrollBar(GroupBox1, "ScrollBar2", Label2, 1, 100,             {8, 96, 145, 17});
  Button1      = Button(GroupBox1, "Button1", tr("Create"),                     {24, 136, 121, 33});
  Button5      = Button(GroupBox1, "Button5", tr("Haus vom Nikolaus"),          {24, 192, 121, 33});

  // Step 2: the point and connection lists with the fields that edit one entry.
  GroupBox2    = GroupBox(client, "GroupBox2", tr("2.Schritt - Spezifikation"), {176, 8, 321, 313});
  Label3       = Label(GroupBox2, "Label3", tr("Points"),                       {16, 16, 29, 13});
  ListBox1     = ListBox(GroupBox2, "ListBox1", Label3,                         {8, 32, 150, 225});
  Label7       = Label(GroupBox2, "Label7", tr("Name"),                         {16, 264, 28, 13});
  Edit5        = Edit(GroupBox2, "Edit5", Label7,                               {16, 280, 57, 21});
  Button4      = Button(GroupBox2, "Button4", tr("SAVE"),                       {80, 264, 49, 33});
  Label4       = Label(GroupBox2, "Label4", tr("Connections"),                  {168, 16, 59, 13});
  ListBox2     = ListBox(GroupBox2, "ListBox2", Label4,                         {163, 32, 150, 225});
  Label5       = Label(GroupBox2, "Label5", tr("Von"),                          {168, 260, 19, 13});
  Edit3        = Edit(GroupBox2, "Edit3", Label5,                               {192, 260, 41, 21});
  Label6       = Label(GroupBox2, "Label6", tr("Zu"),                           {240, 260, 13, 13});
  Edit4        = Edit(GroupBox2, "Edit4", Label6,                               {264, 260, 41, 21});
  Label11      = Label(GroupBox2, "Label11", tr("Length"),                      {168, 288, 33, 13});
  Edit7        = Edit(GroupBox2, "Edit7", Label11,                              {200, 288, 57, 21});
  Button2      = Button(GroupBox2, "Button2", tr("SAVE"),                       {264, 288, 41, 17});

  // Step 3: the method; the three options of one group box exclude each other.
  GroupBox4    = GroupBox(client, "GroupBox4", tr("3.Schritt - Methode"),       {504, 8, 185, 305});
  RadioButton1 = Option(GroupBox4, "RadioButton1", tr("Alle Kanten ablaufen"),  {8, 24, 153, 17});
  RadioButton2 = Option(GroupBox4, "RadioButton2", tr("Alle Punkte ablaufen"),  {8, 48, 153, 17});
  RadioButton3 = Option(GroupBox4, "RadioButton3", tr("Kürzester Weg von a nach b"), {8, 72, 170, 17});
  // The drawing of the graph fills the free part of the group, under the options.
  GraphDrawing = Placed(new TGraphDrawing(GroupBox4), "GraphDrawing",           {8, 96, 169, 201});

  // Step 4: "Solve" and the results.
  GroupBox3    = GroupBox(client, "GroupBox3", tr("4.Schritt - Lösung"),        {8, 320, 681, 409});
  ListBox3     = Placed(new TLongListBox(GroupBox3), "ListBox3",                {11, 32, 462, 329});
  Label9       = Label(GroupBox3, "Label9", tr("Mögliche Startpunkte"),         {480, 16, 101, 13});
  ListBox4     = ListBox(GroupBox3, "ListBox4", Label9,                         {480, 32, 177, 145});
  Label10      = Label(GroupBox3, "Label10", tr("Kürzester Weg"),               {480, 312, 70, 13});
  Edit9        = Edit(GroupBox3, "Edit9", Label10,                              {480, 328, 185, 21});
  Label12      = Label(GroupBox3, "Label12", tr("Strecke"),                     {480, 352, 37, 13});
  Edit8        = Edit(GroupBox3, "Edit8", Label12,                              {480, 368, 185, 21});
  Button3      = Button(GroupBox3, "Button3", tr("Solve"),                      {8, 368, 65, 33});
  Label8       = Label(GroupBox3, "Label8", tr("Möglichkeiten"),                {304, 368, 66, 13});
  Edit6        = Edit(GroupBox3, "Edit6", Label8,                               {376, 368, 97, 21});
  // Why the count is what it is, in the free space between "Solve" and the count and on
  // below the count and the length (its shape is set below).
  ReasonLabel  = Placed(new TReasonLabel(GroupBox3), "ReasonLabel",             {80, 363, 585, 44});
  // a and b of the route search, in the free space between the start points and the
  // shortest walk, so that they stand beside the results they decide.
  Label13      = Label(GroupBox3, "Label13", tr("von a"),                       {480, 192, 30, 13});
  ComboBox1    = PointChoice(GroupBox3, "ComboBox1", Label13,                   {480, 208, 185, 21});
  Label14      = Label(GroupBox3, "Label14", tr("nach b"),                      {480, 240, 34, 13});
  ComboBox2    = PointChoice(GroupBox3, "ComboBox2", Label14,                   {480, 256, 185, 21});
  // clang-format on

  // Its first lines stand left of "Möglichkeiten"; the last runs on below the count and the
  // length, so that the whole reason is read without hovering.
  ReasonLabel->SetShape(Label8->x() - 6 - ReasonLabel->x(),
                        Edit6->geometry().bottom() + 1 - ReasonLabel->y());
  ReasonLabel->lower();
  ListBox1->setModel(pointLines_);
  ListBox2->setModel(connectionLines_);
  ListBox3->setModel(solutionLines_);
  ListBox4->setModel(startPointLines_);
  // The solution list has no label of its own; its group's caption names it.
  ListBox3->setAccessibleName(GroupBox3->title());
  Button4->setAccessibleDescription(tr("Speichert den Namen des Punkts"));
  Button2->setAccessibleDescription(tr("Speichert die Verbindung"));
  for (QGroupBox* group : {GroupBox1, GroupBox2, GroupBox4, GroupBox3}) {
    if (frameStyle != nullptr) group->setStyle(frameStyle);
  }
  FitCaptionsBesideControls({GroupBox1, GroupBox2, GroupBox4, GroupBox3});

  // Start state. The texts are set before the handlers are bound.
  Edit1->SetText("1");
  Edit2->SetText("1");
  RadioButton1->setChecked(true);
  Edit6->SetText("0");
  Edit6->setReadOnly(true);
  // The results are for reading only; disabled fields show them greyed. Each shows its
  // whole text as a tooltip and can copy it.
  for (TEdit* result : {Edit6, Edit8, Edit9}) {
    result->setEnabled(false);
    TResultFieldCopy::Install(result);
  }
}

void TForm1::BuildMenu() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  Program1 = MainMenu1->addMenu(tr("&Program"));
  Program1->setObjectName(QStringLiteral("Program1"));
  Close1 = new QAction(tr("&Close"), this);
  Close1->setObjectName(QStringLiteral("Close1"));
  BuildFileMenus();
  About1 = MainMenu1->addMenu(tr("&About"));
  About1->setObjectName(QStringLiteral("About1"));
  Help1 = About1->addAction(tr("&Help"));
  Help1->setObjectName(QStringLiteral("Help1"));
  // An entry of the bar itself, without items; choosing it does nothing.
  Version1011 = MainMenu1->addAction(tr("&Version: 1.2"));
  Version1011->setObjectName(QStringLiteral("Version1011"));
}

void TForm1::BuildFileMenus() {
  const auto entry = [](QMenu* menu, const char* name, const QString& caption,
                        QList<QKeySequence> keys = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    return action;
  };
  // clang-format off
  New1           = entry(Program1, "New1", tr("&Neu"),            {QKeySequence(Qt::CTRL | Qt::Key_N)});
  Open1          = entry(Program1, "Open1", tr("&Open…"),         {QKeySequence(Qt::CTRL | Qt::Key_O)});
  Save1          = entry(Program1, "Save1", tr("&Save"),          {QKeySequence(Qt::CTRL | Qt::Key_S)});
  SaveAs1        = entry(Program1, "SaveAs1", tr("Save &as…"),    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
  Program1->addSeparator();
  ExportWalks1   = entry(Program1, "ExportWalks1", tr("&Export walks…"));
  ExportPicture1 = entry(Program1, "ExportPicture1", tr("Export &picture…"));
  Program1->addSeparator();
  Program1->addAction(Close1);

  Bearbeiten1 = MainMenu1->addMenu(tr("&Bearbeiten"));
  Bearbeiten1->setObjectName(QStringLiteral("Bearbeiten1"));
  Undo1          = entry(Bearbeiten1, "Undo1", tr("&Rückgängig"), {QKeySequence(Qt::CTRL | Qt::Key_Z)});
  Redo1          = entry(Bearbeiten1, "Redo1", tr("&Wiederherstellen"),
                         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  // clang-format on
  QUndoStack& stack = history_->Stack();
  Undo1->setEnabled(stack.canUndo());
  Redo1->setEnabled(stack.canRedo());
  connect(&stack, &QUndoStack::canUndoChanged, Undo1, &QAction::setEnabled);
  connect(&stack, &QUndoStack::canRedoChanged, Redo1, &QAction::setEnabled);

  Examples1 = MainMenu1->addMenu(tr("Bei&spiele"));
  Examples1->setObjectName(QStringLiteral("Examples1"));
  for (const TExample& example : FindExamples()) {
    QAction* open = Examples1->addAction(example.Title);
    connect(open, &QAction::triggered, this,
            Guarded([this, example] { fileCommands_->OpenUntied(example.Path, example.Title); }));
  }
  Examples1->setEnabled(!Examples1->isEmpty());

  connect(New1, &QAction::triggered, this, Handler(&TForm1::New1Click));
  connect(Open1, &QAction::triggered, this, Guarded([this] { fileCommands_->Open(); }));
  connect(Save1, &QAction::triggered, this, Guarded([this] { fileCommands_->Save(); }));
  connect(SaveAs1, &QAction::triggered, this, Guarded([this] { fileCommands_->SaveAs(); }));
  connect(ExportWalks1, &QAction::triggered, this, Handler(&TForm1::ExportWalks1Click));
  connect(ExportPicture1, &QAction::triggered, this, Handler(&TForm1::ExportPicture1Click));
  connect(Undo1, &QAction::triggered, this, Guarded([this] { history_->Stack().undo(); }));
  connect(Redo1, &QAction::triggered, this, Guarded([this] { history_->Stack().redo(); }));

  // "Zuletzt geöffnet" comes right after "Open…".
  recentFiles_ = new TRecentFiles(*fileCommands_, this);
  RecentFiles1 = recentFiles_->Menu();
  Program1->insertMenu(Save1, RecentFiles1);
  connect(recentFiles_, &TRecentFiles::Chosen, this,
          [this](const QString& path) { RunGuarded([this, path] { recentFiles_->Open(path); }); });
}

void TForm1::SetTabOrder() {
  // Group by group (steps 1, 2, 3, 4), each in its own order. Disabled fields are skipped
  // by Qt; of the three options only the selected one is a tab stop.
  QWidget* const order[] = {Button1,      ScrollBar1,   ScrollBar2, Edit1,    Edit2,
                            Button5,      ListBox1,     ListBox2,   Edit3,    Edit4,
                            Button2,      Edit5,        Button4,    Edit7,    RadioButton1,
                            RadioButton2, RadioButton3, Button3,    ListBox3, Edit6,
                            ListBox4,     ComboBox1,    ComboBox2,  Edit8,    Edit9};
  for (std::size_t i = 1; i < std::size(order); ++i) {
    setTabOrder(order[i - 1], order[i]);
  }
  // The drawing's play button comes after every control of the four steps.
  setTabOrder(Edit9, GraphDrawing->PlayButton());
}

void TForm1::BindEvents() {
  connect(ScrollBar1, &QScrollBar::valueChanged, this, Handler(&TForm1::ScrollBar1Change));
  connect(ScrollBar2, &QScrollBar::valueChanged, this, Handler(&TForm1::ScrollBar2Change));
  connect(Edit1, &TEdit::Changed, this, Handler(&TForm1::Edit1Change));
  connect(Edit2, &TEdit::Changed, this, Handler(&TForm1::Edit2Change));
  connect(Button1, &QPushButton::clicked, this, Handler(&TForm1::Button1Click));
  connect(Button5, &QPushButton::clicked, this, Handler(&TForm1::Button5Click));
  connect(ListBox1, &TListBox::Click, this, Handler(&TForm1::ListBox1Click));
  connect(Button4, &QPushButton::clicked, this, Handler(&TForm1::Button4Click));
  connect(ListBox2, &TListBox::Click, this, Handler(&TForm1::ListBox2Click));
  connect(Button2, &QPushButton::clicked, this, Handler(&TForm1::Button2Click));
  connect(Button3, &QPushButton::clicked, this, Handler(&TForm1::Button3Click));
  connect(Close1, &QAction::triggered, this, Handler(&TForm1::Close1Click));
  connect(ComboBox1, &TPointChoice::Chosen, this, Handler(&TForm1::RouteEndChosen));
  connect(ComboBox2, &TPointChoice::Chosen, this, Handler(&TForm1::RouteEndChosen));
  connect(RadioButton3, &QRadioButton::toggled, this, Handler(&TForm1::MarkRouteEnds));
  // Enter presses a focused button, as Space does.
  for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
           Button1, Button5, Button4, Button2, Button3, GraphDrawing->PlayButton()}) {
    TEnterPressesButton::Install(button);
  }
  // The drawing follows the selected solution line, also when the list is emptied. The list
  // has no click handler: this listens to the selection alone and changes nothing else.
  connect(ListBox3, &TLongListBox::SelectedLineChanged, this, Handler(&TForm1::TraceShownWalk));
  connect(GraphDrawing, &TGraphDrawing::GraphChanged, this, Handler(&TForm1::GraphShownChanged));
}

bool TForm1::ResultsStale() const {
  return solved_ && !SameGraph(store_, solvedGraph_);
}

void TForm1::GraphShownChanged() {
  ReasonLabel->SetStale(ResultsStale());
  if (pictureAnswers_ != nullptr) pictureAnswers_->Update();
}

void TForm1::TraceShownWalk() {
  // The walks listed are those of the graph solved last: over another graph none is drawn.
  if (!SameGraph(store_, solvedGraph_)) {
    GraphDrawing->TraceSteps({});
  } else if (const std::optional<TWalkCount>& line = ListBox3->SelectedLine()) {
    GraphDrawing->TraceSteps(solutionLines_->LineConnectionsAt(*line));
  } else {
    GraphDrawing->TraceSteps(resultView_->ShortestWalk());
  }
}

void TForm1::MarkRouteEnds() {
  if (RadioButton3->isChecked()) {
    GraphDrawing->MarkRouteEnds(ComboBox1->ChosenPoint(), ComboBox2->ChosenPoint());
  } else {
    GraphDrawing->MarkRouteEnds(-1, -1);
  }
}

void TForm1::RouteEndChosen() {
  RadioButton3->setChecked(true);
  MarkRouteEnds();
  if (pictureAnswers_ != nullptr) pictureAnswers_->Update();
}

void TForm1::RunHandler(void (TForm1::*handler)()) {
  RunGuarded([this, handler] { (this->*handler)(); });
}

void TForm1::RunGuarded(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    ShowErrorBox(this, CoreTextShown(error.what()));
  }
}

void TForm1::Button3Click() {
  solvedGraph_.Points = store_.Points;
  solvedGraph_.Connections = store_.Connections;
  TSolveProgress progress(this, store_, [this] { resultView_->ShowReported(); });
  try {
    resultView_->Solve(progress);
  } catch (const TSolveCancelled&) {
    // The walks found so far stay; the mark says that the count is not the whole.
    // A list that shows a table holds every walk: its count is exact, whenever the cancel came.
    const std::string found = std::to_string(store_.SolutionCount) + CancelledCountMark;
    Edit6->SetText(solutionLines_->ExactCount().value_or(found));
  }
  solved_ = true;
  ReasonLabel->SetStale(false);
  ShowReason();
  if (pictureAnswers_ != nullptr) pictureAnswers_->ShowSolved();
}

void TForm1::Close1Click() {
  close();
}

void TForm1::ShowGraphCounts() {
  const auto show = [](std::size_t count, TScrollBar& bar, TEdit& edit) {
    bar.setValue(std::max(static_cast<int>(count), bar.minimum()));
    edit.SetText(std::to_string(count));
  };
  show(store_.Points.size(), *ScrollBar1, *Edit1);
  show(store_.Connections.size(), *ScrollBar2, *Edit2);
}

void TForm1::ShowEditedGraph() {
  ShowGraphCounts();
  RefreshLists();
}

void TForm1::ShowStoreGraph() {
  ShowGraphCounts();
  RefreshLists();
  // The lists lost their selection, and what the edit fields hold may belong to a graph
  // that is gone: a "SAVE" must not bring it back.
  for (TEdit* edit : {Edit5, Edit3, Edit4, Edit7}) edit->SetText(std::string());
}

void TForm1::GraphChanged(const QString& what) {
  history_->Record(what);
}

void TForm1::ExportWalks1Click() {
  const QString path = fileCommands_->AskPath()(TPathPurpose::ExportWalks, this);
  if (path.isEmpty()) return;
  QString error;
  if (ExportWalks(this, *solutionLines_, solvedGraph_, path, error) == TExportResult::Failed) {
    ShowErrorBox(this, error);
  }
}

void TForm1::ExportPicture1Click() {
  const QString path = fileCommands_->AskPath()(TPathPurpose::ExportPicture, this);
  if (path.isEmpty()) return;
  QString error;
  if (!ExportPicture(*GraphDrawing, path, error)) ShowErrorBox(this, error);
}

void TForm1::closeEvent(QCloseEvent* event) {
  bool mayClose = false;
  RunGuarded([&] { mayClose = fileCommands_->MayClose(); });
  if (mayClose) {
    event->accept();
  } else {
    event->ignore();
  }
}

namespace {

/// The local file a drag brings, or an empty text.
QString DraggedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().front();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  if (!DraggedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
  const QString path = DraggedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  RunGuarded([this, path] { fileCommands_->OpenFile(path); });
}

}  // namespace kantenfuchs
