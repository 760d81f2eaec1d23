// Signal handlers that only record, and a crash path that only writes: the
// handlers call nothing that is not async-signal-safe.

#include "app/terminal/terminal_signals.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstddef>

namespace solvance {
namespace {

volatile std::sig_atomic_t pendingEndSignal = 0;
volatile std::sig_atomic_t resumedAfterStop = 0;

extern "C" void recordEndSignal(int signalNumber) { pendingEndSignal = signalNumber; }
extern "C" void recordResume(int) { resumedAfterStop = 1; }

// The library's own SIGTSTP handler leaves the screen, which gives the title
// back, stops the process and draws everything again once it runs on. A
// process group without job control (xterm -e, tmux new-session) is orphaned:
// the system refuses its stop, the library draws again at once and no SIGCONT
// ever comes. So the stop itself marks the title for sending again.
struct sigaction libraryStopHandler {};

// The terminal the window runs on, which the crash path and a stop write to.
int terminalDescriptor = -1;

// Bytes a stop writes around the library's own handling, prepared in advance.
struct StopBytes {
  std::array<char, 64> bytes{};
  std::size_t length = 0;
};
StopBytes beforeStop;
StopBytes afterResume;

void writeToTerminal(const char* bytes, std::size_t length) {
  if (length > 0 && terminalDescriptor >= 0) {
    const ssize_t written = write(terminalDescriptor, bytes, length);
    static_cast<void>(written);
  }
}

extern "C" void recordStop(int signalNumber) {
  resumedAfterStop = 1;
  writeToTerminal(beforeStop.bytes.data(), beforeStop.length);
  libraryStopHandler.sa_handler(signalNumber);
  writeToTerminal(afterResume.bytes.data(), afterResume.length);
}

// The crash path: bytes that undo what the window did to the terminal and the
// tty modes found at start, prepared while nothing is wrong, so that a fatal
// signal handler needs nothing but write, tcsetattr, sigaction and raise.
constexpr std::array crashSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT};
std::array<char, 512> crashRestore{};
std::size_t crashRestoreLength = 0;
termios modesAtStart{};
std::array<struct sigaction, crashSignals.size()> handlersBeforeCrashPath{};
volatile std::sig_atomic_t crashRestoreArmed = 0;

extern "C" void restoreAndDie(int signalNumber) {
  if (crashRestoreArmed != 0) {
    crashRestoreArmed = 0;
    writeToTerminal(crashRestore.data(), crashRestoreLength);
    tcsetattr(terminalDescriptor, TCSANOW, &modesAtStart);
  }
  // Hand the signal on to whatever handled it before (the default action
  // unless, say, a sanitizer had a handler), so the program still dies of it.
  for (std::size_t i = 0; i < crashSignals.size(); ++i) {
    if (crashSignals[i] == signalNumber) {
      sigaction(signalNumber, &handlersBeforeCrashPath[i], nullptr);
    }
  }
  raise(signalNumber);
}

void setHandler(int signalNumber, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigemptyset(&action.sa_mask);
  sigaction(signalNumber, &action, nullptr);
}

}  // namespace

void SignalHandlers::rememberOriginals() {
  for (std::size_t i = 0; i < endSignals.size(); ++i) {
    sigaction(endSignals[i], nullptr, &originalEnd_[i]);
  }
  sigaction(SIGCONT, nullptr, &originalResume_);
  sigaction(SIGPIPE, nullptr, &originalBrokenPipe_);
  for (std::size_t i = 0; i < crashSignals.size(); ++i) {
    sigaction(crashSignals[i], nullptr, &handlersBeforeCrashPath[i]);
  }
  remembered_ = true;
}

void SignalHandlers::install() {
  for (std::size_t i = 0; i < endSignals.size(); ++i) {
    // A signal ignored from the start (nohup, a background job) stays
    // ignored; a hung-up terminal is still noticed by the input loop.
    if (originalEnd_[i].sa_handler != SIG_IGN) {
      // No SA_RESTART: a signal must cut the wait for a key short.
      setHandler(endSignals[i], recordEndSignal, 0);
    }
  }
  setHandler(SIGCONT, recordResume, SA_RESTART);
  setHandler(SIGPIPE, SIG_IGN, 0);
  sigaction(SIGTSTP, nullptr, &libraryStopHandler);
  wrapsStop_ = (libraryStopHandler.sa_flags & SA_SIGINFO) == 0 &&
               libraryStopHandler.sa_handler != SIG_DFL && libraryStopHandler.sa_handler != SIG_IGN;
  if (wrapsStop_) {
    struct sigaction action = libraryStopHandler;
    action.sa_handler = recordStop;
    sigaction(SIGTSTP, &action, nullptr);
  }
  for (const int signalNumber : crashSignals) {
    setHandler(signalNumber, restoreAndDie, SA_NODEFER);
  }
}

void SignalHandlers::restoreOriginals() {
  if (!remembered_) {
    return;
  }
  remembered_ = false;
  for (std::size_t i = 0; i < endSignals.size(); ++i) {
    sigaction(endSignals[i], &originalEnd_[i], nullptr);
  }
  sigaction(SIGCONT, &originalResume_, nullptr);
  sigaction(SIGPIPE, &originalBrokenPipe_, nullptr);
  if (wrapsStop_) {
    sigaction(SIGTSTP, &libraryStopHandler, nullptr);
    wrapsStop_ = false;
  }
  for (std::size_t i = 0; i < crashSignals.size(); ++i) {
    sigaction(crashSignals[i], &handlersBeforeCrashPath[i], nullptr);
  }
}

int takePendingEndSignal() {
  const int signalNumber = pendingEndSignal;
  if (signalNumber != 0) {
    pendingEndSignal = 0;
  }
  return signalNumber;
}

bool takeResumedAfterStop() {
  if (resumedAfterStop == 0) {
    return false;
  }
  resumedAfterStop = 0;
  return true;
}

bool rememberModesAtStart(int terminal) {
  terminalDescriptor = terminal;
  return tcgetattr(terminal, &modesAtStart) == 0;
}

void restoreModesAtStart() { tcsetattr(terminalDescriptor, TCSANOW, &modesAtStart); }

void armCrashRestore(std::string_view bytes) {
  crashRestoreLength = std::min(bytes.size(), crashRestore.size());
  std::copy_n(bytes.data(), crashRestoreLength, crashRestore.data());
  crashRestoreArmed = 1;
}

void disarmCrashRestore() { crashRestoreArmed = 0; }

void armStopBytes(std::string_view before, std::string_view after) {
  const auto keep = [](StopBytes& kept, std::string_view bytes) {
    kept.length = std::min(bytes.size(), kept.bytes.size());
    std::copy_n(bytes.data(), kept.length, kept.bytes.data());
  };
  keep(beforeStop, before);
  keep(afterResume, after);
}

}  // namespace solvance
