#include "app/window/utf8_decoder.h"

namespace solvance {

Utf8Decoder::Characters Utf8Decoder::feed(unsigned char byte) {
  Characters out;
  if (needed_ != 0) {
    if (byte >= lowest_ && byte <= highest_) {
      value_ = (value_ << 6) | (byte & 0x3Fu);
      lowest_ = 0x80;
      highest_ = 0xBF;
      if (--needed_ == 0) {
        out.add(value_);
      }
      return out;
    }
    // The character broke off: what came of it is one ill-formed subpart,
    // and this byte starts afresh.
    needed_ = 0;
    out.add(replacement);
  }
  start(byte, out);
  return out;
}

Utf8Decoder::Characters Utf8Decoder::finish() {
  Characters out;
  if (needed_ != 0) {
    needed_ = 0;
    out.add(replacement);
  }
  return out;
}

void Utf8Decoder::start(unsigned char lead, Characters& out) {
  // The ranges a second byte must lie in leave out overlong forms (E0, F0),
  // surrogates (ED) and values beyond U+10FFFF (F4).
  const auto open = [this](int needed, char32_t bits, unsigned char lowest, unsigned char highest) {
    needed_ = needed;
    value_ = bits;
    lowest_ = lowest;
    highest_ = highest;
  };
  if (lead < 0x80) {
    out.add(lead);
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    open(1, lead & 0x1Fu, 0x80, 0xBF);
  } else if (lead == 0xE0) {
    open(2, lead & 0x0Fu, 0xA0, 0xBF);
  } else if (lead == 0xED) {
    open(2, lead & 0x0Fu, 0x80, 0x9F);
  } else if (lead >= 0xE1 && lead <= 0xEF) {
    open(2, lead & 0x0Fu, 0x80, 0xBF);
  } else if (lead == 0xF0) {
    open(3, lead & 0x07u, 0x90, 0xBF);
  } else if (lead == 0xF4) {
    open(3, lead & 0x07u, 0x80, 0x8F);
  } else if (lead >= 0xF1 && lead <= 0xF3) {
    open(3, lead & 0x07u, 0x80, 0xBF);
  } else {
    out.add(replacement);  // a continuation byte alone, C0, C1 or F5 to FF
  }
}

}  // namespace solvance
