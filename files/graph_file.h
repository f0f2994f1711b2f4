// A graph as a file holds it, between the file's text and the store, and the errors and
// limits shared by every reader and writer of graph files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "file_texts.h"
#include "graph_edits.h"

namespace kantenfuchs {

/// Where the picture puts a point.
struct TPointPosition {
  double X = 0;
  double Y = 0;
  friend bool operator==(const TPointPosition&, const TPointPosition&) = default;
};

/// A graph as a file gives it: points and connections in index order.
struct TGraphFile {
  struct TConnectionEntry {
    std::int32_t From = -1;  ///< a point's index, or -1 for an unset end
    std::int32_t To = -1;    ///< a point's index, or -1 for an unset end
    std::int32_t Length = 1;
    friend bool operator==(const TConnectionEntry&, const TConnectionEntry&) = default;
  };
  std::vector<std::string> PointNames;  ///< UTF-8; the store cuts them to MaxNameLength
  std::vector<TConnectionEntry> Connections;
  std::vector<TPointPosition> Positions;  ///< empty, or one per point
  std::string Title;  ///< what the graph is called ("Königsberger Brücken"); may be empty
  /// The positions are the window's own fractions of its picture's square, which lie
  /// beyond 0..1 where a point was put beside the square of a wide or tall picture; a
  /// reader keeps them as they are instead of fitting them into the square.
  bool PositionsInSquare = false;
  friend bool operator==(const TGraphFile&, const TGraphFile&) = default;
};

/// How many points and connections a reader accepts, and how large a file it reads.
struct TGraphFileLimits {
  std::size_t MinPoints = 0;
  std::size_t MaxPoints = 0;
  std::size_t MinConnections = 0;
  std::size_t MaxConnections = 0;
  std::size_t MaxFileBytes = 0;
};

/// The window's counts: up to 10 points and 100 connections, in a file of at most 1 MiB.
/// Fewer than one of each is read: a graph being drawn may have no connection yet, and
/// what the window saves it opens again.
/// The largest such graph as yEd writes it, every element with its graphics, takes about
/// 100 KB, and a graph text of it 2 KB: a larger file holds something else, and is refused
/// before it is read.
inline constexpr TGraphFileLimits WindowLimits{0, WindowMaxPoints, 0, WindowMaxConnections,
                                               1 << 20};

/// The command line's counts: up to 1000 of each, in a file of at most 16 MiB (yEd's
/// largest such graph takes about 2 MB); a graph without points or connections is read,
/// and the solve refuses it with the program's own message.
inline constexpr TGraphFileLimits CommandLineLimits{0, 1000, 0, 1000, 16 << 20};

/// A sentence of the file readers and writers with what it names (its %1 …).
struct TFileSentence {
  const TFileText* Said = nullptr;  ///< none for a sentence given only as its English text
  std::vector<std::string> Arguments;
};

/// Why a graph file could not be read or written.
struct TFileError {
  std::string FileName;  ///< as shown to the user; empty when no file is involved
  int Line = 0;          ///< 1-based; 0 when the error belongs to no line
  std::string Message;   ///< one sentence in English, without the file name
  /// The same sentence as made, so that the window can say it in its own language.
  TFileSentence Sentence;

  /// Sets Message, and Sentence, to `text` filled with `arguments`.
  void Say(const TFileText& text, std::vector<std::string> arguments = {});
  /// "FILE:LINE: message", "FILE: message" or "message".
  std::string Text() const { return TextWith(Message); }
  /// The same with `message` for the message, the sentence in another language.
  std::string TextWith(std::string_view message) const;
};

/// Whether `graph` has at least the points and connections `limits` ask for; false with
/// `error` said (and on no line) when it has not.
bool HasEnough(const TGraphFile& graph, const TGraphFileLimits& limits, TFileError& error);

/// The formats a graph file can have.
enum class TGraphFormat {
  Text,     ///< the graph text, extension .kfg
  GraphMl,  ///< GraphML, extension .graphml
};

/// The extension of the graph text, "Kantenfuchs graph".
inline constexpr const char* GraphTextExtension = ".kfg";
inline constexpr const char* GraphMlExtension = ".graphml";

}  // namespace kantenfuchs
