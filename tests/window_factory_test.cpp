#include "app/window_factory.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <sstream>

#include "app/stream/stream_window.h"

namespace solvance {
namespace {

TEST(WantsTerminalWindow, OnlyForTwoTerminalsWithAnAddressableTerm) {
  struct ModeCase {
    const char* name;
    bool inputIsTerminal;
    bool outputIsTerminal;
    const char* term;
    bool expected;
  };
  const ModeCase cases[] = {
      {"interactive", true, true, "xterm-256color", true},
      {"input piped", false, true, "xterm-256color", false},
      {"output piped", true, false, "xterm-256color", false},
      {"both piped", false, false, "xterm-256color", false},
      {"TERM unset", true, true, nullptr, false},
      {"TERM empty", true, true, "", false},
      {"TERM dumb", true, true, "dumb", false},
      {"TERM merely starting with dumb", true, true, "dumb-ish", true},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wantsTerminalWindow(c.inputIsTerminal, c.outputIsTerminal, c.term), c.expected);
  }
}

TEST(MakeWindow, GivesThePlainStreamWithoutAnObserverWhenTheOutputIsNoTerminal) {
  // ctest collects a test's output through a pipe, so this run is not on a terminal.
  ASSERT_EQ(isatty(STDOUT_FILENO), 0);
  std::istringstream in;
  std::ostringstream out;
  const ProgramWindow program = makeWindow(in, out);
  EXPECT_NE(dynamic_cast<StreamWindow*>(program.window.get()), nullptr);
  EXPECT_EQ(program.observer, nullptr);
}

}  // namespace
}  // namespace solvance
