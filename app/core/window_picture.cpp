#include "app/core/window_picture.h"

#include <algorithm>
#include <string_view>

#include "app/window/text_grid.h"

namespace solvance {

TextPosition TypingField::cursorCell() const {
  const int column = at.column + static_cast<int>(cursor);
  return {at.row, std::min(column, TextGrid::columnCount)};
}

int detailsBoxLinesShown(int rows) {
  // A frame row, a blank row, and the blank line and the keys' line below the
  // details, above and below them: six rows that are not details.
  constexpr int rowsAroundDetails = 6;
  return std::max(rows - rowsAroundDetails, 1);
}

namespace {

// The line being typed over its row; what would pass the grid's right edge
// is left out.
void drawField(std::vector<std::string>& rows, const TypingField& field) {
  if (field.at.row < 1 || field.at.row > static_cast<int>(rows.size())) {
    return;
  }
  std::string& cells = rows[static_cast<std::size_t>(field.at.row - 1)];
  const auto from =
      static_cast<std::size_t>(std::clamp(field.at.column, 1, TextGrid::columnCount) - 1);
  const std::size_t room = std::min(field.text.size(), cells.size() - from);
  cells.replace(from, room, field.text, 0, room);
}

}  // namespace

WindowPicture pictureOfGrid(const TextGrid& grid, std::optional<TypingField> field) {
  const WindowSettings& settings = grid.settings();
  WindowPicture picture;
  picture.rows.reserve(TextGrid::rowCount);
  for (int row = 1; row <= TextGrid::rowCount; ++row) {
    picture.rows.emplace_back(grid.row(row));
  }
  picture.field = std::move(field);
  if (picture.field) {
    drawField(picture.rows, *picture.field);
  }
  picture.gridCursor = grid.cursor();
  picture.cursorVisible = settings.cursorVisible;
  picture.statusText =
      picture.field ? settings.statusWhileAwaitingInput : settings.statusWhileRunning;
  return picture;
}

ViewLayout pictureLayout(const WindowPicture& picture, int rows, int columns,
                         bool statusLineInRows) {
  ViewLayout view =
      layoutView(rows, columns, statusLineInRows && picture.statusLineShown, picture.followedRow());
  view.shift -= std::clamp(picture.viewOffset, 0, view.shift);
  return view;
}

int pagedViewOffset(const ViewLayout& following, int offset, int pages) {
  const int page = std::max(following.gridRowsShown - following.pinnedRows, 1);
  return std::clamp(offset + pages * page, 0, following.shift);
}

}  // namespace solvance
