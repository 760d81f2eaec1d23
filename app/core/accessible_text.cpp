#include "app/core/accessible_text.h"

#include <algorithm>
#include <string_view>

namespace solvance {
namespace {

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

}  // namespace

AccessibleText accessibleText(const WindowPicture& picture) {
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
      kept = std::max(kept, static_cast<std::size_t>(column - 1));
      text.caret = static_cast<int>(text.cells.size()) + column - 1;
    }
    if (picture.field && row == picture.field->at.row) {
      std::string_view before =
          cells.substr(0, static_cast<std::size_t>(std::max(picture.field->at.column - 1, 0)));
      before = trimmed(before);
      if (before.ends_with('=')) {
        before = trimmed(before.substr(0, before.size() - 1));
      }
      text.prompt = before;
    }
    text.cells += cells.substr(0, kept);
    if (row < lastRow) {
      text.cells += '\n';
    }
  }
  return text;
}

}  // namespace solvance
