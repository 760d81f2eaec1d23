#include "app/terminal/key_decoder.h"

namespace solvance {
namespace {

constexpr char32_t escapeCharacter = 0x1B;
// Stands for a byte that is no part of a valid UTF-8 character; Windows-1252
// cannot hold it, so it becomes the unrepresentable cell.
constexpr char32_t replacementCharacter = 0xFFFD;

bool isLineBreak(char32_t c) { return c == U'\n' || c == U'\r'; }

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

std::vector<KeyPress> KeyDecoder::byte(unsigned char b) {
  std::vector<KeyPress> presses;
  const auto take = [this, &presses](char32_t c) {
    const KeyPress press = character(c);
    if (press.action != EditAction::none) {
      presses.push_back(press);
    }
  };
  if (utf8Needed_ != 0) {
    if ((b & 0xC0) == 0x80) {
      utf8Value_ = (utf8Value_ << 6) | (b & 0x3Fu);
      if (--utf8Needed_ == 0) {
        const bool valid = utf8Value_ >= utf8Smallest_ && utf8Value_ <= 0x10FFFF &&
                           !(utf8Value_ >= 0xD800 && utf8Value_ <= 0xDFFF);
        take(valid ? utf8Value_ : replacementCharacter);
      }
      return presses;
    }
    // The character broke off; this byte starts afresh.
    utf8Needed_ = 0;
    take(replacementCharacter);
  }
  const auto begin = [this](int needed, char32_t bits, char32_t smallest) {
    utf8Needed_ = needed;
    utf8Value_ = bits;
    utf8Smallest_ = smallest;
  };
  if (b < 0x80) {
    take(b);
  } else if (b >= 0xC2 && b <= 0xDF) {
    begin(1, b & 0x1Fu, 0x80);
  } else if (b >= 0xE0 && b <= 0xEF) {
    begin(2, b & 0x0Fu, 0x800);
  } else if (b >= 0xF0 && b <= 0xF4) {
    begin(3, b & 0x07u, 0x10000);
  } else {
    take(replacementCharacter);
  }
  return presses;
}

bool KeyDecoder::swallowedBySequence(char32_t c) {
  switch (escape_) {
    case Escape::none: return false;
    case Escape::afterEscape:
      if (c == U'[') {
        escape_ = Escape::controlSequenceStart;
      } else if (c == U'O') {
        escape_ = Escape::singleShift;
      } else if (c != escapeCharacter) {
        // ESC and one character: an Alt chord, which the line has no use for.
        escape_ = Escape::none;
      }
      return true;
    case Escape::controlSequenceStart:
      if (c == U'[') {
        // The Linux console's function keys, ESC [ [ A to ESC [ [ E.
        escape_ = Escape::singleShift;
        return true;
      }
      escape_ = Escape::controlSequence;
      [[fallthrough]];
    case Escape::controlSequence:
      if (c >= 0x20 && c <= 0x3F) {
        return true;  // parameter and intermediate bytes
      }
      escape_ = Escape::none;
      // A final byte ends the sequence; anything else means it was cut short,
      // and the character is taken on its own.
      return c >= 0x40 && c <= 0x7E;
    case Escape::singleShift: escape_ = Escape::none; return !isControl(c);
  }
  return false;
}

KeyPress KeyDecoder::character(char32_t c) {
  if (swallowedBySequence(c)) {
    return {};
  }
  if (c == escapeCharacter) {
    escape_ = Escape::afterEscape;
    return {};
  }
  switch (paste_) {
    case Paste::droppingRest: return {};
    case Paste::taking:
      if (isLineBreak(c)) {
        paste_ = Paste::droppingRest;
        return {};
      }
      return isControl(c) ? KeyPress{} : keyForCharacter(c);
    case Paste::none: break;
  }
  return keyForCharacter(c);
}

KeyPress KeyDecoder::key(NamedKey key) {
  // A named key always arrives whole, so whatever sequence was open is over.
  escape_ = Escape::none;
  utf8Needed_ = 0;
  if (key == NamedKey::pasteBegin) {
    paste_ = Paste::taking;
    return {};
  }
  if (key == NamedKey::pasteEnd) {
    paste_ = Paste::none;
    return {};
  }
  if (paste_ != Paste::none) {
    if (key == NamedKey::enter) {
      paste_ = Paste::droppingRest;
    }
    return {};
  }
  return keyForName(key);
}

void KeyDecoder::quiet() {
  utf8Needed_ = 0;
  escape_ = Escape::none;
  // A terminal sends a paste in one burst; one that stays silent before the
  // paste's end marker is not going to send it.
  paste_ = Paste::none;
}

}  // namespace solvance
