// Reading and writing graph files in either format: the entry points that the window and
// the command line use.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "graph_file.h"

namespace kantenfuchs {

/// The format that `path`'s extension names: GraphML for .graphml, the graph text for
/// .kfg and .txt (letter case ignored); nothing for any other extension.
std::optional<TGraphFormat> FormatOfPath(const std::filesystem::path& path);

/// The format of a file's content: GraphML when its first non-blank character (after a
/// byte order mark) is '<', else the graph text.
TGraphFormat FormatOfContent(std::string_view text);

/// Reads `text` in `format`; errors name `fileName`. A text larger than the limits' file
/// size is refused unread.
std::optional<TGraphFile> ReadGraph(std::string_view text, TGraphFormat format,
                                    const std::string& fileName, const TGraphFileLimits& limits,
                                    TFileError& error);

/// Reads `text` in the format its content shows (standard input, text in memory).
std::optional<TGraphFile> ReadGraphFromText(std::string_view text, const std::string& fileName,
                                            const TGraphFileLimits& limits, TFileError& error);

/// Reads the file at `path`, in the format its extension names, else the one its content
/// shows. A file that cannot be read gives an error with the system's reason and no line;
/// so do a file that is not a regular file (a pipe, a device or a folder: such a file may
/// never end, or keep the reader waiting for good) and one larger than the limits allow.
/// Reads all of `stream` (a file descriptor that may be a pipe, such as standard input) up
/// to the limits' file size; false with `error` set, naming `fileName`, when it cannot or
/// when more follows.
bool ReadStream(int stream, const std::string& fileName, const TGraphFileLimits& limits,
                std::string& text, TFileError& error);

std::optional<TGraphFile> ReadGraphFile(const std::filesystem::path& path,
                                        const TGraphFileLimits& limits, TFileError& error);

/// `graph` as text in `format`.
std::optional<std::string> WriteGraph(const TGraphFile& graph, TGraphFormat format,
                                      TFileError& error);

/// Writes `graph` in `format` to `path` atomically: on failure the file at `path` is
/// as it was.
bool SaveGraphFile(const std::filesystem::path& path, const TGraphFile& graph, TGraphFormat format,
                   TFileError& error);

}  // namespace kantenfuchs
