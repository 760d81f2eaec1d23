#pragma once

#include <string>
#include <vector>

namespace solvance {

/// The lines of the About box: the program's own text, a blank line, then how
/// a line is typed and how the box is closed.
std::vector<std::wstring> aboutBoxLines(std::wstring aboutText);

/// Draws the lines in a framed box, centred over the grid's columns of the
/// terminal, in the grid's colours reversed; shown at the next doupdate. A
/// terminal too small for the frame gets no box; lines that do not fit are cut.
void drawAboutBox(const std::vector<std::wstring>& lines, bool boldText, short colourPair);

}  // namespace solvance
