#pragma once

// Golden files in the source tree: session inputs and their transcripts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace solvance {

/// The folder of the golden sessions, tests/sessions/ in the source tree.
inline std::filesystem::path goldenSessions() {
  return std::filesystem::path(SOLVANCE_TEST_DATA_DIR) / "sessions";
}

/// A file's bytes; a missing file fails the test and reads as empty.
inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << "cannot open " << path;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace solvance
