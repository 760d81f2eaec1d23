#include "app/stream/json_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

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

// Whether any of the eight cells at `cells` is not copied as it is: a byte
// below 0x20 or above 0x7E, a quote or a backslash (the usual tests for a
// zero byte, on the word and on it made to zero where a byte matches).
bool needsAttention(const char* cells) {
  constexpr std::uint64_t ones = 0x0101010101010101;
  constexpr std::uint64_t highs = 0x8080808080808080;
  std::uint64_t word = 0;
  std::memcpy(&word, cells, sizeof word);
  const auto hasZero = [](std::uint64_t w) { return ((w - ones) & ~w & highs) != 0; };
  const auto hasBelow = [](std::uint64_t w, std::uint64_t n) {
    return ((w - ones * n) & ~w & highs) != 0;
  };
  return (word & highs) != 0 || hasBelow(word, 0x20) || hasZero(word ^ (ones * 0x7F)) ||
         hasZero(word ^ (ones * '"')) || hasZero(word ^ (ones * '\\'));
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

void appendJsonCells(std::string& out, std::string_view cells) {
  out += '"';
  // The transcript's UTF-8, control cells shown as '?': no character below
  // U+0020 is left to escape, only the two that JSON reserves. Printable
  // ASCII, nearly all there is, is copied in runs, found eight cells at a time.
  std::size_t runStart = 0;
  std::size_t i = 0;
  while (i < cells.size()) {
    if (i + 8 <= cells.size() && !needsAttention(cells.data() + i)) {
      i += 8;
      continue;
    }
    const auto byte = static_cast<unsigned char>(cells[i]);
    if (copiedAsItIs[byte]) {
      ++i;
      continue;
    }
    out.append(cells.data() + runStart, i - runStart);
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += cells[i];
    } else {
      appendCellsAsUtf8(out, cells.substr(i, 1));
    }
    runStart = ++i;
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
