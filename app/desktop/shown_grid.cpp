/*
 * Lays the line being typed over a copy of the grid's rows, leaving the grid itself unchanged.
 */
#include "app/desktop/shown_grid.h"

#include <algorithm>

namespace solvance {

TextPosition TypingField::cursorCell() const {
  const int column = at.column + static_cast<int>(cursor);
  // A field at column 71 with 10 cells before the cursor gives 81, held at 80.
  return {at.row, std::min(column, TextGrid::columnCount)};
}

std::vector<std::string> shownGridRows(const TextGrid& grid, const TypingField* field) {
  std::vector<std::string> rows;
  rows.reserve(TextGrid::rowCount);
  for (int row = 1; row <= TextGrid::rowCount; ++row) {
    rows.emplace_back(grid.row(row));
  }
  if (field != nullptr && field->at.row >= 1 && field->at.row <= TextGrid::rowCount) {
    std::string& cells = rows[static_cast<std::size_t>(field->at.row - 1)];
    const auto from =
        static_cast<std::size_t>(std::clamp(field->at.column, 1, TextGrid::columnCount) - 1);
    // Text past the right edge is dropped, not wrapped, so the row keeps its length.
    const std::size_t room = std::min(field->text.size(), cells.size() - from);
    cells.replace(from, room, field->text, 0, room);
  }
  return rows;
}

}  // namespace solvance
