/*
 * Joins UTF-16 surrogate pairs across calls through high_, the only state kept between units, so
 * finish must follow the last feed.
 */
#include "app/core/utf16_decoder.h"

namespace solvance {
namespace {

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

}  // namespace

void Utf16Decoder::feed(char16_t unit, std::u32string& out) {
  // Zero can mean nothing waits, since only units from 0xD800 to 0xDBFF are stored.
  if (high_ != 0) {
    if (isLowSurrogate(unit)) {
      // For 0xD83D, 0xDE00: 0x10000 + 0xF400 + 0x200 = 0x1F600.
      out.push_back(0x10000 + ((static_cast<char32_t>(high_) - 0xD800) << 10) +
                    (static_cast<char32_t>(unit) - 0xDC00));
      high_ = 0;
      return;
    }
    out.push_back(replacement);
    // Cleared without returning, so the current unit is still handled below.
    high_ = 0;
  }
  if (isHighSurrogate(unit)) {
    high_ = unit;
  } else if (isLowSurrogate(unit)) {
    out.push_back(replacement);
  } else {
    out.push_back(unit);
  }
}

void Utf16Decoder::finish(std::u32string& out) {
  if (high_ != 0) {
    out.push_back(replacement);
    high_ = 0;
  }
}

std::u32string utf32FromUtf16(std::u16string_view text) {
  std::u32string decoded;
  decoded.reserve(text.size());
  Utf16Decoder decoder;
  for (const char16_t unit : text) {
    decoder.feed(unit, decoded);
  }
  decoder.finish(decoded);
  return decoded;
}

}  // namespace solvance
