#include "app/terminal/terminal_input.h"

#include <curses.h>

#include <poll.h>

#include <csignal>

#include "app/terminal/terminal_signals.h"
#include "app/window/program_end.h"

namespace solvance {
namespace {

// How long one wait for a key lasts. The wait must end now and then: a signal
// or a hung-up terminal is noticed between waits, and a pause is what ends an
// unfinished character, escape sequence or paste.
constexpr int readTimeoutMilliseconds = 100;
// After an ESC the rest of an unrecognised sequence is already buffered.
constexpr int sequenceTimeoutMilliseconds = 30;

constexpr int signalStatusBase = 128;

void endIfSignalled() {
  if (const int signalNumber = takePendingEndSignal(); signalNumber != 0) {
    throw ProgramEnd{signalStatusBase + signalNumber};
  }
}

bool terminalHungUp(int terminal) {
  pollfd input{terminal, POLLIN, 0};
  return poll(&input, 1, 0) > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace

TerminalInput::TerminalInput(PasteKeyCodes pasteKeys, int terminal)
    : pasteKeys_(pasteKeys), terminal_(terminal) {}

InputEvent TerminalInput::next() {
  endIfSignalled();
  wtimeout(stdscr, decoder_.midSequence() || decoder_.midCharacter() ? sequenceTimeoutMilliseconds
                                                                     : readTimeoutMilliseconds);
  const int code = wgetch(stdscr);
  endIfSignalled();
  if (code == ERR) {
    if (terminalHungUp(terminal_)) {
      throw ProgramEnd{signalStatusBase + SIGHUP};
    }
    decoder_.quiet();
    return {};
  }
  InputEvent event;
  if (code == KEY_RESIZE) {
    event.resized = true;
  } else if (const WindowAction action = windowActionFor(code); action != WindowAction::none) {
    event.arrived = true;
    event.action = decoder_.windowKey() ? action : WindowAction::none;
  } else if (code >= KEY_MIN) {
    event.arrived = true;
    event.presses.push_back(decoder_.key(namedKey(code, pasteKeys_)));
  } else {
    event.arrived = true;
    event.presses = decoder_.byte(static_cast<unsigned char>(code));
  }
  return event;
}

}  // namespace solvance
