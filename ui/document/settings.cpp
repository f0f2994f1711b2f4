#include "document/settings.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QRect>
#include <QSettings>
#include <QVariant>
#include <optional>

namespace kantenfuchs {
namespace {

/// Longer texts and blobs are not what the program wrote: a path, or a window's geometry
/// of a few dozen bytes.
constexpr qsizetype LongestPath = 4096;
constexpr qsizetype LargestGeometry = 1024;
/// Entries of the list beyond these are not looked at: thousands are not the program's.
constexpr qsizetype MostEntriesRead = 64;

QVariant Read(const char* key) {
  return QSettings().value(QLatin1String(key));
}

void Write(const char* key, const QVariant& value) {
  QSettings().setValue(QLatin1String(key), value);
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

/// Whether `geometry` holds at least the start of what QWidget::saveGeometry writes: its
/// mark, its version and the window's outer and inner places, neither of them empty.
/// QWidget::restoreGeometry checks the mark alone and applies whatever a blob cut short
/// gives, down to a window of no size.
bool HoldsGeometry(const QByteArray& geometry) {
  if (geometry.size() > LargestGeometry) return false;
  QDataStream stream(geometry);
  stream.setVersion(QDataStream::Qt_4_0);
  quint32 mark = 0;
  quint16 major = 0;
  quint16 minor = 0;
  QRect frame;
  QRect normal;
  stream >> mark >> major >> minor >> frame >> normal;
  return stream.status() == QDataStream::Ok && mark == 0x1D9D0CB && !frame.isEmpty() &&
         !normal.isEmpty();
}

/// An absolute path of sane length, cleaned; empty for anything else.
QString PathOf(const QString& text) {
  if (text.isEmpty() || text.size() > LongestPath || QDir::isRelativePath(text)) return {};
  return QDir::cleanPath(text);
}

}  // namespace

QString RecentFileKey(const QString& path) {
  return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QStringList ReadRecentFiles() {
  const QVariant value = Read(RecentFilesKey);
  QStringList entries;
  if (value.typeId() == QMetaType::QStringList) {
    entries = value.toStringList().mid(0, MostEntriesRead);
  } else if (const auto text = TextOf(value)) {
    entries = {*text};
  }
  QStringList files;
  for (const QString& entry : entries) {
    const QString path = PathOf(entry);
    if (!path.isEmpty() && !files.contains(path)) files << path;
    if (files.size() == RecentFileCount) break;
  }
  return files;
}

void WriteRecentFiles(const QStringList& files) {
  Write(RecentFilesKey, files.mid(0, RecentFileCount));
}

TPictureSettings ReadPictureSettings(int slowest, int fastest, int speed) {
  TPictureSettings picture;
  const QVariant geometry = Read(PictureGeometryKey);
  if (geometry.typeId() == QMetaType::QByteArray && HoldsGeometry(geometry.toByteArray())) {
    picture.Geometry = geometry.toByteArray();
  }
  picture.FullScreen = BoolOf(Read(PictureFullScreenKey), false);
  picture.Lengths = BoolOf(Read(PictureLengthsKey), false);
  picture.Speed = IntOf(Read(PictureSpeedKey), slowest, fastest, speed);
  return picture;
}

void WritePictureSettings(const TPictureSettings& picture) {
  Write(PictureGeometryKey, picture.Geometry);
  Write(PictureFullScreenKey, picture.FullScreen);
  Write(PictureLengthsKey, picture.Lengths);
  Write(PictureSpeedKey, picture.Speed);
}

QString ReadDialogFolder() {
  return PathOf(TextOf(Read(DialogFolderKey)).value_or(QString()));
}

void WriteDialogFolder(const QString& folder) {
  Write(DialogFolderKey, folder);
}

}  // namespace kantenfuchs
