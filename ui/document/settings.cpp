#include "document/settings.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRect>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>
#include <QWidget>
#include <memory>
#include <optional>

namespace kantenfuchs {
namespace {

/// Longer texts and blobs are not what the program wrote: a path, or a window's geometry
/// of a few dozen bytes.
constexpr qsizetype LongestPath = 4096;
constexpr qsizetype LargestGeometry = 1024;
/// Entries of the list beyond these are not looked at: thousands are not the program's.
constexpr qsizetype MostEntriesRead = 64;

/// The settings, or none while the file cannot be used. Each use looks at the file again:
/// a file that became a FIFO while the program ran is not opened either.
std::unique_ptr<QSettings> OpenSettings() {
  if (!SettingsFileProblem().isEmpty()) return nullptr;
  return std::make_unique<QSettings>(SettingsFile(), QSettings::IniFormat);
}

QVariant Read(const char* key) {
  const std::unique_ptr<QSettings> settings = OpenSettings();
  return settings ? settings->value(QLatin1String(key)) : QVariant();
}

void Write(const char* key, const QVariant& value) {
  if (const std::unique_ptr<QSettings> settings = OpenSettings()) {
    settings->setValue(QLatin1String(key), value);
  }
}

/// A text read back: the settings file gives every value it did not mark with a type as
/// text, and a list of one entry as that entry.
std::optional<QString> TextOf(const QVariant& value) {
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  return value.toString();
}

bool BoolOf(const QVariant& value, bool fallback) {
  if (value.typeId() == QMetaType::Bool) return value.toBool();
  const QString text = TextOf(value).value_or(QString()).trimmed().toLower();
  if (text == QLatin1String("true") || text == QLatin1String("1")) return true;
  if (text == QLatin1String("false") || text == QLatin1String("0")) return false;
  return fallback;
}

int IntOf(const QVariant& value, int lowest, int highest, int fallback) {
  bool ok = false;
  qlonglong number = 0;
  if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong) {
    number = value.toLongLong(&ok);
  } else if (const auto text = TextOf(value)) {
    number = text->trimmed().toLongLong(&ok);
  }
  return ok && number >= lowest && number <= highest ? static_cast<int>(number) : fallback;
}

/// Whether `place` lies within the coordinates a widget can have and, with `size` given,
/// is no larger than it. Measured in 64 bits: the corners of a crafted place are any int.
bool PlaceFits(const QRect& place, QSize size = {}) {
  const auto within = [](qint64 coordinate) {
    return coordinate >= -QWIDGETSIZE_MAX && coordinate <= QWIDGETSIZE_MAX;
  };
  const qint64 width = qint64(place.right()) - place.left() + 1;
  const qint64 height = qint64(place.bottom()) - place.top() + 1;
  return within(place.left()) && within(place.top()) && within(place.right()) &&
         within(place.bottom()) && width > 0 && height > 0 &&
         (size.isEmpty() || (width <= size.width() && height <= size.height()));
}

/// Whether `geometry` holds what QWidget::saveGeometry writes, for a window that fits
/// `screens`: its mark, its version, the window's outer place and its place when neither
/// maximised nor full screen, neither empty, and from the third version on the inner place;
/// the last two, which Qt applies, no larger than `screens`. QWidget::restoreGeometry checks
/// the mark alone and applies whatever a blob gives, down to a window of no size or one of
/// 2^31 pixels, whose fit to the screen it computes past the end of an int.
bool HoldsGeometry(const QByteArray& geometry, QSize screens) {
  if (geometry.size() > LargestGeometry) return false;
  QDataStream stream(geometry);
  stream.setVersion(QDataStream::Qt_4_0);
  quint32 mark = 0;
  quint16 major = 0;
  quint16 minor = 0;
  QRect frame;
  QRect normal;
  qint32 screen = 0;
  quint8 maximized = 0;
  quint8 fullScreen = 0;
  qint32 screenWidth = 0;
  QRect inner;
  stream >> mark >> major >> minor >> frame >> normal;
  if (stream.status() != QDataStream::Ok || mark != 0x1D9D0CB || frame.isEmpty() ||
      normal.isEmpty()) {
    return false;
  }
  stream >> screen >> maximized >> fullScreen;
  if (major > 1) stream >> screenWidth;
  if (major > 2) stream >> inner;
  return stream.status() == QDataStream::Ok && !screens.isEmpty() && PlaceFits(frame) &&
         PlaceFits(normal, screens) && (major <= 2 || PlaceFits(inner, screens));
}

/// An absolute path of sane length, cleaned; empty for anything else.
QString PathOf(const QString& text) {
  if (text.isEmpty() || text.size() > LongestPath || QDir::isRelativePath(text)) return {};
  return QDir::cleanPath(text);
}

}  // namespace

QString SettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QLatin1Char('/') + QCoreApplication::organizationName() + QLatin1Char('/') +
         QCoreApplication::applicationName() + QStringLiteral(".conf");
}

QString SettingsFileProblem() {
  const QString file = SettingsFile();
  struct stat status {};
  // Following links, as opening does; not there at all is a first run.
  if (::stat(QFile::encodeName(file).constData(), &status) != 0 || S_ISREG(status.st_mode)) {
    return {};
  }
  const char* kind = S_ISFIFO(status.st_mode)                             ? "a FIFO"
                     : S_ISDIR(status.st_mode)                            ? "a folder"
                     : S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) ? "a device"
                     : S_ISSOCK(status.st_mode)                           ? "a socket"
                                                                          : "no file";
  return QStringLiteral("%1 is %2, not a regular file")
      .arg(QDir::toNativeSeparators(file), QLatin1String(kind));
}

QString RecentFileKey(const QString& path) {
  return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QStringList ReadRecentFiles() {
  const std::unique_ptr<QSettings> settings = OpenSettings();
  if (!settings) return {};
  const QVariant value = settings->value(QLatin1String(RecentFilesKey));
  QStringList entries;
  qsizetype stored = 0;
  if (value.typeId() == QMetaType::QStringList) {
    entries = value.toStringList();
    stored = entries.size();
    entries = entries.mid(0, MostEntriesRead);
  } else if (const auto text = TextOf(value)) {
    entries = {*text};
  }
  QStringList files;
  for (const QString& entry : entries) {
    const QString path = PathOf(entry);
    if (!path.isEmpty() && !files.contains(path)) files << path;
    if (files.size() == RecentFileCount) break;
  }
  if (stored > RecentFileCount) settings->setValue(QLatin1String(RecentFilesKey), files);
  return files;
}

void WriteRecentFiles(const QStringList& files) {
  Write(RecentFilesKey, files.mid(0, RecentFileCount));
}

TPictureSettings ReadPictureSettings(int slowest, int fastest, int speed, QSize screens) {
  TPictureSettings picture;
  picture.Speed = speed;
  const std::unique_ptr<QSettings> settings = OpenSettings();
  if (!settings) return picture;
  const auto read = [&settings](const char* key) { return settings->value(QLatin1String(key)); };
  const QVariant geometry = read(PictureGeometryKey);
  if (geometry.typeId() == QMetaType::QByteArray &&
      HoldsGeometry(geometry.toByteArray(), screens)) {
    picture.Geometry = geometry.toByteArray();
  }
  picture.FullScreen = BoolOf(read(PictureFullScreenKey), false);
  picture.Lengths = BoolOf(read(PictureLengthsKey), false);
  picture.Speed = IntOf(read(PictureSpeedKey), slowest, fastest, speed);
  return picture;
}

void WritePictureSettings(const TPictureSettings& picture) {
  // Each QSettings writes the whole file when it goes: one for all four keys.
  const std::unique_ptr<QSettings> settings = OpenSettings();
  if (!settings) return;
  settings->setValue(QLatin1String(PictureGeometryKey), picture.Geometry);
  settings->setValue(QLatin1String(PictureFullScreenKey), picture.FullScreen);
  settings->setValue(QLatin1String(PictureLengthsKey), picture.Lengths);
  settings->setValue(QLatin1String(PictureSpeedKey), picture.Speed);
  settings->sync();
}

QString ReadDialogFolder() {
  return PathOf(TextOf(Read(DialogFolderKey)).value_or(QString()));
}

void WriteDialogFolder(const QString& folder) {
  Write(DialogFolderKey, folder);
}

}  // namespace kantenfuchs
