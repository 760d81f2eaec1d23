#include "app/terminal/terminal_painter.h"

#include <curses.h>

#include <cstdlib>

#include "app/terminal/colour_choice.h"

namespace solvance {
namespace {

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// One character as the terminal shows it: never a raw control character, and
// only ASCII when no UTF-8 locale could be had.
wchar_t glyph(char32_t c, bool utf8) {
  if (isControl(c) || (c >= 0x80 && !utf8)) {
    return L'?';
  }
  return static_cast<wchar_t>(c);
}

// The terminal's own line-drawing character for a box piece, or nullptr.
const cchar_t* linePiece(char32_t c) {
  switch (c) {
    case boxTopLeft: return WACS_ULCORNER;
    case boxTopRight: return WACS_URCORNER;
    case boxBottomLeft: return WACS_LLCORNER;
    case boxBottomRight: return WACS_LRCORNER;
    case boxHorizontal: return WACS_HLINE;
    case boxVertical: return WACS_VLINE;
    default: return nullptr;
  }
}

}  // namespace

TerminalPainter::TerminalPainter(bool utf8) : utf8_(utf8) {}

TerminalSize TerminalPainter::size() const { return {LINES, COLS}; }

void TerminalPainter::useColours(Rgb text, Rgb background) {
  const char* noColour = std::getenv("NO_COLOR");
  const ColourCapabilities terminal{has_colors() == TRUE, COLORS, tigetflag("RGB") > 0,
                                    noColour != nullptr && noColour[0] != '\0'};
  const ColourChoice colours = chooseColours(terminal, text, background);
  colourPair_ = 0;
  boldText_ = false;
  // The palette is only read: init_color would change the user's colours for
  // every program in the terminal, and a crash would leave them changed.
  if (colours.tier != ColourTier::none &&
      init_extended_pair(1, colours.text, colours.background) == OK) {
    colourPair_ = 1;
    boldText_ = colours.boldText;
  }
  repaintAll();
}

void TerminalPainter::paint(const TerminalScreen& screen) {
  if (screen.size() != shownSize_) {
    repaintAll();
    shownSize_ = screen.size();
  }
  shownRows_.resize(static_cast<std::size_t>(shownSize_.rows));
  for (int t = 0; t < shownSize_.rows; ++t) {
    std::vector<ScreenCell>& shown = shownRows_[static_cast<std::size_t>(t)];
    if (shown != screen.row(t)) {
      drawRow(t, screen.row(t));
      shown = screen.row(t);
    }
  }
  wmove(stdscr, screen.cursor().row, screen.cursor().column);
  showCursor(screen.cursor().visible);
  wnoutrefresh(stdscr);
  doupdate();
}

void TerminalPainter::repaintAll() {
  shownRows_.clear();
  // The library's picture of the terminal may be wrong too: it clears first.
  clearok(curscr, TRUE);
}

void TerminalPainter::ringBell() { beep(); }

void TerminalPainter::drawRow(int terminalRow, const std::vector<ScreenCell>& cells) {
  std::vector<cchar_t> line(cells.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const ScreenCell& cell = cells[i];
    attr_t attributes = A_NORMAL;
    short pair = 0;
    if (cell.style != CellStyle::plain) {
      attributes = (boldText_ ? A_BOLD : A_NORMAL) |
                   (cell.style == CellStyle::reversed ? A_REVERSE : A_NORMAL);
      pair = colourPair_;
    }
    if (const cchar_t* piece = linePiece(cell.character)) {
      // The piece keeps what the terminal needs to draw it (the alternate
      // character set, on terminals without Unicode) and takes the cell's look.
      wchar_t text[CCHARW_MAX + 1] = {};
      attr_t pieceAttributes = A_NORMAL;
      short piecePair = 0;
      getcchar(piece, text, &pieceAttributes, &piecePair, nullptr);
      setcchar(&line[i], text, pieceAttributes | attributes, pair, nullptr);
    } else {
      const wchar_t text[] = {glyph(cell.character, utf8_), L'\0'};
      setcchar(&line[i], text, attributes, pair, nullptr);
    }
  }
  mvwadd_wchnstr(stdscr, terminalRow, 0, line.data(), static_cast<int>(line.size()));
}

void TerminalPainter::showCursor(bool visible) {
  const int wanted = visible ? 1 : 0;
  if (cursorShown_ != wanted) {
    curs_set(wanted);
    cursorShown_ = wanted;
  }
}

}  // namespace solvance
