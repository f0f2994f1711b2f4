// The picture's answer beside the drawing: the method, "Lösen", the count, the start
// points, the shortest walk's length, the reason and which walk is traced.
#pragma once

#include <QString>
#include <QWidget>

#include "search/solve_run.h"
#include "walk_count.h"

class QAction;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace kantenfuchs {

/// What the panel shows of one answer; empty texts show nothing.
struct TPictureAnswer {
  QString Count;         ///< the count, its digits grouped
  QString StartPoints;   ///< the start points' names, "0, 1, 4"
  QString Length;        ///< the shortest walk's length
  QString Reason;        ///< why the count is what it is, in full
  QString Note;          ///< what the user must do for an answer ("Lösen" …), with the estimate
  TWalkCount Walks = 0;  ///< how many walks can be traced by their number
  TWalkCount Shown = 0;  ///< the walk traced at first, from 1; 0 for the shortest walk unnumbered
};

/// "12345678" as the window's language writes it: "12.345.678" in German, "12,345,678" in
/// English; a mark after the digits (the "+" of a cancelled count) stays.
QString GroupedCount(const QString& count);
/// `count` grouped so.
QString GroupedCount(const TWalkCount& count);
/// An estimated number of walks as the window's language writes it: "4,6", "3,3·10^19" in
/// German, "4.6" in English.
QString EstimatedCount(long double value);

/// A view: it shows what it is given and tells what the user asks for; the window decides
/// what a solve, a method or a walk number does. Page Up and Page Down step through the
/// walks wherever the keyboard is in the window.
class TAnswerPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TAnswerPanel(QWidget* parent);

  /// Shows `method` chosen, without telling anyone.
  void SetMethod(TSolveMethod method);
  TSolveMethod Method() const;
  void ShowAnswer(const TPictureAnswer& answer);
  const TPictureAnswer& Answer() const { return answer_; }
  /// Shows walk `number` (from 1) as the one traced; 0 for the shortest walk, unnumbered.
  void ShowWalk(const TWalkCount& number);
  const TWalkCount& WalkNumber() const { return walk_; }

  /// Puts `row` under the walk shown, for controls of the window's own.
  void AddRow(QLayout* row);

  QPushButton* SolveButton() const { return solve_; }
  QRadioButton* MethodButton(TSolveMethod method) const;
  QLineEdit* CountField() const { return count_; }
  QLabel* StartPointsLabel() const { return starts_; }
  QLabel* LengthLabel() const { return length_; }
  QLabel* ReasonLabel() const { return reason_; }
  QLabel* NoteLabel() const { return note_; }
  QLineEdit* WalkField() const { return walkShown_; }
  QLineEdit* WalkNumberField() const { return walkNumber_; }
  QAction* PreviousWalkAction() const { return previous_; }
  QAction* NextWalkAction() const { return next_; }
  QAction* SolveAction() const { return solveAction_; }

 signals:
  void SolveRequested();
  void MethodChosen(TSolveMethod method);
  /// The user asked for walk `number`, from 1 to the answer's walks.
  void WalkChosen(const TWalkCount& number);

 private:
  /// Asks for walk `number`, held to the walks there are.
  void ChooseWalk(TWalkCount number);
  void JumpToTypedNumber();

  QRadioButton* methods_[3] = {};
  QPushButton* solve_ = nullptr;
  QAction* solveAction_ = nullptr;
  QLineEdit* count_ = nullptr;
  QLabel* starts_ = nullptr;
  QLabel* length_ = nullptr;
  QLabel* reason_ = nullptr;
  QLabel* note_ = nullptr;
  QLineEdit* walkShown_ = nullptr;
  QLineEdit* walkNumber_ = nullptr;
  QAction* previous_ = nullptr;
  QAction* next_ = nullptr;
  TPictureAnswer answer_;
  TWalkCount walk_ = 0;
  QVBoxLayout* layout_ = nullptr;
};

}  // namespace kantenfuchs
