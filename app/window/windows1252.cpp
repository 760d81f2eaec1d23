/*
 * Converts between Windows-1252 cells, Unicode code points and UTF-8. Going out, cellsToUtf8
 * relies on appendCellsAsUtf8, which masks control cells and encodes the others through
 * codePointOfCell and appendUtf8. Coming in, utf8ToCells runs the bytes through a Utf8Decoder and
 * maps each character with cellForCodePoint. Both directions share one table for 0x80 to 0x9F.
 */
#include "app/window/windows1252.h"

#include <array>
#include <cstdint>

#include "app/window/utf8_decoder.h"

namespace solvance {
namespace {

// Bytes 0x80 to 0x9F, the only range where Windows-1252 differs from Latin-1.
// Zero marks the five bytes the code page leaves undefined. Eight bytes a row.
// clang-format off
constexpr std::array<char16_t, 32> highControlRange = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};
// clang-format on

unsigned char byteOf(char cell) { return static_cast<unsigned char>(cell); }

}  // namespace

char32_t codePointOfCell(char cell) {
  const unsigned char byte = byteOf(cell);
  // Byte 0x80 gives 0x20AC from the table, while 0x81 has a zero there and falls through to 0x81
  // itself.
  if (byte >= 0x80 && byte <= 0x9F && highControlRange[byte - 0x80] != 0) {
    return highControlRange[byte - 0x80];
  }
  return byte;
}

char cellForCodePoint(char32_t codePoint) {
  // U+0080 to U+009F are left out because those bytes show other characters. The table holds none
  // of these values, so they end as unrepresentableCell, and an undefined byte such as 0x81 does
  // not survive a round trip.
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
    return static_cast<char>(codePoint);
  }
  for (std::size_t i = 0; i < highControlRange.size(); ++i) {
    if (highControlRange[i] != 0 && highControlRange[i] == codePoint) {
      return static_cast<char>(0x80 + i);
    }
  }
  return unrepresentableCell;
}

bool isControlCell(char cell) {
  // The test is on the character, not the byte: 0x93 lies in the C1 range but shows 0x201C, so it
  // is printable.
  const char32_t codePoint = codePointOfCell(cell);
  return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

void appendUtf8(std::string& out, char32_t codePoint) {
  const auto put = [&out](std::uint32_t byte) { out.push_back(static_cast<char>(byte)); };
  const auto c = static_cast<std::uint32_t>(codePoint);
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    put(0xC0 | (c >> 6));
    put(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // 0x20AC becomes E2 82 AC. No cell maps above 0x2122, so text made from cells needs at most
    // three bytes a character.
    put(0xE0 | (c >> 12));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  } else {
    put(0xF0 | (c >> 18));
    put(0x80 | ((c >> 12) & 0x3F));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  }
}

std::string cellsToUtf8(std::string_view cells) {
  std::string out;
  out.reserve(cells.size() + 8);
  appendCellsAsUtf8(out, cells);
  return out;
}

void appendCellsAsUtf8(std::string& out, std::string_view cells) {
  // Printable ASCII, nearly all the program writes, is copied in runs.
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const unsigned char byte = byteOf(cells[i]);
    if (byte >= 0x20 && byte < 0x7F) {
      continue;
    }
    // Flushes the plain run before the special cell, keeping the order; between two adjacent
    // special cells the run is empty.
    out.append(cells.data() + runStart, i - runStart);
    if (isControlCell(cells[i])) {
      out.push_back('?');
    } else {
      appendUtf8(out, codePointOfCell(cells[i]));
    }
    runStart = i + 1;
  }
  // Without this last flush, text after the final special cell, or a wholly plain string, would be
  // lost.
  out.append(cells.data() + runStart, cells.size() - runStart);
}

std::string utf8ToCells(std::string_view utf8) {
  std::string cells;
  // Enough for any input, since cells never outnumber bytes: even when one byte yields two
  // characters, the first stands for earlier bytes.
  cells.reserve(utf8.size());
  Utf8Decoder decoder;
  const auto take = [&cells](char32_t character) { cells.push_back(cellForCodePoint(character)); };
  for (const char byte : utf8) {
    for (const char32_t character : decoder.feed(byteOf(byte))) {
      take(character);
    }
  }
  // Text that stops inside a character, such as "\xE2\x82", still owes one replacement, which
  // becomes '?'.
  for (const char32_t character : decoder.finish()) {
    take(character);
  }
  return cells;
}

}  // namespace solvance
