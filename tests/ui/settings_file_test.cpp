// A settings file that is no regular file is never opened: a FIFO would block the opening
// for good, before any window shows. The window starts with the default settings, works as
// ever, and leaves the file as it found it.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "document/settings.h"
#include "drawing/picture_window.h"
#include "window_driver.h"

namespace kantenfuchs::testing {

class SettingsFileTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void unusableFileGivesTheDefaults_data();
  void unusableFileGivesTheDefaults();

 private:
  /// Puts `kind` where the settings file is: "fifo", "folder", "socket", or "link to a fifo".
  static void Make(const QString& kind, const QString& file);
};

void SettingsFileTest::init() {
  // Where the window keeps them; the folder for tests, never the user's own.
  QVERIFY(QStandardPaths::isTestModeEnabled());
  QVERIFY(SettingsFile().startsWith(
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/'));
  QVERIFY(QDir().mkpath(QFileInfo(SettingsFile()).absolutePath()));
  cleanup();
}

void SettingsFileTest::cleanup() {
  // Whatever a row left, by its name alone: a link, a FIFO or a socket, or a folder.
  const QString file = SettingsFile();
  ::unlink(QFile::encodeName(file).constData());
  QDir(file).removeRecursively();
  QFile::remove(file + QStringLiteral(".target"));
}

void SettingsFileTest::Make(const QString& kind, const QString& file) {
  const QByteArray name = QFile::encodeName(file);
  if (kind == u"fifo") {
    QCOMPARE(::mkfifo(name.constData(), 0600), 0);
  } else if (kind == u"folder") {
    QVERIFY(QDir().mkdir(file));
  } else if (kind == u"socket") {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(socket >= 0);
    // Bound by its name within its folder: a socket's whole path may be longer than an
    // address holds, as it is where the build lies deep.
    const QByteArray base = QFile::encodeName(QFileInfo(file).fileName());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QVERIFY(static_cast<std::size_t>(base.size()) < sizeof address.sun_path);
    std::copy(base.begin(), base.end(), address.sun_path);
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QFileInfo(file).absolutePath()));
    const int bound = ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    QDir::setCurrent(before);
    ::close(socket);
    QCOMPARE(bound, 0);
  } else if (kind == u"link to a fifo") {
    QCOMPARE(::mkfifo(QFile::encodeName(file + QStringLiteral(".target")).constData(), 0600), 0);
    QVERIFY(QFile::link(QFileInfo(file).fileName() + QStringLiteral(".target"), file));
  } else {
    QFAIL(qPrintable(QStringLiteral("no such kind: ") + kind));
  }
}

void SettingsFileTest::unusableFileGivesTheDefaults_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("called");  ///< as the warning names it
  QTest::addColumn<mode_t>("type");     ///< what is there afterwards
  QTest::newRow("a FIFO") << "fifo"
                          << "a FIFO" << mode_t(S_IFIFO);
  QTest::newRow("a link to a FIFO") << "link to a fifo"
                                    << "a FIFO" << mode_t(S_IFLNK);
  QTest::newRow("a folder") << "folder"
                            << "a folder" << mode_t(S_IFDIR);
  QTest::newRow("a socket") << "socket"
                            << "a socket" << mode_t(S_IFSOCK);
}

void SettingsFileTest::unusableFileGivesTheDefaults() {
  QFETCH(QString, kind);
  QFETCH(QString, called);
  QFETCH(mode_t, type);
  const QString file = SettingsFile();
  QVERIFY(SettingsFileProblem().isEmpty());  // not there yet: a first run
  Make(kind, file);
  QCOMPARE(SettingsFileProblem(), QDir::toNativeSeparators(file) + QStringLiteral(" is ") + called +
                                      QStringLiteral(", not a regular file"));

  // The window as the program starts it, without the settings the other tests clear first.
  QTemporaryDir dir;
  const QString graph = dir.filePath(QStringLiteral("g.kfg"));
  WriteFile(graph, "point a\npoint b\nconnection 0 1\n");
  TModalBoxCloser boxes;
  TGraphStore store;
  auto form = std::make_unique<TForm1>(store);
  form->show();
  QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  QVERIFY(form->findChild<QMenu*>(QStringLiteral("RecentFiles1"))->actions().isEmpty());
  // Each use of the settings: a file used, a dialog's folder, the picture shown and hidden.
  QVERIFY(form->FileCommands().OpenFile(graph));
  RememberDialogPath(graph);
  form->findChild<QAction*>(QStringLiteral("Picture1"))->trigger();
  TPictureWindow* picture = form->PictureWindow();
  QVERIFY(picture != nullptr);
  QVERIFY(QTest::qWaitForWindowExposed(picture));
  picture->close();
  form.reset();
  QVERIFY2(boxes.Texts().isEmpty(), qPrintable(boxes.Texts().join(u'\n')));

  // Nothing was kept, and what is there is as it was.
  QVERIFY(ReadRecentFiles().isEmpty());
  QVERIFY(ReadDialogFolder().isEmpty());
  struct stat status {};
  QCOMPARE(::lstat(QFile::encodeName(file).constData(), &status), 0);
  QCOMPARE(status.st_mode & S_IFMT, type);
  QVERIFY(QDir(QFileInfo(file).absolutePath())
              .entryList({QFileInfo(file).fileName() + QStringLiteral("*")}, QDir::Files)
              .filter(QStringLiteral(".lock"))
              .isEmpty());
}

}  // namespace kantenfuchs::testing

QTEST_MAIN(kantenfuchs::testing::SettingsFileTest)
#include "settings_file_test.moc"
