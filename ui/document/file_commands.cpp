/*
 * Keeps the window's graph tied to a file and finds out whether it has changed by comparing the
 * graph as it is now with the copy in tie_.Saved. Opening asks about unsaved changes, reads the
 * file, fills the store, shows it and only then takes the new copy. Saving writes the current
 * graph and, when that worked, makes it the new copy. An opening is also an undo step that carries
 * the ties before and after it, so undo brings back the earlier file along with the earlier graph;
 * saving records no step.
 */
#include "document/file_commands.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUndoStack>
#include <QWidget>
#include <filesystem>

#include "controls/message_boxes.h"
#include "document/settings.h"
#include "document/undo_history.h"
#include "graph_file_io.h"
#include "language.h"
#include "store_file.h"

namespace kantenfuchs {
namespace {

std::filesystem::path FileSystemPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

/// `path` with the extension of `filter` ("SVG (*.svg)") where its file name has none, as
/// a user who chose that type in the dialog and typed a bare name means it.
QString WithExtensionOf(const QString& path, const QString& filter) {
  // An empty path means the dialog was cancelled and has to stay empty, or the caller would take a
  // bare ".svg" for a choice. A name such as "walk.v2" counts as having an extension and is left
  // alone.
  if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
  const qsizetype star = filter.indexOf(QLatin1String("*."));
  if (star < 0) return path;
  // In "SVG (*.svg)" the star is at 5 and the closing bracket at 10, so mid(6, 4) gives ".svg" and
  // "walk" becomes "walk.svg". The search also stops at a space or semicolon, which leaves the
  // first pattern of several.
  const qsizetype end = filter.indexOf(QRegularExpression(QStringLiteral("[ );]")), star);
  return path + filter.mid(star + 1, end < 0 ? -1 : end - star - 1);
}

/// The answers to "Änderungen speichern?", in the order of the box's buttons.
enum TSaveAnswer { SaveChanges = 0, DiscardChanges = 1, CancelLeaving = 2 };

}  // namespace

// A filter's words are translated, its patterns are not.
QString GraphFileFilters() {
  return QCoreApplication::translate("kantenfuchs::TFileCommands", "Kantenfuchs-Graph (%1)")
             .arg(QStringLiteral("*.kfg")) +
         QStringLiteral(";;GraphML (*.graphml)");
}

QString OpenFileFilters() {
  return QCoreApplication::translate("kantenfuchs::TFileCommands", "Graphdateien (%1)")
             .arg(QStringLiteral("*.kfg *.graphml *.txt")) +
         QStringLiteral(";;") + GraphFileFilters() + QStringLiteral(";;") +
         QCoreApplication::translate("kantenfuchs::TFileCommands", "Alle Dateien (%1)")
             .arg(QStringLiteral("*"));
}

QString DialogFolder() {
  const QString folder = ReadDialogFolder();
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void RememberDialogPath(const QString& path) {
  // A cancelled dialog leaves the remembered folder as it was. The folder is stored as an absolute
  // path because ReadDialogFolder drops relative ones.
  if (!path.isEmpty()) WriteDialogFolder(QFileInfo(path).absolutePath());
}

TAskPath FileDialogs() {
  const auto ask = [](TPathPurpose purpose, QWidget* window, const QString& folder) {
    switch (purpose) {
      case TPathPurpose::Open:
        return QFileDialog::getOpenFileName(
            window, QCoreApplication::translate("kantenfuchs::TFileCommands", "Öffnen"), folder,
            OpenFileFilters());
      case TPathPurpose::Save:
        return QFileDialog::getSaveFileName(
            window, QCoreApplication::translate("kantenfuchs::TFileCommands", "Speichern unter"),
            folder, GraphFileFilters());
      case TPathPurpose::ExportWalks:
      case TPathPurpose::ExportPicture: {
        const bool walks = purpose == TPathPurpose::ExportWalks;
        // The dialog puts the filter the user picked in here; it decides between .png and .svg for
        // a name typed without an extension.
        QString chosenType;
        const QString path = QFileDialog::getSaveFileName(
            window,
            walks ? QCoreApplication::translate("kantenfuchs::TFileCommands", "Wege exportieren")
                  : QCoreApplication::translate("kantenfuchs::TFileCommands", "Bild exportieren"),
            folder,
            walks ? QStringLiteral("CSV (*.csv)") : QStringLiteral("PNG (*.png);;SVG (*.svg)"),
            &chosenType);
        return WithExtensionOf(path, chosenType);
      }
    }
    return QString();
  };
  return [ask](TPathPurpose purpose, QWidget* window) {
    const QString path = ask(purpose, window, DialogFolder());
    RememberDialogPath(path);
    return path;
  };
}

TFileCommands::TFileCommands(QWidget* window, TGraphStore& store, TUndoHistory& history,
                             std::function<void()> showGraph, TPositionsAccess positions)
    : QObject(window),
      window_(window),
      store_(store),
      history_(history),
      showGraph_(std::move(showGraph)),
      positions_(std::move(positions)),
      askPath_(FileDialogs()) {
  // The graph at the start is the first copy to compare with, so closing an untouched window asks
  // nothing.
  tie_.Saved = Shown();
  // Undo and redo can bring the graph back to its saved state or away from it, so the mark in the
  // title is worked out again whenever the stack's index moves.
  connect(&history_.Stack(), &QUndoStack::indexChanged, this, [this] { UpdateTitle(); });
}

void TFileCommands::Open() {
  if (!MayDiscardChanges()) return;
  const QString path = askPath_(TPathPurpose::Open, window_);
  if (!path.isEmpty()) Load(path, path, QFileInfo(path).fileName());
}

bool TFileCommands::OpenFile(const QString& path) {
  if (!MayDiscardChanges()) return false;
  return Load(path, path, QFileInfo(path).fileName());
}

bool TFileCommands::OpenUntied(const QString& path, const QString& name) {
  if (!MayDiscardChanges()) return false;
  // The empty save path makes Save ask for a place and keeps FileUsed from being emitted, while
  // the name still lets changes be noticed.
  return Load(path, QString(), name);
}

bool TFileCommands::Load(const QString& path, const QString& savePath, const QString& name) {
  TFileError error;
  // The file is read into an object of its own first, so a failed reading leaves store, positions
  // and tie untouched.
  const auto graph = ReadGraphFile(FileSystemPath(path), WindowLimits, error);
  if (!graph) {
    ShowErrorBox(window_, FileErrorShown(error));
    return false;
  }
  BuildStore(*graph, store_);
  showGraph_();
  positions_.Set(PicturePositions(graph->Positions, graph->PositionsInSquare));
  const TFileTie before = tie_;
  // Shown() has to run after the store and the positions are replaced. A copy taken earlier would
  // differ from the graph on the screen, and the title would show " *" right after opening.
  const TFileTie after{savePath, name, Shown()};
  history_.Record(tr("Öffnen"), {[this, before] { Tie(before); }, [this, after] { Tie(after); }});
  Tie(after);
  if (!savePath.isEmpty()) emit FileUsed(savePath);
  return true;
}

bool TFileCommands::Save(QWidget* over) {
  if (tie_.Path.isEmpty()) return SaveAs(over);
  return SaveTo(tie_.Path, over);
}

bool TFileCommands::SaveAs(QWidget* over) {
  const QString path = askPath_(TPathPurpose::Save, over != nullptr ? over : window_);
  if (path.isEmpty()) return false;
  return SaveTo(path, over);
}

bool TFileCommands::SaveTo(const QString& path, QWidget* over) {
  const std::filesystem::path target = FileSystemPath(path);
  // A path whose format is not recognised is written as TGraphFormat::Text.
  const TGraphFormat format = FormatOfPath(target).value_or(TGraphFormat::Text);
  TFileError error;
  TGraphFile graph = Shown();
  if (!SaveGraphFile(target, graph, format, error)) {
    // The writer names no file when the graph itself cannot be written in the format.
    if (error.FileName.empty()) error.FileName = QFileInfo(path).fileName().toStdString();
    ShowErrorBox(over != nullptr ? over : window_, FileErrorShown(error));
    return false;
  }
  // Only a successful write gets here; after a failed one the old tie stays and the changes still
  // count as unsaved. The copy kept is the very object that was written.
  Tie({path, QFileInfo(path).fileName(), std::move(graph)});
  emit FileUsed(path);
  return true;
}

bool TFileCommands::MayDiscardChanges() {
  return !HasUnsavedChanges() || AskToSave();
}

bool TFileCommands::MayClose() {
  // Unlike HasUnsavedChanges, this ignores the name: a changed graph that never had a file may be
  // replaced without a question, but closing asks about it.
  return Shown() == tie_.Saved || AskToSave();
}

void TFileCommands::StartUntitled(const QString& text) {
  const TFileTie before = tie_;
  // The store must already hold the new graph, as Shown() reads it here. The empty name turns the
  // title back into the program's name.
  const TFileTie after{QString(), QString(), Shown()};
  history_.Record(text, {[this, before] { Tie(before); }, [this, after] { Tie(after); }});
  Tie(after);
}

bool TFileCommands::AskToSave() {
  const int answer = ShowQuestionBox(window_, tr("Änderungen speichern?"),
                                     {tr("Speichern"), tr("Verwerfen"), tr("Abbrechen")},
                                     SaveChanges, CancelLeaving);
  switch (answer) {
    case SaveChanges:
      // Cancelling the save dialog or failing to write gives false, so the caller stops and the
      // changes are kept.
      return Save();
    case DiscardChanges:
      return true;
    default:
      return false;
  }
}

bool TFileCommands::HasUnsavedChanges() const {
  return !tie_.Name.isEmpty() && Shown() != tie_.Saved;
}

TGraphFile TFileCommands::Shown() const {
  TGraphFile shown = GraphFileFromStore(store_, positions_.Get());
  // The drawing keeps its places as fractions of its square, also beyond it.
  shown.PositionsInSquare = !shown.Positions.empty();
  return shown;
}

void TFileCommands::Tie(TFileTie tie) {
  // The tie comes by value, so the functions of an undo step keep their own copy for the next undo
  // or redo.
  tie_ = std::move(tie);
  UpdateTitle();
}

QString TFileCommands::Title() const {
  const QString title = QString::fromUtf8(ProgramTitle);
  const QString graph = GraphTitle();
  return graph.isEmpty() ? title : title + QStringLiteral(" – ") + graph;
}

QString TFileCommands::GraphTitle() const {
  if (tie_.Name.isEmpty()) return {};
  return HasUnsavedChanges() ? tie_.Name + QStringLiteral(" *") : tie_.Name;
}

void TFileCommands::UpdateTitle() {
  window_->setWindowTitle(Title());
  // Emitted on each call, even when the title came out the same, so receivers must cope with
  // repeats.
  emit TitleChanged();
}

}  // namespace kantenfuchs
