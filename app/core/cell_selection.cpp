/*
 * Holds a mouse selection as two cells in reading order and turns selected cells, or the whole
 * window, into UTF-8 text. Both ways of copying go through appendPart, which clips the columns and
 * trims blanks while the text is still one byte per cell, before it is converted.
 */
#include "app/core/cell_selection.h"

#include <algorithm>
#include <string_view>

#include "app/window/windows1252.h"

namespace solvance {
namespace {

// Strict order: a cell does not come before itself.
bool before(TextPosition a, TextPosition b) {
  return a.row < b.row || (a.row == b.row && a.column < b.column);
}

std::string_view withoutTrailingBlanks(std::string_view cells) {
  const std::size_t end = cells.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : cells.substr(0, end + 1);
}

// Columns `from` to `to` (from 1, both included, clipped to the row) of a row
// of cells, without trailing blanks, appended in UTF-8.
void appendPart(std::string& text, std::string_view cells, int from, int to) {
  // Columns 3 to 5 become offsets 2 up to 5, three cells.
  const auto begin = static_cast<std::size_t>(std::max(from, 1) - 1);
  const auto end = std::min(static_cast<std::size_t>(std::max(to, 0)), cells.size());
  if (begin < end) {
    appendCellsAsUtf8(text, withoutTrailingBlanks(cells.substr(begin, end - begin)));
  }
}

// Stands for "to the end of the row"; appendPart clips it to the row's length.
constexpr int wholeRow = 1 << 20;

}  // namespace

// Equal positions select one cell, since both ends are included.
CellSelection::CellSelection(TextPosition anchor, TextPosition end)
    : empty_(false),
      first_(before(end, anchor) ? end : anchor),
      last_(before(end, anchor) ? anchor : end) {}

bool CellSelection::contains(int row, int column) const {
  if (empty_ || row < first_.row || row > last_.row) {
    return false;
  }
  const bool afterFirst = row > first_.row || column >= first_.column;
  const bool beforeLast = row < last_.row || column <= last_.column;
  return afterFirst && beforeLast;
}

std::string selectedText(const std::vector<std::string>& rows, const CellSelection& selection) {
  if (selection.empty()) {
    return {};
  }
  const TextPosition first = selection.first();
  const TextPosition last = selection.last();
  std::string text;
  for (int row = first.row; row <= last.row; ++row) {
    if (row > first.row) {
      text.push_back('\n');
    }
    // A row outside the grid adds no cells, though its line end is still written.
    if (row >= 1 && row <= static_cast<int>(rows.size())) {
      appendPart(text, rows[static_cast<std::size_t>(row - 1)], row == first.row ? first.column : 1,
                 row == last.row ? last.column : wholeRow);
    }
  }
  return text;
}

std::string wholeWindowText(const std::vector<std::string>& rows) {
  // Stays 0 when each row is blank, so the second loop adds nothing.
  int last = 0;
  for (int row = 1; row <= static_cast<int>(rows.size()); ++row) {
    if (!withoutTrailingBlanks(rows[static_cast<std::size_t>(row - 1)]).empty()) {
      last = row;
    }
  }
  std::string text;
  for (int row = 1; row <= last; ++row) {
    if (row > 1) {
      text.push_back('\n');
    }
    appendPart(text, rows[static_cast<std::size_t>(row - 1)], 1, wholeRow);
  }
  return text;
}

}  // namespace solvance
