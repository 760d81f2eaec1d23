/*
 * Trims the blank rows from both ends of a block of cell rows and joins the rest into text, as
 * UTF-8 or plain ASCII. Blank rows between filled ones stay, as empty lines.
 */
#include "app/core/last_result.h"

#include <string_view>

#include "app/window/windows1252.h"

namespace solvance {
namespace {

std::string_view withoutTrailingBlanks(std::string_view cells) {
  const std::size_t last = cells.find_last_not_of(' ');
  // A row that is empty or all blanks gives an empty view, which the trimming loops test for.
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

std::string lastResultText(std::span<const std::string> rows, bool utf8) {
  std::size_t first = 0;
  std::size_t end = rows.size();
  while (first < end && withoutTrailingBlanks(rows[first]).empty()) {
    ++first;
  }
  // When every row is blank, `first` has already reached `end`, so this loop never reads a row.
  while (end > first && withoutTrailingBlanks(rows[end - 1]).empty()) {
    --end;
  }
  std::string text;
  for (std::size_t row = first; row < end; ++row) {
    const std::string_view shown = withoutTrailingBlanks(rows[row]);
    text += utf8 ? cellsToUtf8(shown) : asciiOf(shown);
    text += '\n';
  }
  return text;
}

}  // namespace solvance
