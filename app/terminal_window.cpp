// The one file that speaks to ncursesw. Everything that can be decided without
// a terminal (key decoding, line editing, colours, the view, the title text)
// lives in curses-free units beside it and is tested there.

#include "app/terminal_window.h"

#define NCURSES_NOMACROS  // keep curses' function-like macros off std::string::clear() and kin
#include <curses.h>

#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "app/colour_choice.h"
#include "app/key_decoder.h"
#include "app/line_editor.h"
#include "app/program_end.h"
#include "app/terminal_title.h"
#include "app/terminal_window_description.h"
#include "app/text_grid.h"
#include "app/view_layout.h"
#include "app/windows1252.h"

namespace solvance {
namespace {

// How long one wait for a key lasts. The wait must end now and then: a signal
// or a hung-up terminal is noticed between waits, and a pause is what ends an
// unfinished character, escape sequence or paste.
constexpr int readTimeoutMilliseconds = 100;
// After an ESC the rest of an unrecognised sequence is already buffered.
constexpr int sequenceTimeoutMilliseconds = 30;
constexpr int escapeDelayMilliseconds = 25;

constexpr int signalStatusBase = 128;

// ---------------------------------------------------------------------------
// Signals. The handlers only record; the input loop acts on what they recorded.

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

extern "C" void recordStop(int signalNumber) {
  resumedAfterStop = 1;
  libraryStopHandler.sa_handler(signalNumber);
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
    const ssize_t written = write(STDOUT_FILENO, crashRestore.data(), crashRestoreLength);
    static_cast<void>(written);
    tcsetattr(STDOUT_FILENO, TCSANOW, &modesAtStart);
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

constexpr std::array endSignals = {SIGINT, SIGTERM, SIGHUP};

void setHandler(int signalNumber, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigemptyset(&action.sa_mask);
  sigaction(signalNumber, &action, nullptr);
}

// The window's signal handlers, with the ones found before it put back at the end.
class SignalHandlers {
 public:
  /// Remembers the handlers as they are, before ncurses installs its own for
  /// SIGINT and SIGTERM, so that the end puts back the program's original ones.
  void rememberOriginals() {
    for (std::size_t i = 0; i < endSignals.size(); ++i) {
      sigaction(endSignals[i], nullptr, &originalEnd_[i]);
    }
    sigaction(SIGCONT, nullptr, &originalResume_);
    for (std::size_t i = 0; i < crashSignals.size(); ++i) {
      sigaction(crashSignals[i], nullptr, &handlersBeforeCrashPath[i]);
    }
    remembered_ = true;
  }

  void install() {
    for (std::size_t i = 0; i < endSignals.size(); ++i) {
      // A signal ignored from the start (nohup, a background job) stays
      // ignored; a hung-up terminal is still noticed by the input loop.
      if (originalEnd_[i].sa_handler != SIG_IGN) {
        // No SA_RESTART: a signal must cut the wait for a key short.
        setHandler(endSignals[i], recordEndSignal, 0);
      }
    }
    setHandler(SIGCONT, recordResume, SA_RESTART);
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

  void restoreOriginals() {
    if (!remembered_) {
      return;
    }
    remembered_ = false;
    for (std::size_t i = 0; i < endSignals.size(); ++i) {
      sigaction(endSignals[i], &originalEnd_[i], nullptr);
    }
    sigaction(SIGCONT, &originalResume_, nullptr);
    if (wrapsStop_) {
      sigaction(SIGTSTP, &libraryStopHandler, nullptr);
      wrapsStop_ = false;
    }
    for (std::size_t i = 0; i < crashSignals.size(); ++i) {
      sigaction(crashSignals[i], &handlersBeforeCrashPath[i], nullptr);
    }
  }

 private:
  bool remembered_ = false;
  bool wrapsStop_ = false;
  std::array<struct sigaction, endSignals.size()> originalEnd_{};
  struct sigaction originalResume_ {};
};

// ---------------------------------------------------------------------------
// Terminal description helpers.

// A string capability of the terminal, or nullptr when it has none.
const char* capability(const char* name) {
  const char* value = tigetstr(name);
  return value == nullptr || value == reinterpret_cast<const char*>(-1) ? nullptr : value;
}

std::string capabilityOr(const char* name, const char* fallback) {
  const char* value = capability(name);
  return value != nullptr ? value : fallback;
}

// A capability without its padding ("$<5>"), for writing without tputs.
std::string withoutPadding(const char* value) {
  std::string text;
  for (const char* p = value; p != nullptr && *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* close = std::strchr(p, '>');
      if (close != nullptr) {
        p = close;
        continue;
      }
    }
    text.push_back(*p);
  }
  return text;
}

bool codesetIsUtf8() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

// Alternative sequences for the keys the line uses, as terminals send them
// when TERM names a slightly different terminal; defined only where the
// terminal description left them free.
struct AlternateKey {
  const char* sequence;
  int code;
};

void defineAlternateKeys() {
  const AlternateKey alternates[] = {
      {"\x1b[A", KEY_UP},      {"\x1b[B", KEY_DOWN},    {"\x1b[C", KEY_RIGHT},
      {"\x1b[D", KEY_LEFT},    {"\x1bOA", KEY_UP},      {"\x1bOB", KEY_DOWN},
      {"\x1bOC", KEY_RIGHT},   {"\x1bOD", KEY_LEFT},    {"\x1b[H", KEY_HOME},
      {"\x1b[F", KEY_END},     {"\x1bOH", KEY_HOME},    {"\x1bOF", KEY_END},
      {"\x1b[1~", KEY_HOME},   {"\x1b[4~", KEY_END},    {"\x1b[7~", KEY_HOME},
      {"\x1b[8~", KEY_END},    {"\x1b[3~", KEY_DC},     {"\x1bOP", KEY_F(1)},
      {"\x1bOQ", KEY_F(2)},    {"\x1b[11~", KEY_F(1)},  {"\x1b[12~", KEY_F(2)},
      {"\x1b[[A", KEY_F(1)},   {"\x1b[[B", KEY_F(2)},
  };
  for (const AlternateKey& key : alternates) {
    if (key_defined(key.sequence) == 0) {
      define_key(key.sequence, key.code);
    }
  }
}

// A key code above the library's own for a sequence, or the code the
// terminal description already gives it.
int keyCodeFor(const std::string& sequence, int& nextFree) {
  const int existing = key_defined(sequence.c_str());
  if (existing > 0) {
    return existing;
  }
  while (keybound(nextFree, 0) != nullptr) {
    ++nextFree;
  }
  const int code = nextFree++;
  define_key(sequence.c_str(), code);
  return code;
}

// One cell as the terminal shows it: never a raw control character, and only
// ASCII when no UTF-8 locale could be had.
wchar_t glyph(char cell, bool utf8) {
  if (isControlCell(cell)) {
    return L'?';
  }
  const char32_t codePoint = codePointOfCell(cell);
  return codePoint >= 0x80 && !utf8 ? L'?' : static_cast<wchar_t>(codePoint);
}

std::wstring wideText(std::string_view cells, bool utf8) {
  std::wstring text;
  for (const char cell : cells) {
    text.push_back(glyph(cell, utf8));
  }
  return text;
}

bool terminalHungUp() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return poll(&input, 1, 0) > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// What one wait for input brought.
struct Input {
  enum class Kind { byte, key, resize, quiet } kind = Kind::quiet;
  unsigned char byte = 0;
  NamedKey key = NamedKey::other;
};

}  // namespace

// ---------------------------------------------------------------------------

struct TerminalWindow::State {
  SCREEN* screen = nullptr;
  SignalHandlers signals;
  bool utf8 = true;
  bool started = false;
  bool restored = false;

  TextGrid grid;
  WindowSettings settings;
  short colourPair = 0;
  attr_t gridAttributes = A_NORMAL;

  TitleRoute titleRoute = TitleRoute::none;
  bool ownTitleStack = false;
  std::string pasteOn;
  std::string pasteOff;
  int pasteBeginCode = 0;
  int pasteEndCode = 0;

  KeyDecoder decoder;
  std::vector<std::string> history;
  bool statusLineShown = false;
  bool awaitingInput = false;
  bool aboutShown = false;

  // The line being typed, drawn over its row until Enter.
  struct Field {
    int row;
    int column;
    const LineEditor* editor;
  };
  std::optional<Field> field;

  // What each terminal row shows, so that only changed rows are drawn again.
  std::vector<std::string> shownRows;
  bool redrawAll = true;
  int cursorShown = -1;

  ~State() { restore(); }

  // --- start and end -------------------------------------------------------

  // The first paint: the library enters its screen (which saves the title on
  // xterm-like terminals), then the extras it knows nothing about follow.
  void start() {
    if (started) {
      return;
    }
    started = true;
    compose();
    doupdate();
    std::fputs(pasteOn.c_str(), stdout);
    if (ownTitleStack) {
      std::fputs("\x1b[22;0t", stdout);
    }
    std::fflush(stdout);
    sendTitle();
  }

  void sendTitle() {
    const std::string text = titleText(settings.caption);
    if (!started || text.empty()) {
      return;
    }
    // putp writes through stdio while the library keeps its own buffer: the
    // library's output is flushed first, stdio's right after.
    switch (titleRoute) {
      case TitleRoute::statusLine:
        putp(tiparm(capability("tsl"), 0));
        std::fputs(text.c_str(), stdout);
        putp(capability("fsl"));
        break;
      case TitleRoute::osc2:
        std::fputs(("\x1b]2;" + text + "\a").c_str(), stdout);
        break;
      case TitleRoute::none:
        break;
    }
    std::fflush(stdout);
  }

  void prepareCrashRestore() {
    std::string bytes = pasteOff;
    if (ownTitleStack) {
      bytes += "\x1b[23;0t";
    }
    for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
      bytes += withoutPadding(capability(name));
    }
    crashRestoreLength = std::min(bytes.size(), crashRestore.size());
    std::copy_n(bytes.data(), crashRestoreLength, crashRestore.data());
    crashRestoreArmed = 1;
  }

  // Gives the terminal back; safe to call more than once.
  void restore() {
    if (restored || screen == nullptr) {
      return;
    }
    restored = true;
    crashRestoreArmed = 0;
    if (started) {
      std::fputs(pasteOff.c_str(), stdout);
      if (ownTitleStack) {
        std::fputs("\x1b[23;0t", stdout);
      }
      std::fflush(stdout);
    }
    endwin();
    delscreen(screen);
    screen = nullptr;
    signals.restoreOriginals();
  }

  // --- painting -------------------------------------------------------------

  int viewCursorRow() const { return field ? field->row : grid.cursor().row; }

  ViewLayout layout() const {
    return layoutView(LINES, COLS, statusLineShown, viewCursorRow());
  }

  // A grid row as shown: with the line being typed drawn over it.
  std::string rowCells(int gridRow) const {
    std::string cells(grid.row(gridRow));
    if (field && field->row == gridRow) {
      cells.replace(static_cast<std::size_t>(field->column - 1), field->editor->text().size(),
                    field->editor->text());
    }
    return cells;
  }

  void drawCells(int terminalRow, std::string_view cells, attr_t attributes) {
    std::array<cchar_t, TextGrid::columnCount> line{};
    for (std::size_t i = 0; i < line.size(); ++i) {
      const wchar_t text[] = {i < cells.size() ? glyph(cells[i], utf8) : L' ', L'\0'};
      setcchar(&line[i], text, attributes, colourPair, nullptr);
    }
    mvwadd_wchnstr(stdscr, terminalRow, 0, line.data(), static_cast<int>(line.size()));
  }

  void setCursorVisible(bool visible) {
    const int wanted = visible ? 1 : 0;
    if (cursorShown != wanted) {
      curs_set(wanted);
      cursorShown = wanted;
    }
  }

  void drawNarrowNotice() {
    werase(stdscr);
    int row = 0;
    for (const std::string& line : narrowTerminalNotice(COLS)) {
      if (row < LINES) {
        mvwaddnstr(stdscr, row++, 0, line.c_str(), COLS);
      }
    }
    shownRows.clear();
    redrawAll = true;  // the grid comes back whole once there is room
    setCursorVisible(false);
  }

  // Brings stdscr up to date with the grid, the line being typed and the
  // status line; the caller refreshes.
  void compose() {
    const ViewLayout view = layout();
    if (view.tooNarrow) {
      drawNarrowNotice();
      wnoutrefresh(stdscr);
      return;
    }
    if (redrawAll) {
      werase(stdscr);
      shownRows.clear();
      redrawAll = false;
    }
    shownRows.resize(static_cast<std::size_t>(std::max(LINES, 0)));
    for (int t = 0; t < LINES; ++t) {
      std::string content;
      attr_t attributes = gridAttributes;
      if (t < view.gridRowsShown) {
        content = "g" + rowCells(view.gridRowAt(t));
      } else if (t == view.statusRow) {
        attributes |= A_REVERSE;
        content = "s" + (awaitingInput ? settings.statusWhileAwaitingInput
                                       : settings.statusWhileRunning);
      }
      std::string& shown = shownRows[static_cast<std::size_t>(t)];
      if (shown == content) {
        continue;
      }
      if (content.empty()) {
        wmove(stdscr, t, 0);
        wclrtoeol(stdscr);
      } else {
        drawCells(t, std::string_view(content).substr(1), attributes);
      }
      shown = std::move(content);
    }
    if (field) {
      const int column = field->column - 1 + static_cast<int>(field->editor->cursor());
      wmove(stdscr, view.terminalRowOf(field->row), std::min(column, TextGrid::columnCount - 1));
    }
    setCursorVisible(field.has_value() && settings.cursorVisible && !aboutShown);
    wnoutrefresh(stdscr);
  }

  void present() {
    if (resumedAfterStop != 0) {
      // Back from Ctrl-Z: the library repaints, but the title went with the screen.
      resumedAfterStop = 0;
      redrawAll = true;
      sendTitle();
    }
    compose();
    doupdate();
  }

  // --- input ------------------------------------------------------------------

  void endIfSignalled() {
    if (const int signalNumber = pendingEndSignal; signalNumber != 0) {
      pendingEndSignal = 0;
      throw ProgramEnd{signalStatusBase + signalNumber};
    }
  }

  NamedKey namedKey(int code) const {
    switch (code) {
      case KEY_UP:
        return NamedKey::up;
      case KEY_DOWN:
        return NamedKey::down;
      case KEY_LEFT:
        return NamedKey::left;
      case KEY_RIGHT:
        return NamedKey::right;
      case KEY_HOME:
      case KEY_A1:
        return NamedKey::home;
      case KEY_END:
      case KEY_C1:
        return NamedKey::end;
      case KEY_BACKSPACE:
        return NamedKey::backspace;
      case KEY_DC:
        return NamedKey::deleteChar;
      case KEY_ENTER:
        return NamedKey::enter;
      case KEY_F(1):
        return NamedKey::f1;
      case KEY_F(2):
        return NamedKey::f2;
      default:
        break;
    }
    if (code == pasteBeginCode) {
      return NamedKey::pasteBegin;
    }
    return code == pasteEndCode ? NamedKey::pasteEnd : NamedKey::other;
  }

  // Waits for one byte, key, resize or pause. Bytes rather than wide
  // characters: ncurses would drop the keys typed right after a byte of invalid
  // UTF-8 along with it, the decoder does not.
  Input nextInput() {
    endIfSignalled();
    wtimeout(stdscr, decoder.midSequence() || decoder.midCharacter()
                         ? sequenceTimeoutMilliseconds
                         : readTimeoutMilliseconds);
    const int code = wgetch(stdscr);
    endIfSignalled();
    if (code == ERR) {
      if (terminalHungUp()) {
        throw ProgramEnd{signalStatusBase + SIGHUP};
      }
      return {};
    }
    if (code == KEY_RESIZE) {
      return {Input::Kind::resize};
    }
    if (code >= KEY_MIN) {
      return {Input::Kind::key, 0, namedKey(code)};
    }
    return {Input::Kind::byte, static_cast<unsigned char>(code)};
  }

  // The key presses one input decodes to; none for a resize or a pause.
  std::vector<KeyPress> nextKeyPresses() {
    const Input input = nextInput();
    switch (input.kind) {
      case Input::Kind::resize:
        redrawAll = true;
        return {};
      case Input::Kind::quiet:
        decoder.quiet();
        return {};
      case Input::Kind::key:
        return {decoder.key(input.key)};
      case Input::Kind::byte:
        break;
    }
    return decoder.byte(input.byte);
  }

  // --- the About box -----------------------------------------------------------

  std::vector<std::wstring> aboutLines() const {
    std::vector<std::wstring> lines = {wideText(settings.aboutText, utf8), L""};
    for (const wchar_t* help : {
             L"Type a value after each prompt and press Enter;",
             L"Enter alone leaves it unknown, X ends the program.",
             L"Left, Right, Home, End, Backspace and Delete edit the line;",
             L"Up and Down bring back lines typed before.",
             L"F2 shows or hides the status line.",
             L"",
             L"Press any key to return.",
         }) {
      lines.emplace_back(help);
    }
    return lines;
  }

  void drawAboutBox(const std::vector<std::wstring>& lines) {
    std::size_t widest = 0;
    for (const std::wstring& line : lines) {
      widest = std::max(widest, line.size());
    }
    const int areaWidth = std::min(COLS, TextGrid::columnCount);
    const int width = std::min(areaWidth, static_cast<int>(widest) + 6);
    const int height = std::min(LINES, static_cast<int>(lines.size()) + 4);
    if (width < 3 || height < 3) {
      return;
    }
    WINDOW* box = newwin(height, width, (LINES - height) / 2, (areaWidth - width) / 2);
    if (box == nullptr) {
      return;
    }
    cchar_t blank{};
    setcchar(&blank, L" ", gridAttributes | A_REVERSE, colourPair, nullptr);
    wbkgrnd(box, &blank);
    box_set(box, nullptr, nullptr);
    for (int i = 0; i < static_cast<int>(lines.size()) && i + 2 < height - 1; ++i) {
      mvwaddnwstr(box, i + 2, 3, lines[static_cast<std::size_t>(i)].c_str(), width - 6);
    }
    wnoutrefresh(box);
    delwin(box);
  }

  // Shows the About box until a key is pressed; that key does nothing else.
  void showAbout() {
    const std::vector<std::wstring> lines = aboutLines();
    aboutShown = true;
    for (;;) {
      compose();
      if (!layout().tooNarrow) {
        drawAboutBox(lines);
      }
      doupdate();
      const Input input = nextInput();
      if (input.kind == Input::Kind::resize) {
        redrawAll = true;
        continue;
      }
      if (input.kind == Input::Kind::quiet) {
        decoder.quiet();
        continue;
      }
      if (input.kind == Input::Kind::key) {
        decoder.key(input.key);
      } else {
        decoder.byte(input.byte);
      }
      break;
    }
    aboutShown = false;
    // The grid below the box is unchanged; touching it repaints what the box covered.
    touchwin(stdscr);
    // The key that closed the box is taken whole: the rest of its character,
    // or of a paste, is not typed into the line.
    while (decoder.inPaste() || decoder.midCharacter()) {
      static_cast<void>(nextKeyPresses());
    }
  }
};

// ---------------------------------------------------------------------------

std::unique_ptr<TerminalWindow> TerminalWindow::open() {
  // Only the character type: numbers are formatted and read the same way in
  // every locale. A terminal needs a UTF-8 locale to show the degree mark; an
  // environment without one (LC_ALL=C) still gets it from C.UTF-8.
  const std::string localeBefore = std::setlocale(LC_CTYPE, nullptr);
  std::setlocale(LC_CTYPE, "");
  if (!codesetIsUtf8()) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
  }

  auto state = std::make_unique<State>();
  state->utf8 = codesetIsUtf8();
  // ncurses sets the tty modes through standard output's descriptor.
  const bool haveModes = tcgetattr(STDOUT_FILENO, &modesAtStart) == 0;
  state->signals.rememberOriginals();

  // newterm, unlike initscr, reports failure instead of ending the program,
  // but keeps memory for good when it fails: an unknown TERM is found out first.
  if (terminalDescriptionFound()) {
    state->screen = newterm(nullptr, stdout, stdin);
  }
  if (state->screen != nullptr) {
    set_term(state->screen);
  }
  if (state->screen == nullptr || capability("cup") == nullptr) {
    // No terminal description, or one that cannot place the cursor (TERM=dumb).
    // Nothing has been shown, so endwin, which would still move the cursor,
    // is not called; newterm's change to the tty modes is undone by hand.
    if (state->screen != nullptr) {
      delscreen(state->screen);
      state->screen = nullptr;
      if (haveModes) {
        tcsetattr(STDOUT_FILENO, TCSANOW, &modesAtStart);
      }
    }
    state->signals.restoreOriginals();
    std::setlocale(LC_CTYPE, localeBefore.c_str());
    return nullptr;
  }

  cbreak();
  noecho();
  keypad(stdscr, TRUE);
  set_escdelay(escapeDelayMilliseconds);
  wtimeout(stdscr, readTimeoutMilliseconds);
  if (has_colors()) {
    start_color();
    // Outside the grid the terminal keeps the user's own colours. Without this
    // ncurses takes "white on black" for them, and on terminals that cannot
    // clear in colour (no bce) its first paint then loses the grid's colours.
    use_default_colors();
  }

  defineAlternateKeys();
  state->pasteOn = capabilityOr("BE", "\x1b[?2004h");
  state->pasteOff = capabilityOr("BD", "\x1b[?2004l");
  int nextFreeCode = KEY_MAX + 1;
  state->pasteBeginCode = keyCodeFor(capabilityOr("PS", "\x1b[200~"), nextFreeCode);
  state->pasteEndCode = keyCodeFor(capabilityOr("PE", "\x1b[201~"), nextFreeCode);

  state->titleRoute =
      chooseTitleRoute(capability("tsl") != nullptr && capability("fsl") != nullptr,
                       tigetflag("XT") > 0);
  const char* rmcup = capability("rmcup");
  state->ownTitleStack = state->titleRoute != TitleRoute::none &&
                         !exitRestoresTitle(rmcup != nullptr ? rmcup : "");

  if (haveModes) {
    state->prepareCrashRestore();
  }
  state->signals.install();
  return std::unique_ptr<TerminalWindow>(new TerminalWindow(std::move(state)));
}

TerminalWindow::TerminalWindow(std::unique_ptr<State> state) : state_(std::move(state)) {}

TerminalWindow::~TerminalWindow() = default;

void TerminalWindow::configure(const WindowSettings& settings) {
  State& s = *state_;
  s.grid.configure(settings);
  s.settings = settings;
  s.statusLineShown = settings.statusLineShown;

  const char* noColour = std::getenv("NO_COLOR");
  const ColourCapabilities terminal{has_colors() == TRUE, COLORS, tigetflag("RGB") > 0,
                                    noColour != nullptr && noColour[0] != '\0'};
  const ColourChoice colours = chooseColours(terminal, settings.text, settings.background);
  s.colourPair = 0;
  s.gridAttributes = A_NORMAL;
  // The palette is only read: init_color would change the user's colours for
  // every program in the terminal, and a crash would leave them changed.
  if (colours.tier != ColourTier::none &&
      init_extended_pair(1, colours.text, colours.background) == OK) {
    s.colourPair = 1;
    s.gridAttributes = colours.boldText ? A_BOLD : A_NORMAL;
  }
  s.redrawAll = true;
  s.sendTitle();
}

void TerminalWindow::clearScreen() { state_->grid.clearScreen(); }

void TerminalWindow::setTextRegion(TextRegion region) { state_->grid.setTextRegion(region); }

void TerminalWindow::setTextPosition(TextPosition position) {
  state_->grid.setTextPosition(position);
}

TextPosition TerminalWindow::getTextPosition() const { return state_->grid.getTextPosition(); }

void TerminalWindow::writeText(std::string_view text) { state_->grid.writeText(text); }

void TerminalWindow::writeLine(std::string_view text) { state_->grid.writeLine(text); }

std::string TerminalWindow::readLine() {
  State& s = *state_;
  s.start();
  const TextPosition at = s.grid.cursor();
  // The field ends at the region's right edge: the line never wraps.
  LineEditor editor(static_cast<std::size_t>(s.grid.region().right - at.column + 1), s.history);
  s.field = State::Field{at.row, at.column, &editor};
  s.awaitingInput = true;
  struct FieldGuard {
    State& state;
    ~FieldGuard() {
      state.field.reset();
      state.awaitingInput = false;
    }
  } guard{s};

  for (bool done = false; !done;) {
    s.present();
    for (const KeyPress& press : s.nextKeyPresses()) {
      if (done || s.layout().tooNarrow) {
        break;  // typing waits until the grid can be seen
      }
      if (press.action == EditAction::showAbout) {
        s.showAbout();
      } else if (press.action == EditAction::toggleStatusLine) {
        s.statusLineShown = !s.statusLineShown;
      } else {
        const EditOutcome outcome = editor.apply(press);
        if (outcome == EditOutcome::endOfInput) {
          throw ProgramEnd{0};
        }
        done = outcome == EditOutcome::submitted;
      }
    }
  }
  std::string line = editor.text();
  rememberLine(s.history, line);
  s.field.reset();
  // Echo and line end exactly as the in-memory window's own readLine leaves them.
  s.grid.writeText(line);
  s.grid.writeLine("");
  return line;
}

void TerminalWindow::endProgram() { throw ProgramEnd{0}; }

}  // namespace solvance
