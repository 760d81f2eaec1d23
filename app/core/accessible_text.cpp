/*
 * Flattens a window picture into one string for a screen reader and places the caret in it as an
 * offset from 0, while the grid's rows and columns count from 1.
 */
#include "app/core/accessible_text.h"

#include <algorithm>
#include <string_view>

#include "report/field_editors.h"

namespace solvance {

std::string_view promptName(std::string_view prompt) {
  std::string_view name = unpadded(prompt);
  if (name.ends_with('=')) {
    name = unpadded(name.substr(0, name.size() - 1));
  }
  return name;
}

AccessibleText accessibleText(const WindowPicture& picture) {
  // Row 0 matches no grid row, so without a field the caret keeps its -1.
  const int cursorRow = picture.field ? picture.field->cursorCell().row : 0;
  int lastRow = cursorRow;
  for (int row = 1; row <= static_cast<int>(picture.rows.size()); ++row) {
    if (picture.rows[static_cast<std::size_t>(row - 1)].find_first_not_of(' ') !=
        std::string::npos) {
      lastRow = std::max(lastRow, row);
    }
  }
  AccessibleText text;
  for (int row = 1; row <= lastRow; ++row) {
    const std::string_view cells = picture.rows[static_cast<std::size_t>(row - 1)];
    std::size_t kept = cells.find_last_not_of(' ') + 1;  // npos + 1 is 0: all blanks
    if (row == cursorRow) {
      const int column = picture.field->cursorCell().column;
      // Keeps the blanks before the cursor, so that the caret lies within the text: with "AB" in
      // the row and the cursor in column 6, five cells stay and the caret stands five after the
      // row's start.
      kept = std::max(kept, static_cast<std::size_t>(column - 1));
      text.caret = static_cast<int>(text.cells.size()) + column - 1;
    }
    if (picture.field && row == picture.field->at.row) {
      text.prompt = promptName(
          cells.substr(0, static_cast<std::size_t>(std::max(picture.field->at.column - 1, 0))));
    }
    text.cells += cells.substr(0, kept);
    if (row < lastRow) {
      text.cells += '\n';
    }
  }
  return text;
}

}  // namespace solvance
