// What the program remembers from one run to the next, in the platform's place for settings
// (QSettings under the organization and application names that main sets): the files used
// last, the picture window and the folder of the last file dialog. Every key is named here
// alone. Reads never trust what they find: a missing, wrong-typed or absurd value gives the
// default. The settings file is looked at before Qt opens it: one that is no regular file
// (a FIFO would block the opening for good) is never opened, and the defaults hold.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

namespace kantenfuchs {

/// The keys, each used through the functions below.
inline constexpr char RecentFilesKey[] = "RecentFiles";
inline constexpr char PictureGeometryKey[] = "Picture/Geometry";
inline constexpr char PictureFullScreenKey[] = "Picture/FullScreen";
inline constexpr char PictureLengthsKey[] = "Picture/Lengths";
inline constexpr char PictureSpeedKey[] = "Picture/Speed";
inline constexpr char DialogFolderKey[] = "FileDialog/Folder";

/// The most files "Zuletzt geöffnet" holds.
inline constexpr int RecentFileCount = 8;

/// The settings file: where QSettings keeps this program's settings on this platform
/// ($XDG_CONFIG_HOME/Kantenfuchs/kantenfuchs.conf), the only file read or written.
QString SettingsFile();
/// Why the settings file cannot be used, such as "…/kantenfuchs.conf is a FIFO, not a
/// regular file", or an empty text: it is a regular file, or not there yet. While it cannot
/// be used every read gives the default and nothing is written.
QString SettingsFileProblem();

/// `path` as the list of recent files compares it: absolute and cleaned.
QString RecentFileKey(const QString& path);

/// The graph files used last, most recent first: at most RecentFileCount absolute paths,
/// each once. Entries that are no path (empty, relative, not text) are left out. A stored
/// list longer than RecentFileCount is cut back in the settings to these, so that it
/// weighs on no later write of them.
QStringList ReadRecentFiles();
void WriteRecentFiles(const QStringList& files);

/// How the picture window looked when it was last hidden.
struct TPictureSettings {
  QByteArray Geometry;  ///< QWidget::saveGeometry; empty for none
  bool FullScreen = false;
  bool Lengths = false;  ///< "Längen"
  int Speed = 0;         ///< "Tempo"; the caller's default when none was remembered
};

/// The picture window's settings; a speed outside `slowest`…`fastest` gives `speed`. A
/// geometry whose window does not fit `screens` (the size of all screens together) gives
/// none: Qt would make a window of that size, however large.
TPictureSettings ReadPictureSettings(int slowest, int fastest, int speed, QSize screens);
/// Writes all of them in one go: the settings file is written once.
void WritePictureSettings(const TPictureSettings& picture);

/// The folder of the file chosen last in a file dialog, as remembered; empty for none.
QString ReadDialogFolder();
void WriteDialogFolder(const QString& folder);

}  // namespace kantenfuchs
