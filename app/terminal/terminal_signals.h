#pragma once

#include <signal.h>

#include <array>
#include <string_view>

namespace solvance {

// The terminal window's signal handling. Signal dispositions belong to the
// whole process, and so does everything here: one window at a time.

/// The signals that end the program by way of the window's input loop.
inline constexpr std::array endSignals = {SIGINT, SIGTERM, SIGHUP};

/// The window's signal handlers, with the ones found before it put back at the end.
///
/// The handlers only record: an end signal as pending, a stop or resume as
/// such. The input loop acts on what they recorded between waits for a key. A
/// crash signal takes the crash path (armCrashRestore) and then dies of the
/// signal as it would have without the window. SIGPIPE is ignored meanwhile:
/// a transcript whose reader has gone fails to be written, and is given up
/// (told at once in the window and at the end), instead of killing the
/// program with the terminal still taken.
class SignalHandlers {
 public:
  /// Remembers the handlers as they are, before ncurses installs its own for
  /// SIGINT and SIGTERM, so that the end puts back the program's original ones.
  void rememberOriginals();

  /// Installs the window's handlers; call once the library has installed its
  /// own, so that its SIGTSTP handler can be wrapped.
  void install();

  /// Puts back the handlers rememberOriginals found; does nothing a second time.
  void restoreOriginals();

 private:
  bool remembered_ = false;
  bool wrapsStop_ = false;
  std::array<struct sigaction, endSignals.size()> originalEnd_{};
  struct sigaction originalResume_ {};
  struct sigaction originalBrokenPipe_ {};
};

/// The end signal received since the last call, or 0 when none; clears it.
int takePendingEndSignal();

/// True once after the process was stopped (Ctrl-Z) or resumed; clears it.
bool takeResumedAfterStop();

/// Reads the tty modes of the window's terminal (the descriptor `terminal`),
/// as the crash path puts them back, and takes it as the terminal that the
/// crash path and a stop write to. False when it has no tty modes.
bool rememberModesAtStart(int terminal);

/// Puts back the tty modes rememberModesAtStart read.
void restoreModesAtStart();

/// Arms the crash path: a crash signal writes `bytes` (the first 512) to
/// the terminal and puts back the modes at start, once, before the program
/// dies of it. The bytes are prepared now so that the handler needs nothing but
/// async-signal-safe calls.
void armCrashRestore(std::string_view bytes);

/// Makes a stop (Ctrl-Z) write `beforeStop` to the terminal just before the
/// library leaves its screen, and `afterResume` once the library has drawn it
/// again (the first 64 bytes of each): the title stack is popped while the
/// program is stopped, so that the terminal shows the user's own title.
void armStopBytes(std::string_view beforeStop, std::string_view afterResume);

/// Disarms the crash path, once the terminal is given back by ordinary means.
void disarmCrashRestore();

}  // namespace solvance
