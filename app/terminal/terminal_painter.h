#pragma once

#include <vector>

#include "app/core/terminal_screen.h"
#include "app/window/text_window.h"

namespace solvance {

/// Draws screens on the terminal the library has taken over, with ncursesw.
///
/// Only the rows that changed since the last screen are drawn again; the
/// library then sends the terminal only the cells that differ. A cell never
/// reaches the terminal as a raw control character, and only as ASCII when no
/// UTF-8 locale could be had; box pieces come from the terminal's own
/// line-drawing set.
class TerminalPainter {
 public:
  /// A painter for a terminal that does (or does not) take UTF-8.
  explicit TerminalPainter(bool utf8);

  /// The terminal's size, as the library last learned it.
  TerminalSize size() const;

  /// Draws the window's cells in `text` on `background`, or as near as the
  /// terminal comes; in its own colours when it has none or NO_COLOR is set.
  /// The palette is only read, never changed.
  void useColours(Rgb text, Rgb background);

  /// Brings the terminal up to `screen`: rows, cursor place and visibility.
  void paint(const TerminalScreen& screen);

  /// Makes the next paint clear the terminal and draw every cell again, not
  /// only those that changed: after a resize, once the terminal was given back
  /// for a while (Ctrl-Z), or when something else wrote on it (Ctrl-L).
  void repaintAll();

  /// Rings the terminal's bell, or flashes the screen where it has no bell.
  void ringBell();

 private:
  void drawRow(int terminalRow, const std::vector<ScreenCell>& cells);
  void showCursor(bool visible);

  bool utf8_;
  short colourPair_ = 0;
  bool boldText_ = false;
  TerminalSize shownSize_;
  std::vector<std::vector<ScreenCell>> shownRows_;
  int cursorShown_ = -1;  ///< as curs_set last had it; -1 before the first paint
};

}  // namespace solvance
