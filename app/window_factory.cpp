#include "app/window_factory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string_view>
#include <utility>

#include "app/stream/quiet_stream_window.h"
#include "app/stream/stream_window.h"
#if SOLVANCE_WITH_DESKTOP
#include "app/desktop/desktop_window.h"
#endif
#if SOLVANCE_WITH_TERMINAL
#include "app/terminal/terminal_window.h"
#endif

namespace solvance {
namespace {

// Holds every standard descriptor that is closed on /dev/null while it
// lives, so that a file opened meanwhile cannot take the number of, say,
// standard output, and receive what is written there.
class ClosedStandardDescriptorsHeld {
 public:
  ClosedStandardDescriptorsHeld() {
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
      if (fcntl(descriptor, F_GETFD) == -1) {
        const int held = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (held >= 0) {
          held_.push_back(held);
        }
      }
    }
  }
  ~ClosedStandardDescriptorsHeld() {
    for (const int descriptor : held_) {
      close(descriptor);
    }
  }
  ClosedStandardDescriptorsHeld(const ClosedStandardDescriptorsHeld&) = delete;
  ClosedStandardDescriptorsHeld& operator=(const ClosedStandardDescriptorsHeld&) = delete;

 private:
  std::vector<int> held_;
};

void keepTranscript(ProgramWindow& program, std::ostream& out, const std::string& name) {
  auto recorded = std::make_unique<TranscriptWindow>(std::move(program.window), out, name);
  program.transcripts.push_back(recorded.get());
  program.window = std::move(recorded);
}

// JSON Lines on `out` in place of the transcript, told everything beside the
// window's own observer.
void writeJsonLines(ProgramWindow& program, std::ostream& out, std::istream* in) {
  program.json = std::make_unique<JsonLinesWriter>(out, in);
  program.observers = std::make_unique<ObserverPair>(program.observer, program.json.get());
  program.observer = program.observers.get();
}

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

ProgramWindow makeWindow(std::istream& in, std::ostream& out, const WindowRequest& request) {
  ProgramWindow program;
#if SOLVANCE_WITH_DESKTOP
  if (request.program == Program::desktopWindow) {
    std::unique_ptr<DesktopWindow> window = DesktopWindow::open();
    program.observer = window.get();
    program.window = std::move(window);
    return program;
  }
#endif
  const bool inputIsTerminal = isatty(STDIN_FILENO) == 1;
  const bool outputIsTerminal = isatty(STDOUT_FILENO) == 1;
#if SOLVANCE_WITH_TERMINAL
  const WindowPlace place =
      chooseWindowPlace(inputIsTerminal, outputIsTerminal, std::getenv("TERM"));
  if (place != WindowPlace::plainStream) {
    // Still no window when TERM names a terminal the system does not know,
    // or when there is no controlling terminal to open.
    if (std::unique_ptr<TerminalWindow> window = TerminalWindow::open(
            place == WindowPlace::terminal ? TerminalPlace::standardStreams
                                           : TerminalPlace::controllingTerminal)) {
      program.observer = window.get();
      program.window = std::move(window);
      if (place == WindowPlace::controllingTerminal) {
        if (request.json) {
          writeJsonLines(program, out, nullptr);
        } else {
          keepTranscript(program, out, "");
        }
      }
    }
  }
#endif
  if (program.window == nullptr) {
    // On a terminal that cannot be driven, typing is echoed by the terminal
    // itself; into a file or pipe, the transcript must carry the answers.
    const bool terminalEchoes = inputIsTerminal && outputIsTerminal;
    if (request.json) {
      program.window = std::make_unique<QuietStreamWindow>(in);
      writeJsonLines(program, out, &in);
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

std::string openTranscriptFile(std::ofstream& file, const std::string& path) {
  int cause = 0;
  {
    const ClosedStandardDescriptorsHeld held;
    errno = 0;
    file.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
    cause = errno;
  }
  if (file.is_open()) {
    return "";
  }
  return "cannot open the transcript '" + path +
         "': " + (cause != 0 ? std::strerror(cause) : "cannot be opened");
}

}  // namespace solvance
