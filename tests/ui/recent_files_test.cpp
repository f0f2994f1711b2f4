// "Zuletzt geöffnet": the graph files opened and saved last, most recent first and each
// once, in a submenu right after "Open…". Choosing one opens it; one that is gone leaves the
// list with a message. The list lasts into the next window, and garbage in the settings
// gives a sane menu.
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QHelpEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QToolTip>
#include <QUrl>
#include <cerrno>
#include <cstring>

#include "document/example_menu.h"
#include "document/settings.h"
#include "window_driver.h"

namespace kantenfuchs::testing {
namespace {

/// The graph files of the tests: "a.kfg" … "i.kfg", each with as many points as its
/// letter's place plus one, so that the window tells them apart.
constexpr char FileLetters[] = "abcdefghi";

QByteArray GraphOfPoints(int count) {
  QByteArray text;
  for (int i = 0; i < count; ++i) text += "point P" + QByteArray::number(i) + "\n";
  return text + "connection 0 1\n";
}

QMenu* RecentMenu(const TShownWindow& window) {
  return window.Find<QMenu>("RecentFiles1");
}

/// The entries of "Zuletzt geöffnet" as the user reads them.
QStringList EntryTexts(const TShownWindow& window) {
  QStringList texts;
  for (const QAction* entry : RecentMenu(window)->actions()) texts << entry->text();
  return texts;
}

/// The tooltip of each entry, and whether its status tip says the same.
QStringList EntryTips(const TShownWindow& window) {
  QStringList tips;
  for (const QAction* entry : RecentMenu(window)->actions()) {
    tips << (entry->statusTip() == entry->toolTip() ? entry->toolTip() : QStringLiteral("?"));
  }
  return tips;
}

/// The entries "&1 NAME" … that list `names` in this order.
QStringList EntriesOf(const QStringList& names) {
  QStringList texts;
  for (int i = 0; i < names.size(); ++i) texts << QStringLiteral("&%1 %2").arg(i + 1).arg(names[i]);
  return texts;
}

/// Drops the file `path` on the window, as from a file manager.
void DropFile(const TShownWindow& window, const QString& path) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  const QPoint place = window.Form->rect().center();
  QDragEnterEvent enter(place, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.Form.get(), &enter);
  QDropEvent drop(place, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.Form.get(), &drop);
}

}  // namespace

class RecentFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void windowsOfTestsHaveSettingsOfTheirOwn();
  void sitsRightAfterOpen();
  void listsTheFilesUsedLast_data();
  void listsTheFilesUsedLast();
  void chosenEntry_data();
  void chosenEntry();
  void lastsIntoTheNextWindow();
  void filesOfOneNameAreToldApart();
  void garbageGivesASaneMenu_data();
  void garbageGivesASaneMenu();
  void aLongListIsCutBackWhenRead();

 private:
  QTemporaryDir dir_;
  /// `name` in the temporary folder; "$" in it stands for that folder too.
  QString Path(QString name) const {
    name.replace(QLatin1Char('$'), dir_.path());
    return QDir::isAbsolutePath(name) ? name : dir_.filePath(name);
  }
  /// The full paths of `names`, as the tooltips show them.
  QStringList Paths(const QStringList& names) const {
    QStringList paths;
    for (const QString& name : names) paths << QDir::toNativeSeparators(Path(name));
    return paths;
  }
  /// Runs `step` in `window`: "open NAME" by "Open…", "save" and "save NAME" by "Save" (NAME
  /// answers its question), "save as NAME", "file NAME" as the command line opens it, "drop
  /// NAME" and "example" (the first of "Beispiele").
  void Run(const TShownWindow& window, TPathAnswers& paths, const QString& step) const;
};

void RecentFilesTest::init() {
  QVERIFY(dir_.isValid());
  QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("unter")));
  // A link a test left in a file's place goes first: writing through it would fail.
  QFile::remove(Path("loop.kfg"));
  for (int i = 0; FileLetters[i] != 0; ++i) {
    const QString path = Path(QStringLiteral("%1.kfg").arg(QLatin1Char(FileLetters[i])));
    QFile::remove(path);
    WriteFile(path, GraphOfPoints(i + 2));
  }
  WriteFile(Path(QStringLiteral("kaputt.kfg")), "Liebe Grüße\n");
}

void RecentFilesTest::Run(const TShownWindow& window, TPathAnswers& paths,
                          const QString& step) const {
  const QString what = step.section(QLatin1Char(' '), 0, -2);
  const QString name = step.section(QLatin1Char(' '), -1);
  if (step == QLatin1String("example")) {
    OpenExample(window, FindExamples().front().Title);
  } else if (step == QLatin1String("undo")) {
    ChooseEntry(window, "Undo1");
  } else if (step == QLatin1String("save")) {
    ChooseEntry(window, "Save1");
  } else if (what == QLatin1String("open")) {
    paths.Answer(Path(name));
    ChooseEntry(window, "Open1");
  } else if (what == QLatin1String("save")) {
    paths.Answer(Path(name));
    ChooseEntry(window, "Save1");
  } else if (what == QLatin1String("save as")) {
    paths.Answer(Path(name));
    ChooseEntry(window, "SaveAs1");
  } else if (what == QLatin1String("file")) {
    window.Form->FileCommands().OpenFile(Path(name));
  } else if (what == QLatin1String("drop")) {
    DropFile(window, Path(name));
  } else {
    qFatal("no such step: %s", qPrintable(step));
  }
}

void RecentFilesTest::windowsOfTestsHaveSettingsOfTheirOwn() {
  QSettings().setValue(QLatin1String(RecentFilesKey), QStringList{Path("a.kfg")});
  {
    TShownWindow kept(Qt::Key_Return, TLanguage::German, TSettingsStart::Kept);
    QCOMPARE(EntryTexts(kept), EntriesOf({"a.kfg"}));
  }
  TShownWindow window;
  QVERIFY(QStandardPaths::isTestModeEnabled());
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  QVERIFY2(folder.contains(QLatin1String("/.qttest/")), qPrintable(folder));
  QVERIFY2(QSettings().fileName().startsWith(folder + QLatin1Char('/')),
           qPrintable(QSettings().fileName()));
  // Each window starts as on a first run.
  QVERIFY(RecentMenu(window)->actions().isEmpty());
  QVERIFY(QSettings().allKeys().isEmpty());
}

void RecentFilesTest::sitsRightAfterOpen() {
  TShownWindow window;
  const QList<QAction*> entries = window.Find<QMenu>("Program1")->actions();
  const qsizetype open = entries.indexOf(window.Find<QAction>("Open1"));
  QVERIFY(open >= 0);
  QCOMPARE(entries.value(open + 1), RecentMenu(window)->menuAction());
  QCOMPARE(RecentMenu(window)->title(), QStringLiteral("&Zuletzt geöffnet"));
  // Empty on a first run: nothing to choose.
  QVERIFY(RecentMenu(window)->actions().isEmpty());
  QVERIFY(!RecentMenu(window)->isEnabled());
}

// Two files of one name in different folders read alike in the menu; the mouse resting on
// either shows its whole path.
void RecentFilesTest::filesOfOneNameAreToldApart() {
  WriteFile(Path("unter/a.kfg"), GraphOfPoints(5));
  TShownWindow window;
  TPathAnswers paths(*window.Form);
  Run(window, paths, QStringLiteral("open a.kfg"));
  Run(window, paths, QStringLiteral("open unter/a.kfg"));
  QCOMPARE(EntryTexts(window), EntriesOf({"a.kfg", "a.kfg"}));
  QCOMPARE(EntryTips(window), Paths({"unter/a.kfg", "a.kfg"}));

  QMenu* menu = RecentMenu(window);
  menu->popup(window.Form->geometry().center());
  QVERIFY(QTest::qWaitForWindowExposed(menu));
  QStringList shown;
  for (QAction* entry : menu->actions()) {
    const QPoint at = menu->actionGeometry(entry).center();
    QHelpEvent rest(QEvent::ToolTip, at, menu->mapToGlobal(at));
    QApplication::sendEvent(menu, &rest);
    shown << (QToolTip::isVisible() ? QToolTip::text() : QString());
    QToolTip::hideText();
  }
  menu->hide();
  QCOMPARE(shown, Paths({"unter/a.kfg", "a.kfg"}));
}

void RecentFilesTest::listsTheFilesUsedLast_data() {
  QTest::addColumn<QStringList>("steps");
  QTest::addColumn<QStringList>("listed");
  // clang-format off
  QTest::newRow("opened, latest first")     << QStringList{"open a.kfg", "open b.kfg"} << QStringList{"b.kfg", "a.kfg"};
  QTest::newRow("opened again moves up")    << QStringList{"open a.kfg", "open b.kfg", "open c.kfg", "open b.kfg"}
                                            << QStringList{"b.kfg", "c.kfg", "a.kfg"};
  QTest::newRow("the same file by another path") << QStringList{"open a.kfg", "open b.kfg", "open unter/../a.kfg", "open $/./a.kfg"}
                                            << QStringList{"a.kfg", "b.kfg"};
  QTest::newRow("saved as")                 << QStringList{"open a.kfg", "save as unter/neu.kfg"}
                                            << QStringList{"unter/neu.kfg", "a.kfg"};
  // Undoing an open ties the graph to the file before.
  QTest::newRow("saved to its own file")    << QStringList{"open a.kfg", "open b.kfg", "undo", "save"}
                                            << QStringList{"a.kfg", "b.kfg"};
  QTest::newRow("nine keep the last eight") << QStringList{"open a.kfg", "open b.kfg", "open c.kfg", "open d.kfg", "open e.kfg",
                                                           "open f.kfg", "open g.kfg", "open h.kfg", "open i.kfg"}
                                            << QStringList{"i.kfg", "h.kfg", "g.kfg", "f.kfg", "e.kfg", "d.kfg", "c.kfg", "b.kfg"};
  QTest::newRow("nine with one again")      << QStringList{"open a.kfg", "open b.kfg", "open c.kfg", "open d.kfg", "open e.kfg",
                                                           "open f.kfg", "open g.kfg", "open h.kfg", "open a.kfg", "open i.kfg"}
                                            << QStringList{"i.kfg", "a.kfg", "h.kfg", "g.kfg", "f.kfg", "e.kfg", "d.kfg", "c.kfg"};
  QTest::newRow("the command line's file")  << QStringList{"open a.kfg", "file b.kfg"} << QStringList{"b.kfg", "a.kfg"};
  QTest::newRow("a dropped file")           << QStringList{"open a.kfg", "drop b.kfg"} << QStringList{"b.kfg", "a.kfg"};
  QTest::newRow("an example does not enter") << QStringList{"open a.kfg", "example"}  << QStringList{"a.kfg"};
  QTest::newRow("an example saved enters")  << QStringList{"open a.kfg", "example", "save unter/beispiel.kfg"}
                                            << QStringList{"unter/beispiel.kfg", "a.kfg"};
  QTest::newRow("a file that is no graph does not enter") << QStringList{"open a.kfg", "open kaputt.kfg"}
                                            << QStringList{"a.kfg"};
  QTest::newRow("a missing file does not enter") << QStringList{"open a.kfg", "open fehlt.kfg"}
                                            << QStringList{"a.kfg"};
  QTest::newRow("a failed save does not enter") << QStringList{"open a.kfg", "save as fehlt/neu.kfg"}
                                            << QStringList{"a.kfg"};
  // clang-format on
}

void RecentFilesTest::listsTheFilesUsedLast() {
  QFETCH(QStringList, steps);
  QFETCH(QStringList, listed);
  TShownWindow window;
  TPathAnswers paths(*window.Form);
  for (const QString& step : steps) Run(window, paths, step);

  QStringList names;
  for (const QString& path : listed) names << QFileInfo(path).fileName();
  QCOMPARE(EntryTexts(window), EntriesOf(names));
  QCOMPARE(EntryTips(window), Paths(listed));
  QVERIFY(RecentMenu(window)->isEnabled());
  QStringList stored;
  for (const QString& path : listed) stored << Path(path);
  QCOMPARE(ReadRecentFiles(), stored);
}

void RecentFilesTest::chosenEntry_data() {
  QTest::addColumn<QString>("before");  ///< what happens to a.kfg before it is chosen
  QTest::addColumn<QString>("title");   ///< of the window afterwards
  QTest::addColumn<int>("points");      ///< of the graph afterwards
  QTest::addColumn<QStringList>("listed");
  QTest::addColumn<QStringList>("boxes");  ///< the texts of the boxes shown
  const QString gone = QStringLiteral(
      "Die Datei „%1“ gibt es nicht mehr. Sie wurde aus „Zuletzt geöffnet“ entfernt.");
  // clang-format off
  QTest::newRow("opened and moved up") << "" << "Kantenfuchs – a.kfg" << 2
                                       << QStringList{"a.kfg", "b.kfg"} << QStringList{};
  QTest::newRow("gone: taken out")     << "remove" << "Kantenfuchs – b.kfg" << 3
                                       << QStringList{"b.kfg"} << QStringList{gone.arg(Path("a.kfg"))};
  QTest::newRow("no graph: stays")     << "spoil" << "Kantenfuchs – b.kfg" << 3
                                       << QStringList{"b.kfg", "a.kfg"}
                                       << QStringList{Path("a.kfg") + ":1: Keine Graphdatei: Erwartet wird 'point NAME' oder "
                                                      "'connection FROM TO [LENGTH]'"};
  // "Create" replaced the graph of b.kfg with a fresh one of its counts.
  QTest::newRow("changes kept: stays") << "change" << "Kantenfuchs – b.kfg *" << 3
                                       << QStringList{"b.kfg", "a.kfg"} << QStringList{"Änderungen speichern?"};
  // The link is there, only its end cannot be reached: the box says why, and it stays.
  QTest::newRow("links in a loop: stays") << "loop" << "Kantenfuchs – b.kfg" << 3
                                       << QStringList{"b.kfg", "a.kfg"}
                                       << QStringList{Path("a.kfg") + ": Datei kann nicht geöffnet werden: " +
                                                      QString::fromLocal8Bit(std::strerror(ELOOP)) + "."};
  QTest::newRow("a link to a file that is gone: taken out") << "dangle" << "Kantenfuchs – b.kfg" << 3
                                       << QStringList{"b.kfg"} << QStringList{gone.arg(Path("a.kfg"))};
  // clang-format on
}

void RecentFilesTest::chosenEntry() {
  QFETCH(QString, before);
  QFETCH(QString, title);
  QFETCH(int, points);
  QFETCH(QStringList, listed);
  QFETCH(QStringList, boxes);
  TShownWindow window;
  TPathAnswers paths(*window.Form);
  Run(window, paths, QStringLiteral("open a.kfg"));
  Run(window, paths, QStringLiteral("open b.kfg"));
  if (before == QLatin1String("remove")) {
    QVERIFY(QFile::remove(Path("a.kfg")));
  } else if (before == QLatin1String("spoil")) {
    WriteFile(Path("a.kfg"), "Liebe Grüße\n");
  } else if (before == QLatin1String("loop")) {
    // a.kfg names loop.kfg, which names a.kfg.
    QVERIFY(QFile::remove(Path("a.kfg")));
    QVERIFY(QFile::link(QStringLiteral("loop.kfg"), Path("a.kfg")));
    QVERIFY(QFile::link(QStringLiteral("a.kfg"), Path("loop.kfg")));
  } else if (before == QLatin1String("dangle")) {
    QVERIFY(QFile::rename(Path("a.kfg"), Path("weg.kfg")));
    QVERIFY(QFile::link(QStringLiteral("fehlt.kfg"), Path("a.kfg")));
  } else if (before == QLatin1String("change")) {
    Click(window.Find<QPushButton>("Button1"));
    PressOnBoxes(window.Boxes, QStringLiteral("Abbrechen"));
  }
  QCOMPARE(EntryTexts(window), EntriesOf({"b.kfg", "a.kfg"}));

  RecentMenu(window)->actions().at(1)->trigger();

  QCOMPARE(window.Boxes.Texts(), boxes);
  if (before == QLatin1String("remove") || before == QLatin1String("dangle")) {
    QCOMPARE(window.Boxes.Shown().front().Icon, QMessageBox::NoIcon);
  }
  QCOMPARE(window.Form->windowTitle(), title);
  QCOMPARE(window.Store.Points.size(), std::size_t(points));
  QCOMPARE(EntryTexts(window), EntriesOf(listed));
  QCOMPARE(EntryTips(window), Paths(listed));
  QStringList stored;
  for (const QString& path : listed) stored << Path(path);
  QCOMPARE(ReadRecentFiles(), stored);
}

void RecentFilesTest::lastsIntoTheNextWindow() {
  {
    TShownWindow first;
    TPathAnswers paths(*first.Form);
    for (const char* name : {"a.kfg", "b.kfg", "c.kfg"}) {
      Run(first, paths, QStringLiteral("open ") + QLatin1String(name));
    }
  }
  {
    TShownWindow next(Qt::Key_Return, TLanguage::German, TSettingsStart::Kept);
    QCOMPARE(EntryTexts(next), EntriesOf({"c.kfg", "b.kfg", "a.kfg"}));
    QCOMPARE(EntryTips(next), Paths({"c.kfg", "b.kfg", "a.kfg"}));
    RecentMenu(next)->actions().at(2)->trigger();
    QCOMPARE(next.Form->windowTitle(), QStringLiteral("Kantenfuchs – a.kfg"));
    QCOMPARE(next.Store.Points.size(), std::size_t{2});
  }
  TShownWindow third(Qt::Key_Return, TLanguage::German, TSettingsStart::Kept);
  QCOMPARE(EntryTexts(third), EntriesOf({"a.kfg", "c.kfg", "b.kfg"}));
}

void RecentFilesTest::garbageGivesASaneMenu_data() {
  QTest::addColumn<QVariant>("stored");
  QTest::addColumn<QStringList>("listed");
  QStringList many;
  for (int i = 0; i < 10000; ++i) many << QStringLiteral("$/f%1.kfg").arg(i);
  // clang-format off
  QTest::newRow("a number")             << QVariant(42)                              << QStringList{};
  QTest::newRow("bytes")                << QVariant(QByteArray("$/a.kfg"))           << QStringList{};
  QTest::newRow("a word")               << QVariant(QStringLiteral("zuletzt"))       << QStringList{};
  QTest::newRow("one path as text")     << QVariant(QStringLiteral("$/a.kfg"))       << QStringList{"a.kfg"};
  QTest::newRow("empty entries")        << QVariant(QStringList{"", "$/a.kfg", "", "", "$/b.kfg", ""})
                                        << QStringList{"a.kfg", "b.kfg"};
  QTest::newRow("relative entries")     << QVariant(QStringList{"a.kfg", "$/b.kfg", "../c.kfg"})
                                        << QStringList{"b.kfg"};
  QTest::newRow("a file twice")         << QVariant(QStringList{"$/a.kfg", "$/unter/../a.kfg", "$/b.kfg", "$//a.kfg"})
                                        << QStringList{"a.kfg", "b.kfg"};
  QTest::newRow("10000 entries")        << QVariant(many)
                                        << QStringList{"f0.kfg", "f1.kfg", "f2.kfg", "f3.kfg", "f4.kfg", "f5.kfg", "f6.kfg", "f7.kfg"};
  QTest::newRow("a path of 100000 characters") << QVariant(QStringList{"$/" + QString(100000, 'x'), "$/a.kfg"})
                                        << QStringList{"a.kfg"};
  QTest::newRow("a name with &")        << QVariant(QStringList{"$/Hin & zurück.kfg"}) << QStringList{"Hin && zurück.kfg"};
  // clang-format on
}

void RecentFilesTest::garbageGivesASaneMenu() {
  QFETCH(QVariant, stored);
  QFETCH(QStringList, listed);
  if (stored.typeId() == QMetaType::QString) {
    stored = stored.toString().replace(QLatin1Char('$'), dir_.path());
  }
  if (stored.typeId() == QMetaType::QStringList) {
    QStringList entries = stored.toStringList();
    for (QString& entry : entries) entry.replace(QLatin1Char('$'), dir_.path());
    stored = entries;
  }
  {
    TTestSettings cleared;
    QSettings().setValue(QLatin1String(RecentFilesKey), stored);
  }
  TShownWindow window(Qt::Key_Return, TLanguage::German, TSettingsStart::Kept);
  QCOMPARE(EntryTexts(window), EntriesOf(listed));
  QCOMPARE(RecentMenu(window)->isEnabled(), !listed.isEmpty());

  // A file used now goes on top of what was sane in the list, which is written back clean.
  TPathAnswers paths(*window.Form);
  Run(window, paths, QStringLiteral("open c.kfg"));
  QStringList after = listed.mid(0, 7);
  after.prepend(QStringLiteral("c.kfg"));
  QCOMPARE(EntryTexts(window), EntriesOf(after));
  QCOMPARE(ReadRecentFiles().size(), after.size());
}

void RecentFilesTest::aLongListIsCutBackWhenRead() {
  // A list no window wrote, twenty thousand long: read, it is cut back to what the menu
  // shows, so that it weighs on no later write of the settings file.
  QStringList many;
  for (int i = 0; i < 20000; ++i) many << Path(QStringLiteral("f%1.kfg").arg(i));
  {
    TTestSettings cleared;
    QSettings().setValue(QLatin1String(RecentFilesKey), many);
  }
  QVERIFY(QFileInfo(SettingsFile()).size() > 500000);
  TShownWindow window(Qt::Key_Return, TLanguage::German, TSettingsStart::Kept);
  QCOMPARE(EntryTips(window).size(), RecentFileCount);
  QCOMPARE(QSettings().value(QLatin1String(RecentFilesKey)).toStringList(),
           many.mid(0, RecentFileCount));
  QVERIFY2(QFileInfo(SettingsFile()).size() < 4096,
           qPrintable(QString::number(QFileInfo(SettingsFile()).size())));
  // The same again changes nothing: a list within the bound is left as it is.
  QCOMPARE(ReadRecentFiles(), many.mid(0, RecentFileCount));
}

}  // namespace kantenfuchs::testing

QTEST_MAIN(kantenfuchs::testing::RecentFilesTest)
#include "recent_files_test.moc"
