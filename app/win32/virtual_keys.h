#pragma once

#include <windows.h>

#include <optional>

#include "app/core/keys.h"

namespace solvance {

/// The named key that a Windows virtual-key code stands for, the same in the
/// console and in the window; nothing for a key that types a character or
/// that the caller handles itself (such as PgUp and PgDn).
inline std::optional<NamedKey> namedKeyForVirtualKey(WORD virtualKey) {
  switch (virtualKey) {
    case VK_LEFT: return NamedKey::left;
    case VK_RIGHT: return NamedKey::right;
    case VK_UP: return NamedKey::up;
    case VK_DOWN: return NamedKey::down;
    case VK_HOME: return NamedKey::home;
    case VK_END: return NamedKey::end;
    case VK_DELETE: return NamedKey::deleteChar;
    case VK_F1: return NamedKey::f1;
    case VK_F2: return NamedKey::f2;
    case VK_F4: return NamedKey::f4;
    default: return std::nullopt;
  }
}

}  // namespace solvance
