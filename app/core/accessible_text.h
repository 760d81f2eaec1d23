#pragma once

// The window's text as a screen reader reads it, the same for every window
// that draws its own cells (the desktop window, the Windows window): one
// text of the grid's rows, a caret where the text cursor stands, and the
// pieces (characters, words, lines) a reader moves by.

#include <string>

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

/// The text of `picture`'s rows, with the line being typed drawn over its
/// row and the caret in it.
AccessibleText accessibleText(const WindowPicture& picture);

/// The pieces of the text a reader moves by.
enum class TextUnit { character, word, line, whole };

/// A piece of the text: characters `start` up to `end`, not included.
struct TextSpan {
  int start = 0;
  int end = 0;
  bool operator==(const TextSpan&) const = default;
};

/// The piece of `unit` that holds the character at `offset` of `cells`: a
/// word runs to the start of the next (its blanks included), a line to the
/// start of the next (its line break included). An offset at or beyond the
/// end gives the last piece, an empty text an empty span.
TextSpan textUnitAt(const std::string& cells, int offset, TextUnit unit);

}  // namespace solvance
