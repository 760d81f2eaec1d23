#pragma once

#include "app/window/text_window.h"

namespace solvance {

/// The settings the dialogue's window is configured with: caption, colours,
/// geometry, status texts and About text.
WindowSettings dialogueWindowSettings();

/// Configures `window`, then runs dialogue passes for ever: asks for sides
/// and angles until three values are known, solves, and shows the triangle
/// (or both triangles) or a one-line message. Leaves only by the ProgramEnd
/// that value entry's X, or the window's exhausted input, throws.
[[noreturn]] void runDialogue(TextWindow& window);

}  // namespace solvance
