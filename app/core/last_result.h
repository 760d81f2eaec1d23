#pragma once

#include <span>
#include <string>

namespace solvance {

/// What the last finished pass left in the window (its report, both
/// triangles with the "OR" line between them, or its message) as a terminal
/// prints it on its own screen when the program ends, where it stays in the
/// scrollback: `rows` (cells) from the first to the last that shows
/// anything, each without its trailing blanks and ended by a line end; UTF-8
/// text, or ASCII with '?' for every other character when `utf8` is false;
/// never a control character. Empty when no row shows anything.
std::string lastResultText(std::span<const std::string> rows, bool utf8);

}  // namespace solvance
