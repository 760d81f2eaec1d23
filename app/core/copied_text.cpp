#include "app/core/copied_text.h"

#include <algorithm>
#include <string_view>

#include "app/window/windows1252.h"

namespace solvance {
namespace {

/// A place in the details' lines: a line (from 0) and the cells before it there.
struct LinePlace {
  std::size_t line = 0;
  std::size_t column = 0;
};

/// The place at `offset` of a text control holding `lines`, as TextRange
/// counts; an offset inside a line end stands at the next line's start, one
/// beyond the text at the end of the last line.
LinePlace placeAt(std::span<const std::string> lines, std::size_t offset, std::size_t lineBreak) {
  for (std::size_t line = 0; line < lines.size(); ++line) {
    if (offset <= lines[line].size() || line + 1 == lines.size()) {
      return {line, std::min(offset, lines[line].size())};
    }
    offset -= std::min(offset, lines[line].size() + lineBreak);
  }
  return {};
}

std::string selectedDetails(std::span<const std::string> lines, const TextRange& range) {
  const LinePlace first = placeAt(lines, std::min(range.from, range.to), range.lineBreak);
  const LinePlace last = placeAt(lines, std::max(range.from, range.to), range.lineBreak);
  std::string text;
  for (std::size_t line = first.line; line <= last.line && line < lines.size(); ++line) {
    if (line > first.line) {
      text.push_back('\n');
    }
    const std::string_view cells = lines[line];
    const std::size_t from = line == first.line ? first.column : 0;
    const std::size_t to = line == last.line ? last.column : cells.size();
    appendCellsAsUtf8(text, cells.substr(from, to - std::min(from, to)));
  }
  return text;
}

}  // namespace

std::string detailsText(std::span<const std::string> lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) {
      text.push_back('\n');
    }
    appendCellsAsUtf8(text, lines[i]);
  }
  return text;
}

std::string copiedText(const WindowPicture& picture, const CellSelection& grid,
                       const std::optional<TextRange>& details) {
  if (details) {
    return details->from == details->to ? detailsText(picture.details())
                                        : selectedDetails(picture.details(), *details);
  }
  return grid.empty() ? wholeWindowText(picture.rows) : selectedText(picture.rows, grid);
}

bool selectionOutlives(const WindowPicture& before, const WindowPicture& after) {
  if (before.rows.size() != after.rows.size() ||
      before.field.has_value() != after.field.has_value()) {
    return false;
  }
  if (before.field && before.field->at != after.field->at) {
    return false;
  }
  const int fieldRow = after.field ? after.field->at.row : 0;
  for (std::size_t i = 0; i < after.rows.size(); ++i) {
    if (static_cast<int>(i) + 1 != fieldRow && before.rows[i] != after.rows[i]) {
      return false;
    }
  }
  return true;
}

}  // namespace solvance
