#include "app/window_factory.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <sstream>

#include "app/stream/stream_window.h"

namespace solvance {
namespace {

TEST(ChooseWindowPlace, FullScreenWheneverTheKeyboardIsAnAddressableTerminal) {
  struct PlaceCase {
    const char* name;
    bool inputIsTerminal;
    bool outputIsTerminal;
    const char* term;
    WindowPlace expected;
  };
  const PlaceCase cases[] = {
      {"interactive", true, true, "xterm-256color", WindowPlace::terminal},
      {"output piped or in a file", true, false, "xterm-256color",
       WindowPlace::controllingTerminal},
      {"input piped", false, true, "xterm-256color", WindowPlace::plainStream},
      {"both piped", false, false, "xterm-256color", WindowPlace::plainStream},
      {"TERM unset", true, true, nullptr, WindowPlace::plainStream},
      {"TERM empty", true, true, "", WindowPlace::plainStream},
      {"TERM dumb", true, true, "dumb", WindowPlace::plainStream},
      {"TERM dumb, output piped", true, false, "dumb", WindowPlace::plainStream},
      {"TERM merely starting with dumb", true, true, "dumb-ish", WindowPlace::terminal},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(chooseWindowPlace(c.inputIsTerminal, c.outputIsTerminal, c.term), c.expected);
  }
}

// ctest collects a test's output through a pipe, so this run is not on a
// terminal; with the keyboard a terminal too, the window would take it over.
class MakeWindowOffTheTerminal : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(isatty(STDOUT_FILENO), 0);
    if (isatty(STDIN_FILENO) == 1) {
      GTEST_SKIP() << "standard input is a terminal";
    }
  }
};

TEST_F(MakeWindowOffTheTerminal, GivesThePlainStreamWithoutAnObserver) {
  std::istringstream in;
  std::ostringstream out;
  const ProgramWindow program = makeWindow(in, out);
  EXPECT_NE(dynamic_cast<StreamWindow*>(program.window.get()), nullptr);
  EXPECT_EQ(program.observer, nullptr);
  EXPECT_TRUE(program.transcripts.empty());
}

TEST_F(MakeWindowOffTheTerminal, KeepsATranscriptBesideThePlainStream) {
  std::istringstream in("3\n4\n5\nx\n");
  std::ostringstream out;
  std::ostringstream transcript;
  const ProgramWindow program = makeWindow(in, out, {Program::terminal, &transcript, "log"});
  ASSERT_EQ(program.transcripts.size(), 1U);
  EXPECT_EQ(program.transcripts.front(), program.window.get());
  EXPECT_EQ(program.observer, nullptr);
}

}  // namespace
}  // namespace solvance
