#include "app/window_factory.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "app/stream_window.h"
#include "app/terminal_window.h"

namespace solvance {

bool wantsTerminalWindow(bool inputIsTerminal, bool outputIsTerminal, const char* term) {
  if (!inputIsTerminal || !outputIsTerminal || term == nullptr) {
    return false;
  }
  const std::string_view name = term;
  return !name.empty() && name != "dumb";
}

std::unique_ptr<TextWindow> makeWindow(std::istream& in, std::ostream& out) {
  if (wantsTerminalWindow(isatty(STDIN_FILENO) == 1, isatty(STDOUT_FILENO) == 1,
                          std::getenv("TERM"))) {
    // Still no window when TERM names a terminal the system does not know.
    if (std::unique_ptr<TerminalWindow> window = TerminalWindow::open()) {
      return window;
    }
  }
  return std::make_unique<StreamWindow>(in, out);
}

}  // namespace solvance
