/*
 * Moves graphs between files and memory. Loading takes the whole file into a string under a byte
 * limit, chooses graph text or GraphML by the extension or else by the content, and hands the
 * string to that format's reader. Saving builds the complete text first and only then replaces the
 * file. Failures come back in the caller's TFileError, whose file name and line are set before the
 * work starts.
 */
#include "graph_file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "atomic_file.h"
#include "graph_text.h"
#include "graphml.h"
#include "text.h"

namespace kantenfuchs {
namespace {

/// Says that a file is larger than `limits` allow.
void SayTooLarge(const TGraphFileLimits& limits, TFileError& error) {
  const std::size_t bytes = limits.MaxFileBytes;
  if (bytes % (1 << 20) == 0) {
    error.Say(file_texts::LargerThanMiB, {std::to_string(bytes >> 20)});
  } else {
    error.Say(file_texts::LargerThanBytes, {std::to_string(bytes)});
  }
}

/// Reads from `descriptor` until its end, at most one byte beyond the limit.
bool ReadAll(int descriptor, const TGraphFileLimits& limits, std::string& text, TFileError& error) {
  char buffer[1 << 16];
  for (;;) {
    // As long as the text starts within the limit, room is at least 1, so a count of 0 means the
    // end of the file. With a limit of 10 and 10 bytes held, one more byte is requested, which
    // tells a full file from one too large.
    const std::size_t room = limits.MaxFileBytes + 1 - text.size();
    const ssize_t count = ::read(descriptor, buffer, std::min(sizeof buffer, room));
    // A signal came before any byte was read, so nothing is lost by trying again.
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      // A failing disk, or a folder that opened.
      error.Say(file_texts::CannotRead, {std::strerror(errno)});
      return false;
    }
    if (count == 0) return true;
    text.append(buffer, static_cast<std::size_t>(count));
    // Needed despite the size check in ReadWholeFile: a file can grow while it is read, and a
    // stream's size is not checked beforehand.
    if (text.size() > limits.MaxFileBytes) {
      SayTooLarge(limits, error);
      return false;
    }
  }
}

/// Reads the whole regular file at `path` into `text`; false with `error` set (no line)
/// when it cannot.
bool ReadWholeFile(const std::filesystem::path& path, const TGraphFileLimits& limits,
                   std::string& text, TFileError& error) {
  error.FileName = path.string();
  error.Line = 0;
  // Without O_NONBLOCK, opening a pipe that no program writes to would wait for good.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    error.Say(file_texts::CannotOpen, {std::strerror(errno)});
    return false;
  }
  struct stat status {};
  bool read = false;
  // Asks the open descriptor, not the path, so the file judged is the one read. Each branch runs
  // on to the close.
  if (::fstat(descriptor, &status) != 0) {
    error.Say(file_texts::CannotOpen, {std::strerror(errno)});
  } else if (S_ISDIR(status.st_mode)) {
    error.Say(file_texts::CannotRead, {std::strerror(EISDIR)});
  } else if (!S_ISREG(status.st_mode)) {
    error.Say(file_texts::NoRegularFileToRead);
  } else if (static_cast<std::uintmax_t>(status.st_size) > limits.MaxFileBytes) {
    SayTooLarge(limits, error);
  } else {
    // The size only saves reallocations; ReadAll goes by the actual end.
    text.reserve(static_cast<std::size_t>(status.st_size));
    read = ReadAll(descriptor, limits, text, error);
  }
  ::close(descriptor);
  return read;
}

}  // namespace

std::optional<TGraphFormat> FormatOfPath(const std::filesystem::path& path) {
  // Includes the dot, as the compared constants do.
  const std::string extension = path.extension().string();
  if (SameTextIgnoringCase(extension, GraphMlExtension)) return TGraphFormat::GraphMl;
  if (SameTextIgnoringCase(extension, GraphTextExtension) ||
      SameTextIgnoringCase(extension, ".txt")) {
    return TGraphFormat::Text;
  }
  return std::nullopt;
}

TGraphFormat FormatOfContent(std::string_view text) {
  // A byte order mark would otherwise count as the first character and hide the '<' of a GraphML
  // file.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  // Empty or blank text has no first character and counts as graph text.
  return first != std::string_view::npos && text[first] == '<' ? TGraphFormat::GraphMl
                                                               : TGraphFormat::Text;
}

std::optional<TGraphFile> ReadGraph(std::string_view text, TGraphFormat format,
                                    const std::string& fileName, const TGraphFileLimits& limits,
                                    TFileError& error) {
  error = {fileName, 0, "", {}};
  // Text from ReadGraphFromText has passed no size check yet.
  if (text.size() > limits.MaxFileBytes) {
    SayTooLarge(limits, error);
    return std::nullopt;
  }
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
  if (!ReadWholeFile(path, limits, text, error)) return std::nullopt;
  // A known extension wins over the content: a .kfg file starting with '<' still goes to the graph
  // text reader.
  return ReadGraph(text, FormatOfPath(path).value_or(FormatOfContent(text)), path.string(), limits,
                   error);
}

bool ReadStream(int stream, const std::string& fileName, const TGraphFileLimits& limits,
                std::string& text, TFileError& error) {
  // What is read is appended to the caller's text, and the descriptor stays open for the caller.
  error = {fileName, 0, "", {}};
  return ReadAll(stream, limits, text, error);
}

std::optional<std::string> WriteGraph(const TGraphFile& graph, TGraphFormat format,
                                      TFileError& error) {
  return format == TGraphFormat::GraphMl ? WriteGraphMl(graph, error)
                                         : WriteGraphText(graph, error);
}

bool SaveGraphFile(const std::filesystem::path& path, const TGraphFile& graph, TGraphFormat format,
                   TFileError& error) {
  error = {path.string(), 0, "", {}};
  const std::optional<std::string> text = WriteGraph(graph, format, error);
  // When the format cannot express the graph, the text is missing and the existing file is never
  // touched.
  return text && WriteFileAtomically(path, *text, error);
}

}  // namespace kantenfuchs
