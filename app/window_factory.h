#pragma once

#include <istream>
#include <memory>
#include <ostream>

#include "app/command_line.h"
#include "app/window/text_window.h"

namespace solvance {

/// True when the dialogue may take over the terminal: standard input and
/// output are both terminals and TERM names one, other than "dumb" (which
/// means a terminal without cursor addressing).
bool wantsTerminalWindow(bool inputIsTerminal, bool outputIsTerminal, const char* term);

/// The window for this run: for solvance, the terminal window when it is
/// wanted and the terminal can be driven, otherwise plain lines on `in` and
/// `out`, which must outlive the window; for solvance-window, the desktop
/// window, or std::runtime_error saying why there can be none.
std::unique_ptr<TextWindow> makeWindow(std::istream& in, std::ostream& out,
                                       Program program = Program::terminal);

class SolutionObserver;

/// The observer through which `window`, made by makeWindow, draws the solved
/// triangles beside its report, or nullptr when it shows the report alone, as
/// the stream window always does.
SolutionObserver* drawingObserverOf(TextWindow& window);

}  // namespace solvance
