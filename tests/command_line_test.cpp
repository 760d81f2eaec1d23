/*
 * Checks how the arguments become one request: run the dialogue, solve once, show help or the
 * version, or refuse with a message. The tables pass the argument list without the program name
 * and compare the fields of the request that comes back. The program passed alongside decides
 * which options are known and whose name the messages carry; without one, the terminal program is
 * meant. The help texts are checked here too, for their width and first line.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace solvance {
namespace {

using Action = CommandLineRequest::Action;

// Help and version are accepted only as the sole argument here: after a complete --transcript log,
// a further --help makes too many arguments. Directly after --transcript the same word is taken as
// the file name. A refused request carries no transcript path, even when one had already been
// read, as with the second --transcript.
TEST(ReadCommandLine, KnowsHelpAndVersionEachAloneAndOneTranscript) {
  struct Case {
    std::vector<std::string> arguments;
    Action action;
    std::optional<std::string> transcript;
    std::string error;
  };
  // A std::string rather than a literal, so that the messages in the table can be joined to it
  // with +.
  const std::string usage = " (see 'solvance --help')\n";
  const Case cases[] = {
      {{}, Action::runDialogue, std::nullopt, ""},
      {{"--help"}, Action::showHelp, std::nullopt, ""},
      {{"-h"}, Action::showHelp, std::nullopt, ""},
      // as a Windows user asks for it at a command prompt
      {{"/?"}, Action::showHelp, std::nullopt, ""},
      {{"/?", "--json"}, Action::refuse, std::nullopt, "solvance: too many arguments" + usage},
      {{"--version"}, Action::showVersion, std::nullopt, ""},
      {{"--transcript", "log"}, Action::runDialogue, "log", ""},
      {{"--transcript=log"}, Action::runDialogue, "log", ""},
      // the word after the option is its file, whatever it looks like
      {{"--transcript", "--help"}, Action::runDialogue, "--help", ""},
      {{"--transcript"},
       Action::refuse,
       std::nullopt,
       "solvance: option '--transcript' needs a file name" + usage},
      {{"--transcript="},
       Action::refuse,
       std::nullopt,
       "solvance: option '--transcript' needs a file name" + usage},
      {{"--transcript", "a", "--transcript", "b"},
       Action::refuse,
       std::nullopt,
       "solvance: too many arguments" + usage},
      {{"--transcript", "log", "--help"},
       Action::refuse,
       std::nullopt,
       "solvance: too many arguments" + usage},
      {{"-hv"}, Action::refuse, std::nullopt, "solvance: unknown argument '-hv'" + usage},
      {{"--transcriptlog"},
       Action::refuse,
       std::nullopt,
       "solvance: unknown argument '--transcriptlog'" + usage},
      {{"3"}, Action::refuse, std::nullopt, "solvance: unknown argument '3'" + usage},
      {{"--help", "--version"},
       Action::refuse,
       std::nullopt,
       "solvance: too many arguments" + usage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const CommandLineRequest request = readCommandLine(c.arguments);
    EXPECT_EQ(request.action, c.action);
    EXPECT_EQ(request.transcriptPath, c.transcript);
    EXPECT_EQ(request.error, c.error);
  }
}

// Values switch the request from the dialogue to a single solve, while --json changes only the
// output flag and goes with either. Names are read in either case, so ac=4 counts as AC. A refused
// request has json false even if --json came first, as the doubled --json shows.
TEST(ReadCommandLine, TakesJsonAndValuesForOnePass) {
  struct Case {
    std::vector<std::string> arguments;
    Action action;
    bool json;
    std::string error;
  };
  const std::string usage = " (see 'solvance --help')\n";
  const Case cases[] = {
      {{"--json"}, Action::runDialogue, true, ""},
      {{"--json", "--transcript", "log"}, Action::runDialogue, true, ""},
      {{"AB=3", "ac=4", "BC=5"}, Action::solveOnce, false, ""},
      {{"AB=3", "--json"}, Action::solveOnce, true, ""},
      {{"--json", "--json"}, Action::refuse, false, "solvance: too many arguments" + usage},
      {{"AB=3", "--transcript", "log"},
       Action::refuse,
       false,
       "solvance: values for one triangle take no '--transcript'" + usage},
      {{"AB=3", "AB=4"}, Action::refuse, false, "solvance: 'AB=4' gives AB a second time" + usage},
      // an option is never a value, whatever it holds
      {{"--AB=3"}, Action::refuse, false, "solvance: unknown argument '--AB=3'" + usage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const CommandLineRequest request = readCommandLine(c.arguments);
    EXPECT_EQ(request.action, c.action);
    EXPECT_EQ(request.json, c.json);
    EXPECT_EQ(request.error, c.error);
  }
  // The desktop window has no transcript and takes neither.
  EXPECT_EQ(readCommandLine({"--json"}, Program::desktopWindow).action, Action::refuse);
  // The same value is accepted for the terminal program above, so the refusal comes from the
  // program passed and not from the value.
  EXPECT_EQ(readCommandLine({"AB=3"}, Program::desktopWindow).action, Action::refuse);
}

TEST(VersionText, IsTheAboutLine) { EXPECT_EQ(versionText(), "SOLVANCE V1.4\n"); }

// Each text is walked line by line. The length end - start leaves out the line end, so 79
// characters are allowed and the last of the 80 columns stays free.
TEST(UsageText, FitsAnEightyColumnTerminal) {
  for (const Program program : {Program::terminal, Program::desktopWindow}) {
    const std::string usage = usageText(program);
    SCOPED_TRACE(programName(program));
    std::size_t start = 0;
    while (start < usage.size()) {
      const std::size_t end = usage.find('\n', start);
      // This has to stop the test and not just record a failure: npos + 1 wraps to 0, so the loop
      // would start again from the top without end.
      ASSERT_NE(end, std::string::npos) << "the text must end with a line end";
      EXPECT_LE(end - start, 79u) << usage.substr(start, end - start);
      start = end + 1;
    }
  }
}

TEST(UsageText, NamesEachProgram) {
  // Searching backwards from position 0 can only match at the very start, so a result of 0 means
  // that the text begins with this line.
  EXPECT_EQ(usageText().rfind("Usage: solvance [--json] [--fraction N] [--transcript FILE]\n", 0),
            0u);
  EXPECT_EQ(usageText(Program::desktopWindow).rfind("Usage: solvance-window [--fraction N]\n", 0),
            0u);
}

// Without the option the fraction is 16. The refused values show that 12 is not accepted although
// it lies between accepted ones, that 128 is too large and that a leading zero is not allowed, as
// in 016. Repeating an option is refused even with the same value. --steps needs values to solve,
// and the window program does not take it.
TEST(ReadCommandLine, TakesAFractionOfAnInchAndStepsForOnePass) {
  struct Case {
    std::vector<std::string> arguments;
    Program program;
    int fraction;  // 0 when refused
    bool steps;
  };
  const Case cases[] = {
      {{}, Program::terminal, 16, false},
      {{"--fraction", "64"}, Program::terminal, 64, false},
      {{"--fraction=2", "--json"}, Program::terminal, 2, false},
      {{"--fraction", "8"}, Program::desktopWindow, 8, false},
      {{"--steps", "AB=3", "AC=4", "BC=5", "--fraction", "32"}, Program::terminal, 32, true},
      {{"--fraction", "12"}, Program::terminal, 0, false},
      {{"--fraction", "128"}, Program::terminal, 0, false},
      {{"--fraction=016"}, Program::terminal, 0, false},
      {{"--fraction"}, Program::terminal, 0, false},
      {{"--fraction", "4", "--fraction", "4"}, Program::terminal, 0, false},
      {{"--steps"}, Program::terminal, 0, false},
      {{"--steps", "--steps", "AB=3"}, Program::terminal, 0, false},
      {{"--steps", "AB=3"}, Program::desktopWindow, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const CommandLineRequest request = readCommandLine(c.arguments, c.program);
    // Checked in both directions: a row with fraction 0 must be refused and a row with any other
    // fraction must not be. The message is printed on failure to show why a row was refused.
    EXPECT_EQ(request.action == CommandLineRequest::Action::refuse, c.fraction == 0)
        << request.error;
    // What a refused request holds in these two fields is left open.
    if (c.fraction != 0) {
      EXPECT_EQ(request.inchFraction, c.fraction);
      EXPECT_EQ(request.steps, c.steps);
    }
  }
}

// The program's name appears twice in a message, at the front and in the hint about --help, and
// both must change with the program.
TEST(ReadCommandLine, RefusesInTheNameOfTheProgram) {
  EXPECT_EQ(readCommandLine({"3"}, Program::desktopWindow).error,
            "solvance-window: unknown argument '3' (see 'solvance-window --help')\n");
  // The session record is the terminal program's: the window has no standard output to spare.
  EXPECT_EQ(readCommandLine({"--transcript", "log"}, Program::desktopWindow).error,
            "solvance-window: unknown argument '--transcript' (see 'solvance-window --help')\n");
  EXPECT_EQ(readCommandLine({"-h"}, Program::desktopWindow).action,
            CommandLineRequest::Action::showHelp);
  EXPECT_EQ(readCommandLine({"/?"}, Program::desktopWindow).action,
            CommandLineRequest::Action::showHelp);
}

}  // namespace
}  // namespace solvance
