// Drives the real main window as a user does and reads its controls back by objectName;
// closes the window's modal boxes so that no test waits for a person.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>

#include "document/file_commands.h"
#include "document/settings.h"
#include "graph_store.h"
#include "language.h"
#include "main_window.h"

namespace kantenfuchs::testing {

/// The control `name` of `form`; a missing control ends the test run with its name.
template <typename TWidget>
TWidget* Control(const QWidget& form, const char* name) {
  auto* control = form.findChild<TWidget*>(QString::fromLatin1(name));
  if (control == nullptr) qFatal("the window has no %s of the expected kind", name);
  return control;
}

/// The lines a list shows.
inline QStringList Lines(const QListView* list) {
  QStringList lines;
  const QAbstractItemModel* model = list->model();
  for (int row = 0; row < model->rowCount(); ++row) {
    lines << model->data(model->index(row, 0)).toString();
  }
  return lines;
}

inline void Click(QAbstractButton* button) {
  QTest::mouseClick(button, Qt::LeftButton);
}

/// Clicks line `row` of `list` with the mouse.
inline void ClickLine(QListView* list, int row) {
  const QModelIndex index = list->model()->index(row, 0);
  list->scrollTo(index);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

/// Moves a count scroll bar to `position` with the keyboard.
inline void SetCount(QScrollBar* bar, int position) {
  bar->setFocus();
  QTest::keyClick(bar, Qt::Key_Home);
  for (int step = bar->minimum(); step < position; ++step) QTest::keyClick(bar, Qt::Key_Right);
}

/// Replaces the whole text of `edit` in one change, as a paste over a full selection does.
inline void PasteText(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) {
    QTest::keyClick(edit, Qt::Key_Delete);
    return;
  }
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

/// Empties `edit` and types `text` key by key.
inline void TypeText(QLineEdit* edit, const QString& text) {
  PasteText(edit, QString());
  QTest::keyClicks(edit, text);
}

/// Writes `content` into the file `path`, replacing what it held.
inline void WriteFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(content);
}

/// The whole content of the file `path`; empty when it cannot be read.
inline QByteArray ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

/// A message box as the user saw it.
struct TShownBox {
  QString Title;
  QString Text;  ///< the box's text, which its label shows and assistive tools read
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  QStringList Buttons;
  bool Modal = false;
  bool Centred = false;
  bool FitsTheScreen = false;  ///< the whole box, with all of its text, lies on the screen
  QFont Font;                  ///< the box's own
  QFont TextFont;              ///< of the label that shows the text
  QList<QFont> ButtonFonts;
  QList<bool> ButtonIconsNull;
};

/// Watches for the window's modal boxes while it lives: records each and closes it with
/// `closingKey`, pressed on the box's focused button as a user would.
class TModalBoxCloser {
 public:
  explicit TModalBoxCloser(Qt::Key closingKey = Qt::Key_Return) : closingKey_(closingKey) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { CloseActiveBox(); });
    timer_.start();
  }

  const QList<TShownBox>& Shown() const { return shown_; }
  /// Runs `look` on each box while it is up, before the box is closed.
  void WhileShown(std::function<void(QMessageBox&)> look) { look_ = std::move(look); }
  QStringList Texts() const {
    QStringList texts;
    for (const TShownBox& box : shown_) texts << box.Text;
    return texts;
  }
  void Forget() { shown_.clear(); }

 private:
  void CloseActiveBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    TShownBox seen;
    seen.Title = box->windowTitle();
    seen.Text = box->text();
    seen.Icon = box->icon();
    seen.Modal = box->isModal();
    seen.Font = box->font();
    if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
      seen.TextFont = label->font();
      if (label->text() != seen.Text) seen.Text = QStringLiteral("label shows: ") + label->text();
      // A text without a break wider than its label is cut off.
      seen.FitsTheScreen = label->minimumSizeHint().width() <= label->width();
    }
    for (const QAbstractButton* button : box->buttons()) {
      seen.Buttons << button->text();
      seen.ButtonFonts << button->font();
      seen.ButtonIconsNull << button->icon().isNull();
    }
    const QPoint screenCentre = box->screen()->availableGeometry().center();
    seen.Centred = (box->frameGeometry().center() - screenCentre).manhattanLength() <= 2;
    seen.FitsTheScreen =
        seen.FitsTheScreen && box->screen()->availableGeometry().contains(box->frameGeometry());
    shown_ << seen;
    if (look_) look_(*box);
    QWidget* target = box->focusWidget() != nullptr ? box->focusWidget() : box;
    QTest::keyClick(target, closingKey_);
  }

  Qt::Key closingKey_;
  std::function<void(QMessageBox&)> look_;
  QTimer timer_;
  QList<TShownBox> shown_;
};

/// Settings in Qt's folder for tests, from before the first window or QSettings of the test
/// program: no test reads or writes the user's own. Under the organization's name, as the
/// program keeps them; the application's name is the test program's.
inline const bool SettingsInTestFolder = [] {
  QStandardPaths::setTestModeEnabled(true);
  QCoreApplication::setOrganizationName(QStringLiteral("Kantenfuchs"));
  return true;
}();

/// Whether a window starts with no settings, as on a first run, or with what the windows
/// before it left.
enum class TSettingsStart { Empty, Kept };

/// The settings the window reads and writes: in Qt's folder for tests, emptied unless kept.
struct TTestSettings {
  explicit TTestSettings(TSettingsStart start = TSettingsStart::Empty) {
    QStandardPaths::setTestModeEnabled(SettingsInTestFolder);
    QSettings settings;
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/');
    if (!settings.fileName().startsWith(folder)) {
      qFatal("the settings %s lie outside the folder for tests", qPrintable(settings.fileName()));
    }
    // What the tests write here is what the window reads.
    if (settings.fileName() != SettingsFile()) {
      qFatal("the window keeps its settings in %s, not in %s", qPrintable(SettingsFile()),
             qPrintable(settings.fileName()));
    }
    if (start == TSettingsStart::Empty) settings.clear();
  }
};

/// Installs the window's language as the program does at start.
struct TInstalledLanguage {
  explicit TInstalledLanguage(TLanguage language) {
    if (!InstallLanguage(*QCoreApplication::instance(), language)) {
      qWarning("a translation of the window's language could not be loaded");
    }
  }
};

/// The window as the program shows it: by default in German, as on a German system or
/// under the C locale, and as on a first run, with no settings. Its boxes are closed by
/// `closingKey`: Enter presses the focused button, Esc the box's escape button.
struct TShownWindow {
  explicit TShownWindow(Qt::Key closingKey = Qt::Key_Return, TLanguage language = TLanguage::German,
                        TSettingsStart settings = TSettingsStart::Empty)
      : Settings(settings),
        Language(language),
        Form(std::make_unique<TForm1>(Store)),
        Boxes(closingKey) {
    Form->show();
    Form->activateWindow();
    if (!QTest::qWaitForWindowActive(Form.get())) qWarning("the window did not become active");
  }
  /// The control `name` of the window.
  template <typename TWidget>
  TWidget* Find(const char* name) const {
    return Control<TWidget>(*Form, name);
  }

  TTestSettings Settings;  ///< before the window, which reads them
  TInstalledLanguage Language;
  TGraphStore Store;
  std::unique_ptr<TForm1> Form;
  TModalBoxCloser Boxes;
};

/// Answers the window's file dialogs from a queue of paths, as a user would type them; an
/// empty queue answers as "Cancel" does. Counts the questions.
class TPathAnswers {
 public:
  explicit TPathAnswers(TForm1& form) {
    form.FileCommands().SetAskPath([this](TPathPurpose purpose, QWidget* over) {
      asked_ << purpose;
      over_ << over;
      return queue_.isEmpty() ? QString() : queue_.takeFirst();
    });
  }
  void Answer(const QString& path) { queue_ << path; }
  /// The purposes asked for so far.
  const QList<TPathPurpose>& Asked() const { return asked_; }
  /// The windows the dialogs were asked over, in the same order.
  const QList<QWidget*>& AskedOver() const { return over_; }

 private:
  QStringList queue_;
  QList<TPathPurpose> asked_;
  QList<QWidget*> over_;
};

/// Runs the menu entry `name` as a click on it would.
inline void ChooseEntry(const TShownWindow& window, const char* name) {
  window.Find<QAction>(name)->trigger();
}

/// On each box of `boxes` while it is up, focuses the button captioned `caption`, so that
/// the closing Enter presses it.
inline void PressOnBoxes(TModalBoxCloser& boxes, const QString& caption) {
  boxes.WhileShown([caption](QMessageBox& box) {
    for (QAbstractButton* button : box.buttons()) {
      if (button->text() == caption) button->setFocus();
    }
  });
}

/// Chooses entry `row` of the drop-down list `name` with the keyboard, as a user does.
inline void ChooseRow(const TShownWindow& window, const char* name, int row) {
  auto* choice = window.Find<QComboBox>(name);
  choice->setFocus();
  QTest::keyClick(choice, Qt::Key_Home);
  for (int i = 0; i < row; ++i) QTest::keyClick(choice, Qt::Key_Down);
}

/// Opens the example called `title` from the menu "Beispiele".
inline void OpenExample(const TShownWindow& window, const QString& title) {
  for (QAction* entry : window.Find<QMenu>("Examples1")->actions()) {
    if (entry->text().remove(QLatin1Char('&')) == title) entry->trigger();
  }
}

/// The ends of each connection, in index order.
using TEnds = QList<QPair<int, int>>;

/// "Create" with `pointCount` points, then each connection saved with its ends.
inline void BuildGraph(const TShownWindow& window, int pointCount, const TEnds& ends) {
  SetCount(window.Find<QScrollBar>("ScrollBar1"), pointCount);
  SetCount(window.Find<QScrollBar>("ScrollBar2"), static_cast<int>(ends.size()));
  Click(window.Find<QPushButton>("Button1"));
  for (int i = 0; i < ends.size(); ++i) {
    ClickLine(window.Find<QListView>("ListBox2"), i);
    TypeText(window.Find<QLineEdit>("Edit3"), QString::number(ends[i].first));
    TypeText(window.Find<QLineEdit>("Edit4"), QString::number(ends[i].second));
    Click(window.Find<QPushButton>("Button2"));
  }
}

/// Shows one of the graphs the drawings are checked on: "preset" and "parallel" (two points
/// joined six times) solved for edge walks with the first line traced, "long names" (ten
/// points named WWWWWWWWWW, five connections) and "open" (six points, forty connections
/// with unset ends).
inline void ShowDrawingTestGraph(const TShownWindow& window, const QString& graph) {
  const auto traceFirstEdgeWalk = [&window] {
    Click(window.Find<QRadioButton>("RadioButton1"));
    Click(window.Find<QPushButton>("Button3"));
    ClickLine(window.Find<QListView>("ListBox3"), 0);
  };
  if (graph == QLatin1String("preset")) {
    Click(window.Find<QPushButton>("Button5"));
    traceFirstEdgeWalk();
  } else if (graph == QLatin1String("long names")) {
    BuildGraph(window, 10, {{0, 5}, {1, 6}, {2, 7}, {3, 8}, {4, 9}});
    for (int point = 0; point < 10; ++point) {
      ClickLine(window.Find<QListView>("ListBox1"), point);
      TypeText(window.Find<QLineEdit>("Edit5"), QStringLiteral("WWWWWWWWWW"));
      Click(window.Find<QPushButton>("Button4"));
    }
  } else if (graph == QLatin1String("parallel")) {
    BuildGraph(window, 2, {{0, 1}, {1, 0}, {0, 1}, {1, 0}, {0, 1}, {1, 0}});
    traceFirstEdgeWalk();
  } else {
    SetCount(window.Find<QScrollBar>("ScrollBar1"), 6);
    SetCount(window.Find<QScrollBar>("ScrollBar2"), 40);
    Click(window.Find<QPushButton>("Button1"));
  }
}

}  // namespace kantenfuchs::testing
