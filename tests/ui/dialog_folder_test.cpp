// The folder the file dialogs start in: that of the file chosen last in any of them, while
// it is there; Qt's own choice before any was chosen or once the folder is gone.
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>

#include "document/file_commands.h"
#include "document/settings.h"
#include "window_driver.h"

namespace kantenfuchs::testing {
namespace {

/// What a file dialog showed while it was up.
struct TDialogSeen {
  bool Shown = false;
  QString Folder;  ///< the folder it showed, absolute
};

/// Runs `ask`, which opens a file dialog, and while the dialog is up notes the folder it
/// shows, then cancels it or, with `choose`, chooses that file. Returns what `ask` returned.
QString AnswerDialog(const std::function<QString()>& ask, TDialogSeen& seen,
                     const QString& choose = {}, const QString& filter = {}) {
  QTimer look;
  look.setInterval(5);
  QObject::connect(&look, &QTimer::timeout, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QFileDialog*>(widget);
      if (dialog == nullptr || !dialog->isVisible()) continue;
      look.stop();
      seen = {true, dialog->directory().absolutePath()};
      if (choose.isEmpty()) {
        dialog->reject();
      } else {
        if (!filter.isEmpty()) dialog->selectNameFilter(filter);
        dialog->selectFile(choose);
        QMetaObject::invokeMethod(dialog, "accept");  // as its "Open" button does
      }
      return;
    }
  });
  look.start();
  return ask();
}

/// The folder Qt's own dialog shows when given none, as the program's dialogs did before
/// they remembered one.
QString QtsOwnFolder(TPathPurpose purpose) {
  TDialogSeen seen;
  AnswerDialog(
      [purpose] {
        return purpose == TPathPurpose::Open ? QFileDialog::getOpenFileName(nullptr)
                                             : QFileDialog::getSaveFileName(nullptr);
      },
      seen);
  if (!seen.Shown) qWarning("Qt's own dialog did not show");
  return seen.Folder;
}

}  // namespace

class DialogFolderTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(dir_.isValid()); }
  void folderOfTheLastChoice_data();
  void folderOfTheLastChoice();
  void dialogsStartThere_data();
  void dialogsStartThere();
  void chosenFileIsTheNextStart();
  void exportsTakeTheChosenTypesExtension_data();
  void exportsTakeTheChosenTypesExtension();

 private:
  QTemporaryDir dir_;
  /// `text` with "$" for the temporary folder.
  QString Here(QString text) const { return text.replace(QLatin1Char('$'), dir_.path()); }
};

void DialogFolderTest::folderOfTheLastChoice_data() {
  QTest::addColumn<QStringList>("chosen");  ///< the paths chosen in dialogs, "" for a cancel
  QTest::addColumn<QVariant>("stored");     ///< what the settings then hold instead, if valid
  QTest::addColumn<QString>("gone");        ///< a folder removed afterwards
  QTest::addColumn<QString>("folder");      ///< the next dialog's start; "" for Qt's own
  // clang-format off
  QTest::newRow("nothing chosen")        << QStringList{}                           << QVariant() << "" << "";
  QTest::newRow("a file opened")         << QStringList{"$/a.kfg"}                  << QVariant() << "" << "$";
  QTest::newRow("a new file saved")      << QStringList{"$/unter/neu.kfg"}          << QVariant() << "" << "$/unter";
  QTest::newRow("the last choice wins")  << QStringList{"$/a.kfg", "$/unter/b.kfg"} << QVariant() << "" << "$/unter";
  QTest::newRow("a cancel changes nothing") << QStringList{"$/unter/b.kfg", ""}     << QVariant() << "" << "$/unter";
  QTest::newRow("the folder is gone")    << QStringList{"$/weg/a.kfg"}              << QVariant() << "$/weg" << "";
  QTest::newRow("a file, not a folder")  << QStringList{} << QVariant(QStringLiteral("$/a.kfg")) << "" << "";
  QTest::newRow("a relative path")       << QStringList{} << QVariant(QStringLiteral("unter")) << "" << "";
  QTest::newRow("a number")              << QStringList{} << QVariant(17)                << "" << "";
  QTest::newRow("a list of folders")     << QStringList{} << QVariant(QStringList{"$", "$/unter"}) << "" << "";
  QTest::newRow("a folder written by hand") << QStringList{} << QVariant(QStringLiteral("$/unter/")) << "" << "$/unter";
  // clang-format on
}

void DialogFolderTest::folderOfTheLastChoice() {
  QFETCH(QStringList, chosen);
  QFETCH(QVariant, stored);
  QFETCH(QString, gone);
  QFETCH(QString, folder);
  TTestSettings settings;
  for (const char* made : {"unter", "weg"}) QVERIFY(QDir(dir_.path()).mkpath(made));
  WriteFile(dir_.filePath("a.kfg"), "point A\n");

  for (const QString& path : chosen) RememberDialogPath(Here(path));
  if (stored.typeId() == QMetaType::QString) stored = Here(stored.toString());
  if (stored.typeId() == QMetaType::QStringList)
    stored = Here(stored.toStringList().join(',')).split(',');
  if (stored.isValid()) QSettings().setValue(QLatin1String(DialogFolderKey), stored);
  if (!gone.isEmpty()) QVERIFY(QDir(Here(gone)).removeRecursively());

  QCOMPARE(DialogFolder(), Here(folder));
}

void DialogFolderTest::dialogsStartThere_data() {
  QTest::addColumn<TPathPurpose>("purpose");
  QTest::addColumn<bool>("remembered");  ///< else the folder remembered is gone
  for (const auto& [name, purpose] :
       {std::pair{"open", TPathPurpose::Open}, std::pair{"save", TPathPurpose::Save},
        std::pair{"export walks", TPathPurpose::ExportWalks},
        std::pair{"export picture", TPathPurpose::ExportPicture}}) {
    QTest::addRow("%s, folder remembered", name) << purpose << true;
    QTest::addRow("%s, folder gone", name) << purpose << false;
  }
}

void DialogFolderTest::dialogsStartThere() {
  QFETCH(TPathPurpose, purpose);
  QFETCH(bool, remembered);
  TShownWindow window;
  const QString folder = dir_.filePath(QStringLiteral("gewählt"));
  QVERIFY(QDir().mkpath(folder));
  RememberDialogPath(folder + QStringLiteral("/a.kfg"));
  if (!remembered) QVERIFY(QDir(folder).removeRecursively());
  const QString own = QtsOwnFolder(purpose);
  QVERIFY(!own.isEmpty());
  QVERIFY(own != folder);
  const QString expected = remembered ? folder : own;

  TDialogSeen seen;
  const QString path =
      AnswerDialog([&window, purpose] { return FileDialogs()(purpose, window.Form.get()); }, seen);

  QVERIFY(seen.Shown);
  QCOMPARE(seen.Folder, expected);
  QCOMPARE(path, QString());
  // A cancelled dialog leaves the folder remembered as it was.
  QCOMPARE(QSettings().value(QLatin1String(DialogFolderKey)).toString(), folder);
}

void DialogFolderTest::chosenFileIsTheNextStart() {
  TShownWindow window;
  const QString folder = dir_.filePath(QStringLiteral("nächster"));
  QVERIFY(QDir().mkpath(folder));
  const QString file = folder + QStringLiteral("/b.kfg");
  WriteFile(file, "point B\n");

  TDialogSeen opened;
  const QString chosen = AnswerDialog(
      [&window] { return FileDialogs()(TPathPurpose::Open, window.Form.get()); }, opened, file);
  QVERIFY(opened.Shown);
  QCOMPARE(chosen, file);
  QCOMPARE(DialogFolder(), folder);

  // Any other dialog starts there too, the next window's as well.
  TShownWindow next(Qt::Key_Return, TLanguage::German, TSettingsStart::Kept);
  TDialogSeen exported;
  AnswerDialog([&next] { return FileDialogs()(TPathPurpose::ExportPicture, next.Form.get()); },
               exported);
  QCOMPARE(exported.Folder, folder);
}

void DialogFolderTest::exportsTakeTheChosenTypesExtension_data() {
  QTest::addColumn<TPathPurpose>("purpose");
  QTest::addColumn<QString>("filter");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("chosen");
  const auto walks = TPathPurpose::ExportWalks;
  const auto picture = TPathPurpose::ExportPicture;
  // clang-format off
  QTest::newRow("walks, no extension")      << walks   << "CSV (*.csv)" << "wege"      << "wege.csv";
  QTest::newRow("walks, their own")         << walks   << "CSV (*.csv)" << "wege.txt"  << "wege.txt";
  QTest::newRow("picture, PNG chosen")      << picture << "PNG (*.png)" << "bild"      << "bild.png";
  QTest::newRow("picture, SVG chosen")      << picture << "SVG (*.svg)" << "bild"      << "bild.svg";
  QTest::newRow("picture, one of its own")  << picture << "SVG (*.svg)" << "bild.PNG"  << "bild.PNG";
  QTest::newRow("picture, a dot in a name") << picture << "SVG (*.svg)" << "v1.2/bild" << "v1.2/bild.svg";
  // clang-format on
}

// A name typed without an extension takes that of the type chosen in the dialog; one with
// an extension of its own keeps it.
void DialogFolderTest::exportsTakeTheChosenTypesExtension() {
  QFETCH(TPathPurpose, purpose);
  QFETCH(QString, filter);
  QFETCH(QString, typed);
  QFETCH(QString, chosen);
  TShownWindow window;
  QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("v1.2")));
  TDialogSeen seen;
  const QString path =
      AnswerDialog([&window, purpose] { return FileDialogs()(purpose, window.Form.get()); }, seen,
                   dir_.filePath(typed), filter);
  QVERIFY(seen.Shown);
  QCOMPARE(path, dir_.filePath(chosen));
}

}  // namespace kantenfuchs::testing

QTEST_MAIN(kantenfuchs::testing::DialogFolderTest)
#include "dialog_folder_test.moc"
