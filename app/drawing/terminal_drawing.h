#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/drawing/dot_canvas.h"
#include "app/window/text_window.h"
#include "app/window/view_layout.h"
#include "solver/solver_state.h"

namespace solvance {

/// The narrowest terminal that draws the solved triangles beside the grid:
/// narrower ones leave the columns right of the grid blank.
inline constexpr int narrowestTerminalWithDrawing = 100;

/// What the terminal window draws beside the report: the solved triangles the
/// grid shows, and the dots to draw them with.
struct TerminalDrawing {
  /// One, or the two of an ambiguous case; none after a message and before
  /// the first report.
  std::vector<ElementValues> triangles;
  DotForm form = DotForm::braille;
  /// Where the triangles' report stands in the grid, as the dialogue tells it.
  TextRegion report;
};

/// The cells a drawing takes: terminal rows and columns, from 0.
struct DrawingBox {
  int top = 0;
  int left = 0;
  int rows = 0;
  int columns = 0;
  bool operator==(const DrawingBox&) const = default;
};

/// Where the drawing stands on a terminal `terminalColumns` wide showing
/// `view`: on the terminal rows that show `report`'s grid rows, from the
/// second column right of the grid to the last but one. None on a terminal
/// narrower than narrowestTerminalWithDrawing, or when the view shows none of
/// the report's rows.
std::optional<DrawingBox> drawingBox(int terminalColumns, const ViewLayout& view,
                                     const TextRegion& report);

/// A drawing in its box: the box and its rows from top to bottom, each as
/// many characters as the box has columns.
struct PlacedDrawing {
  DrawingBox box;
  std::vector<std::u32string> rows;
};

/// The drawing of `drawing`'s triangles in its box, drawn as large as the box
/// allows. None when there are no triangles, no box, or too small a box for a
/// drawing.
std::optional<PlacedDrawing> placeDrawing(const TerminalDrawing& drawing, int terminalColumns,
                                          const ViewLayout& view);

/// The dots a terminal draws with: braille only where the terminal takes
/// UTF-8, the locale the user chose is a UTF-8 one, and `term` names no
/// console whose font lacks braille (the Linux console, DEC terminals, the
/// BSD console); plain ASCII otherwise. `term` may be empty.
DotForm drawingDotForm(bool terminalTakesUtf8, std::string_view term, std::string_view locale);

/// The locale the environment chooses for characters, as the C library picks
/// it: the first of LC_ALL, LC_CTYPE and LANG that is set and not empty, else
/// "C". Each argument may be nullptr (unset).
std::string_view characterLocale(const char* lcAll, const char* lcCtype, const char* lang);

/// drawingDotForm for this program's environment: TERM, LC_ALL, LC_CTYPE, LANG.
DotForm drawingDotFormOfEnvironment(bool terminalTakesUtf8);

}  // namespace solvance
