// Kantenfuchs: enumerates the Euler and Hamilton walks of a small graph in one window.
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

#include "document/file_commands.h"
#include "document/settings.h"
#include "language.h"
#include "main_window.h"

namespace {

/// What the command line asks of the window.
struct TStartOptions {
  QString File;  ///< the graph file to open at start; empty for none
  kantenfuchs::TLanguage Language = kantenfuchs::TLanguage::German;
};

/// Answers --help and --version (and refuses unknown options) before the window's
/// application object exists, since that needs a display and these need none.
TStartOptions ProcessCommandLine(int argc, char* argv[]) {
  QCoreApplication core(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Lists every Euler and Hamilton walk of a small graph, and every route from a to b."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("file"),
                               QStringLiteral("A graph file (.kfg or .graphml) to open."),
                               QStringLiteral("[file]"));
  const QCommandLineOption lang(
      QStringLiteral("lang"),
      QStringLiteral("The window's language: de (German) or en (English). Without it, the "
                     "system's language when that is English, else German."),
      QStringLiteral("de|en"));
  parser.addOption(lang);
  parser.process(core);  // ends the program after --help, --version or a bad option
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) parser.showHelp(1);
  TStartOptions options;
  if (!files.isEmpty()) options.File = QFileInfo(files.front()).absoluteFilePath();
  options.Language = kantenfuchs::SystemLanguage();
  if (parser.isSet(lang)) {
    const auto named = kantenfuchs::LanguageNamed(parser.value(lang));
    if (!named) {
      std::fprintf(stderr, "kantenfuchs: --lang takes de or en, not '%s'\n",
                   qPrintable(parser.value(lang)));
      std::exit(1);
    }
    options.Language = *named;
  }
  return options;
}

}  // namespace

int main(int argc, char* argv[]) {
  // The settings live in the platform's place under these names.
  QCoreApplication::setOrganizationName(QStringLiteral("Kantenfuchs"));
  QCoreApplication::setOrganizationDomain(QStringLiteral("kantenfuchs.org"));
  QCoreApplication::setApplicationName(QStringLiteral("kantenfuchs"));
  QCoreApplication::setApplicationVersion(QStringLiteral(KANTENFUCHS_VERSION));
  const TStartOptions options = ProcessCommandLine(argc, argv);
  // A settings file Qt cannot read would block the start for good (a FIFO) or fail.
  if (const QString problem = kantenfuchs::SettingsFileProblem(); !problem.isEmpty()) {
    std::fprintf(stderr,
                 "kantenfuchs: %s; starting with the default settings, which are not kept\n",
                 qPrintable(problem));
  }
  QApplication application(argc, argv);
  kantenfuchs::InstallLanguage(application, options.Language);
  kantenfuchs::TForm1 Form1;
  Form1.show();
  // A file that cannot be opened is named in the error box; the window starts empty.
  if (!options.File.isEmpty()) Form1.FileCommands().OpenFile(options.File);
  return QApplication::exec();
}
