#pragma once

#include "app/core/window_backend.h"
#include "app/terminal/key_decoder.h"

namespace solvance {

// The keys as the library reads them from the current terminal. Valid once
// the library has taken over the terminal (newterm and set_term).

/// The codes the library returns for the start and the end of a paste.
struct PasteKeyCodes {
  int begin = 0;
  int end = 0;
};

/// Teaches the library other sequences for the keys the line uses (arrows,
/// Home, End, Delete, F1, F2), as terminals send them when TERM names a
/// slightly different terminal; only those the description left free.
void defineAlternateKeys();

/// Gives the paste brackets (the description's PS and PE, else xterm's) key
/// codes: the ones the description already has, or free ones above the
/// library's own.
PasteKeyCodes definePasteKeys();

/// The key a code from the library stands for; NamedKey::other for the rest.
NamedKey namedKey(int code, PasteKeyCodes paste);

/// What a code from the library asks of the window itself, never of the
/// line: a byte for Ctrl-L (repaint), a key code for PgUp and PgDn (a page up
/// or down); WindowAction::none for every other code.
WindowAction windowActionFor(int code);

}  // namespace solvance
