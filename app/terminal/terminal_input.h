#pragma once

#include <vector>

#include "app/terminal/key_decoder.h"
#include "app/terminal/terminal_keys.h"

namespace solvance {

/// What one wait for input brought.
struct InputEvent {
  /// The terminal changed size; everything must be drawn again.
  bool resized = false;
  /// A byte or a key arrived, whether or not it finished a key press.
  bool arrived = false;
  /// The key presses it finished, in order.
  std::vector<KeyPress> presses;
  /// What a key asks of the window itself (repaint, a page up or down); it
  /// comes alone, without presses.
  WindowAction action = WindowAction::none;
};

/// The keyboard of the terminal the library has taken over: the one place
/// that waits for input, for the line being typed and the About box alike.
///
/// Each wait is short, so that between waits an end signal or a hung-up
/// terminal is noticed (ProgramEnd with 128 plus the signal number), and a
/// pause ends an unfinished character, escape sequence or paste. Input is read
/// byte by byte rather than as wide characters: the library would drop the
/// keys typed right after a byte of invalid UTF-8 along with it, the
/// KeyDecoder does not.
class TerminalInput {
 public:
  /// Reads keys with the paste brackets given these codes, from the library's
  /// screen on the terminal whose input is the descriptor `terminal`.
  TerminalInput(PasteKeyCodes pasteKeys, int terminal);

  /// Waits for one byte, key, resize or pause, and decodes it.
  InputEvent next();

  /// True while the last key is not yet whole: the rest of a character or of
  /// a paste is still to come.
  bool midKey() const { return decoder_.midCharacter() || decoder_.inPaste(); }

 private:
  KeyDecoder decoder_;
  PasteKeyCodes pasteKeys_;
  int terminal_;
};

}  // namespace solvance
