#include "app/window/json_text.h"

#include <algorithm>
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
  // Printable ASCII, nearly every cell written, stands for itself but for the
  // cells that JSON reserves and '<', and is copied in runs between the
  // cells that do not: those, each cell above ASCII as its UTF-8, and the
  // control cells as '?' (as a transcript shows them).
  const auto plain = [](char cell) {
    const auto byte = static_cast<unsigned char>(cell);
    return byte >= 0x20 && byte < 0x7F && cell != '"' && cell != '\\' && cell != '<';
  };
  while (!cells.empty()) {
    const auto run = static_cast<std::size_t>(std::find_if_not(cells.begin(), cells.end(), plain) -
                                              cells.begin());
    out.append(cells.data(), run);
    if (run == cells.size()) {
      break;
    }
    const char cell = cells[run];
    const bool reserved = cell == '"' || cell == '\\' || cell == '<';
    if (!reserved || !appendEscapeOf(out, cell, escapes)) {
      appendCellsAsUtf8(out, cells.substr(run, 1));
    }
    cells.remove_prefix(run + 1);
  }
  out += '"';
}

void appendJsonAscii(std::string& out, std::string_view text) {
  out += '"';
  out += text;
  out += '"';
}

void appendJsonSeparator(std::string& json) {
  if (!json.empty() && json.back() != '{' && json.back() != '[') {
    json += ',';
  }
}

void appendJsonMemberName(std::string& json, std::string_view name) {
  appendJsonSeparator(json);
  appendJsonAscii(json, name);
  json += ':';
}

}  // namespace solvance
