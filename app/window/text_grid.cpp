/*
 * Keeps the window as one array of cells and moves a cursor through it inside the current region.
 * The cursor and region are stored in grid coordinates; only setTextPosition and getTextPosition
 * convert to and from the region's own. Writing copies runs of cells row by row, and lineEnd
 * either steps down or scrolls the region. Operations that place the cursor also drop a pending
 * wrap.
 */
#include "app/window/text_grid.h"

#include <algorithm>
#include <utility>

#include "app/window/program_end.h"

namespace solvance {

TextGrid::TextGrid(std::vector<std::string> script) : script_(std::move(script)) {
  cells_.fill(' ');
}

void TextGrid::configure(const WindowSettings& settings) {
  settings_ = settings;
  clearScreen();
}

void TextGrid::clearScreen() {
  cells_.fill(' ');
  cursor_ = {region_.top, region_.left};
  pendingWrap_ = false;
}

void TextGrid::setTextRegion(TextRegion region) {
  const auto clip = [](int value, int last) { return std::clamp(value, 1, last); };
  region_.top = clip(region.top, rowCount);
  region_.left = clip(region.left, columnCount);
  // A region never turns inside out: top 10 with bottom 5 becomes the single row 10.
  region_.bottom = std::max(region_.top, clip(region.bottom, rowCount));
  region_.right = std::max(region_.left, clip(region.right, columnCount));
  cursor_ = {region_.top, region_.left};
  pendingWrap_ = false;
}

void TextGrid::setTextPosition(TextPosition position) {
  const int height = region_.bottom - region_.top + 1;
  const int width = region_.right - region_.left + 1;
  // In a region of rows 5 to 14 the height is 10, so row 99 is clamped to 10 and lands on grid row
  // 5 + 10 - 1 = 14.
  cursor_.row = region_.top + std::clamp(position.row, 1, height) - 1;
  cursor_.column = region_.left + std::clamp(position.column, 1, width) - 1;
  pendingWrap_ = false;
}

TextPosition TextGrid::getTextPosition() const {
  return {cursor_.row - region_.top + 1, cursor_.column - region_.left + 1};
}

void TextGrid::writeText(std::string_view text) {
  while (!text.empty()) {
    // A wrap left by an earlier write or by the previous round is carried out only now that more
    // text is there to place.
    if (pendingWrap_) {
      lineEnd();
    }
    const auto room = static_cast<std::size_t>(region_.right - cursor_.column + 1);
    const std::size_t count = std::min(text.size(), room);
    std::copy_n(text.data(), count, &cell(cursor_.row, cursor_.column));
    text.remove_prefix(count);
    if (count == room) {
      // Like a terminal, the wrap waits for the next character, so a line
      // exactly as wide as the region followed by a line end leaves no empty row.
      cursor_.column = region_.right;
      pendingWrap_ = true;
    } else {
      cursor_.column += static_cast<int>(count);
    }
  }
}

void TextGrid::writeLine(std::string_view text) {
  writeText(text);
  lineEnd();
}

std::string TextGrid::readLine() {
  if (nextLine_ == script_.size()) {
    throw ProgramEnd{0};
  }
  // The line is moved out of the script, so each entry can be read once; nextLine_ keeps its
  // place.
  std::string line = std::move(script_[nextLine_++]);
  writeLine(line);
  return line;
}

void TextGrid::endProgram() { throw ProgramEnd{0}; }

std::string_view TextGrid::row(int row) const {
  return {cells_.data() + (row - 1) * columnCount, columnCount};
}

std::string TextGrid::screen(int first, int last) const {
  std::string text;
  for (int r = first; r <= last; ++r) {
    const std::string_view cells = row(r);
    // For a blank row find_last_not_of gives npos, and adding 1 wraps it to 0, so the row becomes
    // an empty line.
    text.append(cells.substr(0, cells.find_last_not_of(' ') + 1));
    text.push_back('\n');
  }
  return text;
}

void TextGrid::lineEnd() {
  pendingWrap_ = false;
  cursor_.column = region_.left;
  if (cursor_.row < region_.bottom) {
    ++cursor_.row;
  } else {
    scrollRegionUp();
  }
}

void TextGrid::scrollRegionUp() {
  const int width = region_.right - region_.left + 1;
  // Rows are copied from the top down, so each is read before it is overwritten. Columns outside
  // the region stay as they are.
  for (int r = region_.top; r < region_.bottom; ++r) {
    std::copy_n(&cell(r + 1, region_.left), width, &cell(r, region_.left));
  }
  std::fill_n(&cell(region_.bottom, region_.left), width, ' ');
}

}  // namespace solvance
