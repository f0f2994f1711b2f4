#include "document/recent_files.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QWidget>
#include <filesystem>
#include <system_error>

#include "controls/message_boxes.h"
#include "document/file_commands.h"
#include "document/settings.h"

namespace kantenfuchs {
namespace {

/// Whether no file is at `path`, or at the end of the link there: a file that is there but
/// cannot be reached (links in a loop, a folder that may not be read) is not gone, and its
/// reading tells why.
bool IsGone(const QString& path) {
  std::error_code error;
  const auto status =
      std::filesystem::status(std::filesystem::path(QFile::encodeName(path).toStdString()), error);
  return status.type() == std::filesystem::file_type::not_found;
}

}  // namespace

TRecentFiles::TRecentFiles(TFileCommands& files, QWidget* window)
    : QObject(window),
      fileCommands_(files),
      window_(window),
      menu_(new QMenu(tr("&Zuletzt geöffnet"), window)),
      files_(ReadRecentFiles()) {
  menu_->setObjectName(QStringLiteral("RecentFiles1"));
  menu_->setToolTipsVisible(true);
  connect(&fileCommands_, &TFileCommands::FileUsed, this, &TRecentFiles::Use);
  BuildMenu();
}

void TRecentFiles::Use(const QString& path) {
  const QString key = RecentFileKey(path);
  files_.removeAll(key);
  files_.prepend(key);
  while (files_.size() > RecentFileCount) files_.removeLast();
  Changed();
}

bool TRecentFiles::Open(const QString& path) {
  if (IsGone(path)) {
    files_.removeAll(RecentFileKey(path));
    Changed();
    ShowMessageBox(
        window_, tr("Die Datei „%1“ gibt es nicht mehr. Sie wurde aus „Zuletzt geöffnet“ entfernt.")
                     .arg(QDir::toNativeSeparators(path)));
    return false;
  }
  // A file that is there but cannot be read stays listed: the error box names the reason.
  return fileCommands_.OpenFile(path);
}

void TRecentFiles::Changed() {
  WriteRecentFiles(files_);
  BuildMenu();
}

void TRecentFiles::BuildMenu() {
  menu_->clear();
  for (qsizetype i = 0; i < files_.size(); ++i) {
    const QString& path = files_[i];
    QString name = QFileInfo(path).fileName();
    name.replace(QLatin1Char('&'), QLatin1String("&&"));
    QAction* entry = menu_->addAction(QStringLiteral("&%1 %2").arg(QString::number(i + 1), name));
    entry->setToolTip(QDir::toNativeSeparators(path));
    entry->setStatusTip(entry->toolTip());
    connect(entry, &QAction::triggered, this, [this, path] { emit Chosen(path); });
  }
  menu_->setEnabled(!files_.isEmpty());
}

}  // namespace kantenfuchs
