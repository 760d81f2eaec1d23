#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solvance::e2e {

/// A colour as an SGR sequence sets it.
struct Colour {
  enum class Kind { terminalDefault, indexed, rgb } kind = Kind::terminalDefault;
  int value = 0;  ///< the palette index, or 0xRRGGBB
  bool operator==(const Colour&) const = default;
};

/// One character cell of a captured screen.
struct ColouredCell {
  std::string text;  ///< the character, UTF-8
  Colour foreground;
  Colour background;
  bool reverse = false;
};

/// The cells of `capture-pane -e` output, one vector per row. A row ends at
/// its last cell written, since tmux leaves cleared cells out of the capture.
std::vector<std::vector<ColouredCell>> colouredCells(std::string_view capture);

/// How a colour reads in a test message: "default", "226" or "#ffff00".
std::string describe(const Colour& colour);

}  // namespace solvance::e2e
