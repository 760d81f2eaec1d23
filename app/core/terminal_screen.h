#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/window_picture.h"
#include "app/drawing/terminal_drawing.h"
#include "app/window/text_grid.h"
#include "app/window/view_layout.h"

namespace solvance {

/// The size of a terminal in character cells.
struct TerminalSize {
  int rows = 0;
  int columns = 0;
  bool operator==(const TerminalSize&) const = default;
};

/// The narrowest terminal that shows the details beside the grid, in place of
/// the drawing: room for their widest line of lengths from the second column
/// right of the grid to the last but one. Narrower ones open them as a box
/// over the window.
inline constexpr int narrowestTerminalWithDetails = 131;

/// The width of the details beside the grid on a terminal `columns` wide:
/// what is right of the grid but a blank column either side.
inline constexpr int detailsColumnsBeside(int columns) {
  return columns - TextGrid::columnCount - 2;
}

/// How a cell is drawn.
enum class CellStyle {
  plain,     ///< in the terminal's own colours, as everything outside the window
  window,    ///< in the window's colours
  reversed,  ///< in the window's colours swapped: set apart from the grid
};

// The pieces of a box's screen, named by their Unicode box-drawing characters.
// The painter draws them with the terminal's own line-drawing set, which a
// terminal without Unicode still has.
inline constexpr char32_t boxTopLeft = U'\u250C';
inline constexpr char32_t boxTopRight = U'\u2510';
inline constexpr char32_t boxBottomLeft = U'\u2514';
inline constexpr char32_t boxBottomRight = U'\u2518';
inline constexpr char32_t boxHorizontal = U'\u2500';
inline constexpr char32_t boxVertical = U'\u2502';

/// One cell of the terminal: the character it shows and how.
struct ScreenCell {
  char32_t character = U' ';
  CellStyle style = CellStyle::plain;
  bool operator==(const ScreenCell&) const = default;
};

/// Where the terminal's cursor stands (row and column from 0), and whether it shows.
struct ScreenCursor {
  int row = 0;
  int column = 0;
  bool visible = false;
  bool operator==(const ScreenCursor&) const = default;
};

/// What the whole terminal shows at one moment: every cell of every row, and
/// the cursor. Rows and columns count from 0, as the terminal's do. It starts
/// blank in the terminal's own colours, with the cursor hidden at the top left.
class TerminalScreen {
 public:
  explicit TerminalScreen(TerminalSize size);

  TerminalSize size() const { return size_; }
  /// Row `row` (from 0), every cell of it.
  const std::vector<ScreenCell>& row(int row) const { return rows_[static_cast<std::size_t>(row)]; }
  const ScreenCursor& cursor() const { return cursor_; }

  /// Puts `characters` on row `row` from column `column` on, in `style`; what
  /// falls outside the terminal is left out.
  void write(int row, int column, std::u32string_view characters, CellStyle style);
  /// write, for Windows-1252 cells (each becomes the character it stands for).
  void writeCells(int row, int column, std::string_view cells, CellStyle style);
  void setCursor(ScreenCursor cursor) { cursor_ = cursor; }

 private:
  TerminalSize size_;
  std::vector<std::vector<ScreenCell>> rows_;
  ScreenCursor cursor_;
};

/// Which grid rows the terminal shows of `picture`: those around the line
/// being typed, or around the grid's cursor while the dialogue works, moved up
/// by the view offset as far as the top of the grid.
ViewLayout screenLayout(const WindowPicture& picture, TerminalSize terminal);

/// What each terminal row shows. The picture's rows stand at the left in the
/// window's colours, with the cursor in the typed line (shown if the settings
/// ask for a cursor). The status line, when shown, is reversed. The About box
/// is reversed and framed, centred over the grid's columns, and hides the
/// cursor. A terminal too narrow for the grid shows the notice alone, in its
/// own colours. A terminal wide enough draws the triangles beside the report
/// (see placeDrawing) in `form`'s dots, in the window's colours, or shows the
/// details there when they are asked for; a narrower one shows them as a box
/// like About's. Other
/// columns right of the grid, and rows below it, are left blank in the
/// terminal's own colours.
TerminalScreen composeScreen(const WindowPicture& picture, TerminalSize terminal, DotForm form);

}  // namespace solvance
