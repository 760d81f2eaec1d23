#include "app/window/json_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "app/window/shortest_decimal.h"
#include "app/window/windows1252.h"

namespace solvance {
namespace {

// The one escaper: appends the escape sequence of `byte` of UTF-8 text and
// returns true, or returns false for a byte that stands as itself.
bool appendEscapeOf(std::string& out, char byte, JsonEscapes escapes) {
  if (byte == '"' || byte == '\\') {
    out += '\\';
    out += byte;
    return true;
  }
  if (byte == '\n') {
    out += "\\n";
    return true;
  }
  const auto code = static_cast<unsigned char>(byte);
  if (code < 0x20 || (byte == '<' && escapes == JsonEscapes::inScript)) {
    constexpr char hex[] = "0123456789abcdef";
    out += "\\u00";
    out += hex[code >> 4];
    out += hex[code & 0xF];
    return true;
  }
  return false;
}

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

void appendJsonRoundTrip(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char digits[32];
  const int length = std::snprintf(digits, sizeof digits, "%.17g", value);
  out.append(digits, static_cast<std::size_t>(length));
}

void appendJsonInteger(std::string& out, int value) {
  char digits[16];
  const int length = std::snprintf(digits, sizeof digits, "%d", value);
  out.append(digits, static_cast<std::size_t>(length));
}

void appendJsonTruth(std::string& out, bool truth) { out += truth ? "true" : "false"; }

void appendJsonText(std::string& out, std::string_view text, JsonEscapes escapes) {
  out += '"';
  for (const char byte : text) {
    if (!appendEscapeOf(out, byte, escapes)) {
      out += byte;
    }
  }
  out += '"';
}

void appendJsonCells(std::string& out, std::string_view cells, JsonEscapes escapes) {
  out += '"';
  // The cells' UTF-8, control cells shown as '?', holds no character below
  // U+0020, and no byte below 0x80 that is not its own cell: only the cells
  // that JSON reserves, and '<', can need escaping, and are copied in runs
  // between them.
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (cells[i] == '"' || cells[i] == '\\' || cells[i] == '<') {
      appendCellsAsUtf8(out, cells.substr(runStart, i - runStart));
      if (!appendEscapeOf(out, cells[i], escapes)) {
        out += cells[i];
      }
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
