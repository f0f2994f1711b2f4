#include "document/example_menu.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "graph_file_io.h"

namespace kantenfuchs {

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
    const QString title =
        graph->Title.empty() ? file.completeBaseName() : QString::fromStdString(graph->Title);
    examples.push_back({title, file.absoluteFilePath()});
  }
  QCollator order;
  std::sort(examples.begin(), examples.end(), [&order](const TExample& a, const TExample& b) {
    return order.compare(a.Title, b.Title) < 0;
  });
  return examples;
}

}  // namespace kantenfuchs
