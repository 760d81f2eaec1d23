/*
 * Looks the browser's key name up in a small fixed table and passes the NamedKey found there
 * through keyForName.
 */
#include "app/web/browser_input.h"

#include <array>
#include <utility>

namespace solvance {
namespace {

// Keep the count equal to the rows: a larger one adds entries with empty names, which an empty
// name would match.
constexpr std::array<std::pair<std::u32string_view, NamedKey>, 12> namedKeys = {{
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
    {U"F4", NamedKey::f4},
}};

}  // namespace

KeyPress keyForBrowserKey(std::u32string_view name) {
  for (const auto& [keyName, key] : namedKeys) {
    if (name == keyName) {
      return keyForName(key);
    }
  }
  // The comparison is exact, so "F3" and "home" both end here.
  return keyForName(NamedKey::other);
}

}  // namespace solvance
