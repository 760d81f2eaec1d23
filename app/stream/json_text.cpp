#include "app/stream/json_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

#include "app/window/windows1252.h"
#include "report/std_compat.h"

namespace solvance {
namespace {

// The cells that stand for themselves in a JSON string: printable ASCII but
// the quote and the backslash.
constexpr std::array<bool, 256> copiedAsItIs = [] {
  std::array<bool, 256> table{};
  for (int byte = 0x20; byte < 0x7F; ++byte) {
    table[byte] = byte != '"' && byte != '\\';
  }
  return table;
}();

}  // namespace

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
  // The transcript's UTF-8, control cells shown as '?': no character below
  // U+0020 is left to escape, only the two that JSON reserves. Printable
  // ASCII, nearly all there is, is copied in runs.
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const auto byte = static_cast<unsigned char>(cells[i]);
    if (copiedAsItIs[byte]) {
      continue;
    }
    out.append(cells.data() + runStart, i - runStart);
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += cells[i];
    } else {
      appendCellsAsUtf8(out, cells.substr(i, 1));
    }
    runStart = i + 1;
  }
  out.append(cells.data() + runStart, cells.size() - runStart);
  out += '"';
}

void appendJsonAscii(std::string& out, std::string_view text) {
  out += '"';
  out += text;
  out += '"';
}

}  // namespace solvance
