#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/drawing/triangle_layout.h"

namespace solvance {

/// How a canvas writes its cells.
enum class DotForm {
  /// Unicode braille: 2 x 4 dots a cell, one character from U+2800 to U+28FF.
  braille,
  /// Plain ASCII: one dot a cell, a line's character chosen by its slope.
  ascii,
};

/// A character cell is about twice as tall as it is wide, in a terminal and
/// in the desktop window's grid alike.
inline constexpr double cellAspect = 0.5;

/// A grid of character cells on which lines are drawn dot by dot and short
/// labels are written, then read back as rows of UTF-8 text. Lines and labels
/// falling outside the grid are clipped. A label always shows over a line.
class DotCanvas {
 public:
  /// A blank canvas of `columns` by `rows` cells (negative counts are 0).
  DotCanvas(int columns, int rows, DotForm form);

  /// Dots across and down one cell: 2 and 4 in braille, 1 and 1 in ASCII.
  int dotsAcrossCell() const;
  int dotsDownCell() const;
  /// Dots across and down the whole canvas.
  int dotWidth() const { return columns_ * dotsAcrossCell(); }
  int dotHeight() const { return rows_ * dotsDownCell(); }
  /// The width of one dot over its height: 1 in braille, 0.5 in ASCII.
  double dotAspect() const;

  /// Draws a straight line between the dots nearest to `from` and `to`. A
  /// dotted line sets every other dot in braille and writes '.' (':' where
  /// steep) in ASCII; where lines meet in ASCII, a solid one wins.
  void drawLine(DotPoint from, DotPoint to, LineStyle style);

  /// Writes `text` in the cells beside the one holding `vertex`, on `side`:
  /// ending just left of it, starting just right of it, or in the row above
  /// or below, starting in its column. Where that leaves the grid or meets an
  /// earlier label, it tries one cell further out, then the other sides, and
  /// as a last resort is pushed inside the grid.
  void placeLabel(std::string_view text, DotPoint vertex, LabelSide side);

  /// The rows, top to bottom, as UTF-8 text of exactly as many characters as
  /// there are columns; a cell with neither dots nor label is a blank.
  std::vector<std::string> rows() const;

 private:
  struct Cell {
    std::uint8_t dots = 0;  ///< braille dot bits
    char glyph = ' ';       ///< ASCII line character
    char label = '\0';      ///< a label's character, shown over everything else
  };

  struct CellSpan {
    int column;  ///< the first cell, from 0
    int row;
    int length;
  };

  void setDot(int x, int y, char asciiGlyph);
  bool fits(const CellSpan& span) const;
  Cell& cell(int column, int row) { return cells_[row * columns_ + column]; }
  const Cell& cell(int column, int row) const { return cells_[row * columns_ + column]; }

  int columns_;
  int rows_;
  DotForm form_;
  std::vector<Cell> cells_;
};

}  // namespace solvance
