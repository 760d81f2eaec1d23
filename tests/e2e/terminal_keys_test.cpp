// Keys terminal users reach for: Ctrl-L after something else wrote on the
// terminal, Ctrl-S without freezing it, PgUp and PgDn on a short terminal,
// Ctrl-D on a terminal too narrow to type in; and the bell for a refused line.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/expected_view.h"
#include "tests/e2e/tmux_session.h"
#include "tests/support/program_run.h"

namespace solvance::e2e {
namespace {

const std::vector<std::string> twoTriangles = {"5", "8", "", "30"};

TEST(TerminalKeys, CtrlLDrawsEverythingAgain) {
  for (const char* term : {"xterm-256color", "tmux-256color", "linux"}) {
    SCOPED_TRACE(term);
    TmuxSession::Options options;
    options.term = term;
    TmuxSession session({SOLVANCE_EXECUTABLE}, options);
    // The linux console has no title to wait for.
    ASSERT_TRUE(session.waitForText("  Side AB (feet, inches) ="));
    session.typeLine("3");
    session.type("4");
    const GridView view = expectedView({"3"}, "4");
    ASSERT_TRUE(waitForView(session, view));
    // Another program writes on the terminal behind the window's back.
    {
      std::ofstream terminal(session.paneFormat("#{pane_tty}"));
      terminal << "\x1b[2;1Hgarbage from elsewhere\x1b[12;30H\x1b[41mmore" << std::flush;
    }
    ASSERT_TRUE(session.waitForText("garbage from elsewhere"));
    session.pressKeys({"C-l"});
    ASSERT_TRUE(waitForView(session, view));
    // The line is still being typed.
    session.pressKeys({"Enter"});
    ASSERT_TRUE(waitForView(session, expectedView({"3", "4"})));
  }
}

// The terminal's flow-control settings while the window runs.
std::string flowControl(const TmuxSession& session) {
  const ProgramRun run =
      runProgram({.arguments = {"stty", "-a", "-F", session.paneFormat("#{pane_tty}")}});
  std::string flags;
  for (const char* flag : {"-ixon", "-ixoff"}) {
    const bool off = (" " + run.output).find(std::string(" ") + flag) != std::string::npos;
    flags += off ? flag : flag + 1;
    flags += ' ';
  }
  return flags;
}

TEST(TerminalKeys, CtrlSLeavesTheWindowRunningAndFlowControlIsGivenBack) {
  TmuxSession session({SOLVANCE_EXECUTABLE});
  ASSERT_TRUE(waitUntilReady(session));
  EXPECT_EQ(flowControl(session), "-ixon -ixoff ");
  session.pressKeys({"C-s"});
  session.type("3");
  ASSERT_TRUE(waitForView(session, expectedView({}, "3")));
  session.pressKeys({"C-q", "Enter"});
  ASSERT_TRUE(waitForView(session, expectedView({"3"})));
  session.pressKeys({"C-d"});
  // The terminal's modes, flow control included, are as they were.
  EXPECT_TRUE(endsRestoringTheTerminal(session, 0));
}

// At 80x10 the dialogue's rows do not fit: PgUp shows the rows above, PgDn
// goes back down, and the next key typed brings the line being typed back.
TEST(TerminalKeys, PgUpAndPgDnMoveTheViewOverAShortTerminal) {
  TmuxSession::Options options;
  options.rows = 10;
  TmuxSession session({SOLVANCE_EXECUTABLE}, options);
  ASSERT_TRUE(waitUntilReady(session));
  for (const std::string& line : twoTriangles) {
    session.typeLine(line);
  }
  // The prompt is in view, the first triangle is not.
  ASSERT_TRUE(session.waitUntil([&] { return session.row(10) == "  Side AB (feet, inches) ="; }))
      << session.screen();
  const std::string firstTriangle = gridRows(twoTriangles, 4, 10);
  EXPECT_EQ(session.screen().find(gridRows(twoTriangles, 4, 4)), std::string::npos);

  session.pressKeys({"PPage", "PPage"});
  ASSERT_TRUE(session.waitUntil([&] { return session.screen() == gridRows(twoTriangles, 1, 10); }))
      << session.screen();
  EXPECT_FALSE(session.cursorVisible());
  // Past the top, nothing moves.
  session.pressKeys({"PPage"});
  session.waitUntilQuiet();
  EXPECT_EQ(session.screen(), gridRows(twoTriangles, 1, 10));

  // A page down: the messages' rows, then the OR line and the second triangle.
  session.pressKeys({"NPage"});
  ASSERT_TRUE(session.waitUntil([&] {
    return session.screen() == gridRows(twoTriangles, 1, 2) + gridRows(twoTriangles, 11, 18);
  })) << session.screen();

  session.type("7");
  ASSERT_TRUE(session.waitUntil([&] { return session.row(10) == "  Side AB (feet, inches) = 7"; }))
      << session.screen();
  EXPECT_EQ(session.cursor(), std::make_pair(10, 29));
  EXPECT_TRUE(session.cursorVisible());
}

TEST(TerminalKeys, CtrlDLeavesATerminalTooNarrowToTypeIn) {
  TmuxSession session({SOLVANCE_EXECUTABLE});
  ASSERT_TRUE(waitUntilReady(session));
  for (const char* line : {"3", "4", "5"}) {
    session.typeLine(line);
  }
  session.type("12");
  ASSERT_TRUE(waitForView(session, expectedView({"3", "4", "5"}, "12")));
  session.resize(50, 10);
  ASSERT_TRUE(session.waitForText("press Ctrl-D to leave.")) << session.screen();
  // Typing waits for the grid to be seen; Ctrl-D ends the program whatever
  // the hidden line holds.
  session.type("9");
  session.pressKeys({"C-d"});
  ASSERT_EQ(session.waitForExit(), 0);
  EXPECT_EQ(session.paneFormat("#{alternate_on}"), "0");
}

TEST(TerminalKeys, ARefusedLineRingsTheBell) {
  TmuxSession session({SOLVANCE_EXECUTABLE});
  ASSERT_TRUE(waitUntilReady(session));
  session.typeLine("3");
  ASSERT_TRUE(waitForView(session, expectedView({"3"})));
  EXPECT_EQ(session.paneFormat("#{window_bell_flag}"), "0");
  session.typeLine("abc");
  ASSERT_TRUE(waitForView(session, expectedView({"3", "abc"})));
  EXPECT_TRUE(session.waitUntil([&] { return session.paneFormat("#{window_bell_flag}") == "1"; }));
}

}  // namespace
}  // namespace solvance::e2e
