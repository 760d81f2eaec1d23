#pragma once

#include <vector>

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

/// Turns the bytes, characters and named keys a terminal delivers into edit
/// actions.
///
/// It keeps three pieces of state. Keyboard bytes are decoded from UTF-8 here:
/// a byte that cannot start or continue a character becomes one
/// unrepresentable cell, and the byte after it is decoded afresh, so a stray
/// byte (from a Latin-1 terminal, say) never swallows the keys typed after it.
/// Escape sequences the terminal library did not
/// recognise arrive as an ESC followed by their characters; the decoder swallows
/// them whole, so neither the ESC nor the "[1;9x" behind it reaches the line.
/// Inside a bracketed paste, text is data: control characters are dropped and
/// the first line break ends what is taken from the paste, so pasting several
/// lines never submits anything and never runs the lines together.
class KeyDecoder {
 public:
  /// One byte of keyboard input; gives nothing until a character is complete,
  /// two presses when a broken character is followed by a good one.
  std::vector<KeyPress> byte(unsigned char byte);
  /// A character as typed or pasted (a Unicode code point).
  KeyPress character(char32_t codePoint);
  /// A key the terminal recognised by name.
  KeyPress key(NamedKey key);
  /// No input arrived for a while: any unfinished character, escape sequence
  /// or paste is over (an unfinished character is dropped).
  void quiet();
  /// True while a character's UTF-8 bytes have begun and not ended.
  bool midCharacter() const { return utf8Needed_ != 0; }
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
  int utf8Needed_ = 0;        ///< continuation bytes still to come
  char32_t utf8Value_ = 0;    ///< the bits gathered so far
  char32_t utf8Smallest_ = 0; ///< the smallest code point this length may encode

};

}  // namespace solvance
