// Kantenfuchs: enumerates the Euler and Hamilton walks of a small graph in one window.
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include "document/file_commands.h"
#include "main_window.h"

namespace {

/// Answers --help and --version (and refuses unknown options) before the window's
/// application object exists, since that needs a display and these need none. Returns the
/// graph file to open at start, if one is named.
QString ProcessCommandLine(int argc, char* argv[]) {
  QCoreApplication core(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Lists every Euler and Hamilton walk of a small graph, and every route from a to b."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("file"),
                               QStringLiteral("A graph file (.kfg or .graphml) to open."),
                               QStringLiteral("[file]"));
  parser.process(core);  // ends the program after --help, --version or a bad option
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) parser.showHelp(1);
  return files.isEmpty() ? QString() : QFileInfo(files.front()).absoluteFilePath();
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication::setApplicationName(QStringLiteral("kantenfuchs"));
  QCoreApplication::setApplicationVersion(QStringLiteral(KANTENFUCHS_VERSION));
  const QString file = ProcessCommandLine(argc, argv);
  QApplication application(argc, argv);
  kantenfuchs::TForm1 Form1;
  Form1.show();
  // A file that cannot be opened is named in the error box; the window starts empty.
  if (!file.isEmpty()) Form1.FileCommands().OpenFile(file);
  return QApplication::exec();
}
