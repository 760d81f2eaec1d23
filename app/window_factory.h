#pragma once

#include <istream>
#include <memory>
#include <ostream>

#include "app/command_line.h"
#include "app/dialogue/solution_observer.h"
#include "app/window/text_window.h"

namespace solvance {

/// True when the dialogue may take over the terminal: standard input and
/// output are both terminals and TERM names one, other than "dumb" (which
/// means a terminal without cursor addressing).
bool wantsTerminalWindow(bool inputIsTerminal, bool outputIsTerminal, const char* term);

/// The window a run talks through, and the part of it that hears which solved
/// triangles it shows: a window that shows more than the report (a drawing
/// beside it, the last result kept after the end) listens; the plain stream
/// window never does, and its observer is nullptr.
struct ProgramWindow {
  std::unique_ptr<TextWindow> window;
  SolutionObserver* observer = nullptr;
};

/// The window for this run: for solvance, the terminal window when it is
/// wanted and the terminal can be driven, otherwise plain lines on `in` and
/// `out`, which must outlive the window; for solvance-window, the desktop
/// window, or std::runtime_error saying why there can be none.
ProgramWindow makeWindow(std::istream& in, std::ostream& out, Program program = Program::terminal);

}  // namespace solvance
