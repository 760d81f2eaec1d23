/*
 * Returns a fixed list of help lines, built afresh on each call, so a caller may change or extend
 * its own copy.
 */
#include "app/desktop/desktop_key_help.h"

namespace solvance {

std::vector<std::string> desktopKeyHelp() {
  return {
      "Type a value after each prompt and press Enter;",
      "Enter alone leaves it unknown, X ends the program.",
      "Left, Right, Home, End, Backspace and Delete edit the line;",
      "Up and Down bring back lines typed before.",
      "F2 shows or hides the status bar, F3 a drawing of the triangle;",
      "Ctrl++, Ctrl+- and Ctrl+0 zoom.",
  };
}

}  // namespace solvance
