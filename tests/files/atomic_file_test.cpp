// Saving: the file appears whole or not at all, and a failed save leaves the old file.
#include "atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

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

// A new file takes its mode from the umask in force at each save, and the umask stays
// as it was: two saves in one process, through both ways of writing, with other masks.
TEST_F(AtomicFileTest, NewFileFollowsTheUmaskOfEachSave) {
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
      TAtomicFile file;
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

}  // namespace
}  // namespace kantenfuchs
