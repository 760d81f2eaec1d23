#include "app/stream/json_text.h"

#include <charconv>
#include <cmath>
#include <cstddef>

#include "app/window/windows1252.h"

namespace solvance {

void appendJsonNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char digits[32];
  const std::to_chars_result result = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, result.ptr);
}

void appendJsonCells(std::string& out, std::string_view cells) {
  out += '"';
  // Exactly the transcript's UTF-8: control cells are '?' there, so no
  // character below U+0020 is left to escape, only the two JSON reserves.
  const std::size_t start = out.size();
  appendCellsAsUtf8(out, cells);
  if (out.find_first_of("\"\\", start) != std::string::npos) {
    const std::string shown = out.substr(start);
    out.resize(start);
    for (const char c : shown) {
      if (c == '"' || c == '\\') {
        out += '\\';
      }
      out += c;
    }
  }
  out += '"';
}

void appendJsonAscii(std::string& out, std::string_view text) {
  out += '"';
  out += text;
  out += '"';
}

}  // namespace solvance
