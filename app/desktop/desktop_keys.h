#pragma once

#include <string_view>
#include <vector>

#include "app/core/keys.h"

namespace solvance {

/// The modifier keys held with a key, as the window reads them: `control` is
/// the key that makes control characters (Control, even on a Mac keyboard),
/// `alt` the Alt or Option key.
struct KeyModifiers {
  bool control = false;
  bool alt = false;
};

/// What one key event asks of the line: `toolkitKey` is the toolkit's key code
/// (Qt::Key), `text` the characters the key types. Return and keypad Enter are
/// Enter; Control with a letter does what that control character does in a
/// terminal; Control with Alt is AltGr and types its text; Esc and keys that
/// type nothing ask nothing. Usually one key press, more for a composed text.
std::vector<KeyPress> keyPressesFor(int toolkitKey, KeyModifiers modifiers,
                                    std::u32string_view text);

/// The keys a text typed all at once asks for (an input method's committed
/// text): its printable characters, control characters dropped.
std::vector<KeyPress> keyPressesForComposedText(std::u32string_view text);

}  // namespace solvance
