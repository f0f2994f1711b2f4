#include "graph_file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "atomic_file.h"
#include "graph_text.h"
#include "graphml.h"
#include "text.h"

namespace kantenfuchs {
namespace {

/// Reads the whole file into `text`; false with `error` set (no line) when it cannot.
bool ReadWholeFile(const std::filesystem::path& path, std::string& text, TFileError& error) {
  error.FileName = path.string();
  error.Line = 0;
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    error.Message = std::string("cannot open file: ") + std::strerror(errno);
    return false;
  }
  char buffer[1 << 16];
  for (;;) {
    const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      // A directory opens but cannot be read (EISDIR); so can a failing disk.
      error.Message = std::string("cannot read file: ") + std::strerror(errno);
      ::close(descriptor);
      return false;
    }
    if (count == 0) break;
    if (text.size() + static_cast<std::size_t>(count) > MaxGraphFileBytes) {
      error.Message = "cannot read file: it is larger than any graph file (" +
                      std::to_string(MaxGraphFileBytes >> 20) + " MiB)";
      ::close(descriptor);
      return false;
    }
    text.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(descriptor);
  return true;
}

}  // namespace

std::optional<TGraphFormat> FormatOfPath(const std::filesystem::path& path) {
  const std::string extension = path.extension().string();
  if (SameTextIgnoringCase(extension, GraphMlExtension)) return TGraphFormat::GraphMl;
  if (SameTextIgnoringCase(extension, GraphTextExtension) ||
      SameTextIgnoringCase(extension, ".txt")) {
    return TGraphFormat::Text;
  }
  return std::nullopt;
}

TGraphFormat FormatOfContent(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && text[first] == '<' ? TGraphFormat::GraphMl
                                                               : TGraphFormat::Text;
}

std::optional<TGraphFile> ReadGraph(std::string_view text, TGraphFormat format,
                                    const std::string& fileName, const TGraphFileLimits& limits,
                                    TFileError& error) {
  error = {fileName, 0, ""};
  return format == TGraphFormat::GraphMl ? ReadGraphMl(text, limits, error)
                                         : ReadGraphText(text, limits, error);
}

std::optional<TGraphFile> ReadGraphFromText(std::string_view text, const std::string& fileName,
                                            const TGraphFileLimits& limits, TFileError& error) {
  return ReadGraph(text, FormatOfContent(text), fileName, limits, error);
}

std::optional<TGraphFile> ReadGraphFile(const std::filesystem::path& path,
                                        const TGraphFileLimits& limits, TFileError& error) {
  std::string text;
  if (!ReadWholeFile(path, text, error)) return std::nullopt;
  return ReadGraph(text, FormatOfPath(path).value_or(FormatOfContent(text)), path.string(), limits,
                   error);
}

std::optional<std::string> WriteGraph(const TGraphFile& graph, TGraphFormat format,
                                      TFileError& error) {
  return format == TGraphFormat::GraphMl ? WriteGraphMl(graph, error)
                                         : WriteGraphText(graph, error);
}

bool SaveGraphFile(const std::filesystem::path& path, const TGraphFile& graph, TGraphFormat format,
                   TFileError& error) {
  error = {path.string(), 0, ""};
  const std::optional<std::string> text = WriteGraph(graph, format, error);
  return text && WriteFileAtomically(path, *text, error);
}

}  // namespace kantenfuchs
