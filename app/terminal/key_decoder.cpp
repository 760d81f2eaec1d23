#include "app/terminal/key_decoder.h"

namespace solvance {
namespace {

constexpr char32_t escapeCharacter = 0x1B;

bool isLineBreak(char32_t c) { return c == U'\n' || c == U'\r'; }

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

std::vector<KeyPress> KeyDecoder::byte(unsigned char b) {
  std::vector<KeyPress> presses;
  for (const char32_t c : utf8_.feed(b)) {
    const KeyPress press = character(c);
    if (press.action != EditAction::none) {
      presses.push_back(press);
    }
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
  utf8_.reset();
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
  utf8_.reset();
  escape_ = Escape::none;
  // A terminal sends a paste in one burst; one that stays silent before the
  // paste's end marker is not going to send it.
  paste_ = Paste::none;
}

}  // namespace solvance
