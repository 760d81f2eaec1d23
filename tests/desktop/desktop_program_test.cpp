// solvance-window as a person starts it where no window can be opened: it
// says so in one line and ends with status 1, never with an abort inside the
// toolkit. And its own command line.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/program_run.h"

namespace solvance {
namespace {

ProgramRun runWindowProgram(std::vector<std::string> arguments, EnvironmentChanges environment) {
  // The list is the function's own copy, and the program's path goes first, ahead of the arguments
  // under test.
  arguments.insert(arguments.begin(), SOLVANCE_WINDOW_EXECUTABLE);
  return runProgram(
      {.arguments = arguments, .environment = environment, .deadline = std::chrono::seconds(20)});
}

TEST(DesktopProgram, SaysInOneLineThatThereIsNoDisplay) {
  struct Case {
    const char* name;
    EnvironmentChanges environment;
    std::string message;
  };
  const Case cases[] = {
      {"DISPLAY not set",
       {{"DISPLAY", std::nullopt}},
       "solvance-window: no display to open a window on (DISPLAY is not set)\n"},
      {"no X server at the display",
       {{"DISPLAY", ":65123"}},
       "solvance-window: cannot open a window on display :65123\n"},
      {"X11 asked for, DISPLAY not set",
       {{"DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", "xcb"}},
       "solvance-window: no display to open a window on (DISPLAY is not set)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnvironmentChanges environment = c.environment;
    // Adds the entry only where the case has none, so the case that asks for xcb keeps it.
    // Elsewhere the variable is removed, since an inherited offscreen platform would let the
    // program start without a display.
    environment.try_emplace("QT_QPA_PLATFORM", std::nullopt);
    // An inherited Wayland session could otherwise provide a display even with DISPLAY unset.
    environment.emplace("WAYLAND_DISPLAY", std::nullopt);
    const ProgramRun run = runWindowProgram({}, environment);
    EXPECT_EQ(run.exitStatus, 1);
    // An abort ends a process by a signal, which the exit status alone would not show clearly.
    EXPECT_EQ(run.signal, std::nullopt) << "the toolkit must not abort";
    EXPECT_EQ(run.errors, c.message);
    EXPECT_EQ(run.output, "");
  }
}

// Help, version and a refusal must all be settled before a display is needed, or these runs would
// end with the display message and status 1.
TEST(DesktopProgram, AnswersItsCommandLineWithoutADisplay) {
  const EnvironmentChanges noDisplay = {{"DISPLAY", std::nullopt},
                                        {"WAYLAND_DISPLAY", std::nullopt}};
  const ProgramRun help = runWindowProgram({"--help"}, noDisplay);
  EXPECT_EQ(help.exitStatus, 0);
  EXPECT_EQ(help.output.rfind("Usage: solvance-window [--fraction N]\n", 0), 0u);

  const ProgramRun version = runWindowProgram({"--version"}, noDisplay);
  EXPECT_EQ(version.exitStatus, 0);
  EXPECT_EQ(version.output, "SOLVANCE V1.4\n");

  const ProgramRun refused = runWindowProgram({"-x"}, noDisplay);
  // Status 2 marks a refused command line, apart from status 1 for a missing display.
  EXPECT_EQ(refused.exitStatus, 2);
  EXPECT_EQ(refused.errors,
            "solvance-window: unknown argument '-x' (see 'solvance-window --help')\n");
}

}  // namespace
}  // namespace solvance
