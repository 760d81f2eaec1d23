#pragma once

// The key vocabulary every interactive window shares: the keys it names, what
// a key asks of the line being typed, and one decoded key press.

#include <string_view>
#include <vector>

namespace solvance {

/// Keys that arrive by name rather than as characters. Each interactive
/// window maps its platform's key codes onto these; everything it does not
/// name arrives as `other`.
enum class NamedKey {
  up,
  down,
  left,
  right,
  home,
  end,
  backspace,
  deleteChar,
  enter,
  f1,
  f2,
  f4,
  pasteBegin,
  pasteEnd,
  other,
};

/// What one key asks of the line being typed, or of the window around it.
enum class EditAction {
  none,                ///< nothing: the key is ignored
  insert,              ///< put `KeyPress::cell` in at the cursor
  enter,               ///< the line is done
  backspace,           ///< remove the cell before the cursor
  deleteForward,       ///< remove the cell at the cursor
  deleteOrEndOfInput,  ///< Ctrl-D: end of input on an empty line, else deleteForward
  left,
  right,
  home,
  end,
  older,        ///< recall the previous line of the history
  newer,        ///< recall the next line of the history
  killToStart,  ///< remove everything before the cursor
  killToEnd,    ///< remove everything from the cursor on
  showAbout,
  toggleStatusLine,
  toggleDetails,  ///< show or hide the details of the triangles shown
  // A desktop window's own (its menus and their shortcuts); a terminal has
  // no key for them, and nothing changes there.
  toggleDrawing,  ///< show or hide the drawing panel beside the grid
  zoomIn,         ///< every cell a logical pixel wider, the window as much larger
  zoomOut,        ///< every cell a logical pixel narrower
  resetZoom,      ///< back to the size the settings give
  // The fraction of an inch the working's lengths are rounded to, from a
  // desktop window's View menu: halves to sixty-fourths, in order.
  inchHalves,
  inchQuarters,
  inchEighths,
  inchSixteenths,
  inchThirtySeconds,
  inchSixtyFourths,
};

/// One decoded key: the action and, for `insert`, the Windows-1252 cell.
struct KeyPress {
  EditAction action = EditAction::none;
  char cell = 0;
  bool operator==(const KeyPress&) const = default;
};

/// What a typed character asks of the line: the control characters of the
/// readline tradition (Ctrl-A, Ctrl-E, Ctrl-B, Ctrl-F, Ctrl-D, Ctrl-U,
/// Ctrl-K, Backspace, Enter) their action, other controls nothing, and every
/// other character its Windows-1252 cell (the unrepresentable one outside the
/// code page). keyForCharacter(U'\u00ba') == KeyPress{EditAction::insert, '\xBA'}.
KeyPress keyForCharacter(char32_t codePoint);

/// What a named key asks of the line; paste brackets and `other` ask nothing.
KeyPress keyForName(NamedKey key);

/// The command that rounds the working's lengths to 1/`denominator` of an
/// inch (2, 4, 8, 16, 32 or 64), or `none` for any other denominator.
/// inchFractionCommand(16) == EditAction::inchSixteenths.
EditAction inchFractionCommand(int denominator);

/// The denominator that `action` rounds the working's lengths to, or 0 for
/// an action that is no such command. inchFractionOf(EditAction::inchHalves) == 2.
int inchFractionOf(EditAction action);

/// The keys a text asks for when it arrives whole (a paste, or what a
/// browser hands over), each character as if typed: every line break (LF, CR,
/// or CR LF) is Enter, so that the lines fill the following prompts in turn;
/// other control characters are dropped.
std::vector<KeyPress> keyPressesForTypedText(std::u32string_view text);

}  // namespace solvance
