#include "app/window/view_layout.h"

#include <algorithm>
#include <string_view>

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

std::vector<std::string> narrowTerminalNotice(int columns) {
  const std::string text =
      "This terminal is " + std::to_string(columns) + " columns wide; Solvance needs " +
      std::to_string(TextGrid::columnCount) + ". Widen it to carry on where you left off.";
  const auto width = static_cast<std::size_t>(std::max(columns, 1));
  std::vector<std::string> lines;
  std::string line;
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t blank = rest.find(' ');
    std::string_view word = rest.substr(0, blank);
    rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
    word = word.substr(0, width);
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    line += line.empty() ? "" : " ";
    line += word;
  }
  lines.push_back(line);
  return lines;
}

}  // namespace solvance
