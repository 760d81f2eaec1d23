#include "app/desktop/desktop_keys.h"

#include <QtCore/qnamespace.h>

#include <optional>

namespace solvance {
namespace {

bool isPrintable(char32_t c) { return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c <= 0x9F); }

std::optional<NamedKey> namedKey(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return NamedKey::enter;
    case Qt::Key_Backspace: return NamedKey::backspace;
    case Qt::Key_Delete: return NamedKey::deleteChar;
    case Qt::Key_Left: return NamedKey::left;
    case Qt::Key_Right: return NamedKey::right;
    case Qt::Key_Up: return NamedKey::up;
    case Qt::Key_Down: return NamedKey::down;
    case Qt::Key_Home: return NamedKey::home;
    case Qt::Key_End: return NamedKey::end;
    case Qt::Key_F1: return NamedKey::f1;
    case Qt::Key_F2: return NamedKey::f2;
    default: return std::nullopt;
  }
}

}  // namespace

std::vector<KeyPress> keyPressesFor(int toolkitKey, KeyModifiers modifiers,
                                    std::u32string_view text) {
  if (const std::optional<NamedKey> key = namedKey(toolkitKey)) {
    return {keyForName(*key)};
  }
  if (modifiers.control && !modifiers.alt) {
    // The key code, not the text: the text of Control with a letter differs
    // between platforms and keyboard layouts.
    if (toolkitKey >= Qt::Key_A && toolkitKey <= Qt::Key_Z) {
      return {keyForCharacter(static_cast<char32_t>(toolkitKey - Qt::Key_A + 1))};
    }
    return {};
  }
  // A key that types a line break (Linefeed, as xdotool and some keyboards
  // send it) ends the line, as in a terminal.
  if (text == U"\r" || text == U"\n") {
    return {keyForName(NamedKey::enter)};
  }
  return keyPressesForComposedText(text);
}

std::vector<KeyPress> keyPressesForComposedText(std::u32string_view text) {
  std::vector<KeyPress> presses;
  for (const char32_t c : text) {
    if (isPrintable(c)) {
      presses.push_back(keyForCharacter(c));
    }
  }
  return presses;
}

}  // namespace solvance
