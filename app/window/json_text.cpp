#include "app/window/json_text.h"

#include <charconv>
#include <cmath>

#include "app/window/windows1252.h"
#include "report/std_compat.h"

namespace solvance {

void appendJsonNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char digits[32];
  const std::to_chars_result result = toCharsShortest(digits, digits + sizeof digits, value);
  out.append(digits, result.ptr);
}

void appendJsonCells(std::string& out, std::string_view cells) {
  out += '"';
  // The transcript's UTF-8, control cells shown as '?', leaves no character
  // below U+0020 to escape: only the two that JSON reserves.
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (cells[i] == '"' || cells[i] == '\\') {
      appendCellsAsUtf8(out, cells.substr(runStart, i - runStart));
      out += '\\';
      out += cells[i];
      runStart = i + 1;
    }
  }
  appendCellsAsUtf8(out, cells.substr(runStart));
  out += '"';
}

void appendJsonAscii(std::string& out, std::string_view text) {
  out += '"';
  out += text;
  out += '"';
}

}  // namespace solvance
