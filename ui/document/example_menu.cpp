#include "document/example_menu.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "graph_file_io.h"

namespace kantenfuchs {
namespace {

/// The titles of the examples that come with the program, for the window's translation. A
/// title the translation does not know is shown as its file gives it.
[[maybe_unused]] constexpr const char* ShippedTitles[] = {
    QT_TRANSLATE_NOOP("kantenfuchs::Examples", "Haus vom Nikolaus"),
    QT_TRANSLATE_NOOP("kantenfuchs::Examples", "Königsberger Brücken"),
    QT_TRANSLATE_NOOP("kantenfuchs::Examples", "Petersen-Graph"),
    QT_TRANSLATE_NOOP("kantenfuchs::Examples", "Raute (zwei ungerade Punkte)"),
    QT_TRANSLATE_NOOP("kantenfuchs::Examples", "Vollständiger Graph K5"),
    QT_TRANSLATE_NOOP("kantenfuchs::Examples", "Windmühle (drei Dreiecke an einem Punkt)"),
    QT_TRANSLATE_NOOP("kantenfuchs::Examples", "Würfel"),
};

}  // namespace

QStringList ExampleFolders() {
  QStringList folders{QCoreApplication::applicationDirPath() +
                      QStringLiteral("/../share/kantenfuchs/examples")};
#ifdef KANTENFUCHS_SOURCE_EXAMPLES_DIR
  folders << QStringLiteral(KANTENFUCHS_SOURCE_EXAMPLES_DIR);
#endif
  return folders;
}

std::vector<TExample> FindExamples() {
  for (const QString& folder : ExampleFolders()) {
    if (QFileInfo(folder).isDir()) return FindExamples(folder);
  }
  return {};
}

std::vector<TExample> FindExamples(const QString& folder) {
  std::vector<TExample> examples;
  const QFileInfoList files = QDir(folder).entryInfoList(
      {QStringLiteral("*.graphml"), QStringLiteral("*.kfg")}, QDir::Files, QDir::Name);
  for (const QFileInfo& file : files) {
    TFileError error;
    // Read with the command line's limits: a title is all the menu needs, and an example
    // beyond the window's limits is better refused with its reason when chosen.
    const auto graph = ReadGraphFile(QFile::encodeName(file.absoluteFilePath()).toStdString(),
                                     CommandLineLimits, error);
    if (!graph) continue;
    const QString title = graph->Title.empty() ? file.completeBaseName()
                                               : QCoreApplication::translate(
                                                     "kantenfuchs::Examples", graph->Title.c_str());
    examples.push_back({title, file.absoluteFilePath()});
  }
  QCollator order;
  std::sort(examples.begin(), examples.end(), [&order](const TExample& a, const TExample& b) {
    return order.compare(a.Title, b.Title) < 0;
  });
  return examples;
}

}  // namespace kantenfuchs
