#include "atomic_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <vector>

namespace kantenfuchs {
namespace {

/// How often a random temporary name is tried before giving up; each try fails only when
/// a file of that name exists.
constexpr int NameAttempts = 100;
/// Symbolic links followed before the target counts as a loop, as the kernel counts.
constexpr int MaxLinkHops = 40;

void SetMessage(TFileError& error, const std::filesystem::path& target, const TFileText& text,
                std::vector<std::string> arguments = {}) {
  error.FileName = target.string();
  error.Line = 0;
  error.Say(text, std::move(arguments));
}

void SetError(TFileError& error, const std::filesystem::path& target, int number) {
  SetMessage(error, target, file_texts::CannotWrite, {std::strerror(number)});
}

/// `path` with its symbolic links followed to the file they name, which need not exist
/// yet; false with `number` set for a loop or a link that cannot be read.
bool FollowLinks(std::filesystem::path path, std::filesystem::path& resolved, int& number) {
  for (int hop = 0; hop < MaxLinkHops; ++hop) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
      if (errno != ENOENT) {
        number = errno;
        return false;
      }
      resolved = path;  // a new file, or a link to one
      return true;
    }
    if (!S_ISLNK(status.st_mode)) {
      resolved = path;
      return true;
    }
    std::string text(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.c_str(), text.data(), text.size());
    if (length < 0) {
      number = errno;
      return false;
    }
    text.resize(static_cast<std::size_t>(length));
    const std::filesystem::path next(text);
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  number = ELOOP;
  return false;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

/// The longest name the folder's file system takes, in bytes.
std::size_t NameMax(const std::filesystem::path& folder) {
  const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

/// Six letters or digits, different for each call.
std::string RandomSuffix() {
  static constexpr char Letters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
  std::string suffix(6, ' ');
  for (char& letter : suffix) letter = Letters[pick(random)];
  return suffix;
}

/// A free temporary name beside `file`, made by `make` (which gives false with errno set
/// when it cannot use the name): tries random names until one is free.
template <typename TMake>
bool TryNames(const std::filesystem::path& file, std::filesystem::path& name, int& number,
              TMake make) {
  const std::filesystem::path folder = FolderOf(file);
  const std::size_t nameMax = NameMax(folder);
  for (int attempt = 0; attempt < NameAttempts; ++attempt) {
    name = folder / TemporaryName(file.filename().string(), RandomSuffix(), nameMax);
    if (make(name)) return true;
    if (errno != EEXIST) break;
  }
  number = errno;
  name.clear();
  return false;
}

/// Errors of open(O_TMPFILE) that mean the file system or kernel has no files without
/// names, rather than that the folder cannot be written.
bool NoAnonymousFiles(int number) {
  return number == EOPNOTSUPP || number == EISDIR || number == EINVAL;
}

void SyncFolder(const std::filesystem::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);  // the new name lasts through a power cut; the content already does
  ::close(descriptor);
}

}  // namespace

std::string TemporaryName(std::string_view fileName, std::string_view suffix, std::size_t nameMax) {
  const std::size_t frame = 2 + suffix.size();  // the two dots
  std::size_t keep = nameMax > frame ? std::min(fileName.size(), nameMax - frame) : 0;
  // Never cut a UTF-8 character in two: back off over its continuation bytes.
  while (keep > 0 && keep < fileName.size() &&
         (static_cast<unsigned char>(fileName[keep]) & 0xC0) == 0x80) {
    --keep;
  }
  std::string name = ".";
  name.append(fileName.substr(0, keep));
  name += '.';
  name.append(suffix);
  return name;
}

int OpenNameless(const std::filesystem::path& folder) {
  return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

TAtomicFile::TAtomicFile(TOpenNameless openNameless) : openNameless_(openNameless) {}

TAtomicFile::~TAtomicFile() {
  Discard();
}

bool TAtomicFile::Open(const std::filesystem::path& target, TFileError& error) {
  Discard();
  target_ = target;
  int number = 0;
  if (!FollowLinks(target, resolved_, number)) {
    SetError(error, target_, number);
    return false;
  }
  struct stat existing {};
  const bool exists = ::stat(resolved_.c_str(), &existing) == 0;
  if (exists) {
    if (!S_ISREG(existing.st_mode)) {
      SetMessage(error, target_, file_texts::NoRegularFileToWrite);
      return false;
    }
    if (existing.st_nlink > 1) {
      SetMessage(error, target_, file_texts::HardLinked, {std::to_string(existing.st_nlink)});
      return false;
    }
    if (::access(resolved_.c_str(), W_OK) != 0) {
      SetError(error, target_, errno);
      return false;
    }
  }

  // The kernel gives a new file the mode 0666 less the process's umask.
  int descriptor = openNameless_(FolderOf(resolved_));
  if (descriptor < 0 && !NoAnonymousFiles(errno)) {
    SetError(error, target_, errno);
    return false;
  }
  anonymous_ = descriptor >= 0;
  if (!anonymous_) {
    const bool made = TryNames(resolved_, named_, number, [&](const std::filesystem::path& name) {
      descriptor = ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
      return descriptor >= 0;
    });
    if (!made) {
      SetError(error, target_, number);
      return false;
    }
  }
  if (exists) {
    // The owner first: changing it clears the set-id bits that the mode then restores.
    // Only the owner's group may be all the system allows.
    if (::fchown(descriptor, existing.st_uid, existing.st_gid) != 0) {
      [[maybe_unused]] const int ignored =
          ::fchown(descriptor, static_cast<uid_t>(-1), existing.st_gid);
    }
    ::fchmod(descriptor, existing.st_mode & 07777);
  }
  stream_ = ::fdopen(descriptor, "wb");
  if (stream_ == nullptr) {
    SetError(error, target_, errno);
    ::close(descriptor);
    Discard();
    return false;
  }
  return true;
}

bool TAtomicFile::Link(TFileError& error) {
  const int descriptor = ::fileno(stream_);
  const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
  int number = 0;
  const bool linked = TryNames(resolved_, named_, number, [&](const std::filesystem::path& name) {
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      return true;
    }
    // Without /proc the file is named through its descriptor, where the system allows it.
    return errno == ENOENT && ::linkat(descriptor, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
  });
  if (!linked) SetError(error, target_, number);
  anonymous_ = false;
  return linked;
}

bool TAtomicFile::Commit(TFileError& error) {
  if (stream_ == nullptr) {
    SetError(error, target_, EBADF);
    return false;
  }
  errno = 0;
  const bool written =
      !std::ferror(stream_) && std::fflush(stream_) == 0 && ::fsync(::fileno(stream_)) == 0;
  if (!written) {
    SetError(error, target_, errno != 0 ? errno : EIO);
    Discard();
    return false;
  }
  if (anonymous_ && !Link(error)) {
    Discard();
    return false;
  }
  const bool closed = std::fclose(stream_) == 0;
  stream_ = nullptr;
  if (!closed) {
    SetError(error, target_, errno);
    Discard();
    return false;
  }
  if (::rename(named_.c_str(), resolved_.c_str()) != 0) {
    SetError(error, target_, errno);
    Discard();
    return false;
  }
  named_.clear();
  SyncFolder(FolderOf(resolved_));
  return true;
}

void TAtomicFile::Discard() {
  if (stream_ != nullptr) {
    std::fclose(stream_);  // a file without a name goes with its last descriptor
    stream_ = nullptr;
  }
  if (!named_.empty()) {
    ::unlink(named_.c_str());
    named_.clear();
  }
  anonymous_ = false;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         TFileError& error) {
  TAtomicFile file;
  if (!file.Open(path, error)) return false;
  if (std::fwrite(content.data(), 1, content.size(), file.Stream()) != content.size()) {
    SetError(error, path, errno != 0 ? errno : EIO);
    return false;
  }
  return file.Commit(error);
}

}  // namespace kantenfuchs
