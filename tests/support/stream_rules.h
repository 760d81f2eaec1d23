#pragma once

// The rules every transcript the plain-stream window writes keeps, checked by
// the tests of the built program and by the session fuzz target alike (so
// nothing here may need GoogleTest):
// - it is UTF-8 text of characters a Windows-1252 cell can show;
// - no control byte reaches it but the line end (no C0, DEL or C1 control);
// - no line ends in a blank;
// - every line, the last too, has its line end.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "app/window/windows1252.h"

namespace solvance {

/// The first way `transcript` breaks the stream rules, with the byte where it
/// does, or "" when it keeps them all.
inline std::string streamRuleBroken(std::string_view transcript) {
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < transcript.size(); ++i) {
    const auto byte = static_cast<unsigned char>(transcript[i]);
    const auto where = [i] { return " at byte " + std::to_string(i); };
    if (byte == '\n') {
      if (i > lineStart && transcript[i - 1] == ' ') {
        return "a line ends in a blank" + where();
      }
      lineStart = i + 1;
      continue;
    }
    if (byte < 0x20 || byte == 0x7F) {
      return "a control byte" + where();
    }
    if (byte < 0x80) {
      continue;
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    if (byte >= 0xC2 && byte <= 0xDF) {
      length = 2, codePoint = byte & 0x1F;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      length = 3, codePoint = byte & 0x0F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      length = 4, codePoint = byte & 0x07;
    } else {
      return "not UTF-8" + where();
    }
    if (i + length > transcript.size()) {
      return "a cut UTF-8 sequence" + where();
    }
    for (std::size_t k = 1; k < length; ++k) {
      const auto continuation = static_cast<unsigned char>(transcript[i + k]);
      if ((continuation & 0xC0) != 0x80) {
        return "not UTF-8" + where();
      }
      codePoint = (codePoint << 6) | (continuation & 0x3F);
    }
    constexpr std::array<char32_t, 5> smallest = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < smallest[length] || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
      return "not UTF-8" + where();
    }
    if (codePoint <= 0x9F) {
      return "a C1 control" + where();
    }
    // The window holds text as Windows-1252 cells: anything else on the way
    // out has bypassed them.
    if (cellForCodePoint(codePoint) == unrepresentableCell) {
      return "a character no cell can show" + where();
    }
    i += length - 1;
  }
  if (lineStart != transcript.size()) {
    return "the last line has no line end";
  }
  return "";
}

}  // namespace solvance
