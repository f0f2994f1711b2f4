/*
 * Turns failures into text for the user: a sentence is filled in English, kept with its arguments
 * for other languages, and prefixed with file and line on request.
 */
#include "graph_file.h"

#include "text.h"

namespace kantenfuchs {

void TFileError::Say(const TFileText& text, std::vector<std::string> arguments) {
  Message = FillArguments(text.English, arguments);
  // Moves the arguments only after FillArguments has used them.
  Sentence = {&text, std::move(arguments)};
}

bool HasEnough(const TGraphFile& graph, const TGraphFileLimits& limits, TFileError& error) {
  const std::size_t points = graph.PointNames.size();
  const std::size_t connections = graph.Connections.size();
  if (points >= limits.MinPoints && connections >= limits.MinConnections) return true;
  error.Line = 0;
  // A graph short of both is told only about its points.
  if (points < limits.MinPoints) {
    error.Say(points == 1 ? file_texts::TooFewPointsOne : file_texts::TooFewPoints,
              {std::to_string(points), std::to_string(limits.MinPoints)});
  } else {
    error.Say(connections == 1 ? file_texts::TooFewConnectionsOne : file_texts::TooFewConnections,
              {std::to_string(connections), std::to_string(limits.MinConnections)});
  }
  return false;
}

std::string TFileError::TextWith(std::string_view message) const {
  std::string text = FileName;
  // A line needs a file name: "a.kfg" and 7 give "a.kfg:7: ".
  if (!text.empty() && Line > 0) text += ":" + std::to_string(Line);
  if (!text.empty()) text += ": ";
  return text.append(message);
}

}  // namespace kantenfuchs
