// Kantenfuchs: enumerates the Euler and Hamilton walks of a small graph in one window.
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>

#include "main_window.h"

namespace {

/// Answers --help and --version (and refuses unknown options) before the window's
/// application object exists, since that needs a display and these need none.
void ProcessCommandLine(int argc, char* argv[]) {
  QCoreApplication core(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Lists every Euler and Hamilton walk of a small graph, and every route from a to b."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.process(core);  // ends the program after --help, --version or a bad option
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication::setApplicationName(QStringLiteral("kantenfuchs"));
  QCoreApplication::setApplicationVersion(QStringLiteral(KANTENFUCHS_VERSION));
  ProcessCommandLine(argc, argv);
  QApplication application(argc, argv);
  kantenfuchs::TForm1 Form1;
  Form1.show();
  return QApplication::exec();
}
