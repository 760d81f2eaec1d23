#include "app/window/view_layout.h"

#include <algorithm>

#include "app/window/text_grid.h"

namespace solvance {
namespace {

// Grid rows 1 and 2 hold the messages; they stay in view only if what is left
// below them can still show a pass's empty line, heading and six prompts.
constexpr int pinnedRowCount = 2;
constexpr int smallestFollowingBand = 8;

}  // namespace

int ViewLayout::gridRowAt(int terminalRow) const {
  if (terminalRow < 0 || terminalRow >= gridRowsShown) {
    return 0;
  }
  return terminalRow < pinnedRows ? terminalRow + 1 : terminalRow + 1 + shift;
}

int ViewLayout::terminalRowOf(int gridRow) const {
  if (gridRow >= 1 && gridRow <= pinnedRows) {
    return gridRow - 1;
  }
  const int terminalRow = gridRow - 1 - shift;
  return terminalRow >= pinnedRows && terminalRow < gridRowsShown ? terminalRow : -1;
}

ViewLayout layoutView(int rows, int columns, bool statusLineShown, int cursorRow) {
  ViewLayout layout;
  layout.tooNarrow = columns < TextGrid::columnCount;
  const bool statusFits = statusLineShown && rows >= 2;
  layout.gridRowsShown = std::clamp(rows - (statusFits ? 1 : 0), 0, TextGrid::rowCount);
  layout.statusRow = statusFits ? layout.gridRowsShown : -1;
  const int row = std::clamp(cursorRow, 1, TextGrid::rowCount);
  if (row > layout.gridRowsShown && layout.gridRowsShown > 0) {
    layout.shift = row - layout.gridRowsShown;
    if (layout.gridRowsShown >= pinnedRowCount + smallestFollowingBand) {
      layout.pinnedRows = pinnedRowCount;
    }
  }
  return layout;
}

}  // namespace solvance
