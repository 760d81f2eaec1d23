/*
 * Checks how the program's window is picked and built. A table of cases pins the choice of place
 * from two terminal flags and a TERM value, and the remaining tests call makeWindow and look at
 * the window and the list of transcripts it returns. Without a transcript or a saving backend that
 * list is empty; otherwise it holds one entry, which is the program's window itself. The desktop
 * case runs on an in-memory backend, so no real window opens.
 */
#include "app/window_factory.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/stream/stream_window.h"
#include "app/window/program_end.h"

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
  // The rows vary one condition at a time. A missing, empty or "dumb" TERM gives the plain stream
  // even with both flags true, and it also outranks piped output, which would otherwise give
  // controllingTerminal. "dumb-ish" must still give terminal, so TERM has to be compared whole,
  // not by prefix.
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
TEST(MakeWindow, GivesThePlainStreamOffATerminal) {
  std::istringstream in;
  std::ostringstream out;
  const ProgramWindow program = makeWindow(in, out);
  EXPECT_NE(dynamic_cast<StreamWindow*>(program.window.get()), nullptr);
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
  // An ASSERT, not an EXPECT, because front() on an empty vector is undefined.
  ASSERT_EQ(program.transcripts.size(), 1U);
  EXPECT_EQ(program.transcripts.front(), program.window.get());
}

}  // namespace
}  // namespace solvance

namespace solvance {
namespace {

// A backend that shows nothing and keeps the session's record in memory
// when `saves`.
class RecordingBackend final : public WindowBackend {
 public:
  explicit RecordingBackend(bool saves) : saves_(saves) {}
  void configure(const WindowSettings&) override {}
  SurfaceSize surface() const override { return {27, 80, false}; }
  void show(WindowPicture) override {}
  WindowInput waitForInput() override { return {true, {}, WindowAction::close, false}; }
  void end(const WindowPicture&, bool) override {}
  // The pointer is to a member, so it is valid only while this backend lives.
  TranscriptOutput* sessionRecord() override { return saves_ ? &record : nullptr; }

  TextOutput record;

 private:
  bool saves_;
};

TEST(MakeWindow, OpensTheDesktopWindowOnlyThroughTheFrontEndTheProgramLinks) {
  std::istringstream in;
  std::ostringstream out;
  WindowRequest request;
  request.program = Program::desktopWindow;
  // Must come before the loop, while the request has no desktop front end set.
  EXPECT_THROW(makeWindow(in, out, request), std::runtime_error) << "solvance links none";

  // The program's front end gives the window; where it saves the session,
  // the factory keeps the record there.
  for (const bool saves : {false, true}) {
    SCOPED_TRACE(saves);
    RecordingBackend* backend = nullptr;
    InteractiveWindow* opened = nullptr;
    // Captures this pass's locals by reference, so each pass assigns a new function before calling
    // makeWindow.
    request.frontEnds.desktop = [&] {
      auto made = std::make_unique<RecordingBackend>(saves);
      backend = made.get();
      // The window takes ownership of the backend; the raw pointer kept above stays usable because
      // program outlives the checks below.
      auto window =
          std::make_unique<InteractiveWindow>(std::move(made), std::vector<std::string>{});
      opened = window.get();
      return window;
    };
    const ProgramWindow program = makeWindow(in, out, request);
    if (!saves) {
      EXPECT_EQ(program.window.get(), opened);
      EXPECT_TRUE(program.transcripts.empty());
      continue;
    }
    ASSERT_EQ(program.transcripts.size(), 1U);
    EXPECT_EQ(program.transcripts.front(), program.window.get());
    program.window->configure(WindowSettings{});
    program.window->writeLine(" Triangle ABC");
    // waitForInput reports close at once, so reading a line ends the program instead of blocking.
    EXPECT_THROW(program.window->readLine(), ProgramEnd) << "the window is closed";
    EXPECT_EQ(backend->record.text(), " Triangle ABC\n");
  }
}

}  // namespace
}  // namespace solvance
