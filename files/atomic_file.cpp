#include "atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kantenfuchs {
namespace {

void SetError(TFileError& error, const std::filesystem::path& target, const char* what,
              int number) {
  error.FileName = target.string();
  error.Line = 0;
  error.Message = std::string(what) + ": " + std::strerror(number);
}

/// The mode a new file gets from the process's umask, or the mode the target has.
mode_t ModeFor(const std::filesystem::path& target) {
  struct stat status {};
  if (::stat(target.c_str(), &status) == 0) return status.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

TAtomicFile::~TAtomicFile() {
  Discard();
}

bool TAtomicFile::Open(const std::filesystem::path& target, TFileError& error) {
  Discard();
  target_ = target;
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const int descriptor = ::mkstemp(pattern.data());
  if (descriptor < 0) {
    SetError(error, target, "cannot write file", errno);
    return false;
  }
  temporary_ = pattern;
  ::fchmod(descriptor, ModeFor(target));
  stream_ = ::fdopen(descriptor, "wb");
  if (stream_ == nullptr) {
    SetError(error, target, "cannot write file", errno);
    ::close(descriptor);
    Discard();
    return false;
  }
  return true;
}

bool TAtomicFile::Commit(TFileError& error) {
  if (stream_ == nullptr) {
    SetError(error, target_, "cannot write file", EBADF);
    return false;
  }
  errno = 0;
  const bool written =
      !std::ferror(stream_) && std::fflush(stream_) == 0 && ::fsync(::fileno(stream_)) == 0;
  const int writeErrno = errno != 0 ? errno : EIO;
  const bool closed = std::fclose(stream_) == 0;
  stream_ = nullptr;
  if (!written || !closed) {
    SetError(error, target_, "cannot write file", written ? errno : writeErrno);
    Discard();
    return false;
  }
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    SetError(error, target_, "cannot write file", errno);
    Discard();
    return false;
  }
  temporary_.clear();
  return true;
}

void TAtomicFile::Discard() {
  if (stream_ != nullptr) {
    std::fclose(stream_);
    stream_ = nullptr;
  }
  if (!temporary_.empty()) {
    ::unlink(temporary_.c_str());
    temporary_.clear();
  }
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         TFileError& error) {
  TAtomicFile file;
  if (!file.Open(path, error)) return false;
  if (std::fwrite(content.data(), 1, content.size(), file.Stream()) != content.size()) {
    SetError(error, path, "cannot write file", errno != 0 ? errno : EIO);
    return false;
  }
  return file.Commit(error);
}

}  // namespace kantenfuchs
