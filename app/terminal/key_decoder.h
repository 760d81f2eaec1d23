#pragma once

#include <vector>

#include "app/core/keys.h"
#include "app/window/utf8_decoder.h"

namespace solvance {

/// Turns the bytes, characters and named keys a terminal delivers into edit
/// actions.
///
/// It keeps three pieces of state. Keyboard bytes are decoded from UTF-8 with
/// the shared Utf8Decoder: each ill-formed part becomes one unrepresentable
/// cell, so a stray byte (from a Latin-1 terminal, say) never swallows the keys
/// typed after it. Escape sequences the terminal library did not
/// recognise arrive as an ESC followed by their characters; the decoder swallows
/// them whole, so neither the ESC nor the "[1;9x" behind it reaches the line.
/// Inside a bracketed paste, each line break is Enter, so a paste of several
/// lines fills successive prompts one line each, as if typed; a carriage
/// return and the line feed right after it are one break. Other control
/// characters and named keys in a paste are dropped: a paste never edits,
/// recalls or leaves anything.
class KeyDecoder {
 public:
  /// One byte of keyboard input; gives nothing until a character is complete,
  /// two presses when a broken character is followed by a good one.
  std::vector<KeyPress> byte(unsigned char byte);
  /// A character as typed or pasted (a Unicode code point).
  KeyPress character(char32_t codePoint);
  /// A key the terminal recognised by name.
  KeyPress key(NamedKey key);
  /// A key the window acts on itself (Ctrl-L, PgUp, PgDn), which arrives
  /// whole: like a named key it ends an open character or escape sequence.
  /// True when the window is to act on it; false inside a paste, which drops it.
  bool windowKey();
  /// No input arrived for a while: any unfinished character, escape sequence
  /// or paste is over (an unfinished character is dropped).
  void quiet();
  /// True while a character's UTF-8 bytes have begun and not ended.
  bool midCharacter() const { return utf8_.midCharacter(); }
  /// True while an escape sequence has begun and not ended; its remaining
  /// characters, if any, follow at once.
  bool midSequence() const { return escape_ != Escape::none; }
  /// True between the start and the end of a bracketed paste.
  bool inPaste() const { return paste_ != Paste::none; }

 private:
  enum class Escape { none, afterEscape, controlSequenceStart, controlSequence, singleShift };
  enum class Paste { none, taking, afterCarriageReturn };

  bool swallowedBySequence(char32_t codePoint);

  Escape escape_ = Escape::none;
  Paste paste_ = Paste::none;
  Utf8Decoder utf8_;
};

}  // namespace solvance
