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
/// signal as it would have without the window.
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
};

/// The end signal received since the last call, or 0 when none; clears it.
int takePendingEndSignal();

/// True once after the process was stopped (Ctrl-Z) or resumed; clears it.
bool takeResumedAfterStop();

/// Reads the tty modes of standard output, as the crash path puts them back.
/// False when standard output has none.
bool rememberModesAtStart();

/// Puts back the tty modes rememberModesAtStart read.
void restoreModesAtStart();

/// Arms the crash path: a crash signal writes `bytes` (the first 512) to
/// standard output and puts back the modes at start, once, before the program
/// dies of it. The bytes are prepared now so that the handler needs nothing but
/// async-signal-safe calls.
void armCrashRestore(std::string_view bytes);

/// Disarms the crash path, once the terminal is given back by ordinary means.
void disarmCrashRestore();

}  // namespace solvance
