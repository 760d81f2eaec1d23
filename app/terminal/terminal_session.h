#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/terminal/terminal_keys.h"
#include "app/terminal/terminal_signals.h"
#include "app/terminal/terminal_title.h"

struct screen;

namespace solvance {

/// The terminal on standard input and output, taken over by the library for
/// the window, and given back as it was found however the program ends.
///
/// Taking over: the character type of the locale (C.UTF-8 when the
/// environment has no UTF-8 one), the library's screen, the input modes, the
/// keypad, colours, the keys of the paste brackets and the way to the title.
/// Giving back, once: bracketed paste off, the title popped when the window
/// pushed it, the library's screen ended and the signal handlers put back.
/// Between the two, the window's signal handlers record end signals and stops,
/// and a crash signal writes a precomputed restoring string before the
/// program dies of it.
class TerminalSession {
 public:
  /// Takes over the terminal. Returns nullptr, having shown nothing and left
  /// the locale as it was, when the terminal cannot be driven: an unknown or
  /// missing TERM, or a terminal without cursor addressing.
  static std::unique_ptr<TerminalSession> open();

  /// Gives the terminal back (restore).
  ~TerminalSession();

  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  /// True when the terminal takes UTF-8; otherwise it is sent ASCII alone.
  bool utf8() const { return utf8_; }
  /// The codes the library gives the start and the end of a paste.
  PasteKeyCodes pasteKeys() const { return pasteKeys_; }

  /// Sends what the library knows nothing about: bracketed paste on, the
  /// title saved and the title itself. Called once, right after the first
  /// paint, which enters the library's screen (and on xterm-like terminals
  /// saves the title); later calls do nothing.
  void begin();
  /// True once begin has been called.
  bool begun() const { return begun_; }

  /// Makes the caption (Windows-1252 cells) the terminal's title: at once
  /// once begun, else at begin.
  void setTitle(std::string_view captionCells);

  /// True once after the program was stopped (Ctrl-Z) or resumed; the title,
  /// which went with the screen, has been sent again. The caller repaints.
  bool resumedAfterStop();

  /// Gives the terminal back: modes, title, screen and signal handlers. Safe
  /// to call more than once.
  void restore();

 private:
  TerminalSession() = default;
  bool takeOver();
  void sendTitle();
  void armCrashPath();

  ::screen* screen_ = nullptr;
  SignalHandlers signals_;
  bool utf8_ = true;
  bool begun_ = false;
  bool restored_ = false;
  PasteKeyCodes pasteKeys_;
  std::string pasteOn_;
  std::string pasteOff_;
  TitleRoute titleRoute_ = TitleRoute::none;
  bool ownTitleStack_ = false;  ///< the window pushes and pops the title itself
  std::string title_;           ///< UTF-8, free of control characters
};

}  // namespace solvance
