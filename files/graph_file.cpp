#include "graph_file.h"

namespace kantenfuchs {

std::string TFileError::Text() const {
  std::string text = FileName;
  if (!text.empty() && Line > 0) text += ":" + std::to_string(Line);
  if (!text.empty()) text += ": ";
  return text + Message;
}

}  // namespace kantenfuchs
