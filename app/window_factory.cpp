#include "app/window_factory.h"

#include <functional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "app/stream/json_lines_window.h"
#include "app/stream/quiet_stream_window.h"
#include "app/stream/stream_window.h"
#if SOLVANCE_WITH_TERMINAL
#include "app/terminal/terminal_backend.h"
#endif
#if SOLVANCE_WITH_WIN32
#include "app/win32/console_backend.h"
#endif

namespace solvance {
namespace {

void keepTranscript(ProgramWindow& program, TranscriptOutput& out) {
  auto recorded = std::make_unique<TranscriptWindow>(std::move(program.window), out, "");
  program.transcripts.push_back(recorded.get());
  program.window = std::move(recorded);
}

void keepTranscript(ProgramWindow& program, std::ostream& out, const std::string& name) {
  auto recorded = std::make_unique<TranscriptWindow>(std::move(program.window), out, name);
  program.transcripts.push_back(recorded.get());
  program.window = std::move(recorded);
}

// JSON Lines on `out` in place of the transcript.
void writeJsonLines(ProgramWindow& program, std::ostream& out, std::istream* in, int inchFraction) {
  program.window =
      std::make_unique<JsonLinesWindow>(std::move(program.window), out, in, inchFraction);
}

// The window of a front end that the program hands the factory, keeping the
// session's record where the window saves it.
ProgramWindow openedBy(const std::function<std::unique_ptr<InteractiveWindow>()>& open,
                       const char* missing, int inchFraction) {
  if (!open) {
    throw std::runtime_error(missing);
  }
  std::unique_ptr<InteractiveWindow> window = open();
  window->setInchFraction(inchFraction);
  TranscriptOutput* record = window->sessionRecord();
  ProgramWindow program;
  program.window = std::move(window);
  if (record != nullptr) {
    keepTranscript(program, *record);
  }
  return program;
}

#if SOLVANCE_WITH_TERMINAL || SOLVANCE_WITH_WIN32
// Makes `window`, full screen in `place`, the program's window; with the
// keyboard's screen elsewhere than `transcriptOut`, the transcript (or the
// JSON Lines) goes there.
void takeFullScreen(ProgramWindow& program, std::unique_ptr<InteractiveWindow> window,
                    WindowPlace place, const WindowRequest& request, std::ostream* transcriptOut) {
  window->setInchFraction(request.inchFraction);
  program.window = std::move(window);
  if (place == WindowPlace::controllingTerminal && transcriptOut != nullptr) {
    if (request.json) {
      writeJsonLines(program, *transcriptOut, nullptr, request.inchFraction);
    } else {
      keepTranscript(program, *transcriptOut, "");
    }
  }
}
#endif

}  // namespace

WindowPlace chooseWindowPlace(bool inputIsTerminal, bool outputIsTerminal, const char* term) {
  if (!inputIsTerminal || term == nullptr) {
    return WindowPlace::plainStream;
  }
  const std::string_view name = term;
  if (name.empty() || name == "dumb") {
    return WindowPlace::plainStream;
  }
  return outputIsTerminal ? WindowPlace::terminal : WindowPlace::controllingTerminal;
}

ProgramWindow openFrontEndWindow(const WindowRequest& request, std::ostream* transcriptOut) {
  switch (request.program) {
    case Program::desktopWindow:
      return openedBy(request.frontEnds.desktop,
                      "this program was built without the desktop window", request.inchFraction);
    case Program::webPage:
      return openedBy(request.frontEnds.webPage, "this program was built without the web page",
                      request.inchFraction);
    case Program::terminal: break;
  }
  ProgramWindow program;
#if SOLVANCE_WITH_TERMINAL
  const WindowPlace place = chooseWindowPlace(request.streams.inputIsTerminal,
                                              request.streams.outputIsTerminal, request.term);
  if (place != WindowPlace::plainStream) {
    // Still no window when TERM names a terminal the system does not know,
    // or when there is no controlling terminal to open.
    if (std::unique_ptr<InteractiveWindow> window = openTerminalWindow(
            place == WindowPlace::terminal ? TerminalPlace::standardStreams
                                           : TerminalPlace::controllingTerminal)) {
      takeFullScreen(program, std::move(window), place, request, transcriptOut);
    }
  }
#elif SOLVANCE_WITH_WIN32
  // A Windows console has no TERM to ask: whenever the keyboard is a console,
  // the window runs full screen on it, on the console's own screen when
  // standard output is a pipe or a file.
  if (request.streams.inputIsTerminal) {
    const WindowPlace place =
        request.streams.outputIsTerminal ? WindowPlace::terminal : WindowPlace::controllingTerminal;
    if (std::unique_ptr<InteractiveWindow> window =
            openConsoleWindow(place == WindowPlace::terminal)) {
      takeFullScreen(program, std::move(window), place, request, transcriptOut);
    }
  }
#else
  static_cast<void>(transcriptOut);
#endif
  return program;
}

ProgramWindow makeWindow(std::istream& in, std::ostream& out, const WindowRequest& request) {
  ProgramWindow program = openFrontEndWindow(request, &out);
  if (request.program != Program::terminal) {
    return program;
  }
  if (program.window == nullptr) {
    // On a terminal that cannot be driven, typing is echoed by the terminal
    // itself; into a file or pipe, the transcript must carry the answers.
    const bool terminalEchoes = request.streams.inputIsTerminal && request.streams.outputIsTerminal;
    if (request.json) {
      program.window = std::make_unique<QuietStreamWindow>(in);
      writeJsonLines(program, out, &in, request.inchFraction);
    } else {
      program.window = std::make_unique<StreamWindow>(
          in, out,
          terminalEchoes ? StreamWindow::InputEcho::byTerminal : StreamWindow::InputEcho::byWindow);
    }
  }
  if (request.transcript != nullptr) {
    keepTranscript(program, *request.transcript, request.transcriptName);
  }
  return program;
}

}  // namespace solvance
