#include "app/stream/json_text.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "app/stream/shortest_double.h"
#include "app/window/windows1252.h"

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

// A mask with the high bit set in the byte of each of the eight cells at
// `cells` that may need more than a copy: a byte below 0x20 or above 0x7E, a
// quote or a backslash (the usual tests for a zero byte, on the word and on it
// made to zero where a byte matches). A borrow may mark a byte after a true
// match as well, never miss one: the table decides each marked byte.
std::uint64_t attentionMask(const char* cells) {
  constexpr std::uint64_t ones = 0x0101010101010101;
  constexpr std::uint64_t highs = 0x8080808080808080;
  std::uint64_t word = 0;
  std::memcpy(&word, cells, sizeof word);
  const auto zeros = [](std::uint64_t w) { return (w - ones) & ~w & highs; };
  const auto below = [](std::uint64_t w, std::uint64_t n) { return (w - ones * n) & ~w & highs; };
  return (word & highs) | below(word, 0x20) | zeros(word ^ (ones * 0x7F)) |
         zeros(word ^ (ones * '"')) | zeros(word ^ (ones * '\\'));
}

}  // namespace

void appendJsonNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char digits[32];
  const std::to_chars_result result = toCharsShortestQuick(digits, digits + sizeof digits, value);
  out.append(digits, result.ptr);
}

void appendJsonCells(std::string& out, std::string_view cells) {
  out += '"';
  // The transcript's UTF-8, control cells shown as '?': no character below
  // U+0020 is left to escape, only the two that JSON reserves. Printable
  // ASCII, nearly all there is, is copied in runs, found eight cells at a time.
  std::size_t runStart = 0;
  const auto take = [&](std::size_t at) {
    const auto byte = static_cast<unsigned char>(cells[at]);
    if (copiedAsItIs[byte]) {
      return;
    }
    out.append(cells.data() + runStart, at - runStart);
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += cells[at];
    } else {
      appendCellsAsUtf8(out, cells.substr(at, 1));
    }
    runStart = at + 1;
  };
  std::size_t i = 0;
  for (; i + 8 <= cells.size(); i += 8) {
    const std::uint64_t marked = attentionMask(cells.data() + i);
    if constexpr (std::endian::native == std::endian::little) {
      // The lowest byte of the word is the first of its cells.
      for (std::uint64_t left = marked; left != 0; left &= left - 1) {
        take(i + static_cast<std::size_t>(std::countr_zero(left)) / 8);
      }
    } else if (marked != 0) {
      for (std::size_t k = i; k < i + 8; ++k) {
        take(k);
      }
    }
  }
  for (; i < cells.size(); ++i) {
    take(i);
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
