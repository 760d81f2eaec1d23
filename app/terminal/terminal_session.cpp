#include "app/terminal/terminal_session.h"

#include <curses.h>

#include <langinfo.h>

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

void writeOut(std::string_view bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stdout); }

}  // namespace

std::unique_ptr<TerminalSession> TerminalSession::open() {
  // Only the character type: numbers are formatted and read the same way in
  // every locale. A terminal needs a UTF-8 locale to show the degree mark; an
  // environment without one (LC_ALL=C) still gets it from C.UTF-8.
  const std::string localeBefore = std::setlocale(LC_CTYPE, nullptr);
  std::setlocale(LC_CTYPE, "");
  if (!codesetIsUtf8()) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
  }
  std::unique_ptr<TerminalSession> session(new TerminalSession());
  if (!session->takeOver()) {
    std::setlocale(LC_CTYPE, localeBefore.c_str());
    return nullptr;
  }
  return session;
}

bool TerminalSession::takeOver() {
  utf8_ = codesetIsUtf8();
  // ncurses sets the tty modes through standard output's descriptor.
  const bool haveModes = rememberModesAtStart();
  signals_.rememberOriginals();

  // newterm, unlike initscr, reports failure instead of ending the program,
  // but keeps memory for good when it fails: an unknown TERM is found out first.
  if (terminalDescriptionFound()) {
    screen_ = newterm(nullptr, stdout, stdin);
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

TerminalSession::~TerminalSession() { restore(); }

void TerminalSession::begin() {
  if (begun_) {
    return;
  }
  begun_ = true;
  writeOut(pasteOn_);
  if (ownTitleStack_) {
    writeOut(titleStackPush);
  }
  std::fflush(stdout);
  sendTitle();
}

void TerminalSession::setTitle(std::string_view captionCells) {
  title_ = titleText(captionCells);
  sendTitle();
}

bool TerminalSession::resumedAfterStop() {
  if (!takeResumedAfterStop()) {
    return false;
  }
  sendTitle();
  return true;
}

void TerminalSession::sendTitle() {
  if (!begun_ || title_.empty()) {
    return;
  }
  // putp writes through stdio while the library keeps its own buffer: the
  // library's output is flushed first, stdio's right after.
  switch (titleRoute_) {
    case TitleRoute::statusLine:
      putp(tiparm(capability("tsl"), 0));
      writeOut(title_);
      putp(capability("fsl"));
      break;
    case TitleRoute::osc2: writeOut(osc2Title(title_)); break;
    case TitleRoute::none: break;
  }
  std::fflush(stdout);
}

// What a crash must undo, prepared while nothing is wrong.
void TerminalSession::armCrashPath() {
  std::string bytes = pasteOff_;
  if (ownTitleStack_) {
    bytes += titleStackPop;
  }
  for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
    bytes += withoutPadding(capability(name));
  }
  armCrashRestore(bytes);
}

void TerminalSession::restore() {
  if (restored_ || screen_ == nullptr) {
    return;
  }
  restored_ = true;
  disarmCrashRestore();
  if (begun_) {
    writeOut(pasteOff_);
    if (ownTitleStack_) {
      writeOut(titleStackPop);
    }
    std::fflush(stdout);
  }
  endwin();
  delscreen(screen_);
  screen_ = nullptr;
  signals_.restoreOriginals();
}

}  // namespace solvance
