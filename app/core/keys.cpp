/*
 * Translates characters, named keys and whole pasted texts into KeyPress values. Two switches hold
 * the mappings, and text that arrives whole goes through the same ones a character at a time,
 * keeping only what inserts a cell or ends a line. The inch fraction commands are converted to and
 * from denominators by arithmetic on the order of their enumerators.
 */
#include "app/core/keys.h"

#include "app/window/windows1252.h"

namespace solvance {
namespace {

// The code is the capital letter's place in the alphabet: control('A') is 1, control('U') is 21. A
// case for control('H'), control('J') or control('M') would repeat 0x08, LF or CR below and not
// compile.
constexpr char32_t control(char letter) { return static_cast<char32_t>(letter - 'A' + 1); }

// Control characters of a typed line, in the readline tradition where it has one.
EditAction controlAction(char32_t c) {
  switch (c) {
    case U'\n':
    case U'\r': return EditAction::enter;
    case 0x08:
    case 0x7F: return EditAction::backspace;
    case control('A'): return EditAction::home;
    case control('E'): return EditAction::end;
    case control('B'): return EditAction::left;
    case control('F'): return EditAction::right;
    case control('D'): return EditAction::deleteOrEndOfInput;
    case control('U'): return EditAction::killToStart;
    case control('K'): return EditAction::killToEnd;
    default: return EditAction::none;
  }
}

EditAction namedAction(NamedKey key) {
  switch (key) {
    case NamedKey::up: return EditAction::older;
    case NamedKey::down: return EditAction::newer;
    case NamedKey::left: return EditAction::left;
    case NamedKey::right: return EditAction::right;
    case NamedKey::home: return EditAction::home;
    case NamedKey::end: return EditAction::end;
    case NamedKey::backspace: return EditAction::backspace;
    case NamedKey::deleteChar: return EditAction::deleteForward;
    case NamedKey::enter: return EditAction::enter;
    case NamedKey::f1: return EditAction::showAbout;
    case NamedKey::f2: return EditAction::toggleStatusLine;
    case NamedKey::f4: return EditAction::toggleDetails;
    case NamedKey::pasteBegin:
    case NamedKey::pasteEnd:
    case NamedKey::other: break;
  }
  return EditAction::none;
}

}  // namespace

KeyPress keyForCharacter(char32_t c) {
  if (c < 0x20 || c == 0x7F) {
    return {controlAction(c), 0};
  }
  if (c >= 0x80 && c <= 0x9F) {
    return {};  // C1 controls
  }
  return {EditAction::insert, cellForCodePoint(c)};
}

KeyPress keyForName(NamedKey key) { return {namedAction(key), 0}; }

std::vector<KeyPress> keyPressesForTypedText(std::u32string_view text) {
  std::vector<KeyPress> presses;
  presses.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    // Line breaks are handled first because keyForCharacter turns them into `enter`, which the
    // filter for `insert` below would drop.
    if (c == U'\r' || c == U'\n') {
      presses.push_back(keyForName(NamedKey::enter));
      // CR LF is one line break.
      if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') {
        // Without this skip, CR LF would give two Enters, the second submitting an empty line.
        ++i;
      }
    } else if (const KeyPress press = keyForCharacter(c); press.action == EditAction::insert) {
      presses.push_back(press);
    }
  }
  return presses;
}

EditAction inchFractionCommand(int denominator) {
  // Relies on the six enumerators standing in a row, each halving the fraction: for 16, `of` runs
  // 2, 4, 8, 16 and stops at inchSixteenths.
  for (int command = static_cast<int>(EditAction::inchHalves), of = 2;
       command <= static_cast<int>(EditAction::inchSixtyFourths); ++command, of *= 2) {
    if (of == denominator) {
      return static_cast<EditAction>(command);
    }
  }
  return EditAction::none;
}

int inchFractionOf(EditAction action) {
  const int steps = static_cast<int>(action) - static_cast<int>(EditAction::inchHalves);
  const int last =
      static_cast<int>(EditAction::inchSixtyFourths) - static_cast<int>(EditAction::inchHalves);
  // The range is tested before the shift, since a negative shift count is undefined.
  // inchSixteenths is 3 steps on, and 2 << 3 is 16.
  return steps >= 0 && steps <= last ? 2 << steps : 0;
}

}  // namespace solvance
