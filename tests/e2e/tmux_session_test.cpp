#include "tests/e2e/tmux_session.h"

#include <gtest/gtest.h>

namespace solvance::e2e {
namespace {

// The harness itself: a shell that prompts, reads a line and exits with a
// status of its choice stands in for the program.
TEST(TmuxSession, TypesReadsTheScreenAndReportsTheExitStatus) {
  TmuxSession session({"sh", "-c", "printf 'name? '; read answer; echo \"got $answer\"; exit 3"});
  ASSERT_TRUE(session.waitForText("name?"));
  session.typeLine("Ada");
  ASSERT_TRUE(session.waitForText("got Ada"));
  EXPECT_EQ(session.waitForExit(), 3);
  EXPECT_EQ(session.row(1), "name? Ada");
  EXPECT_FALSE(session.terminalModesBefore().empty());
  EXPECT_EQ(session.terminalModesAfter(), session.terminalModesBefore());
}

}  // namespace
}  // namespace solvance::e2e
