// Saving: the file appears whole or not at all, and a failed save leaves the old file.
#include "atomic_file.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "../file_size_limit.h"
#include "graph_file_io.h"

namespace kantenfuchs {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("kantenfuchs-atomic-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  /// The names in the folder, so that a left-over temporary file shows.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  std::filesystem::path dir_;
};

TEST_F(AtomicFileTest, ReplacesTheFileAndLeavesNothingElse) {
  std::ofstream(dir_ / "g.kfg") << "old";
  ::chmod((dir_ / "g.kfg").c_str(), 0640);
  TFileError error;
  ASSERT_TRUE(WriteFileAtomically(dir_ / "g.kfg", "new", error)) << error.Text();
  EXPECT_EQ(ReadFile(dir_ / "g.kfg"), "new");
  EXPECT_EQ(Entries(), std::vector<std::string>{"g.kfg"});
  struct stat status {};
  ASSERT_EQ(::stat((dir_ / "g.kfg").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0640u);  // the file keeps its permissions
}

TEST_F(AtomicFileTest, DiscardedWriteLeavesTheOldFile) {
  std::ofstream(dir_ / "walks.csv") << "old";
  {
    TAtomicFile file;
    TFileError error;
    ASSERT_TRUE(file.Open(dir_ / "walks.csv", error));
    std::fputs("half a list", file.Stream());
    // cancelled: no Commit
  }
  EXPECT_EQ(ReadFile(dir_ / "walks.csv"), "old");
  EXPECT_EQ(Entries(), std::vector<std::string>{"walks.csv"});
}

TEST_F(AtomicFileTest, FolderThatDoesNotExistSaysWhy) {
  TFileError error;
  EXPECT_FALSE(WriteFileAtomically(dir_ / "missing" / "g.kfg", "x", error));
  EXPECT_EQ(error.Text(), (dir_ / "missing" / "g.kfg").string() +
                              ": cannot write file: No such file or directory");
}

TEST_F(AtomicFileTest, GraphThatCannotBeWrittenLeavesTheOldFile) {
  std::ofstream(dir_ / "g.graphml") << "old";
  TFileError error;
  const TGraphFile unset{{"a", "b"}, {{0, -1, 1}}, {}, {}};
  EXPECT_FALSE(SaveGraphFile(dir_ / "g.graphml", unset, TGraphFormat::GraphMl, error));
  EXPECT_EQ(error.Text(), (dir_ / "g.graphml").string() +
                              ": connection 0 has an unset end, which GraphML cannot express; "
                              "save the graph as graph text (.kfg), which keeps it");
  EXPECT_EQ(ReadFile(dir_ / "g.graphml"), "old");
  EXPECT_EQ(Entries(), std::vector<std::string>{"g.graphml"});
  ASSERT_TRUE(SaveGraphFile(dir_ / "g.kfg", unset, TGraphFormat::Text, error));
  EXPECT_EQ(ReadFile(dir_ / "g.kfg"), "point a\npoint b\nconnection 0 -1 1\n");
}

mode_t ModeOf(const std::filesystem::path& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return status.st_mode & 07777;
}

/// A file system without files without names, as the kernel or the file system tells it:
/// open(O_TMPFILE) fails with `Number`.
template <int Number>
int NoNamelessFiles(const std::filesystem::path&) {
  errno = Number;
  return -1;
}

/// One way to the new content: a file without a name, or the named temporary file of a
/// file system that has none, however it says so.
struct TWay {
  const char* Name;
  TOpenNameless Open;
};

void PrintTo(const TWay& way, std::ostream* os) {
  *os << way.Name;
}

/// Every test of this suite is run each way.
class AtomicFileWaysTest : public AtomicFileTest, public ::testing::WithParamInterface<TWay> {
 protected:
  bool Write(const std::filesystem::path& path, std::string_view content, TFileError& error) {
    TAtomicFile file(GetParam().Open);
    if (!file.Open(path, error)) return false;
    std::fwrite(content.data(), 1, content.size(), file.Stream());
    return file.Commit(error);
  }
};

INSTANTIATE_TEST_SUITE_P(
    Ways, AtomicFileWaysTest,
    ::testing::Values(TWay{"Nameless", OpenNameless},
                      // Not supported by the file system, or (before Linux 3.11) by the kernel.
                      TWay{"NamedWhereNotSupported", NoNamelessFiles<EOPNOTSUPP>},
                      TWay{"NamedWhereTheKernelTakesAFolder", NoNamelessFiles<EISDIR>},
                      TWay{"NamedWhereTheFlagIsUnknown", NoNamelessFiles<EINVAL>}),
    [](const auto& info) { return std::string(info.param.Name); });

// Any other failure to make the file is the folder's: the save is refused with its reason.
TEST_F(AtomicFileTest, FolderThatRefusesTheNewFileSaysWhy) {
  std::ofstream(dir_ / "g.kfg") << "old";
  TAtomicFile file(NoNamelessFiles<EACCES>);
  TFileError error;
  EXPECT_FALSE(file.Open(dir_ / "g.kfg", error));
  EXPECT_EQ(error.Text(), (dir_ / "g.kfg").string() + ": cannot write file: Permission denied");
  EXPECT_EQ(ReadFile(dir_ / "g.kfg"), "old");
  EXPECT_EQ(Entries(), std::vector<std::string>{"g.kfg"});
}

TEST_P(AtomicFileWaysTest, WritesThroughSymbolicLinksToTheFileTheyName) {
  std::filesystem::create_directories(dir_ / "real");
  std::ofstream(dir_ / "real" / "g.kfg") << "old";
  ::chmod((dir_ / "real" / "g.kfg").c_str(), 0640);
  // A relative link to a link to the file, in another folder.
  std::filesystem::create_symlink("real/g.kfg", dir_ / "inner");
  std::filesystem::create_symlink(dir_ / "inner", dir_ / "outer.kfg");
  // A link to a file that does not exist yet.
  std::filesystem::create_symlink("real/new.kfg", dir_ / "dangling.kfg");

  TFileError error;
  ASSERT_TRUE(Write(dir_ / "outer.kfg", "new", error)) << error.Text();
  ASSERT_TRUE(Write(dir_ / "dangling.kfg", "fresh", error)) << error.Text();

  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "outer.kfg"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "inner"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "dangling.kfg"));
  EXPECT_EQ(ReadFile(dir_ / "real" / "g.kfg"), "new");
  EXPECT_EQ(ReadFile(dir_ / "outer.kfg"), "new");
  EXPECT_EQ(ReadFile(dir_ / "real" / "new.kfg"), "fresh");
  EXPECT_EQ(ModeOf(dir_ / "real" / "g.kfg"), 0640u);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"dangling.kfg", "inner", "outer.kfg", "real"}));
  std::vector<std::string> real;
  for (const auto& entry : std::filesystem::directory_iterator(dir_ / "real")) {
    real.push_back(entry.path().filename().string());
  }
  std::sort(real.begin(), real.end());
  EXPECT_EQ(real, (std::vector<std::string>{"g.kfg", "new.kfg"}));
}

// A new file takes its mode from the umask in force at each save, and the umask stays
// as it was: saves in one process, through both ways of writing, with other masks, to a
// file without a name and to a named temporary file.
TEST_P(AtomicFileWaysTest, NewFileFollowsTheUmaskOfEachSave) {
  struct Case {
    const char* name;
    mode_t umask;
    mode_t mode;
    bool throughTheStream;
  };
  const Case cases[] = {
      {"a.kfg", 022, 0644, false},
      {"b.kfg", 077, 0600, true},
      {"c.kfg", 002, 0664, false},
  };
  const mode_t original = ::umask(022);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ::umask(c.umask);
    TFileError error;
    if (c.throughTheStream) {
      TAtomicFile file(GetParam().Open);
      ASSERT_TRUE(file.Open(dir_ / c.name, error)) << error.Text();
      std::fputs("x", file.Stream());
      ASSERT_TRUE(file.Commit(error)) << error.Text();
    } else {
      ASSERT_TRUE(WriteFileAtomically(dir_ / c.name, "x", error)) << error.Text();
    }
    const mode_t after = ::umask(c.umask);
    EXPECT_EQ(after, c.umask);
    struct stat status {};
    ASSERT_EQ(::stat((dir_ / c.name).c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, c.mode);
  }
  ::umask(original);
}

// The replaced file keeps every bit of its mode, the set-user-ID, set-group-ID and sticky
// bits too, whatever the umask.
TEST_P(AtomicFileWaysTest, KeepsEveryPermissionBit) {
  const mode_t original = ::umask(077);
  for (const mode_t mode : {mode_t{0604}, mode_t{04755}, mode_t{02750}, mode_t{01644}}) {
    SCOPED_TRACE(::testing::Message() << "mode " << std::oct << mode);
    const std::filesystem::path path = dir_ / ("mode-" + std::to_string(mode) + ".kfg");
    std::ofstream(path) << "old";
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    ASSERT_EQ(ModeOf(path), mode);
    TFileError error;
    ASSERT_TRUE(Write(path, "new", error)) << error.Text();
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(ModeOf(path), mode);
  }
  ::umask(original);
}

TEST_P(AtomicFileWaysTest, LongestNamesAreWritten) {
  // A name of 255 bytes, the most a folder holds, and one that ends in a character of
  // two bytes where a temporary name would cut it.
  const std::string longest = std::string(251, 'n') + ".kfg";
  const std::string umlauts = std::string(1, 'x') + [] {
    std::string text;
    for (int i = 0; i < 125; ++i) text += "\xC3\xA4";
    return text;
  }() + ".kfg";
  ASSERT_EQ(longest.size(), 255u);
  ASSERT_EQ(umlauts.size(), 255u);
  for (const std::string& name : {longest, umlauts}) {
    TFileError error;
    ASSERT_TRUE(Write(dir_ / name, "x", error)) << error.Text();
    EXPECT_EQ(ReadFile(dir_ / name), "x");
  }
  EXPECT_EQ(Entries().size(), 2u);
}

TEST_P(AtomicFileWaysTest, OwnerIsKeptWhereTheSystemAllows) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  std::ofstream(dir_ / "g.kfg") << "old";
  ASSERT_EQ(::chown((dir_ / "g.kfg").c_str(), 4321, 4322), 0);
  TFileError error;
  ASSERT_TRUE(Write(dir_ / "g.kfg", "new", error)) << error.Text();
  struct stat status {};
  ASSERT_EQ(::stat((dir_ / "g.kfg").c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, 4321u);
  EXPECT_EQ(status.st_gid, 4322u);
}

// A link into another file system (/dev/shm, a tmpfs): the new content is made beside the
// file the link names, so that it replaces that file in one step, and the link stays.
TEST_P(AtomicFileWaysTest, WritesThroughALinkIntoAnotherFileSystem) {
  const std::filesystem::path other =
      std::filesystem::path("/dev/shm") / ("kantenfuchs-atomic-" + std::to_string(::getpid()));
  std::error_code made;
  std::filesystem::create_directories(other, made);
  struct stat here {};
  struct stat there {};
  if (made || ::stat(dir_.c_str(), &here) != 0 || ::stat(other.c_str(), &there) != 0 ||
      here.st_dev == there.st_dev) {
    std::filesystem::remove_all(other, made);
    GTEST_SKIP() << "no other file system at /dev/shm";
  }
  std::ofstream(other / "g.kfg") << "old";
  ::chmod((other / "g.kfg").c_str(), 0640);
  std::filesystem::create_symlink(other / "g.kfg", dir_ / "g.kfg");

  TFileError error;
  const bool written = Write(dir_ / "g.kfg", "new", error);
  std::vector<std::string> othersEntries;
  for (const auto& entry : std::filesystem::directory_iterator(other)) {
    othersEntries.push_back(entry.path().filename().string());
  }
  const std::string content = ReadFile(other / "g.kfg");
  const mode_t mode = ModeOf(other / "g.kfg");
  std::filesystem::remove_all(other);

  EXPECT_TRUE(written) << error.Text();
  EXPECT_EQ(content, "new");
  EXPECT_EQ(mode, 0640u);
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "g.kfg"));
  EXPECT_EQ(Entries(), std::vector<std::string>{"g.kfg"});
  EXPECT_EQ(othersEntries, std::vector<std::string>{"g.kfg"});
}

/// The user and group "nobody", which a test that runs as root takes to be refused what a
/// user is refused.
constexpr uid_t Nobody = 65534;

/// Runs `body` in a child process as an unprivileged user: as root the child becomes
/// "nobody", in its group and `groups`; as any other user it stays who it is. Gives the
/// text `body` returns, or a text that says why the child could not run it.
std::string AsUnprivilegedUser(const std::function<std::string()>& body,
                               const std::vector<gid_t>& groups = {}) {
  int channel[2];
  if (::pipe(channel) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child < 0) return "no child";
  if (child == 0) {
    ::close(channel[0]);
    std::string said;
    if (::geteuid() == 0 && (::setgroups(groups.size(), groups.data()) != 0 ||
                             ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)) {
      said = "could not become nobody";
    } else if (::geteuid() == 0) {
      said = "still root";
    } else {
      said = body();
    }
    [[maybe_unused]] const ssize_t sent = ::write(channel[1], said.data(), said.size());
    ::_exit(0);
  }
  ::close(channel[1]);
  std::string said;
  char buffer[512];
  for (ssize_t count; (count = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
    said.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return said;
}

/// The text a save of `content` to `path` ends with: "saved", or the error.
std::string SaveAndSay(const std::filesystem::path& path, std::string_view content) {
  TFileError error;
  return WriteFileAtomically(path, content, error) ? "saved" : error.Text();
}

// A file its user may not write (mode 0444) in a folder the user may write is refused with
// the reason, although a new file could take its place: saving must not overrule that.
TEST_F(AtomicFileTest, ReadOnlyFileIsRefusedWithTheReason) {
  ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
  std::ofstream(dir_ / "g.kfg") << "old";
  ASSERT_EQ(::chmod((dir_ / "g.kfg").c_str(), 0444), 0);
  if (::geteuid() != 0) {
    ASSERT_EQ(::access((dir_ / "g.kfg").c_str(), W_OK), -1);
  }
  const std::string said = AsUnprivilegedUser([this] { return SaveAndSay(dir_ / "g.kfg", "new"); });
  EXPECT_EQ(said, (dir_ / "g.kfg").string() + ": cannot write file: Permission denied");
  EXPECT_EQ(ReadFile(dir_ / "g.kfg"), "old");
  EXPECT_EQ(ModeOf(dir_ / "g.kfg"), 0444u);
  EXPECT_EQ(Entries(), std::vector<std::string>{"g.kfg"});
}

// A user who may write a file of another owner, through its group, replaces it with a file
// of their own: the owner cannot be kept, but the group can, and is.
TEST_F(AtomicFileTest, GroupIsKeptWhereTheOwnerCannotBe) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may make a file of another user";
  constexpr uid_t Owner = 4321;
  constexpr gid_t Group = 4322;
  ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
  std::ofstream(dir_ / "g.kfg") << "old";
  ASSERT_EQ(::chown((dir_ / "g.kfg").c_str(), Owner, Group), 0);
  ASSERT_EQ(::chmod((dir_ / "g.kfg").c_str(), 0664), 0);
  const std::string said =
      AsUnprivilegedUser([this] { return SaveAndSay(dir_ / "g.kfg", "new"); }, {Group});
  EXPECT_EQ(said, "saved");
  EXPECT_EQ(ReadFile(dir_ / "g.kfg"), "new");
  struct stat status {};
  ASSERT_EQ(::stat((dir_ / "g.kfg").c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, Nobody);
  EXPECT_EQ(status.st_gid, Group);
  EXPECT_EQ(status.st_mode & 07777, 0664u);
}

/// A target that cannot be replaced whole, how it is made, and the reason given.
struct TUnwritableCase {
  const char* Name;
  void (*Make)(const std::filesystem::path& target);
  const char* Reason;
};

class UnwritableTargetTest : public AtomicFileTest,
                             public ::testing::WithParamInterface<TUnwritableCase> {};

TEST_P(UnwritableTargetTest, IsAnErrorAndChangesNothing) {
  const std::filesystem::path target = dir_ / "g.kfg";
  GetParam().Make(target);
  const std::vector<std::string> before = Entries();
  TFileError error;
  EXPECT_FALSE(WriteFileAtomically(target, "new", error));
  EXPECT_EQ(error.Text(), target.string() + ": cannot write file: " + GetParam().Reason);
  EXPECT_EQ(Entries(), before);
  std::error_code ignored;
  if (std::filesystem::is_regular_file(target, ignored)) {
    EXPECT_EQ(ReadFile(target), "old");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, UnwritableTargetTest,
    ::testing::Values(
        TUnwritableCase{"HardLinked",
                        [](const std::filesystem::path& target) {
                          std::ofstream(target) << "old";
                          std::filesystem::create_hard_link(target, target.parent_path() / "b");
                        },
                        "it has 2 names (hard links), and a new file would part them; save it "
                        "under another name"},
        TUnwritableCase{"Fifo",
                        [](const std::filesystem::path& target) {
                          ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
                        },
                        "it is no regular file"},
        TUnwritableCase{
            "Folder",
            [](const std::filesystem::path& target) { std::filesystem::create_directory(target); },
            "it is no regular file"},
        TUnwritableCase{"LinkLoop",
                        [](const std::filesystem::path& target) {
                          std::filesystem::create_symlink("loop", target);
                          std::filesystem::create_symlink("g.kfg", target.parent_path() / "loop");
                        },
                        "Too many levels of symbolic links"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AtomicFileTest, KilledWriteLeavesNothingBehind) {
  std::ofstream(dir_ / "walks.csv") << "old";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    TAtomicFile file;
    TFileError error;
    if (!file.Open(dir_ / "walks.csv", error)) ::_exit(1);
    std::fputs("half a list", file.Stream());
    std::fflush(file.Stream());
    ::kill(::getpid(), SIGKILL);  // as the user's kill or a crash would
    ::_exit(2);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the write did not start";
  EXPECT_EQ(ReadFile(dir_ / "walks.csv"), "old");
  EXPECT_EQ(Entries(), std::vector<std::string>{"walks.csv"});
}

TEST_F(AtomicFileTest, FullWriteSaysWhy) {
  // A file size limit stands for a full disk: the write fails part way, with a reason.
  TFileError error;
  bool written = true;
  {
    const testing::TFileSizeLimit limit(4096);
    ASSERT_TRUE(limit.Active());
    written = WriteFileAtomically(dir_ / "g.kfg", std::string(100000, 'x'), error);
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(error.Text(), (dir_ / "g.kfg").string() + ": cannot write file: File too large");
  EXPECT_TRUE(Entries().empty());
}

/// How a temporary name is made to fit a folder's longest name.
struct TTemporaryNameCase {
  const char* FileName;
  std::size_t NameMax;
  const char* Expected;
};

class TemporaryNameTest : public ::testing::TestWithParam<TTemporaryNameCase> {};

TEST_P(TemporaryNameTest, FitsTheFolder) {
  const std::string name = TemporaryName(GetParam().FileName, "abcdef", GetParam().NameMax);
  EXPECT_EQ(name, GetParam().Expected);
  EXPECT_LE(name.size(), GetParam().NameMax);
}

INSTANTIATE_TEST_SUITE_P(
    Names, TemporaryNameTest,
    ::testing::Values(TTemporaryNameCase{"g.kfg", 255, ".g.kfg.abcdef"},
                      TTemporaryNameCase{"haus.kfg", 16, ".haus.kfg.abcdef"},
                      TTemporaryNameCase{"haus.kfg", 15, ".haus.kf.abcdef"},
                      // "\xC3\xA4" is two bytes: it goes whole or not at all.
                      TTemporaryNameCase{"x\xC3\xA4\xC3\xA4", 13, ".x\xC3\xA4\xC3\xA4.abcdef"},
                      TTemporaryNameCase{"x\xC3\xA4\xC3\xA4", 12, ".x\xC3\xA4.abcdef"},
                      TTemporaryNameCase{"x\xC3\xA4\xC3\xA4", 10, ".x.abcdef"},
                      TTemporaryNameCase{"kfg", 8, "..abcdef"}));

}  // namespace
}  // namespace kantenfuchs
