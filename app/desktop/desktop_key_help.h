#pragma once

#include <string>
#include <vector>

namespace solvance {

/// The About box's lines on the keys of a desktop window (Qt's, or Win32's),
/// below the program's own text.
std::vector<std::string> desktopKeyHelp();

}  // namespace solvance
