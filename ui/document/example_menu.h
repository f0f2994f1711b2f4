// The example graphs that come with the program, for the menu "Beispiele".
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace kantenfuchs {

/// One example: the file and the title it gives the graph.
struct TExample {
  QString Title;
  QString Path;
};

/// Where the examples may be, in order: installed beside the program
/// (bin/../share/kantenfuchs/examples), then the source tree's folder, for a program run
/// from its build folder.
QStringList ExampleFolders();

/// The graph files in the first of ExampleFolders() that exists, by title in the window's
/// language; a file without a title is listed by its name, one that cannot be read is left
/// out.
std::vector<TExample> FindExamples();

/// The graph files in `folder`, by title.
std::vector<TExample> FindExamples(const QString& folder);

}  // namespace kantenfuchs
