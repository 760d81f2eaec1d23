// The built program on pipes, as in `printf '3\n4\n5\nx\n' | solvance | cat`:
// plain lines, never a terminal's escape sequences, whatever TERM says.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/e2e/piped_run.h"
#include "tests/e2e/tmux_session.h"

namespace solvance::e2e {
namespace {

const std::filesystem::path sessionsFolder =
    std::filesystem::path(SOLVANCE_TEST_DATA_DIR) / "sessions";

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "cannot open " << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Environment {
  const char* name;
  std::map<std::string, std::optional<std::string>> changes;
};

// Every golden session, run by the program itself: the transcript byte for byte.
TEST(PipedProgram, WritesTheGoldenTranscripts) {
  const Environment environments[] = {
      {"TERM=xterm-256color", {{"TERM", "xterm-256color"}, {"LANG", "C.UTF-8"}}},
      {"no TERM", {{"TERM", std::nullopt}, {"LANG", "C.UTF-8"}}},
      {"LC_ALL=C", {{"TERM", "xterm-256color"}, {"LC_ALL", "C"}, {"LANG", std::nullopt}}},
  };
  std::vector<std::filesystem::path> sessions;
  for (const auto& entry : std::filesystem::directory_iterator(sessionsFolder)) {
    sessions.push_back(entry.path());
  }
  std::sort(sessions.begin(), sessions.end());
  ASSERT_FALSE(sessions.empty());
  for (const Environment& environment : environments) {
    SCOPED_TRACE(environment.name);
    for (const std::filesystem::path& session : sessions) {
      SCOPED_TRACE(session.filename().string());
      const PipedRun run =
          runOnPipes({SOLVANCE_EXECUTABLE}, readFile(session / "input"), environment.changes);
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.output, readFile(session / "expected"));
      EXPECT_EQ(run.output.find('\x1b'), std::string::npos);
      EXPECT_EQ(run.errors, "");
    }
  }
}

// Input from a pipe, output to a terminal: still plain lines, and the terminal
// is left alone.
TEST(PipedProgram, LeavesTheTerminalAloneWhenOnlyItsOutputIsOne) {
  TmuxSession session(
      {"sh", "-c", std::string("printf '3\\n4\\n5\\nx\\n' | ") + SOLVANCE_EXECUTABLE});
  EXPECT_EQ(session.waitForExit(), 0);
  std::string screen = session.screen();
  screen.erase(screen.find_last_not_of('\n') + 1);
  std::string expected = readFile(sessionsFolder / "three_sides" / "expected");
  expected.erase(expected.find_last_not_of('\n') + 1);
  EXPECT_EQ(screen, expected);
  EXPECT_EQ(session.title(), session.titleBefore());
  EXPECT_EQ(session.paneFormat("#{alternate_on}#{keypad_cursor_flag}"), "00");
  EXPECT_EQ(session.terminalModesAfter(), session.terminalModesBefore());
}

}  // namespace
}  // namespace solvance::e2e
