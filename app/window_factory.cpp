#include "app/window_factory.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <utility>

#include "app/stream/stream_window.h"
#if SOLVANCE_WITH_DESKTOP
#include "app/desktop/desktop_window.h"
#endif
#if SOLVANCE_WITH_TERMINAL
#include "app/terminal/terminal_window.h"
#endif

namespace solvance {

bool wantsTerminalWindow(bool inputIsTerminal, bool outputIsTerminal, const char* term) {
  if (!inputIsTerminal || !outputIsTerminal || term == nullptr) {
    return false;
  }
  const std::string_view name = term;
  return !name.empty() && name != "dumb";
}

ProgramWindow makeWindow(std::istream& in, std::ostream& out, Program program) {
#if SOLVANCE_WITH_DESKTOP
  if (program == Program::desktopWindow) {
    // It draws nothing beside the report yet, so it hears nothing.
    return {DesktopWindow::open(), nullptr};
  }
#else
  static_cast<void>(program);
#endif
  const bool inputIsTerminal = isatty(STDIN_FILENO) == 1;
  const bool outputIsTerminal = isatty(STDOUT_FILENO) == 1;
#if SOLVANCE_WITH_TERMINAL
  if (wantsTerminalWindow(inputIsTerminal, outputIsTerminal, std::getenv("TERM"))) {
    // Still no window when TERM names a terminal the system does not know.
    if (std::unique_ptr<TerminalWindow> window = TerminalWindow::open()) {
      SolutionObserver* observer = window.get();
      return {std::move(window), observer};
    }
  }
#endif
  // On a terminal that cannot be driven, typing is echoed by the terminal
  // itself; into a file or pipe, the transcript must carry the answers.
  const bool terminalEchoes = inputIsTerminal && outputIsTerminal;
  return {std::make_unique<StreamWindow>(in, out,
                                         terminalEchoes ? StreamWindow::InputEcho::byTerminal
                                                        : StreamWindow::InputEcho::byWindow),
          nullptr};
}

}  // namespace solvance
