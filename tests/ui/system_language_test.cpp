// The window in the system's language, as the program starts it: run by ctest under
// LANG=de_DE.UTF-8, LANG=C and LANG=en_US.UTF-8, with the language the window should
// speak in KANTENFUCHS_EXPECTED_LANGUAGE ("de" or "en").
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>

#include "window_driver.h"

namespace kantenfuchs::testing {
namespace {

// Only the exact value "en" selects English; an unset variable or other text counts as German.
TLanguage Expected() {
  return qEnvironmentVariable("KANTENFUCHS_EXPECTED_LANGUAGE") == QLatin1String("en")
             ? TLanguage::English
             : TLanguage::German;
}

/// What one of Qt's file dialogs shows: its title, three labels and the two buttons.
QStringList FileDialogTexts(QWidget* over) {
  QStringList texts;
  // The timer is queued before the dialog opens and fires once an event loop runs, so it has to be
  // set up ahead of the blocking call below. Capturing `texts` by reference holds because that
  // call comes back before this function returns.
  QTimer::singleShot(0, [&texts] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QFileDialog*>(widget);
      // Top-level widgets include the main window too, so whatever is not a visible file dialog is
      // passed over.
      if (dialog == nullptr || !dialog->isVisible()) continue;
      texts << dialog->windowTitle();
      // These are the object names Qt gives the labels inside its own widget dialog. Title,
      // labels, then buttons is the order the expected lists rely on.
      for (const char* label : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
        texts << Control<QLabel>(*dialog, label)->text();
      }
      const auto* buttons = Control<QDialogButtonBox>(*dialog, "buttonBox");
      for (const QAbstractButton* button : buttons->buttons()) texts << button->text();
      // Closing the dialog ends its event loop; without this the call that opened it would wait
      // for a user.
      dialog->reject();
    }
  });
  FileDialogs()(TPathPurpose::Open, over);
  return texts;
}

}  // namespace

class SystemLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void theSystemChoosesTheLanguage();
  void windowTexts_data();
  void windowTexts();
  void messagesAndQtsDialogs();
};

void SystemLanguageTest::theSystemChoosesTheLanguage() {
  QCOMPARE(SystemLanguage(), Expected());
}

// Each row gives an object name and its text in both languages; the test picks the column by the
// expected language.
void SystemLanguageTest::windowTexts_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("german");
  QTest::addColumn<QString>("english");
  QTest::newRow("step 1") << "GroupBox1"
                          << "1.Schritt - Vordefinition"
                          << "Step 1 - Counts";
  QTest::newRow("step 4") << "GroupBox3"
                          << "4.Schritt - Lösung"
                          << "Step 4 - Solution";
  QTest::newRow("the first method") << "RadioButton1"
                                    << "Alle Kanten ablaufen"
                                    << "Walk every connection";
  QTest::newRow("the second method") << "RadioButton2"
                                     << "Alle Punkte ablaufen"
                                     << "Visit every point";
  QTest::newRow("the preset") << "Button5"
                              << "Haus vom Nikolaus"
                              << "House of Nikolaus";
  // The same word in both columns: this text must stay as it is under German as well.
  QTest::newRow("an English word of the form") << "Button3"
                                               << "Solve"
                                               << "Solve";
  QTest::newRow("the edit menu") << "Bearbeiten1"
                                 << "&Bearbeiten"
                                 << "&Edit";
  QTest::newRow("the program menu") << "Program1"
                                    << "&Program"
                                    << "&Program";
}

void SystemLanguageTest::windowTexts() {
  QFETCH(QString, control);
  QFETCH(QString, german);
  QFETCH(QString, english);
  // The window gets the detected language, not the expected one, so a wrong detection shows up
  // here as wrong texts.
  TShownWindow window(Qt::Key_Return, SystemLanguage());
  QObject* found = window.Form->findChild<QObject*>(control);
  QVERIFY(found != nullptr);
  QString text;
  // Boxes and menus have a title, buttons a text, so the lookup is by QObject and the type
  // decides. A control of another type leaves `text` empty and fails the comparison.
  if (auto* box = qobject_cast<QGroupBox*>(found)) text = box->title();
  if (auto* button = qobject_cast<QAbstractButton*>(found)) text = button->text();
  if (auto* menu = qobject_cast<QMenu*>(found)) text = menu->title();
  QCOMPARE(text, Expected() == TLanguage::English ? english : german);
}

void SystemLanguageTest::messagesAndQtsDialogs() {
  TShownWindow window(Qt::Key_Return, SystemLanguage());
  Click(window.Find<QPushButton>("Button3"));  // no graph yet
  const bool english = Expected() == TLanguage::English;
  // A list of one entry, so a second message would fail the test as surely as a wrong one.
  const QStringList message{english ? "Please set up points and connections first"
                                    : "Legen sie vorerst Punkte und Verbindungen fest"};
  QCOMPARE(window.Boxes.Texts(), message);
  // The ampersands mark the shortcut letters and are part of the texts compared, as in
  // "Datei&name:".
  const QStringList dialog =
      english
          ? QStringList{"Open", "Look in:", "File &name:", "Files of type:", "&Open", "Cancel"}
          : QStringList{
                "Öffnen", "Suchen in:", "Datei&name:", "Dateien des Typs:", "&Öffnen", "Abbrechen"};
  QCOMPARE(FileDialogTexts(window.Form.get()), dialog);
}

}  // namespace kantenfuchs::testing

QTEST_MAIN(kantenfuchs::testing::SystemLanguageTest)
#include "system_language_test.moc"
