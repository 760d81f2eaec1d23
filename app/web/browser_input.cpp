#include "app/web/browser_input.h"

#include <array>
#include <utility>

namespace solvance {
namespace {

constexpr std::u32string_view controlPrefix = U"Ctrl+";

constexpr std::array<std::pair<std::u32string_view, NamedKey>, 11> namedKeys = {{
    {U"ArrowUp", NamedKey::up},
    {U"ArrowDown", NamedKey::down},
    {U"ArrowLeft", NamedKey::left},
    {U"ArrowRight", NamedKey::right},
    {U"Home", NamedKey::home},
    {U"End", NamedKey::end},
    {U"Backspace", NamedKey::backspace},
    {U"Delete", NamedKey::deleteChar},
    {U"Enter", NamedKey::enter},
    {U"F1", NamedKey::f1},
    {U"F2", NamedKey::f2},
}};

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

KeyPress keyForBrowserKey(std::u32string_view name) {
  if (name.size() == controlPrefix.size() + 1 &&
      name.substr(0, controlPrefix.size()) == controlPrefix) {
    const char32_t letter = name.back();
    if (letter >= U'a' && letter <= U'z') {
      return keyForCharacter(letter - U'a' + 1);
    }
  }
  for (const auto& [keyName, key] : namedKeys) {
    if (name == keyName) {
      return keyForName(key);
    }
  }
  return keyForName(NamedKey::other);
}

std::vector<KeyPress> keysForBrowserText(std::u32string_view text) {
  std::vector<KeyPress> keys;
  keys.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == U'\r' || c == U'\n') {
      keys.push_back(keyForName(NamedKey::enter));
      // CR LF is one line break.
      if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') {
        ++i;
      }
    } else if (!isControl(c)) {
      keys.push_back(keyForCharacter(c));
    }
  }
  return keys;
}

}  // namespace solvance
