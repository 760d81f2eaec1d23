#pragma once

namespace solvance {

/// Keys the terminal reports by name rather than as characters. The terminal
/// window maps its library's key codes onto these; everything it does not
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
  pasteBegin,
  pasteEnd,
  other,
};

/// What one key asks of the line being typed.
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
  older,               ///< recall the previous line of the history
  newer,               ///< recall the next line of the history
  killToStart,         ///< remove everything before the cursor
  killToEnd,           ///< remove everything from the cursor on
  showAbout,
  toggleStatusLine,
};

/// One decoded key: the action and, for `insert`, the Windows-1252 cell.
struct KeyPress {
  EditAction action = EditAction::none;
  char cell = 0;
  bool operator==(const KeyPress&) const = default;
};

/// Turns the characters and named keys a terminal delivers into edit actions.
///
/// It keeps two pieces of state. Escape sequences the terminal library did not
/// recognise arrive as an ESC followed by their characters; the decoder swallows
/// them whole, so neither the ESC nor the "[1;9x" behind it reaches the line.
/// Inside a bracketed paste, text is data: control characters are dropped and
/// the first line break ends what is taken from the paste, so pasting several
/// lines never submits anything and never runs the lines together.
class KeyDecoder {
 public:
  /// A character as typed or pasted (a Unicode code point).
  KeyPress character(char32_t codePoint);
  /// A key the terminal recognised by name.
  KeyPress key(NamedKey key);
  /// No input arrived for a while: any unfinished escape sequence or paste is over.
  void quiet();
  /// True while an escape sequence has begun and not ended; its remaining
  /// characters, if any, follow at once.
  bool midSequence() const { return escape_ != Escape::none; }
  /// True between the start and the end of a bracketed paste.
  bool inPaste() const { return paste_ != Paste::none; }

 private:
  enum class Escape { none, afterEscape, controlSequenceStart, controlSequence, singleShift };
  enum class Paste { none, taking, droppingRest };

  bool swallowedBySequence(char32_t codePoint);

  Escape escape_ = Escape::none;
  Paste paste_ = Paste::none;
};

}  // namespace solvance
