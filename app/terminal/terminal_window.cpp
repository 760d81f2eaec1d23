// The terminal window itself: its state, its painting, its input loop and the
// TextWindow operations, on ncursesw. Beside it, and curses-free in their
// headers: the signal handlers and crash path (terminal_signals), the
// description lookups (terminal_capabilities), the keys (terminal_keys) and the
// About box (terminal_about_box). Everything that can be decided without a
// terminal (key decoding, line editing, colours, the view, the title text)
// lives in curses-free units and is tested there.

#include "app/terminal/terminal_window.h"

#include <curses.h>

#include <langinfo.h>
#include <poll.h>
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

#include "app/terminal/colour_choice.h"
#include "app/terminal/key_decoder.h"
#include "app/terminal/terminal_about_box.h"
#include "app/terminal/terminal_capabilities.h"
#include "app/terminal/terminal_description.h"
#include "app/terminal/terminal_keys.h"
#include "app/terminal/terminal_signals.h"
#include "app/terminal/terminal_title.h"
#include "app/window/line_editor.h"
#include "app/window/program_end.h"
#include "app/window/text_grid.h"
#include "app/window/view_layout.h"
#include "app/window/windows1252.h"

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

bool codesetIsUtf8() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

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
  bool boldText = false;

  TitleRoute titleRoute = TitleRoute::none;
  bool ownTitleStack = false;
  std::string pasteOn;
  std::string pasteOff;
  PasteKeyCodes pasteKeys;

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
      case TitleRoute::osc2: std::fputs(("\x1b]2;" + text + "\a").c_str(), stdout); break;
      case TitleRoute::none: break;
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
    armCrashRestore(bytes);
  }

  // Gives the terminal back; safe to call more than once.
  void restore() {
    if (restored || screen == nullptr) {
      return;
    }
    restored = true;
    disarmCrashRestore();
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

  ViewLayout layout() const { return layoutView(LINES, COLS, statusLineShown, viewCursorRow()); }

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
      attr_t attributes = boldText ? A_BOLD : A_NORMAL;
      if (t < view.gridRowsShown) {
        content.assign("g").append(rowCells(view.gridRowAt(t)));
      } else if (t == view.statusRow) {
        attributes |= A_REVERSE;
        content =
            "s" + (awaitingInput ? settings.statusWhileAwaitingInput : settings.statusWhileRunning);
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
    if (takeResumedAfterStop()) {
      // Back from Ctrl-Z: the library repaints, but the title went with the screen.
      redrawAll = true;
      sendTitle();
    }
    compose();
    doupdate();
  }

  // --- input ------------------------------------------------------------------

  void endIfSignalled() {
    if (const int signalNumber = takePendingEndSignal(); signalNumber != 0) {
      throw ProgramEnd{signalStatusBase + signalNumber};
    }
  }

  // Waits for one byte, key, resize or pause. Bytes rather than wide
  // characters: ncurses would drop the keys typed right after a byte of invalid
  // UTF-8 along with it, the decoder does not.
  Input nextInput() {
    endIfSignalled();
    wtimeout(stdscr, decoder.midSequence() || decoder.midCharacter() ? sequenceTimeoutMilliseconds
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
      return {Input::Kind::key, 0, namedKey(code, pasteKeys)};
    }
    return {Input::Kind::byte, static_cast<unsigned char>(code)};
  }

  // The key presses one input decodes to; none for a resize or a pause.
  std::vector<KeyPress> nextKeyPresses() {
    const Input input = nextInput();
    switch (input.kind) {
      case Input::Kind::resize: redrawAll = true; return {};
      case Input::Kind::quiet: decoder.quiet(); return {};
      case Input::Kind::key: return {decoder.key(input.key)};
      case Input::Kind::byte: break;
    }
    return decoder.byte(input.byte);
  }

  // --- the About box -----------------------------------------------------------

  // Shows the About box until a key is pressed; that key does nothing else.
  void showAbout() {
    const std::vector<std::wstring> lines = aboutBoxLines(wideText(settings.aboutText, utf8));
    aboutShown = true;
    for (;;) {
      compose();
      if (!layout().tooNarrow) {
        drawAboutBox(lines, boldText, colourPair);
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
  const bool haveModes = rememberModesAtStart();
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
        restoreModesAtStart();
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
  state->pasteKeys = definePasteKeys();

  state->titleRoute = chooseTitleRoute(capability("tsl") != nullptr && capability("fsl") != nullptr,
                                       tigetflag("XT") > 0);
  const char* rmcup = capability("rmcup");
  state->ownTitleStack =
      state->titleRoute != TitleRoute::none && !exitRestoresTitle(rmcup != nullptr ? rmcup : "");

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
  s.boldText = false;
  // The palette is only read: init_color would change the user's colours for
  // every program in the terminal, and a crash would leave them changed.
  if (colours.tier != ColourTier::none &&
      init_extended_pair(1, colours.text, colours.background) == OK) {
    s.colourPair = 1;
    s.boldText = colours.boldText;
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
