#include "app/window_factory.h"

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

TEST(DrawingObserverOf, NoneForTheStreamWindow) {
  std::istringstream in;
  std::ostringstream out;
  StreamWindow window(in, out);
  EXPECT_EQ(drawingObserverOf(window), nullptr);
}

}  // namespace
}  // namespace solvance
