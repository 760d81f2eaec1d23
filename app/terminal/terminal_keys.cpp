/*
 * Works on both sides of the library's key table: before reading, it binds byte sequences to key
 * codes; after reading, it turns codes into named keys or window actions. Paste codes are chosen
 * at run time, so the caller keeps them and passes them to each lookup.
 */
#include "app/terminal/terminal_keys.h"

#include <curses.h>

#include <string>

#include "app/terminal/terminal_capabilities.h"

namespace solvance {
namespace {

struct AlternateKey {
  const char* sequence;
  int code;
};

// A key code above the library's own for a sequence, or the code the
// terminal description already gives it.
int keyCodeFor(const std::string& sequence, int& nextFree) {
  // Positive for a bound sequence, 0 for an unbound one, -1 for the start of a longer bound one;
  // the last two both get a new code.
  const int existing = key_defined(sequence.c_str());
  if (existing > 0) {
    return existing;
  }
  // The description's extended keys can already hold codes above KEY_MAX. If only KEY_MAX + 1 is
  // taken, the two brackets get KEY_MAX + 2 and KEY_MAX + 3, as nextFree carries over between
  // calls.
  while (keybound(nextFree, 0) != nullptr) {
    ++nextFree;
  }
  const int code = nextFree++;
  define_key(sequence.c_str(), code);
  return code;
}

}  // namespace

void defineAlternateKeys() {
  const AlternateKey alternates[] = {
      {"\x1b[A", KEY_UP},     {"\x1b[B", KEY_DOWN}, {"\x1b[C", KEY_RIGHT},  {"\x1b[D", KEY_LEFT},
      {"\x1bOA", KEY_UP},     {"\x1bOB", KEY_DOWN}, {"\x1bOC", KEY_RIGHT},  {"\x1bOD", KEY_LEFT},
      {"\x1b[H", KEY_HOME},   {"\x1b[F", KEY_END},  {"\x1bOH", KEY_HOME},   {"\x1bOF", KEY_END},
      {"\x1b[1~", KEY_HOME},  {"\x1b[4~", KEY_END}, {"\x1b[7~", KEY_HOME},  {"\x1b[8~", KEY_END},
      {"\x1b[3~", KEY_DC},    {"\x1bOP", KEY_F(1)}, {"\x1bOQ", KEY_F(2)},   {"\x1b[11~", KEY_F(1)},
      {"\x1b[12~", KEY_F(2)}, {"\x1bOS", KEY_F(4)}, {"\x1b[14~", KEY_F(4)}, {"\x1b[[A", KEY_F(1)},
      {"\x1b[[B", KEY_F(2)},
  };
  for (const AlternateKey& key : alternates) {
    // Testing for 0 also skips a sequence that begins a longer bound one (-1).
    if (key_defined(key.sequence) == 0) {
      define_key(key.sequence, key.code);
    }
  }
}

PasteKeyCodes definePasteKeys() {
  int nextFreeCode = KEY_MAX + 1;
  PasteKeyCodes codes;
  codes.begin = keyCodeFor(capabilityOr("PS", "\x1b[200~"), nextFreeCode);
  codes.end = keyCodeFor(capabilityOr("PE", "\x1b[201~"), nextFreeCode);
  return codes;
}

NamedKey namedKey(int code, PasteKeyCodes paste) {
  switch (code) {
    case KEY_UP: return NamedKey::up;
    case KEY_DOWN: return NamedKey::down;
    case KEY_LEFT: return NamedKey::left;
    case KEY_RIGHT: return NamedKey::right;
    case KEY_HOME:
    case KEY_A1: return NamedKey::home;
    case KEY_END:
    case KEY_C1: return NamedKey::end;
    case KEY_BACKSPACE: return NamedKey::backspace;
    case KEY_DC: return NamedKey::deleteChar;
    case KEY_ENTER: return NamedKey::enter;
    case KEY_F(1): return NamedKey::f1;
    case KEY_F(2): return NamedKey::f2;
    case KEY_F(4): return NamedKey::f4;
    default: break;
  }
  // These codes are not constants, so they cannot be case labels above.
  if (code == paste.begin) {
    return NamedKey::pasteBegin;
  }
  return code == paste.end ? NamedKey::pasteEnd : NamedKey::other;
}

WindowAction windowActionFor(int code) {
  // Ctrl-L comes as a plain byte, so TerminalInput asks here before giving bytes to the decoder.
  constexpr int controlL = 0x0C;
  switch (code) {
    case controlL: return WindowAction::repaint;
    case KEY_PPAGE: return WindowAction::pageUp;
    case KEY_NPAGE: return WindowAction::pageDown;
    default: return WindowAction::none;
  }
}

}  // namespace solvance
