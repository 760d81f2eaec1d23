/*
 * Finds the golden sessions under a data directory fixed at compile time by SOLVANCE_TEST_DATA_DIR
 * and reads their files whole. Each lookup starts from goldenSessions(), and a transcript that
 * cannot be opened surfaces as readFile's exception, not as empty text.
 */
#include "tests/support/golden_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace solvance {

std::filesystem::path goldenSessions() {
  return std::filesystem::path(SOLVANCE_TEST_DATA_DIR) / "sessions";
}

std::vector<std::filesystem::path> goldenSessionFolders() {
  std::vector<std::filesystem::path> folders;
  for (const auto& entry : std::filesystem::directory_iterator(goldenSessions())) {
    if (entry.is_directory()) {
      folders.push_back(entry.path());
    }
  }
  // directory_iterator visits entries in an unspecified order, so this sort is what makes the
  // order repeatable.
  std::sort(folders.begin(), folders.end());
  return folders;
}

std::string goldenTranscript(std::string_view name) {
  return readFile(goldenSessions() / name / "expected");
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw std::runtime_error("cannot open " + path.string());
  }
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace solvance
