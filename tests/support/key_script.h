#pragma once

// Scripts of keystrokes for the tests of the line editor and of the windows'
// key handling: a UTF-32 string in which ordinary characters are typed as they
// are and a few private-use code points stand for named keys and for a pause
// in the input.

#include <string>
#include <string_view>
#include <vector>

#include "app/core/keys.h"
#include "app/core/line_editor.h"

namespace solvance::keys {

constexpr char32_t namedBase = 0xF0000;
constexpr char32_t named(NamedKey key) { return namedBase + static_cast<char32_t>(key); }

constexpr char32_t up = named(NamedKey::up);
constexpr char32_t down = named(NamedKey::down);
constexpr char32_t left = named(NamedKey::left);
constexpr char32_t right = named(NamedKey::right);
constexpr char32_t home = named(NamedKey::home);
constexpr char32_t end = named(NamedKey::end);
constexpr char32_t backspace = named(NamedKey::backspace);
constexpr char32_t del = named(NamedKey::deleteChar);
constexpr char32_t enter = named(NamedKey::enter);
constexpr char32_t f1 = named(NamedKey::f1);
constexpr char32_t f2 = named(NamedKey::f2);
constexpr char32_t pasteBegin = named(NamedKey::pasteBegin);
constexpr char32_t pasteEnd = named(NamedKey::pasteEnd);
constexpr char32_t other = named(NamedKey::other);
/// No input for longer than the read timeout.
constexpr char32_t pause = 0xF1000;

/// True for the strokes that stand for a named key.
constexpr bool isNamed(char32_t stroke) { return stroke >= namedBase && stroke <= other; }

/// The key press one stroke stands for, as every window's key vocabulary
/// gives it (a pause stands for nothing).
inline KeyPress press(char32_t stroke) {
  if (stroke == pause) {
    return {};
  }
  return isNamed(stroke) ? keyForName(static_cast<NamedKey>(stroke - namedBase))
                         : keyForCharacter(stroke);
}

struct Typed {
  std::string text;
  std::size_t cursor = 0;
  EditOutcome outcome = EditOutcome::editing;
};

/// Types a script into a fresh editor, up to the first key that ends the line.
inline Typed type(std::u32string_view script, std::size_t width = 20,
                  const std::vector<std::string>& history = {}) {
  LineEditor editor(width, history);
  EditOutcome outcome = EditOutcome::editing;
  for (const char32_t stroke : script) {
    outcome = editor.apply(press(stroke));
    if (outcome != EditOutcome::editing) {
      break;
    }
  }
  return {editor.text(), editor.cursor(), outcome};
}

}  // namespace solvance::keys
