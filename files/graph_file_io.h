// Reading and writing graph files in either format: the entry points that the window and
// the command line use.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "graph_file.h"

namespace kantenfuchs {

/// Largest graph file read, far above any graph within the limits.
inline constexpr std::size_t MaxGraphFileBytes = 64 << 20;

/// The format that `path`'s extension names: GraphML for .graphml, the graph text for
/// .kfg and .txt (letter case ignored); nothing for any other extension.
std::optional<TGraphFormat> FormatOfPath(const std::filesystem::path& path);

/// The format of a file's content: GraphML when its first non-blank character (after a
/// byte order mark) is '<', else the graph text.
TGraphFormat FormatOfContent(std::string_view text);

/// Reads `text` in `format`; errors name `fileName`.
std::optional<TGraphFile> ReadGraph(std::string_view text, TGraphFormat format,
                                    const std::string& fileName, const TGraphFileLimits& limits,
                                    TFileError& error);

/// Reads `text` in the format its content shows (standard input, text in memory).
std::optional<TGraphFile> ReadGraphFromText(std::string_view text, const std::string& fileName,
                                            const TGraphFileLimits& limits, TFileError& error);

/// Reads the file at `path`, in the format its extension names, else the one its content
/// shows. A file that cannot be read gives an error with the system's reason and no line.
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
