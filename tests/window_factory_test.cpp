/*
 * Checks how the window a program runs in is chosen and built. chooseWindowPlace is tried as a
 * plain function of two terminal flags and the TERM value, so no real terminal is needed.
 * makeWindow is then called on string streams, and the returned ProgramWindow is examined for its
 * window, observer and transcripts.
 */
#include "app/window_factory.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>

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
  // A piped input or a TERM that is null, empty or exactly "dumb" gives plainStream whatever the
  // output is. Otherwise the output decides between terminal and controllingTerminal. The
  // "dumb-ish" case fails if only a prefix is compared.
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

// Off a terminal, whatever the test's own streams are: the request says so.
TEST(MakeWindow, GivesThePlainStreamWithoutAnObserverOffATerminal) {
  std::istringstream in;
  std::ostringstream out;
  const ProgramWindow program = makeWindow(in, out);
  EXPECT_NE(dynamic_cast<StreamWindow*>(program.window.get()), nullptr);
  EXPECT_EQ(program.observer, nullptr);
  EXPECT_TRUE(program.transcripts.empty());
}

TEST(MakeWindow, KeepsATranscriptBesideThePlainStream) {
  std::istringstream in("3\n4\n5\nx\n");
  std::ostringstream out;
  std::ostringstream transcript;
  WindowRequest request;
  request.transcript = &transcript;
  request.transcriptName = "log";
  const ProgramWindow program = makeWindow(in, out, request);
  ASSERT_EQ(program.transcripts.size(), 1U);
  // The transcript entry points to the same object as the window, so it must not be used once
  // program is gone.
  EXPECT_EQ(program.transcripts.front(), program.window.get());
  EXPECT_EQ(program.observer, nullptr);
}

}  // namespace
}  // namespace solvance

namespace solvance {
namespace {

TEST(MakeWindow, OpensTheDesktopWindowOnlyThroughTheFrontEndTheProgramLinks) {
  std::istringstream in;
  std::ostringstream out;
  WindowRequest request;
  request.program = Program::desktopWindow;
  // No desktop front end is set yet, so the request throws instead of falling back to the plain
  // stream.
  EXPECT_THROW(makeWindow(in, out, request), std::runtime_error) << "solvance links none";

  // The program's front end gives the window; the factory keeps its observer.
  std::ostringstream shown;
  // The window's ownership moves out of the lambda, so this raw pointer is kept to show that the
  // factory returns that very window and not a wrapper around it.
  StreamWindow* opened = nullptr;
  IgnoredSolutions observer;
  request.frontEnds.desktop = [&] {
    auto window = std::make_unique<StreamWindow>(in, shown, StreamWindow::InputEcho::byWindow);
    opened = window.get();
    return OpenedWindow{std::move(window), &observer};
  };
  const ProgramWindow program = makeWindow(in, out, request);
  EXPECT_EQ(program.window.get(), opened);
  EXPECT_EQ(program.observer, &observer);
  EXPECT_TRUE(program.transcripts.empty());
}

}  // namespace
}  // namespace solvance
