#include "drawing/picture_window.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProxyStyle>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "controls/message_boxes.h"
#include "document/settings.h"
#include "drawing/answer_panel.h"
#include "drawing/drawing_edits.h"
#include "drawing/drawing_mode.h"
#include "drawing/graph_drawing.h"
#include "drawing/graph_layout.h"
#include "drawing/picture_export.h"
#include "drawing/point_drag.h"
#include "drawing/practice_mode.h"

namespace kantenfuchs {
namespace {

/// Milliseconds between two strokes at `speed` strokes per ten seconds.
int IntervalAt(int speed) {
  return 10000 / std::max(speed, 1);
}

/// Lets a focused control keep the keys it uses itself, which are also the window's keys
/// for stepping: Space presses a focused button or ticks a box, the arrows, Home and End
/// move a focused slider. Elsewhere, as on the picture, they step through the walk.
class TOwnKeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride) return false;
    const auto* keys = static_cast<QKeyEvent*>(event);
    if (keys->modifiers() != Qt::NoModifier) return false;
    const int key = keys->key();
    const bool own = qobject_cast<QSlider*>(watched) != nullptr
                         ? key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home ||
                               key == Qt::Key_End
                         : key == Qt::Key_Space;
    if (own) event->accept();
    return false;
  }
};

/// Check boxes whose boxes grow with their text: the style's box, times the scale the
/// window's controls are drawn at now.
class TScaledIndicators : public QProxyStyle {
 public:
  explicit TScaledIndicators(const qreal& scale) : scale_(scale) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    if (metric != PM_IndicatorWidth && metric != PM_IndicatorHeight) return size;
    return static_cast<int>(std::lround(size * scale_));
  }

 private:
  const qreal& scale_;  ///< the window's, read each time
};

}  // namespace

TPictureWindow::TPictureWindow(TGraphDrawing& source, QWidget* parent)
    : QWidget(parent, Qt::Window), source_(source) {
  setObjectName(QStringLiteral("PictureWindow"));
  setWindowTitle(tr("Bild"));
  setAccessibleName(tr("Bild"));

  drawing_ = new TGraphDrawing(this, TGraphDrawing::TRole::Picture);
  drawing_->setObjectName(QStringLiteral("PictureDrawing"));
  drawing_->setMinimumSize(240, 180);
  // The picture takes the keys first: its description names the step shown.
  drawing_->setFocusPolicy(Qt::StrongFocus);
  drawing_->SetStrokeInterval(IntervalAt(DefaultSpeed));

  BuildActions();
  BuildControls();
  auto* ownKeys = new TOwnKeys(this);
  for (QWidget* control : findChildren<QWidget*>()) {
    if (control != drawing_) control->installEventFilter(ownKeys);
  }
  setFocusProxy(drawing_);
  drawing_->setFocus();

  connect(first_, &QAction::triggered, this, [this] { drawing_->ShowStrokes(0); });
  connect(previous_, &QAction::triggered, this,
          [this] { drawing_->ShowStrokes(drawing_->ShownStrokes() - 1); });
  connect(play_, &QAction::triggered, this, &TPictureWindow::TogglePlaying);
  connect(next_, &QAction::triggered, this,
          [this] { drawing_->ShowStrokes(drawing_->ShownStrokes() + 1); });
  connect(last_, &QAction::triggered, this,
          [this] { drawing_->ShowStrokes(drawing_->StrokeCount()); });
  connect(fullScreen_, &QAction::triggered, this, &TPictureWindow::ToggleFullScreen);
  connect(save_, &QAction::triggered, this, &TPictureWindow::Save);
  connect(print_, &QAction::triggered, this, &TPictureWindow::Print);
  connect(speed_, &QSlider::valueChanged, this,
          [this](int speed) { drawing_->SetStrokeInterval(IntervalAt(speed)); });
  connect(lengths_, &QCheckBox::toggled, drawing_, &TGraphDrawing::ShowLengths);
  // Both drawings show the degrees: the picture follows the small one.
  connect(degrees_, &QCheckBox::toggled, this, [this](bool shown) {
    source_.ShowDegrees(shown);
    reason_->setVisible(shown && !reason_->text().isEmpty());
  });
  connect(drawing_, &TGraphDrawing::StrokesChanged, this, &TPictureWindow::ShowState);

  // The picture follows the small drawing; a point moved here is moved there.
  connect(&source_, &TGraphDrawing::ContentChanged, drawing_, [this] { FollowSource(); });
  TPointDrag* pointDrag = TPointDrag::Install(drawing_);
  connect(pointDrag, &TPointDrag::Dropped, this, [this] {
    source_.PlacePoints(drawing_->PlacedPoints());
    emit PointMoved();
  });
  // After the dragging of points, so that in the drawing mode it sees the mouse first.
  mode_ = TDrawingMode::Install(drawing_);
  connect(draw_, &QAction::toggled, this, [this, pointDrag](bool on) {
    // A point being moved when the mode changes goes back: the mode takes the mouse now.
    pointDrag->Cancel();
    // One mode at a time: the other is left first, so that its last word is not the line.
    if (on) practise_->setChecked(false);
    mode_->SetActive(on);
    ShowStatus();
  });
  connect(mode_, &TDrawingMode::Message, status_, &QLabel::setText);
  ConnectPractice(pointDrag);
  connect(arrangeCircle_, &QAction::triggered, this, [this] { Arrange(false); });
  connect(arrangeSpring_, &QAction::triggered, this, [this] { Arrange(true); });
  drawing_->ShowSame(source_);
  ShowState();

  askPrinter_ = [this](QPrinter& printer) {
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
  };
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    resize(screen->availableSize() * 2 / 3);
  }
}

TPictureWindow::~TPictureWindow() {
  // A window still shown when the program ends is hidden only after this part of it is gone.
  if (isVisible()) RememberSettings();
}

void TPictureWindow::BuildActions() {
  // clang-format off
  first_      = AddAction(tr("Anfang"), QStringLiteral("PictureFirst"), QKeySequence(Qt::Key_Home));
  previous_   = AddAction(tr("Zurück"), QStringLiteral("PicturePrevious"), QKeySequence(Qt::Key_Left));
  play_       = AddAction(tr("Abspielen"), QStringLiteral("PicturePlay"), QKeySequence(Qt::Key_Space));
  next_       = AddAction(tr("Weiter"), QStringLiteral("PictureNext"), QKeySequence(Qt::Key_Right));
  last_       = AddAction(tr("Ende"), QStringLiteral("PictureLast"), QKeySequence(Qt::Key_End));
  fullScreen_ = AddAction(tr("Vollbild"), QStringLiteral("PictureFullScreen"), QKeySequence(Qt::Key_F11));
  save_       = AddAction(tr("Bild speichern…"), QStringLiteral("PictureSave"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
  print_      = AddAction(tr("Drucken…"), QStringLiteral("PicturePrint"), QKeySequence(Qt::CTRL | Qt::Key_P));
  // clang-format on
  first_->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
  play_->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
  previous_->setIcon(style()->standardIcon(QStyle::SP_MediaSeekBackward));
  next_->setIcon(style()->standardIcon(QStyle::SP_MediaSeekForward));
  last_->setIcon(style()->standardIcon(QStyle::SP_MediaSkipForward));
  fullScreen_->setIcon(style()->standardIcon(QStyle::SP_TitleBarMaxButton));
  save_->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  fullScreen_->setCheckable(true);
  draw_ =
      AddAction(tr("Zeichnen"), QStringLiteral("PictureDraw"), QKeySequence(Qt::CTRL | Qt::Key_E));
  draw_->setCheckable(true);
  draw_->setEnabled(false);  // until the window can change the graph
  arrangeCircle_ = new QAction(tr("Im &Kreis"), this);
  arrangeCircle_->setObjectName(QStringLiteral("PictureArrangeCircle"));
  arrangeSpring_ = new QAction(tr("&Entwirren"), this);
  arrangeSpring_->setObjectName(QStringLiteral("PictureArrangeSpring"));
  arrangeSpring_->setToolTip(tr("Legt verbundene Punkte nahe zueinander, mit wenig Kreuzungen"));
  for (QAction* action : {arrangeCircle_, arrangeSpring_}) action->setEnabled(false);
}

void TPictureWindow::BuildControls() {
  counter_ = new QLabel(this);
  counter_->setObjectName(QStringLiteral("PictureCounter"));
  counter_->setAccessibleName(tr("Schritt"));
  // The step is read from the back of the room too.
  QFont counterFont = counter_->font();
  counterFont.setBold(true);
  counterFont.setPointSizeF(counterFont.pointSizeF() * 1.4);
  counter_->setFont(counterFont);
  counter_->setMinimumWidth(counter_->fontMetrics().horizontalAdvance(CounterText(100, 100)));

  auto* speedLabel = new QLabel(tr("&Tempo"), this);
  speed_ = new QSlider(Qt::Horizontal, this);
  speed_->setObjectName(QStringLiteral("PictureSpeed"));
  speed_->setAccessibleName(tr("Tempo"));
  speed_->setAccessibleDescription(tr("Striche je zehn Sekunden beim Abspielen"));
  speed_->setRange(SlowestSpeed, FastestSpeed);
  speed_->setValue(DefaultSpeed);
  speed_->setMaximumWidth(160);
  speedLabel->setBuddy(speed_);

  lengths_ = new QCheckBox(tr("&Längen"), this);
  lengths_->setObjectName(QStringLiteral("PictureLengths"));
  lengths_->setAccessibleName(tr("Längen"));
  lengths_->setAccessibleDescription(tr("Schreibt die Länge jeder Verbindung an sie"));

  degrees_ = new QCheckBox(tr("&Grade"), this);
  degrees_->setObjectName(QStringLiteral("PictureDegrees"));
  degrees_->setAccessibleName(tr("Grade"));
  degrees_->setAccessibleDescription(
      tr("Schreibt an jeden Punkt, wie viele Verbindungen an ihm enden, und markiert die Punkte "
         "mit ungeradem Grad"));

  auto* indicators = new TScaledIndicators(controlScale_);
  indicators->setParent(this);
  for (QCheckBox* box : {lengths_, degrees_}) box->setStyle(indicators);

  auto* controls = new QHBoxLayout;
  for (QAction* action : {first_, previous_, play_, next_, last_}) {
    QToolButton* button = ButtonFor(action);
    if (action == play_) playButton_ = button;
    controls->addWidget(button);
  }
  controls->addWidget(counter_);
  controls->addSpacing(12);
  controls->addWidget(speedLabel);
  controls->addWidget(speed_);
  controls->addSpacing(12);
  controls->addWidget(lengths_);
  controls->addStretch(1);
  for (QAction* action : {save_, print_, fullScreen_}) controls->addWidget(ButtonFor(action));

  // A row of its own for drawing and the degrees, so that the stepping row still fits half
  // a screen.
  auto* drawingRow = new QHBoxLayout;
  drawingRow->addWidget(ButtonFor(draw_));
  arrangeButton_ = new QToolButton(this);
  arrangeButton_->setObjectName(QStringLiteral("PictureArrangeButton"));
  arrangeButton_->setText(tr("Anordnen"));
  arrangeButton_->setAccessibleName(tr("Anordnen"));
  arrangeButton_->setPopupMode(QToolButton::InstantPopup);
  auto* arrangeMenu = new QMenu(arrangeButton_);
  arrangeMenu->addAction(arrangeCircle_);
  arrangeMenu->addAction(arrangeSpring_);
  arrangeButton_->setMenu(arrangeMenu);
  arrangeButton_->setEnabled(false);
  drawingRow->addWidget(arrangeButton_);
  drawingRow->addSpacing(12);
  drawingRow->addWidget(degrees_);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("PictureDrawingStatus"));
  status_->setWordWrap(true);
  status_->setAccessibleName(tr("Zeichnen"));
  status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  status_->hide();
  drawingRow->addSpacing(12);
  drawingRow->addWidget(status_, 1);
  reason_ = new QLabel(this);
  reason_->setObjectName(QStringLiteral("PictureReason"));
  reason_->setWordWrap(true);
  reason_->setAccessibleName(tr("Begründung"));
  reason_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  reason_->hide();
  drawingRow->addWidget(reason_, 1);

  // The answer stands beside the picture, so that the picture keeps its height.
  answer_ = new TAnswerPanel(this);
  // Trying a walk stands under the answer's method: the stepping row sets the window's least
  // width, and the drawing row's line keeps its width for two lines of text.
  auto* practiceRow = new QHBoxLayout;
  BuildPractice(practiceRow);
  answer_->AddRow(practiceRow);
  auto* picture = new QHBoxLayout;
  picture->addWidget(drawing_, 1);
  picture->addWidget(answer_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(picture, 1);
  layout->addLayout(controls);
  layout->addLayout(drawingRow);

  for (const QHBoxLayout* row : {controls, drawingRow}) {
    for (int i = 0; i < row->count(); ++i) {
      if (QWidget* control = row->itemAt(i)->widget()) {
        const auto* button = qobject_cast<QToolButton*>(control);
        scaled_.push_back({control, control->font(), button ? button->iconSize() : QSize()});
      }
    }
  }
  // The hint and the reason keep two lines, so that a text of one or two never moves the
  // picture.
  KeepLinesOfText();
  rowWidth_ = controls->sizeHint().width();
  // The grown controls may not hold the window wide: it may shrink to what it needs at
  // their first size, and they shrink with it.
  setMinimumSize(layout->minimumSize());
  layout->setSizeConstraint(QLayout::SetNoConstraint);
}

void TPictureWindow::ScaleControls() {
  const qreal scale =
      std::max<qreal>(1, std::min(std::min(width(), height()) / (2 * TGraphDrawing::ZoomUnit),
                                  width() / (1.1 * std::max(rowWidth_, 1))));
  if (std::abs(scale - controlScale_) < 0.01) return;
  controlScale_ = scale;
  for (const TScaled& item : scaled_) {
    QFont font = item.Font;
    if (font.pointSizeF() > 0) {
      font.setPointSizeF(font.pointSizeF() * scale);
    } else {
      font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * scale)));
    }
    item.Control->setFont(font);
    if (auto* button = qobject_cast<QToolButton*>(item.Control)) {
      button->setIconSize(item.IconSize * scale);
    } else if (qobject_cast<QLabel*>(item.Control) != nullptr && item.Control != status_ &&
               item.Control != reason_) {
      // Text drawn large runs a little wider than its metrics say.
      item.Control->setMinimumWidth(0);
      item.Control->setMinimumWidth(
          static_cast<int>(std::ceil(item.Control->sizeHint().width() * 1.1)));
    }
  }
  counter_->setMinimumWidth(counter_->fontMetrics().horizontalAdvance(CounterText(100, 100)));
  KeepLinesOfText();
  layout()->activate();  // the row takes its new sizes at once, not after the next event
}

void TPictureWindow::KeepLinesOfText() {
  for (QLabel* label : {status_, reason_}) {
    // As high as the label wants itself for two lines of text.
    const int twoLines =
        label->fontMetrics()
            .boundingRect(QRect(0, 0, 10000, 10000), Qt::TextWordWrap, QStringLiteral("M\nM"))
            .height();
    label->setMinimumHeight(twoLines + 2 * label->margin() + label->contentsMargins().top() +
                            label->contentsMargins().bottom());
  }
}

void TPictureWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ScaleControls();
}

QAction* TPictureWindow::AddAction(const QString& text, const QString& name, QKeySequence key) {
  auto* action = new QAction(text, this);
  action->setObjectName(name);
  action->setShortcut(key);
  action->setToolTip(QStringLiteral("%1 (%2)").arg(text, key.toString(QKeySequence::NativeText)));
  addAction(action);
  return action;
}

QToolButton* TPictureWindow::ButtonFor(QAction* action) {
  auto* button = new QToolButton(this);
  button->setDefaultAction(action);
  button->setObjectName(action->objectName() + QStringLiteral("Button"));
  // Buttons with a plain picture show only that, so that the row fits a half screen.
  button->setToolButtonStyle(action->icon().isNull() ? Qt::ToolButtonTextOnly
                                                     : Qt::ToolButtonIconOnly);
  button->setAccessibleName(action->text().remove(QChar(u'…')));
  return button;
}

void TPictureWindow::setVisible(bool visible) {
  if (!visible || restored_) {
    QWidget::setVisible(visible);
    return;
  }
  restored_ = true;
  const bool fullScreen = RestoreSettings();
  QWidget::setVisible(true);
  // Shown at its own place first, so that leaving full screen finds it there.
  if (fullScreen) ToggleFullScreen();
}

void TPictureWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  RememberSettings();
}

bool TPictureWindow::RestoreSettings() {
  // All screens together: a window larger than that is refused, one too large for the screen
  // it lands on is made to fit by Qt.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const TPictureSettings remembered = ReadPictureSettings(
      SlowestSpeed, FastestSpeed, speed_->value(), screen ? screen->virtualSize() : QSize());
  // Qt moves a place on a screen that is gone onto one that is there.
  if (!remembered.Geometry.isEmpty()) {
    restoreGeometry(remembered.Geometry);
  } else {
    PlaceBesideMainWindow();
  }
  // The window goes full screen after it was shown, when the settings say so.
  if (isFullScreen()) {
    const QRect place = normalGeometry();
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    setGeometry(place);
  }
  lengths_->setChecked(remembered.Lengths);
  speed_->setValue(remembered.Speed);
  return remembered.FullScreen;
}

void TPictureWindow::RememberSettings() const {
  WritePictureSettings({saveGeometry(), isFullScreen(), lengths_->isChecked(), speed_->value()});
}

void TPictureWindow::PlaceBesideMainWindow() {
  const QWidget* main = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
  const QScreen* screen = main != nullptr ? main->screen() : QGuiApplication::primaryScreen();
  if (main == nullptr || screen == nullptr) return;
  const QRect free = screen->availableGeometry();
  const QRect beside = main->frameGeometry();
  const QSize least = minimumSizeHint().expandedTo(minimumSize());
  // The wider side of the main window, as high as the main window or the screen allows.
  const int right = free.right() - beside.right();
  const int left = beside.left() - free.left();
  const int room = std::max(right, left);
  if (room < least.width()) return;  // no room: where Qt puts it
  const int height = std::max(least.height(), std::min(free.height(), size().height()));
  const int width = std::min(room - 8, std::max(size().width(), least.width()));
  const int x = right >= left ? beside.right() + 8 : beside.left() - 8 - width;
  const int y = std::clamp(beside.top(), free.top(), std::max(free.top(), free.bottom() - height));
  resize(width, height);
  move(x, y);
}

void TPictureWindow::ShowInFront() {
  show();
  raise();
  activateWindow();
}

void TPictureWindow::ShowState() {
  const int strokes = drawing_->StrokeCount();
  const int shown = drawing_->ShownStrokes();
  counter_->setText(strokes == 0 ? tr("Kein Weg") : CounterText(shown, strokes));
  first_->setEnabled(shown > 0);
  previous_->setEnabled(shown > 0);
  next_->setEnabled(shown < strokes);
  last_->setEnabled(shown < strokes);
  play_->setEnabled(strokes > 0);
  // A screen reader reads the counter's whole text, as a sighted user reads it.
  counter_->setAccessibleName(counter_->text());
  const bool playing = drawing_->IsPlaying();
  play_->setText(playing ? tr("Anhalten") : tr("Abspielen"));
  play_->setToolTip(QStringLiteral("%1 (%2)").arg(
      play_->text(), play_->shortcut().toString(QKeySequence::NativeText)));
  playButton_->setAccessibleName(play_->text());
  playButton_->setAccessibleDescription(
      playing ? tr("Hält das Abspielen beim Strich an, der gerade gezeigt wird")
              : tr("Zeichnet den Weg Strich für Strich, vom gezeigten an"));
  play_->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
}

QString TPictureWindow::CounterText(int shown, int strokes) {
  return tr("Schritt %1 von %2").arg(shown).arg(strokes);
}

void TPictureWindow::TogglePlaying() {
  if (drawing_->IsPlaying()) {
    drawing_->Pause();
  } else {
    drawing_->PlayOn();
  }
}

void TPictureWindow::ToggleFullScreen() {
  if (isFullScreen()) {
    // Back to the state full screen began in.
    if (maximisedBefore_) {
      showMaximized();
    } else {
      showNormal();
    }
  } else {
    maximisedBefore_ = isMaximized();
    showFullScreen();
  }
  fullScreen_->setChecked(isFullScreen());
}

void TPictureWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Escape drops a selection or a line being drawn first, wherever the keyboard is; in the
    // practice mode it clears the walk tried.
    if (mode_->DropUnderway() || (practice_->IsActive() && practice_->StartAgain())) return;
    if (isFullScreen()) {
      ToggleFullScreen();
    } else {
      close();
    }
    return;
  }
  if (event->key() == Qt::Key_Backspace && practice_->IsActive()) {
    practice_->StepBack();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TPictureWindow::SetReason(const QString& reason) {
  reason_->setText(reason);
  reason_->setAccessibleDescription(reason);
  reason_->setVisible(degrees_->isChecked() && !reason.isEmpty());
}

void TPictureWindow::FollowSource() {
  const TWalkSteps sourceWalk{source_.TracedStart(), source_.TracedConnections()};
  if (ownWalk_ && sourceWalk != sourceWalk_) ownWalk_.reset();
  drawing_->ShowSame(source_);
  if (practiceWalk_) {
    drawing_->TraceSteps(*practiceWalk_);
  } else if (ownWalk_) {
    drawing_->TraceSteps(*ownWalk_);
  }
}

void TPictureWindow::TraceOwnWalk(std::optional<TWalkSteps> walk) {
  ownWalk_ = std::move(walk);
  sourceWalk_ = {source_.TracedStart(), source_.TracedConnections()};
  FollowSource();
}

void TPictureWindow::SetEdits(TDrawingEdits* edits) {
  edits_ = edits;
  mode_->SetEdits(edits);
  for (QAction* action : {draw_, arrangeCircle_, arrangeSpring_})
    action->setEnabled(edits != nullptr);
  arrangeButton_->setEnabled(edits != nullptr);
  if (edits == nullptr) draw_->setChecked(false);
}

void TPictureWindow::Arrange(bool spring) {
  if (edits_ == nullptr) return;
  const std::size_t count = edits_->Graph().Points.size();
  std::optional<std::vector<QPointF>> places =
      spring ? SpringPlaces(edits_->Graph()) : std::optional(CirclePlaces(count));
  if (!places) {
    ShowErrorBox(this, tr("Die Punkte ließen sich nicht entwirren."));
    return;
  }
  edits_->Place(std::move(*places), tr("Anordnen"));
}

void TPictureWindow::Save() {
  // The dialogs sit over this window, and it keeps the keyboard after them: the next key
  // is the picture's again, not that of the window behind.
  const QString path = askPath_ ? askPath_(this) : QString();
  QString error;
  if (!path.isEmpty() && !ExportPicture(*drawing_, path, error)) ShowErrorBox(this, error);
  ShowInFront();
}

void TPictureWindow::Print() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(tr("Kantenfuchs – Bild"));
  // The page turned as the picture is, so that it fills the page; the dialog may change it.
  printer.setPageOrientation(BestOrientation(drawing_->size()));
  QString error;
  if (askPrinter_(printer) && !PrintPicture(*drawing_, printer, error)) {
    ShowErrorBox(this, error);
  }
  ShowInFront();
}

}  // namespace kantenfuchs
