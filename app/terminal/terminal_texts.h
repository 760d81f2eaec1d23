#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solvance {

// The terminal window's own wording, which the grid knows nothing about. Each
// line is Windows-1252 cells, like everything the window shows.

/// The About box's lines below the program's own text: how a line is typed
/// and how the box is closed.
std::vector<std::string> terminalKeyHelp();

/// What a terminal too narrow for the grid shows instead, with the one key
/// that works there (Ctrl-D, which ends the program), broken at blanks into
/// lines of at most `columns` characters (a word longer than that is cut).
std::vector<std::string> narrowTerminalNotice(int columns);

}  // namespace solvance
