// Running the built kantenfuchs-solve from a test: its exit status and what it writes.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kantenfuchs {

struct TRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// Runs kantenfuchs-solve with `arguments` (already quoted for the shell) and `input`
/// on standard input.
inline TRun RunSolver(const std::string& arguments, const std::string& input = "") {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("kantenfuchs-cli-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "in", std::ios::binary) << input;
  // Output beyond 128 MiB (blocks of 512 bytes) ends the program (SIGXFSZ) and fails the
  // test, where a fault that lists without end would otherwise fill the disk.
  const std::string command = "ulimit -f 262144; " + std::string(KANTENFUCHS_SOLVE) + " " +
                              arguments + " <" + (dir / "in").string() + " >" +
                              (dir / "out").string() + " 2>" + (dir / "err").string();
  const int raw = std::system(command.c_str());
  TRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = ReadFile(dir / "out");
  run.err = ReadFile(dir / "err");
  std::filesystem::remove_all(dir);
  return run;
}

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

/// The graph text of the complete graph on `points` points named by their numbers, every
/// connection `copies` times, copy after copy. On nine points once: 32814722052764467200
/// edge walks, far too many for a plain walk table, counted by the graph's symmetry.
inline std::string CompleteGraphText(int points, int copies = 1) {
  std::string graph;
  for (int p = 0; p < points; ++p) graph += "point " + std::to_string(p) + "\n";
  for (int copy = 0; copy < copies; ++copy) {
    for (int a = 0; a < points; ++a) {
      for (int b = a + 1; b < points; ++b) {
        graph += "connection " + std::to_string(a) + " " + std::to_string(b) + "\n";
      }
    }
  }
  return graph;
}

}  // namespace kantenfuchs
