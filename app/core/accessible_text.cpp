#include "app/core/accessible_text.h"

#include <algorithm>
#include <string_view>

namespace solvance {
namespace {

bool separates(char cell) { return cell == ' ' || cell == '\n'; }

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

TextSpan textUnitAt(const std::string& cells, int offset, TextUnit unit) {
  const int length = static_cast<int>(cells.size());
  if (length == 0) {
    return {};
  }
  const int at = std::clamp(offset, 0, length - 1);
  const auto cell = [&cells](int k) { return cells[static_cast<std::size_t>(k)]; };
  switch (unit) {
    case TextUnit::character: return {at, at + 1};
    case TextUnit::whole: return {0, length};
    case TextUnit::line: {
      const std::size_t before =
          at == 0 ? std::string::npos : cells.rfind('\n', static_cast<std::size_t>(at - 1));
      const std::size_t after = cells.find('\n', static_cast<std::size_t>(at));
      return {before == std::string::npos ? 0 : static_cast<int>(before) + 1,
              after == std::string::npos ? length : static_cast<int>(after) + 1};
    }
    case TextUnit::word: {
      // From the start of a word to the start of the next, the blanks after
      // it included; a line's start is a boundary too.
      const auto starts = [&cell](int k) {
        return k == 0 || cell(k - 1) == '\n' || (!separates(cell(k)) && separates(cell(k - 1)));
      };
      int start = at;
      while (!starts(start)) {
        --start;
      }
      int end = start + 1;
      while (end < length && !starts(end)) {
        ++end;
      }
      return {start, end};
    }
  }
  return {};
}

}  // namespace solvance
