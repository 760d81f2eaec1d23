#pragma once

#include <string_view>
#include <vector>

#include "app/core/keys.h"

// What the page's keyboard handling hands the window: keys by name, and text
// (typed characters, a finished composition, a paste), which the window types
// with keyPressesForTypedText.

namespace solvance {

/// What a key the page forwards by name asks of the line. The names are the
/// browser's KeyboardEvent.key values ("ArrowUp", "Home", "Delete", "F1", ...).
/// Any other name, such as "Escape", asks nothing: the page leaves the keys
/// with Ctrl, Alt or Cmd to the browser.
KeyPress keyForBrowserKey(std::u32string_view name);

}  // namespace solvance
