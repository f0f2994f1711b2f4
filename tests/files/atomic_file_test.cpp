// Saving: the file appears whole or not at all, and a failed save leaves the old file.
#include "atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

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

/// Both ways to the new content: a file without a name, and the named temporary file of
/// file systems that have none.
class AtomicFileWaysTest : public AtomicFileTest, public ::testing::WithParamInterface<bool> {
 protected:
  bool Write(const std::filesystem::path& path, std::string_view content, TFileError& error) {
    TAtomicFile file(GetParam());
    if (!file.Open(path, error)) return false;
    std::fwrite(content.data(), 1, content.size(), file.Stream());
    return file.Commit(error);
  }
};

INSTANTIATE_TEST_SUITE_P(Ways, AtomicFileWaysTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Anonymous" : "Named"; });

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
      TAtomicFile file(GetParam());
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
