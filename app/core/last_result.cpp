#include "app/core/last_result.h"

#include <string_view>

#include "app/window/windows1252.h"

namespace solvance {
namespace {

std::string_view withoutTrailingBlanks(std::string_view cells) {
  const std::size_t last = cells.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view{} : cells.substr(0, last + 1);
}

// As the painter shows cells on a terminal without UTF-8: ASCII alone.
std::string asciiOf(std::string_view cells) {
  std::string text;
  for (const char cell : cells) {
    const auto byte = static_cast<unsigned char>(cell);
    text.push_back(byte >= 0x20 && byte < 0x7F ? cell : '?');
  }
  return text;
}

}  // namespace

void LastResult::keep(const TextGrid& grid) {
  rows_.clear();
  int first = 1;
  int last = TextGrid::rowCount;
  while (first <= last && withoutTrailingBlanks(grid.row(first)).empty()) {
    ++first;
  }
  while (last >= first && withoutTrailingBlanks(grid.row(last)).empty()) {
    --last;
  }
  for (int row = first; row <= last; ++row) {
    rows_.emplace_back(withoutTrailingBlanks(grid.row(row)));
  }
}

std::string LastResult::text(bool utf8) const {
  std::string text;
  for (const std::string& row : rows_) {
    text += utf8 ? cellsToUtf8(row) : asciiOf(row);
    text += '\n';
  }
  return text;
}

}  // namespace solvance
