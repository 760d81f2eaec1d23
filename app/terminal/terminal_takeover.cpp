#include "app/terminal/terminal_takeover.h"

#include <curses.h>

#include <fcntl.h>
#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstring>

#include "app/terminal/terminal_capabilities.h"
#include "app/terminal/terminal_description.h"

namespace solvance {
namespace {

// Escape alone is known as such after this pause; the terminal's default
// (a second) would make it feel stuck.
constexpr int escapeDelayMilliseconds = 25;

bool codesetIsUtf8() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

}  // namespace

std::unique_ptr<TerminalTakeover> TerminalTakeover::open(TerminalPlace place) {
  // Only the character type: numbers are formatted and read the same way in
  // every locale. A terminal needs a UTF-8 locale to show the degree mark; an
  // environment without one (LC_ALL=C) still gets it from C.UTF-8.
  const std::string localeBefore = std::setlocale(LC_CTYPE, nullptr);
  std::setlocale(LC_CTYPE, "");
  if (!codesetIsUtf8()) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
  }
  std::unique_ptr<TerminalTakeover> session(new TerminalTakeover());
  if (!session->connect(place) || !session->takeOver()) {
    std::setlocale(LC_CTYPE, localeBefore.c_str());
    return nullptr;
  }
  return session;
}

bool TerminalTakeover::connect(TerminalPlace place) {
  if (place == TerminalPlace::standardStreams) {
    return true;
  }
  // Opened as a shell opens it: it must not become the controlling terminal
  // of a process that has none, and no program started later inherits it.
  int terminal = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (terminal >= 0 && terminal <= STDERR_FILENO) {
    // With standard output closed, the terminal would take its number and
    // receive the transcript meant for it.
    const int moved = fcntl(terminal, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    close(terminal);
    terminal = moved;
  }
  if (terminal < 0) {
    return false;
  }
  opened_ = fdopen(terminal, "r+");
  if (opened_ == nullptr) {
    close(terminal);
    return false;
  }
  // The library reads and writes the descriptor itself; the stream only
  // carries the window's own bytes (title, paste mode), flushed at once.
  input_ = opened_;
  output_ = opened_;
  return true;
}

bool TerminalTakeover::takeOver() {
  utf8_ = codesetIsUtf8();
  // ncurses sets the tty modes through the output's descriptor.
  const bool haveModes = rememberModesAtStart(fileno(output_));
  signals_.rememberOriginals();

  // newterm, unlike initscr, reports failure instead of ending the program,
  // but keeps memory for good when it fails: an unknown TERM is found out first.
  if (terminalDescriptionFound(fileno(output_))) {
    screen_ = newterm(nullptr, output_, input_);
  }
  if (screen_ != nullptr) {
    set_term(screen_);
  }
  if (screen_ == nullptr || capability("cup") == nullptr) {
    // No terminal description, or one that cannot place the cursor (TERM=dumb).
    // Nothing has been shown, so endwin, which would still move the cursor,
    // is not called; newterm's change to the tty modes is undone by hand.
    if (screen_ != nullptr) {
      delscreen(screen_);
      screen_ = nullptr;
      if (haveModes) {
        restoreModesAtStart();
      }
    }
    signals_.restoreOriginals();
    return false;
  }

  cbreak();
  noecho();
  turnFlowControlOff();
  keypad(stdscr, TRUE);
  set_escdelay(escapeDelayMilliseconds);
  if (has_colors()) {
    start_color();
    // Outside the grid the terminal keeps the user's own colours. Without this
    // ncurses takes "white on black" for them, and on terminals that cannot
    // clear in colour (no bce) its first paint then loses the grid's colours.
    use_default_colors();
  }

  defineAlternateKeys();
  pasteOn_ = capabilityOr("BE", "\x1b[?2004h");
  pasteOff_ = capabilityOr("BD", "\x1b[?2004l");
  pasteKeys_ = definePasteKeys();

  titleRoute_ = chooseTitleRoute(capability("tsl") != nullptr && capability("fsl") != nullptr,
                                 tigetflag("XT") > 0);
  const char* rmcup = capability("rmcup");
  ownTitleStack_ =
      titleRoute_ != TitleRoute::none && !exitRestoresTitle(rmcup != nullptr ? rmcup : "");

  if (haveModes) {
    armCrashPath();
  }
  signals_.install();
  return true;
}

// Ctrl-S and Ctrl-Q reach the window as keys instead of stopping and starting
// its output. The library keeps the modes it set as the program's, which it
// puts back after a stop; they are read again so that it keeps these too. The
// modes found at start, with flow control as it was, come back at the end.
void TerminalTakeover::turnFlowControlOff() {
  const int terminal = fileno(output_);
  termios modes{};
  if (tcgetattr(terminal, &modes) != 0) {
    return;
  }
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
  tcsetattr(terminal, TCSANOW, &modes);
  def_prog_mode();
}

TerminalTakeover::~TerminalTakeover() {
  restore();
  if (opened_ != nullptr) {
    std::fclose(opened_);
  }
}

void TerminalTakeover::writeOut(std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), output_);
}

void TerminalTakeover::begin() {
  if (begun_) {
    return;
  }
  begun_ = true;
  writeOut(pasteOn_);
  if (ownTitleStack_) {
    writeOut(titleStackPush);
    // While stopped, the terminal shows the title the window saved.
    armStopBytes(titleStackPop, titleStackPush);
  }
  std::fflush(output_);
  sendTitle();
}

void TerminalTakeover::setTitle(std::string_view captionCells) {
  title_ = titleText(captionCells);
  sendTitle();
}

bool TerminalTakeover::resumedAfterStop() {
  if (!takeResumedAfterStop()) {
    return false;
  }
  sendTitle();
  return true;
}

void TerminalTakeover::sendTitle() {
  if (!begun_ || title_.empty()) {
    return;
  }
  // The window's bytes go through stdio while the library keeps its own
  // buffer: the library's output is flushed first, stdio's right after.
  switch (titleRoute_) {
    case TitleRoute::statusLine:
      writeOut(withoutPadding(tiparm(capability("tsl"), 0)));
      writeOut(title_);
      writeOut(withoutPadding(capability("fsl")));
      break;
    case TitleRoute::osc2: writeOut(osc2Title(title_)); break;
    case TitleRoute::none: break;
  }
  std::fflush(output_);
}

// What a crash must undo, prepared while nothing is wrong.
void TerminalTakeover::armCrashPath() {
  std::string bytes = pasteOff_;
  if (ownTitleStack_) {
    bytes += titleStackPop;
  }
  for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
    bytes += withoutPadding(capability(name));
  }
  armCrashRestore(bytes);
}

void TerminalTakeover::restore(std::string_view afterwards) {
  if (restored_ || screen_ == nullptr) {
    return;
  }
  restored_ = true;
  disarmCrashRestore();
  armStopBytes({}, {});
  if (begun_) {
    writeOut(pasteOff_);
    if (ownTitleStack_) {
      writeOut(titleStackPop);
    }
    std::fflush(output_);
  }
  endwin();
  delscreen(screen_);
  screen_ = nullptr;
  signals_.restoreOriginals();
  if (!afterwards.empty()) {
    writeOut(afterwards);
    std::fflush(output_);
  }
}

}  // namespace solvance
