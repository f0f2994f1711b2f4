// A file that appears whole or not at all: written to a temporary file in the same folder,
// then renamed over the target, so a failure or a cancel leaves no half-written file.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "graph_file.h"

namespace kantenfuchs {

class TAtomicFile {
 public:
  TAtomicFile() = default;
  TAtomicFile(const TAtomicFile&) = delete;
  TAtomicFile& operator=(const TAtomicFile&) = delete;
  /// Removes the temporary file unless Commit succeeded.
  ~TAtomicFile();

  /// Creates the temporary file beside `target`; false with `error` set when it cannot.
  bool Open(const std::filesystem::path& target, TFileError& error);
  /// Where to write, between Open and Commit.
  std::FILE* Stream() const { return stream_; }
  /// Flushes, syncs and renames the temporary file to the target; on failure the target
  /// is untouched and `error` says why.
  bool Commit(TFileError& error);
  /// Drops what was written; the target is untouched.
  void Discard();

 private:
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  std::FILE* stream_ = nullptr;
};

/// Writes `content` to `path` through a TAtomicFile.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         TFileError& error);

}  // namespace kantenfuchs
