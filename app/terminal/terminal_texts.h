#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solvance {

// The terminal window's own wording, which the grid knows nothing about. Each
// line is Windows-1252 cells, like everything the window shows.

/// The lines of the About box: the program's own text, a blank line, then how
/// a line is typed and how the box is closed.
std::vector<std::string> aboutBoxLines(std::string_view aboutText);

/// What a terminal too narrow for the grid shows instead, broken at blanks
/// into lines of at most `columns` characters (a word longer than that is cut).
std::vector<std::string> narrowTerminalNotice(int columns);

}  // namespace solvance
