/*
 * Builds the answer column and keeps the traced walk within the answer's range. ShowAnswer stores
 * the answer, fills the texts and ends in ShowWalk, which sets walk_, the walk's text and which
 * actions are enabled. The arrows, their shortcuts and the number field all go through ChooseWalk,
 * which holds the number to the range, shows it and then emits WalkChosen. Calls from the window
 * to SetMethod, ShowAnswer and ShowWalk emit none of the panel's signals, so the window can set
 * the panel without hearing itself.
 */
#include "drawing/answer_panel.h"

#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "estimate/estimate_text.h"
#include "language.h"

namespace kantenfuchs {
namespace {

// The index here is also the button's id, its place in methods_ and that of its caption in the
// constructor, so a change of order must be made in both lists.
constexpr TSolveMethod Methods[] = {TSolveMethod::AllEdges, TSolveMethod::AllPoints,
                                    TSolveMethod::ShortestRoute};

/// A label that wraps its text to the panel's width, never cut.
QLabel* WrappedLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(true);
  // Plain text keeps a name that contains markup characters from being rendered as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
  return label;
}

QLineEdit* ReadOnlyField(QWidget* parent, const char* name, const QString& accessibleName) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setReadOnly(true);
  // Tab passes over the field, while a click still lets its text be selected and copied.
  field->setFocusPolicy(Qt::ClickFocus);
  field->setAccessibleName(accessibleName);
  return field;
}

}  // namespace

QString GroupedCount(const QString& count) {
  qsizetype digits = 0;
  while (digits < count.size() && count[digits].isDigit()) ++digits;
  const QLocale locale(CurrentLanguage() == TLanguage::English ? QLocale::English
                                                               : QLocale::German);
  const QString separator = locale.groupSeparator();
  QString grouped;
  // A separator goes in wherever a multiple of three digits is left: "1234567+" has seven digits,
  // gets marks before i = 1 and i = 4, and becomes "1.234.567+" in German.
  for (qsizetype i = 0; i < digits; ++i) {
    if (i > 0 && (digits - i) % 3 == 0) grouped += separator;
    grouped += count[i];
  }
  return grouped + count.mid(digits);
}

QString GroupedCount(const TWalkCount& count) {
  return GroupedCount(QString::fromStdString(CountText(count)));
}

QString EstimatedCount(long double value) {
  const char separator = CurrentLanguage() == TLanguage::English ? '.' : ',';
  return QString::fromStdString(EstimatedCountText(value, separator));
}

TAnswerPanel::TAnswerPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PictureAnswer"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout_ = layout;

  // The method, with the captions of the form's options.
  const QString captions[] = {tr("Alle Kanten ablaufen"), tr("Alle Punkte ablaufen"),
                              tr("Kürzester Weg von a nach b")};
  auto* group = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    methods_[i] = new QRadioButton(captions[i], this);
    methods_[i]->setObjectName(QStringLiteral("PictureMethod%1").arg(i + 1));
    methods_[i]->setAccessibleName(captions[i]);
    group->addButton(methods_[i], i);
    layout->addWidget(methods_[i]);
  }
  methods_[0]->setChecked(true);
  // idClicked comes from a click and not from setChecked, which is why SetMethod stays silent.
  connect(group, &QButtonGroup::idClicked, this,
          [this](int id) { emit MethodChosen(Methods[id]); });

  solveAction_ = new QAction(tr("Lösen"), this);
  solveAction_->setObjectName(QStringLiteral("PictureSolveAction"));
  solveAction_->setShortcut(QKeySequence(Qt::Key_F5));
  solveAction_->setShortcutContext(Qt::WindowShortcut);
  // The shortcut works once the action belongs to a widget of the window. The button triggers this
  // same action, so key and click reach SolveRequested by one path.
  addAction(solveAction_);
  solve_ = new QPushButton(tr("Lösen"), this);
  solve_->setObjectName(QStringLiteral("PictureSolve"));
  solve_->setAccessibleName(tr("Lösen"));
  solve_->setToolTip(QStringLiteral("%1 (%2)").arg(
      tr("Lösen"), solveAction_->shortcut().toString(QKeySequence::NativeText)));
  // In a dialog, push buttons are auto-default, and Enter in the number field could then press
  // this one.
  solve_->setAutoDefault(false);
  connect(solve_, &QPushButton::clicked, solveAction_, &QAction::trigger);
  connect(solveAction_, &QAction::triggered, this, &TAnswerPanel::SolveRequested);
  layout->addWidget(solve_);

  auto* countLabel = new QLabel(tr("Möglichkeiten"), this);
  count_ = ReadOnlyField(this, "PictureCount", tr("Möglichkeiten"));
  countLabel->setBuddy(count_);
  QFont large = count_->font();
  large.setBold(true);
  large.setPointSizeF(large.pointSizeF() * 1.4);
  count_->setFont(large);
  layout->addWidget(countLabel);
  layout->addWidget(count_);
  starts_ = WrappedLabel(this, "PictureStartPoints");
  starts_->setAccessibleName(tr("Mögliche Startpunkte"));
  length_ = WrappedLabel(this, "PictureLength");
  length_->setAccessibleName(tr("Strecke"));
  reason_ = WrappedLabel(this, "PictureAnswerReason");
  reason_->setAccessibleName(tr("Begründung"));
  note_ = WrappedLabel(this, "PictureAnswerNote");
  note_->setAccessibleName(tr("Hinweis"));
  for (QLabel* label : {starts_, length_, reason_, note_}) layout->addWidget(label);

  // Which walk is traced, with the ones before and after it and a field to jump to any.
  previous_ = new QAction(tr("Voriger Weg"), this);
  previous_->setObjectName(QStringLiteral("PicturePreviousWalk"));
  previous_->setShortcut(QKeySequence(Qt::Key_PageUp));
  previous_->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
  next_ = new QAction(tr("Nächster Weg"), this);
  next_->setObjectName(QStringLiteral("PictureNextWalk"));
  next_->setShortcut(QKeySequence(Qt::Key_PageDown));
  next_->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  auto* walkRow = new QHBoxLayout;
  for (QAction* action : {previous_, next_}) {
    action->setShortcutContext(Qt::WindowShortcut);
    action->setToolTip(QStringLiteral("%1 (%2)").arg(
        action->text(), action->shortcut().toString(QKeySequence::NativeText)));
    addAction(action);
  }
  walkShown_ = ReadOnlyField(this, "PictureWalk", tr("Weg"));
  auto* previousButton = new QToolButton(this);
  // The button takes icon, tooltip and enabled state from the action, so ShowWalk needs to switch
  // just the action.
  previousButton->setDefaultAction(previous_);
  previousButton->setObjectName(QStringLiteral("PicturePreviousWalkButton"));
  previousButton->setAccessibleName(previous_->text());
  auto* nextButton = new QToolButton(this);
  nextButton->setDefaultAction(next_);
  nextButton->setObjectName(QStringLiteral("PictureNextWalkButton"));
  nextButton->setAccessibleName(next_->text());
  walkRow->addWidget(previousButton);
  walkRow->addWidget(walkShown_, 1);
  walkRow->addWidget(nextButton);
  layout->addLayout(walkRow);
  auto* jumpRow = new QHBoxLayout;
  auto* jumpLabel = new QLabel(tr("Weg &Nr."), this);
  walkNumber_ = new QLineEdit(this);
  walkNumber_->setObjectName(QStringLiteral("PictureWalkNumber"));
  walkNumber_->setAccessibleName(tr("Weg Nr."));
  // The pattern accepts an empty field too, so Enter there still reaches JumpToTypedNumber, which
  // ignores it.
  walkNumber_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,40}")), this));
  jumpLabel->setBuddy(walkNumber_);
  jumpRow->addWidget(jumpLabel);
  jumpRow->addWidget(walkNumber_, 1);
  layout->addLayout(jumpRow);
  layout->addStretch(1);

  connect(previous_, &QAction::triggered, this, [this] {
    // From the shortest walk, unnumbered, the first step back goes to the last walk.
    ChooseWalk(walk_ == 0 ? answer_.Walks : TWalkCount(walk_ - 1));
  });
  // From the unnumbered shortest walk, where walk_ is 0, this goes to walk 1.
  connect(next_, &QAction::triggered, this, [this] { ChooseWalk(walk_ + 1); });
  connect(walkNumber_, &QLineEdit::returnPressed, this, &TAnswerPanel::JumpToTypedNumber);

  // Wide enough for the longest caption; the texts below wrap to it.
  setMinimumWidth(methods_[2]->sizeHint().width());
  // Must come after every widget is made, as it writes to them; it hides the empty labels and
  // disables stepping until there are walks.
  ShowAnswer({});
}

// Each row goes in just before the last item, the stretch, so several rows stand in the order they
// were added. The layout takes ownership of `row`.
void TAnswerPanel::AddRow(QLayout* row) {
  // Above the stretch that keeps the answer at the top.
  layout_->insertLayout(layout_->count() - 1, row);
}

QRadioButton* TAnswerPanel::MethodButton(TSolveMethod method) const {
  for (int i = 0; i < 3; ++i) {
    if (Methods[i] == method) return methods_[i];
  }
  return nullptr;
}

// `method` must be one of those in Methods, since the button found for it is used at once.
void TAnswerPanel::SetMethod(TSolveMethod method) {
  MethodButton(method)->setChecked(true);
}

TSolveMethod TAnswerPanel::Method() const {
  for (int i = 0; i < 3; ++i) {
    if (methods_[i]->isChecked()) return Methods[i];
  }
  return TSolveMethod::AllEdges;
}

void TAnswerPanel::ShowAnswer(const TPictureAnswer& answer) {
  // Stored first because ShowWalk below checks its number against answer_.Walks.
  answer_ = answer;
  count_->setText(answer.Count);
  starts_->setText(answer.StartPoints.isEmpty()
                       ? QString()
                       : tr("Mögliche Startpunkte: %1").arg(answer.StartPoints));
  length_->setText(answer.Length.isEmpty() ? QString() : tr("Strecke: %1").arg(answer.Length));
  reason_->setText(answer.Reason);
  reason_->setAccessibleDescription(answer.Reason);
  note_->setText(answer.Note);
  for (QLabel* label : {starts_, length_, reason_, note_}) {
    // A hidden label takes no room in the layout, so the texts that remain close up.
    label->setVisible(!label->text().isEmpty());
  }
  ShowWalk(answer.Shown);
}

void TAnswerPanel::ShowWalk(const TWalkCount& number) {
  // A number past the end falls back to 0 here, whereas ChooseWalk holds it to the last walk: with
  // 6 walks, 9 gives 0 here and 6 there.
  walk_ = number <= answer_.Walks ? number : TWalkCount(0);
  const QString total = GroupedCount(answer_.Walks);
  if (answer_.Walks == 0) {
    walkShown_->setText(tr("Kein Weg"));
  } else if (walk_ == 0) {
    walkShown_->setText(tr("Kürzester Weg, %1 Wege").arg(total));
  } else {
    walkShown_->setText(tr("Weg %1 von %2").arg(GroupedCount(walk_), total));
  }
  walkShown_->setAccessibleDescription(walkShown_->text());
  // With 5 walks, walk 1 disables the step back and walk 5 the step forward. At 0 both stay
  // enabled, as the step back then leads to walk 5.
  previous_->setEnabled(answer_.Walks > 0 && walk_ != 1);
  next_->setEnabled(answer_.Walks > 0 && walk_ < answer_.Walks);
  walkNumber_->setEnabled(answer_.Walks > 0);
}

void TAnswerPanel::ChooseWalk(TWalkCount number) {
  if (answer_.Walks == 0) return;
  // A typed 0 becomes walk 1, so the user's choice does not lead to the unnumbered state.
  if (number < 1) number = 1;
  if (number > answer_.Walks) number = answer_.Walks;
  // Shown before the signal, so that a listener asking WalkNumber gets the new walk. The signal is
  // sent even when the number is the one already shown.
  ShowWalk(number);
  emit WalkChosen(walk_);
}

void TAnswerPanel::JumpToTypedNumber() {
  const QString digits = walkNumber_->text();
  if (digits.isEmpty()) return;
  ChooseWalk(CountOfDecimal(digits.toStdString()));
}

}  // namespace kantenfuchs
