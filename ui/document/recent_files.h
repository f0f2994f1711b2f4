// "Zuletzt geöffnet": the graph files opened or saved last, in a submenu that opens them
// again, remembered in the settings from one run to the next.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QMenu;
class QWidget;

namespace kantenfuchs {

class TFileCommands;

/// Follows the files `files` uses and lists them in its menu, most recent first, each once.
/// A chosen entry is announced by Chosen; Open opens it through `files`, or takes it out of
/// the list with a message when its file is gone. A file that is there but cannot be read
/// (links in a loop, no permission) stays listed, and the error box says why.
class TRecentFiles : public QObject {
  Q_OBJECT

 public:
  TRecentFiles(TFileCommands& files, QWidget* window);

  /// The submenu, named RecentFiles1: disabled while the list is empty.
  QMenu* Menu() const { return menu_; }

  /// Puts `path` at the top of the list, taking it out further down.
  void Use(const QString& path);
  /// Opens `path` as "Open…" would, or, when no file is there (nor at the end of its link),
  /// takes it out of the list and says so. True when opened.
  bool Open(const QString& path);

 signals:
  /// The entry of `path` was chosen in the menu.
  void Chosen(const QString& path);

 private:
  /// Writes the list to the settings and rebuilds the menu.
  void Changed();
  void BuildMenu();

  TFileCommands& fileCommands_;
  QWidget* window_;
  QMenu* menu_;
  QStringList files_;
};

}  // namespace kantenfuchs
