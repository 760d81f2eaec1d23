#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "app/terminal/terminal_keys.h"
#include "app/terminal/terminal_signals.h"
#include "app/terminal/terminal_title.h"

struct screen;

namespace solvance {

/// Which terminal the window takes over.
enum class TerminalPlace {
  /// The terminal on standard input and output.
  standardStreams,
  /// The process's controlling terminal (/dev/tty), whatever standard output
  /// is: a pipe or a file then gets the transcript while the window runs.
  controllingTerminal,
};

/// A terminal taken over by the library for the window, and given back as it
/// was found however the program ends.
///
/// Taking over: the character type of the locale (C.UTF-8 when the
/// environment has no UTF-8 one), the library's screen, the input modes with
/// flow control off (so Ctrl-S and Ctrl-Q are keys, not a frozen screen), the
/// keypad, colours, the keys of the paste brackets and the way to the title.
/// Giving back, once: bracketed paste off, the title popped when the window
/// pushed it, the library's screen ended (which restores the modes) and the
/// signal handlers put back. Between the two, the window's signal handlers
/// record end signals and stops, a stop shows the user's own title until the
/// program runs on, and a crash signal writes a precomputed restoring string
/// before the program dies of it.
class TerminalTakeover {
 public:
  /// Takes over the terminal at `place`. Returns nullptr, having shown
  /// nothing and left the locale as it was, when the terminal cannot be
  /// driven: none to open, an unknown or missing TERM, or a terminal without
  /// cursor addressing.
  static std::unique_ptr<TerminalTakeover> open(TerminalPlace place);

  /// Gives the terminal back (restore) and closes what open opened.
  ~TerminalTakeover();

  TerminalTakeover(const TerminalTakeover&) = delete;
  TerminalTakeover& operator=(const TerminalTakeover&) = delete;

  /// True when the terminal takes UTF-8; otherwise it is sent ASCII alone.
  bool utf8() const { return utf8_; }
  /// The codes the library gives the start and the end of a paste.
  PasteKeyCodes pasteKeys() const { return pasteKeys_; }
  /// The descriptor the terminal's keys are read from.
  int inputDescriptor() const { return fileno(input_); }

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

  /// Gives the terminal back: modes, title, screen and signal handlers; then
  /// writes `afterwards` (UTF-8 text, or ASCII on a terminal without UTF-8) on
  /// the terminal's own screen, where it stays. Does nothing a second time.
  void restore(std::string_view afterwards = {});

 private:
  TerminalTakeover() = default;
  bool connect(TerminalPlace place);
  bool takeOver();
  void turnFlowControlOff();
  void writeOut(std::string_view bytes);
  void sendTitle();
  void armCrashPath();

  FILE* input_ = stdin;
  FILE* output_ = stdout;
  FILE* opened_ = nullptr;  ///< the controlling terminal, when open opened it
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
