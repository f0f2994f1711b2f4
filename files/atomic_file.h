// A file that appears whole or not at all: written to a file without a name in the target's
// folder, which gets a name only when it is complete and then replaces the target, so that
// neither a failure, a cancel nor a killed program leaves a half-written file behind.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "graph_file.h"

namespace kantenfuchs {

/// Opens a file without a name in `folder` for writing (O_TMPFILE), with the mode 0666 less
/// the umask; gives its descriptor, or -1 with errno set.
using TOpenNameless = int (*)(const std::filesystem::path& folder);

/// The system's own way: open(2) with O_TMPFILE.
int OpenNameless(const std::filesystem::path& folder);

class TAtomicFile {
 public:
  /// `openNameless` makes the file without a name; where the file system has none (it
  /// fails with EOPNOTSUPP, EISDIR or EINVAL) the new content is named at once, and a
  /// killed program leaves it behind.
  explicit TAtomicFile(TOpenNameless openNameless = OpenNameless);
  TAtomicFile(const TAtomicFile&) = delete;
  TAtomicFile& operator=(const TAtomicFile&) = delete;
  /// Drops the new content unless Commit succeeded.
  ~TAtomicFile();

  /// Prepares to replace `target`. A symbolic link is followed to the file it names,
  /// which is the one replaced; the new file takes over that file's permissions and, where
  /// the system allows, its owner. False with `error` set when the target cannot be
  /// replaced whole: no folder to write in, a target that is no regular file, that may not
  /// be written or that has other names (hard links) that a replacement would part from it.
  bool Open(const std::filesystem::path& target, TFileError& error);
  /// Where to write, between Open and Commit.
  std::FILE* Stream() const { return stream_; }
  /// Flushes and syncs the new content and puts it in the target's place; on failure the
  /// target is untouched and `error` says why.
  bool Commit(TFileError& error);
  /// Drops what was written; the target is untouched.
  void Discard();

 private:
  bool Link(TFileError& error);

  std::filesystem::path target_;    ///< as the caller named it, for messages
  std::filesystem::path resolved_;  ///< the file replaced: the target, links followed
  std::filesystem::path named_;     ///< the new content's temporary name, while it has one
  std::FILE* stream_ = nullptr;
  TOpenNameless openNameless_ = OpenNameless;
  bool anonymous_ = false;  ///< the new content has no name yet (O_TMPFILE)
};

/// Writes `content` to `path` through a TAtomicFile.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         TFileError& error);

/// The name of a temporary file beside `fileName` in a folder whose names hold at most
/// `nameMax` bytes: "." + `fileName`, cut on a character boundary where needed, + "." +
/// `suffix`.
std::string TemporaryName(std::string_view fileName, std::string_view suffix, std::size_t nameMax);

}  // namespace kantenfuchs
