// Opening and saving the graph: the file the window's graph is tied to, the title that
// names it and marks unsaved changes, and the question before changes would be lost.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "drawing/point_positions.h"
#include "graph_file.h"
#include "graph_store.h"

class QWidget;

namespace kantenfuchs {

class TUndoHistory;

/// What a file dialog is asked for.
enum class TPathPurpose { Open, Save, ExportWalks, ExportPicture };

/// Asks the user for a path in a dialog over the window `over`; an empty path means the
/// user cancelled.
using TAskPath = std::function<QString(TPathPurpose, QWidget* over)>;

/// The file filters of graph files, for saving: one per format.
QString GraphFileFilters();
/// The file filters for opening: first every graph file the program reads, then each
/// format, then all files.
QString OpenFileFilters();

/// Qt's own file dialogs, with the filters that suit each purpose. Each starts in
/// DialogFolder(), and the folder of a path chosen in one is remembered.
TAskPath FileDialogs();

/// The folder a file dialog starts in: that of the file chosen last in any of them, while
/// it is there; empty (Qt's own choice) when none was chosen or the folder is gone.
QString DialogFolder();
/// Remembers the folder of `path`, just chosen in a file dialog, for the next dialog.
void RememberDialogPath(const QString& path);

/// The graph's tie to a file. Until a file is used (opened, saved or an example opened)
/// the title is the program's name. After that the title names the graph and ends in " *"
/// while the graph differs from what was opened or saved last. Closing asks about a graph
/// that differs from the one opened or saved last, or from the start's when there was none.
class TFileCommands : public QObject {
  Q_OBJECT

 signals:
  /// The graph was opened from the file `path` or saved to it; an example, which has no
  /// file of its own, does not count.
  void FileUsed(const QString& path);
  /// The title changed: another name, or the mark of unsaved changes came or went.
  void TitleChanged();

 public:
  /// `showGraph` shows the store's graph after it was replaced, as after "Create";
  /// `positions` are where the points are drawn, saved as GraphML x and y and replaced by
  /// those of an opened file (none when it has none).
  TFileCommands(QWidget* window, TGraphStore& store, TUndoHistory& history,
                std::function<void()> showGraph, TPositionsAccess positions = {});

  /// Replaces the dialogs (tests answer without a person).
  void SetAskPath(TAskPath ask) { askPath_ = std::move(ask); }
  const TAskPath& AskPath() const { return askPath_; }

  /// "Open…": asks about unsaved changes, then for a file, and opens it.
  void Open();
  /// Asks about unsaved changes, then opens `path` and ties the graph to it. A file that
  /// cannot be read is named in the error box and nothing changes. True when opened.
  bool OpenFile(const QString& path);
  /// Opens `path` like OpenFile, but as a graph named `name` that has no file to save to:
  /// "Save" asks where.
  bool OpenUntied(const QString& path, const QString& name);
  /// "Save": to the file the graph is tied to, else as "Save as…". True when saved. Its
  /// dialogs sit over `over`, the window by default.
  bool Save(QWidget* over = nullptr);
  /// "Save as…": asks for a path and saves there, in the format its extension names.
  bool SaveAs(QWidget* over = nullptr);
  /// Whether the graph may be replaced by another file's: true at once without unsaved
  /// changes; else asks "Änderungen speichern?" and saves, discards or (false) cancels.
  bool MayDiscardChanges();
  /// Whether the program may close: true at once while the graph is the one opened or saved
  /// last (the start's, the house's or an example's where none was); else asks as
  /// MayDiscardChanges does, whatever changed the graph.
  bool MayClose();
  /// "Haus vom Nikolaus": the graph now in the store, the house, is a new one without a
  /// file, as one step of undo named `text` with the graph's change.
  void StartUntitled(const QString& text);

  /// Tied to a file or named, with the graph other than that file holds.
  bool HasUnsavedChanges() const;
  /// The path "Save" writes to; empty while there is none.
  const QString& Path() const { return tie_.Path; }
  /// "Kantenfuchs", or "Kantenfuchs – NAME" with " *" while there are unsaved changes.
  QString Title() const;
  /// What the title calls the graph, with " *" while there are unsaved changes; empty
  /// until a file is used.
  QString GraphTitle() const;

 private:
  /// The file a graph is tied to: where "Save" writes, what the title calls the graph and
  /// the graph as that file holds it.
  struct TFileTie {
    QString Path;      ///< where "Save" writes; empty while there is none
    QString Name;      ///< what the title calls the graph; empty until a file is used
    TGraphFile Saved;  ///< as opened or saved last; without a file, as it started
  };

  /// Reads `path` and, when it holds a graph, shows it as `name` tied to `savePath`. The
  /// tie is part of the step "Öffnen": undoing it gives back the tie before.
  bool Load(const QString& path, const QString& savePath, const QString& name);
  bool SaveTo(const QString& path, QWidget* over);
  /// The graph as it is now, as a file would hold it.
  TGraphFile Shown() const;
  /// Asks "Änderungen speichern?" and saves, discards or (false) cancels.
  bool AskToSave();
  void Tie(TFileTie tie);
  void UpdateTitle();

  QWidget* window_;
  TGraphStore& store_;
  TUndoHistory& history_;
  std::function<void()> showGraph_;
  TPositionsAccess positions_;
  TAskPath askPath_;
  TFileTie tie_;
};

}  // namespace kantenfuchs
