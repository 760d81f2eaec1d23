#pragma once

// The window's text as a screen reader reads it, the same for every window
// that draws its own cells (the desktop window, the Windows window): one
// text of the grid's rows, a caret where the text cursor stands, and what
// the line being typed asks for.

#include <string>
#include <string_view>

#include "app/core/window_picture.h"

namespace solvance {

/// The grid's rows as one text.
struct AccessibleText {
  /// Every grid row from the first to the last that shows anything or holds
  /// the text cursor, in Windows-1252 cells, without the blanks that end it
  /// (but for those before the cursor), one line break after each but the
  /// last. A cell is one character of the text.
  std::string cells;
  /// Where the text cursor stands, in characters from the start; -1 while
  /// nothing is typed.
  int caret = -1;
  /// What the prompt in front of the line being typed asks for, without the
  /// blanks and the "=" around it (cells): "Side AB (feet, inches)"; "" while
  /// nothing is typed. It names the line, as a label names a field.
  std::string prompt;
  bool operator==(const AccessibleText&) const = default;
};

/// What `prompt` (cells) asks for, without the blanks and the "=" around it:
/// "Side AB (feet, inches)" for "  Side AB (feet, inches) = ".
std::string_view promptName(std::string_view prompt);

/// The text of `picture`'s rows, with the line being typed drawn over its
/// row and the caret in it.
AccessibleText accessibleText(const WindowPicture& picture);

}  // namespace solvance
