#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace solvance {
namespace {

using Action = CommandLineRequest::Action;

TEST(ReadCommandLine, KnowsOnlyHelpAndVersionEachAlone) {
  struct Case {
    std::vector<std::string> arguments;
    Action action;
    std::string error;
  };
  const Case cases[] = {
      {{}, Action::runDialogue, ""},
      {{"--help"}, Action::showHelp, ""},
      {{"--version"}, Action::showVersion, ""},
      {{"-h"}, Action::refuse, "solvance: unknown argument '-h' (see 'solvance --help')\n"},
      {{"3"}, Action::refuse, "solvance: unknown argument '3' (see 'solvance --help')\n"},
      {{"--help", "--version"},
       Action::refuse,
       "solvance: too many arguments (see 'solvance --help')\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const CommandLineRequest request = readCommandLine(c.arguments);
    EXPECT_EQ(request.action, c.action);
    EXPECT_EQ(request.error, c.error);
  }
}

TEST(VersionText, IsTheAboutLine) { EXPECT_EQ(versionText(), "SOLVANCE V1.4\n"); }

TEST(UsageText, FitsAnEightyColumnTerminal) {
  for (const Program program : {Program::terminal, Program::desktopWindow}) {
    const std::string usage = usageText(program);
    SCOPED_TRACE(programName(program));
    std::size_t start = 0;
    while (start < usage.size()) {
      const std::size_t end = usage.find('\n', start);
      ASSERT_NE(end, std::string::npos) << "the text must end with a line end";
      EXPECT_LE(end - start, 79u) << usage.substr(start, end - start);
      start = end + 1;
    }
  }
}

TEST(UsageText, NamesEachProgram) {
  EXPECT_EQ(usageText().rfind("Usage: solvance [--help | --version]\n", 0), 0u);
  EXPECT_EQ(
      usageText(Program::desktopWindow).rfind("Usage: solvance-window [--help | --version]\n", 0),
      0u);
}

TEST(ReadCommandLine, RefusesInTheNameOfTheProgram) {
  EXPECT_EQ(readCommandLine({"3"}, Program::desktopWindow).error,
            "solvance-window: unknown argument '3' (see 'solvance-window --help')\n");
}

}  // namespace
}  // namespace solvance
