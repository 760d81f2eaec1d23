#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/window/text_window.h"
#include "solver/solver_state.h"

namespace solvance {

/// The pair one typed line stands for, or nothing when the line is malformed.
/// Only the first 20 cells count. The text before the first comma may hold at
/// most 5 digits, the text after it at most 4; blanks and one point per part
/// may stand anywhere, and blanks are dropped ("1 2" is 12). Does not look for
/// the X that ends the program. Example: "12,6" gives {12.0, 6.0}.
std::optional<EnteredPair> decodeEntryLine(std::string_view typedLine);

/// Reads one value behind `prompt`, just written, leaves it in
/// `state.enteredPair` and returns the line that gave it. Ends the program
/// through `window.endProgram()` when the line begins with X or x; shows the
/// input format in rows 1 and 2 and reads again, from the same position, as
/// often as a line is malformed. Tells the window of each line it reads
/// (TextWindow::lineRead).
std::string readValuePair(SolverState& state, TextWindow& window, std::string_view prompt = {});

}  // namespace solvance
